#include "poker/games/fennoch/FennochBonusManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/io/StoredValue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/fennoch/FennochAudioManager.h"
#include "poker/games/fennoch/FennochGameStateController.h"
#include "shell/frame/GameUIController.h"

namespace Poker::Fennoch {

namespace {

using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Frame = Common::Mother::Universal::Game::GameUIController;
using Engine::GameObject;
using Engine::Vector3;

constexpr int kMaximumBank = FennochMultiplier::kMaximumBank;
constexpr float kFirstSetUpOutside = 120;  // how far beside its place a first animal starts
constexpr float kNewAnimalOutside = 90;    // a restored, fresh or replacing animal
constexpr float kSlowGrowSeconds = 0.3f;
constexpr float kCounterResetSeconds = 1.8f;
constexpr float kWinDelaySeconds = 0.4f;
constexpr float kWinGrowSeconds = 1.5f;
constexpr float kWinGrowPerFrame = 0.009f;
constexpr float kWinTowardViewer = 10;
constexpr float kExplosionTowardViewer = 3;
constexpr float kExplosionScale = 80;
constexpr float kSplitScale = 0.1f;
constexpr float kOnHandScale = 0.4f;
constexpr float kSplitSpeed = 800;
constexpr float kSplitSeconds = 3;
constexpr float kIconAlphaStep = 0.1f;
constexpr float kIconShownSeconds = 1;
constexpr float kGoldenPigSoundDelay = 0.5f;
constexpr float kNoiseDelay = 0.5f;
constexpr int kLowPairHighest = 8;   // rank code of a ten
constexpr int kHighPairLowest = 9;   // rank code of a jack
constexpr int kDeuce = 0;
constexpr int kRanks = 13;

struct State {
  FennochBonusManager* instance = nullptr;
};
State& S() {
  static State state;
  static const bool registered = (Engine::Statics::Register([] { state = {}; }), true);
  (void)registered;
  return state;
}

float Toward(float from, float to, float step) {
  if (std::fabs(to - from) <= step) return to;
  return from + (to > from ? step : -step);
}
Vector3 Toward(Vector3 from, Vector3 to, float step) {
  const Vector3 d{to.x - from.x, to.y - from.y, to.z - from.z};
  const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  if (length <= step || length == 0) return to;
  return {from.x + d.x / length * step, from.y + d.y / length * step, from.z + d.z / length * step};
}
bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

int RankCode(const std::optional<Card>& card) {
  if (!card || card->GetValue() == Card::Value::Joker) return -1;
  return card->ToEval(true);
}

DealingSystem* Dealer() { return DealingSystem::GetInstance(); }

void SetAlpha(GameObject& object, float alpha) {
  for (Engine::Graphic* graphic : object.GetComponentsInChildren<Engine::Graphic>(true)) graphic->color.a = alpha;
}

}  // namespace

// ================================================================ lifecycle and bus

FennochBonusManager* FennochBonusManager::GetInstance() { return S().instance; }

void FennochBonusManager::Awake() {
  S().instance = this;
  leftAnimalPosition = {leftAnimalX, animalRestY, -10};
  rightAnimalPosition = {rightAnimalX, animalRestY, -10};
  isTrackingMode = RoundServices::Get().IsTrackingPlay();
}

void FennochBonusManager::Start() {
  S().instance = this;
  SetAnimalScaleIncrements();
  localContainerPositionTens.y = localContainerDownPositionY;
  localContainerPositionUnits.y = localContainerDownPositionY;
  // The "x" signs keep their place until a bank restarts: a counter reads "3x" from the start.
  for (const auto& sign : {multiplierXLeft, multiplierXRight}) {
    if (GameObject* x = sign.Get()) x->transform.localPosition = {localContainerPositionX.x, localContainerUpPositionY, localContainerPositionX.z};
  }
  localContainerPositionX.y = localContainerDownPositionY;
  SetMultiplierBankGraphicsColour(false);
  SetBetMaxForBonusGraphics();
  if (multipliers.empty()) SetMultiplierDictionary();
  CreateMultiplierPanels();
  if (DealingSystem* dealer = Dealer()) numberOfHands = dealer->HandCount();
  audioManager = FennochAudioManager::GetInstance();
  isTrackingMode = RoundServices::Get().IsTrackingPlay();
}

void FennochBonusManager::OnEnable() { Listen(true); }
void FennochBonusManager::OnDisable() { Listen(false); }

void FennochBonusManager::OnDestroy() {
  if (RoundServices::Get().IsTrackingPlay()) SaveMultipliers(false);
  if (S().instance == this) S().instance = nullptr;
}

void FennochBonusManager::Listen(bool add) {
  WirePublic<P::AltDealEvaluationReceived>(add, {this, [this](const HandResultType& r) { OnAltDealReceived(r); }});
  Wire<M::ReallyDraw>(add, {this, [this](const float& f) { RemoveSmallAnimalIcons(f); }});
  Wire<M::OpenInGameMenu>(add, {this, [this](const float&) { SaveMultipliers(false); }});
  // Besides the menu, a leave, a paytable change and training: a crash must not undo a lost bank.
  roundEnd_.Wire(add, [this] { SaveMultipliers(false); });
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& paytable) { OnPaytableSet(paytable); }});
  if (add) {
    playModeHandle_ = Frame::OnPlayModeChanged.Add(
        [this](Frame::PlayMode mode) { OnPlayModeChanged(mode == Frame::PlayMode::Tracking); });
  } else {
    Frame::OnPlayModeChanged.Remove(playModeHandle_);
  }
}

FennochAudioManager* FennochBonusManager::Audio() {
  if (!audioManager) audioManager = FennochAudioManager::GetInstance();
  return audioManager.Get();
}

const FennochMultiplier& FennochBonusManager::Rules() const {
  if (currentMultiplier) return *currentMultiplier;
  static const FennochMultiplier fallback = FennochMultiplierTables().at(static_cast<int>(GameFamily::F0SF1));
  return fallback;
}

bool FennochBonusManager::CheckIfMultiplierWillDistribute(int multiplier) const { return Rules().willDistribute(multiplier); }
int FennochBonusManager::GetIncrementIndex(int multiplier) const { return Rules().getDistributionRangeIndex(multiplier); }

// ================================================================ the deal hold and the blow

void FennochBonusManager::InterceptDeal() {
  if (DealingSystem* dealer = Dealer()) {
    for (int i = 0; i < dealer->HandCount(); ++i) {
      Hand* hand = dealer->GetHand(i);
      HandInterfaceBehaviour* view = hand != nullptr ? hand->GetInterface() : nullptr;
      if (view == nullptr) continue;
      view->HideHandIndicator();
      for (int slot = 0; slot < 5; ++slot) view->HideHeldIndicators(slot);
    }
  }
  if (bonusActive) {
    SetMultiplierDistribution();
    return;
  }
  ZeroHandMultipliers();
  StartRoutine(ContinueDeal());
}

void FennochBonusManager::SetMultiplierDistribution() {
  // The larger bank is tested first; equal banks test the right one first. Each test draws on its own.
  const bool leftFirst = multiplierRight < multiplierLeft;
  for (bool isLeft : {leftFirst, !leftFirst}) {
    if (CheckIfMultiplierWillDistribute(BankOf(isLeft))) {
      StartRoutine(BlowBank(isLeft));
      return;
    }
  }
  ZeroHandMultipliers();
  StartRoutine(ContinueDeal());
}

Engine::Routine FennochBonusManager::ContinueDeal() {
  co_await Engine::Seconds(kReleaseSeconds);
  FennochGameStateController* controller = gameStateController.Get();
  if (controller == nullptr) controller = dynamic_cast<FennochGameStateController*>(GameStateController::GetInstance());
  if (controller != nullptr) controller->Continue();
}

Engine::Routine FennochBonusManager::BlowBank(bool isLeft) {
  while (WalkingOf(isLeft)) co_await Engine::NextFrame();
  if (Engine::Animator* animator = AnimatorOf(isLeft).Get(); animator != nullptr && animator->HasState("FatToFat")) {
    animator->Play("FatToFat");
  }
  LastStateOf(isLeft) = AnimalAnimationState::fatToFat;
  if (FennochAudioManager* audio = Audio()) audio->PlayAnimalBlows(AnimalOf(isLeft));
  co_await Engine::Seconds(kBlowPauseSeconds);

  int& bank = BankOf(isLeft);
  const int total = bank;
  DistributeMultiplierAcrossHands(total);
  const int restart = Rules().getResetMultiplier(forceNextAnimalBonus);
  bank = restart + numberOfHands + multiplierReserve;
  multiplierReserve = 0;
  // A large reserve (a stored one may hold up to 36) must not carry a bank past its 36: the rest stays in reserve.
  if (bank > kMaximumBank) {
    multiplierReserve = bank - kMaximumBank;
    bank = kMaximumBank;
  }
  lastBlowWasBonus = Rules().isBonusResetMultiplier(restart);
  (isLeft ? leftAnimalWaitingForDealEval : rightAnimalWaitingForDealEval) = true;
  if (isLeft) {
    UpdateMultipliersLeft(true, true, false, true);
  } else {
    UpdateMultipliersRight(true, true, false, true);
  }
  PlayAnimalAnimatorOnce(isLeft, kExplode, kExplosionDelaySeconds, false, false);
  StartRoutine(CreateMultiplierWin(isLeft, total));
  co_await Engine::Seconds(kBlowShowSeconds);
  ReplaceAnimal(isLeft);
}

void FennochBonusManager::ReplaceAnimal(bool isLeft) {
  Engine::Ref<GameObject> old = InstanceOf(isLeft);
  if (GameObject* picture = old.Get()) {
    picture->transform.localPosition.z += 1;
    picture->transform.localScale = isLeft ? leftAnimalInitialScale : rightAnimalInitialScale;
  }
  Animal animal = Animal::goldenPig;
  if (!lastBlowWasBonus) {
    const Animal other = AnimalOf(!isLeft);
    do {
      animal = DrawStartAnimal();
    } while (other != Animal::goldenPig && animal == other);
  }
  AnimalOf(isLeft) = animal;
  InstanceOf(isLeft) = {};
  PlaceAnimal(isLeft, animal, kNewAnimalOutside, 0, true);
  if (GameObject* picture = InstanceOf(isLeft).Get()) picture->transform.localPosition.y = StepHeight(BankOf(isLeft));
  StartRoutine(ContinueDeal());
  StartRoutine(RemoveNextFrame(old));
}

Engine::Routine FennochBonusManager::RemoveNextFrame(Engine::Ref<GameObject> object) {
  co_await Engine::NextFrame();
  if (GameObject* o = object.Get()) Engine::Destroy(o);
}

void FennochBonusManager::DistributeMultiplierAcrossHands(int multiplierTotal) {
  if (FennochAudioManager* audio = Audio()) audio->PlayMultiplierDistributed();
  const int hands = std::max(numberOfHands, 0);
  handMultipliers.assign(static_cast<size_t>(hands), 0);
  if (hands == 0) return;
  for (int point = 0; point < multiplierTotal; ++point) ++handMultipliers[static_cast<size_t>(point % hands)];
  if (DealingSystem* dealer = Dealer()) {
    for (int hand = 0; hand < hands; ++hand) dealer->SetHandMultiplier(hand, handMultipliers[static_cast<size_t>(hand)]);
  }
}

void FennochBonusManager::ZeroHandMultipliers() {
  DealingSystem* dealer = Dealer();
  if (dealer == nullptr) return;
  for (int hand = 0; hand < dealer->HandCount(); ++hand) dealer->SetHandMultiplier(hand, 1);
}

// ================================================================ dealt results and adding points

void FennochBonusManager::ShowWaitingCounters() {
  if (leftAnimalWaitingForDealEval) {
    UpdateMultipliersLeft(true, false, true, true);
    leftAnimalWaitingForDealEval = false;
  }
  if (rightAnimalWaitingForDealEval) {
    UpdateMultipliersRight(true, false, true, true);
    rightAnimalWaitingForDealEval = false;
  }
}

bool FennochBonusManager::FindLowPair(const std::array<std::optional<Card>, 5>& cards) {
  for (size_t i = 0; i < cards.size(); ++i) {
    const int rank = RankCode(cards[i]);
    if (rank < 0 || rank > kLowPairHighest) continue;
    for (size_t j = i + 1; j < cards.size(); ++j) {
      if (RankCode(cards[j]) != rank) continue;
      isLowPair = true;
      lowPairValue = rank;
      resultCards[i] = resultCards[j] = true;
      return true;
    }
  }
  return false;
}

bool FennochBonusManager::FindJacksOrBetter(const std::array<std::optional<Card>, 5>& cards) {
  for (size_t i = 0; i < cards.size(); ++i) {
    const int rank = RankCode(cards[i]);
    if (rank < kHighPairLowest) continue;
    for (size_t j = i + 1; j < cards.size(); ++j) {
      if (RankCode(cards[j]) != rank) continue;
      isLowPair = false;
      resultCards[i] = resultCards[j] = true;
      return true;
    }
  }
  return false;
}

bool FennochBonusManager::FindJacksOrBetterWithDeuces(const std::array<std::optional<Card>, 5>& cards) {
  if (FindJacksOrBetter(cards)) return true;
  std::optional<size_t> deuce, high;
  for (size_t i = 0; i < cards.size(); ++i) {
    const int rank = RankCode(cards[i]);
    if (!deuce && rank == kDeuce) deuce = i;
    if (!high && rank >= kHighPairLowest) high = i;
  }
  if (!deuce || !high) return false;
  resultCards[*deuce] = resultCards[*high] = true;
  return true;
}

bool FennochBonusManager::FindTwoPairs(const std::array<std::optional<Card>, 5>& cards) {
  std::array<int, kRanks> counts{};
  for (const auto& card : cards) {
    if (const int rank = RankCode(card); rank >= 0 && rank < kRanks) ++counts[static_cast<size_t>(rank)];
  }
  if (std::count_if(counts.begin(), counts.end(), [](int n) { return n >= 2; }) < 2) return false;
  for (size_t i = 0; i < cards.size(); ++i) {
    const int rank = RankCode(cards[i]);
    if (rank >= 0 && rank < kRanks && counts[static_cast<size_t>(rank)] >= 2) resultCards[i] = true;
  }
  return true;
}

bool FennochBonusManager::ShowNothingsCards(bool deuces, const std::array<std::optional<Card>, 5>& cards) {
  if (deuces) {
    Engine::Log::Info("DW/DWB GROWN ANIMAL = ", grownAnimal);
    const bool high = FindJacksOrBetterWithDeuces(cards);
    const bool two = FindTwoPairs(cards);
    if (!high && !two) {
      ShowWaitingCounters();
      return false;
    }
    CreateResultCardIcons();
    return true;
  }
  if (!FindLowPair(cards)) {
    grownAnimal = 0;
    ShowWaitingCounters();
    if (FindJacksOrBetter(cards) || FindTwoPairs(cards)) CreateResultCardIcons();
    return false;
  }
  FindJacksOrBetter(cards);
  FindTwoPairs(cards);
  CreateResultCardIcons();
  return true;
}

void FennochBonusManager::OnAltDealReceived(HandResultType result) {
  Engine::Log::Info("Alt Deal Eval Received - ", ToString(result));
  if (!bonusActive) {
    grownAnimal = 0;
    ShowWaitingCounters();
    return;
  }
  const bool toLeft = Engine::Random::Range(0, 2) == 0;
  grownAnimal = toLeft ? -1 : 1;
  resultCards.fill(false);
  Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
  const GameType type = paytable != nullptr ? PokerFamilies::GetGameType(paytable->family) : GameType::Jacks;
  const bool deuces = type == GameType::Deuces || type == GameType::DeucesWildBonus;
  std::array<int, 5> ranks;
  ranks.fill(-1);
  if (result == HandResultType::Nothing) {
    Hand* hand0 = Dealer() != nullptr ? Dealer()->GetHand(0) : nullptr;
    const HandSlots cards = hand0 != nullptr ? hand0->Cards : HandSlots{};
    for (size_t i = 0; i < ranks.size() && i < cards.size(); ++i) ranks[i] = RankCode(cards[i]);
    // The finders show the cards that scored and the waiting counters; the points are the rules' own count.
    if (!ShowNothingsCards(deuces, cards)) {
      isLowPair = false;
      lowPairValue = 0;
      return;
    }
  }
  const int points = Rules().DealtPoints(result, deuces, ranks);
  const int leftBefore = multiplierLeft, rightBefore = multiplierRight;
  StartRoutine(AddToMultiplierCounter(toLeft, points));
  if (leftAnimalWaitingForDealEval) {
    UpdateMultipliersLeft(true, false, true, true);
    leftAnimalWaitingForDealEval = false;
  } else if (multiplierLeft != leftBefore) {
    UpdateMultipliersLeft(false, false, false, true);
  }
  if (rightAnimalWaitingForDealEval) {
    UpdateMultipliersRight(true, false, true, true);
    rightAnimalWaitingForDealEval = false;
  } else if (multiplierRight != rightBefore) {
    UpdateMultipliersRight(false, false, false, true);
  }
  isLowPair = false;
  lowPairValue = 0;
}

Engine::Routine FennochBonusManager::AddToMultiplierCounter(bool addToLeft, int amountToAdd) {
  const bool newAnimalOnItsWay = AnyAnimalWalking() || animalIsWalking;
  int& bank = BankOf(addToLeft);
  bank += amountToAdd;
  if (!IsTotalBiggerThanMax(bank)) {
    while (AnyAnimalWalking()) co_await Engine::NextFrame();
    if (newAnimalOnItsWay) co_await Engine::Seconds(kReleaseSeconds);
    IncrementAnimalScale(addToLeft, true, false);
    co_return;
  }
  // The overflow goes to the other bank, and what that cannot hold into the reserve, all at once, so both banks
  // stay within 1..36 and each animal is sized from its capped bank.
  int& other = BankOf(!addToLeft);
  other += bank - kMaximumBank;
  bank = kMaximumBank;
  if (IsTotalBiggerThanMax(other)) {
    multiplierReserve += other - kMaximumBank;
    other = kMaximumBank;
  }
  while (AnyAnimalWalking()) co_await Engine::NextFrame();
  if (newAnimalOnItsWay) co_await Engine::Seconds(kReleaseSeconds);
  IncrementAnimalScale(!addToLeft, true, false);
  while (AnyAnimalWalking()) co_await Engine::NextFrame();
  IncrementAnimalScale(addToLeft, true, false);
}

// ================================================================ set-up, arming and stored banks

void FennochBonusManager::SetMultiplierDictionary() { multipliers = FennochMultiplierTables(); }

std::string FennochBonusManager::GetCurrentPaytableSuffix() const {
  Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
  return paytable != nullptr ? ToString(paytable->family) : std::string{};
}

FennochBonusManager::Animal FennochBonusManager::DrawStartAnimal() {
  return static_cast<Animal>(Engine::Random::Range(0, kStartAnimalCount));
}

void FennochBonusManager::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  if (multipliers.empty()) SetMultiplierDictionary();
  if (numberOfHands == 0 && Dealer() != nullptr) numberOfHands = Dealer()->HandCount();
  if (isTrackingMode && !currentPaytableSuffix.empty()) SaveMultipliers(false);
  paytableFamily = static_cast<int>(paytable->family);
  if (auto found = multipliers.find(paytableFamily); found != multipliers.end()) {
    currentMultiplier = found->second;
  } else {
    // The game offers only families with rules; one without them plays by Jacks or Better's.
    Engine::Log::Warning("FennochBonusManager: no bank rules for ", ToString(paytable->family), "; F0SF1's apply");
    currentMultiplier = multipliers.at(static_cast<int>(GameFamily::F0SF1));
  }
  lastPaytableSuffix = currentPaytableSuffix;
  currentPaytableSuffix = ToString(paytable->family);
  if (isTrackingMode) {
    OnPlayModeChanged(true);
  } else {
    ResetMultipliers();
  }
}

void FennochBonusManager::OnPlayModeChanged(bool tracking) {
  if (tracking) {
    isTrackingMode = true;
    if (GetSavedMultipliers()) {
      VisualiseMultipliersInContainer(true, true, false, false);
      if (!leftAnimalInstance) scaleUpAnimalsOnSpawn = true;
    } else {
      ResetMultipliers();
    }
    return;
  }
  isTrackingMode = false;
  SaveMultipliers(true);
  ResetMultipliers();
}

void FennochBonusManager::SaveMultipliers(bool overrideTrainingReturn) {
  if (!overrideTrainingReturn && !RoundServices::Get().IsTrackingPlay()) {
    Engine::Log::Info("Not Saving");
    return;
  }
  if (currentPaytableSuffix.empty()) return;
  const std::string& family = currentPaytableSuffix;
  Engine::Prefs::SetInt(kLeftKey + family, multiplierLeft);
  Engine::Prefs::SetInt(kRightKey + family, multiplierRight);
  Engine::Prefs::SetInt(kReserveKey + family, multiplierReserve);
  Engine::Prefs::SetString(kAnimalLeftKey + family, GetPrefKeyForAnimal(animalLeft));
  Engine::Prefs::SetString(kAnimalRightKey + family, GetPrefKeyForAnimal(animalRight));
  Engine::Prefs::Save();
}

bool FennochBonusManager::GetSavedMultipliers() {
  const std::string& family = currentPaytableSuffix;
  if (family.empty()) return false;
  if (!Engine::Prefs::HasKey(kLeftKey + family)) {
    Engine::Log::Info("No Saved multi at key ", family);
    return false;
  }
  // Stored settings can be edited: a bank above 36 (or a reserve outside 0..36) is brought back inside its range,
  // a bank below 1 or one that is no number restarts both, and each is said.
  constexpr std::string_view kReader = "FennochBonusManager";
  const auto inRange = [&](const std::string& key, int value, int low) {
    if (value >= low && value <= kMaximumBank) return value;
    const int taken = std::clamp(value, low, kMaximumBank);
    Engine::StoredValue::Refuse(kReader, key, Engine::Str("outside ", low, "..", kMaximumBank),
                                Engine::Str("taken as ", taken));
    return taken;
  };
  const std::string reserveKey = kReserveKey + family;
  const std::optional<int> reserve = Engine::StoredValue::Int(kReader, reserveKey, "the reserve reads 0");
  multiplierReserve = reserve ? inRange(reserveKey, *reserve, 0) : 0;
  constexpr std::string_view kAfresh = "the banks start afresh";
  const std::optional<int> left = Engine::StoredValue::Int(kReader, kLeftKey + family, kAfresh);
  const std::optional<int> right = Engine::StoredValue::Int(kReader, kRightKey + family, kAfresh);
  if (!left || !right) return false;
  for (const auto& [key, bank] : {std::pair{kLeftKey + family, *left}, std::pair{kRightKey + family, *right}}) {
    if (bank <= 0) {
      Engine::StoredValue::Refuse(kReader, key, "no bank", kAfresh);
      return false;
    }
  }
  multiplierLeft = inRange(kLeftKey + family, *left, 1);
  multiplierRight = inRange(kRightKey + family, *right, 1);
  // A name the game never wrote still gets its cow, but is said like any other refused value.
  const auto storedAnimal = [&](const std::string& key) {
    const std::optional<std::string> name = Engine::StoredValue::Text(kReader, key, "a cow stands there");
    const Animal animal = GetAnimalFromPrefString(name.value_or(""));
    if (name && GetPrefKeyForAnimal(animal) != *name)
      Engine::StoredValue::Refuse(kReader, key, "no animal of the game", "a cow stands there");
    return animal;
  };
  animalLeft = storedAnimal(kAnimalLeftKey + family);
  animalRight = storedAnimal(kAnimalRightKey + family);
  RemoveAnimalPictures();
  for (bool isLeft : {true, false}) {
    PlaceAnimal(isLeft, AnimalOf(isLeft), kNewAnimalOutside, 0, bonusActive);
  }
  SetScaleInstantly();
  Engine::Log::Info("Saved animals found.");
  return true;
}

void FennochBonusManager::ResetMultipliers() {
  Engine::Log::Info("Reset Multipliers. Bonus Active = ", TrueFalse(bonusActive));
  multiplierLeft = multiplierRight = Rules().getInitialResetMultiplier() + numberOfHands;
  RemoveAnimalPictures();
  animalLeft = DrawStartAnimal();
  animalRight = DrawStartAnimal();
  for (bool isLeft : {true, false}) {
    if (bonusActive) {
      PlaceAnimal(isLeft, AnimalOf(isLeft), kNewAnimalOutside, kNoiseDelay, true);
    } else {
      PlaceAnimal(isLeft, AnimalOf(isLeft), 0, 0, false);
      LastStateOf(isLeft) = AnimalAnimationState::walk;
      PlayAnimalAnimatorOnce(isLeft, kStand, 0, false, false);
    }
  }
  SetScaleInstantly();
  VisualiseMultipliersInContainer(true, true, false, false);
}

void FennochBonusManager::SetBetMax(bool isBetMax) {
  if (bonusActive == isBetMax) return;
  bonusActive = isBetMax;
  SetBetMaxForBonusGraphics();
  SetMultiplierBankGraphicsColour(bonusActive);
  if (!bonusActive) {
    DestroySplitMultipliers();
    return;
  }
  StartRoutine(NoiseBothLater(kNoiseDelay));
  if (FennochAudioManager* audio = Audio()) {
    audio->PlayAnimalAppears(animalLeft);
    audio->PlayAnimalAppears(animalRight);
  }
  if (!bonusSetUp) {
    Engine::Log::Info("Setting up bonus round");
    SetupBonusRound();
  }
}

Engine::Routine FennochBonusManager::NoiseBothLater(float delay) {
  co_await Engine::Seconds(delay);
  PlayAnimalAnimatorOnce(true, kNoise, 0, false, false);
  PlayAnimalAnimatorOnce(false, kNoise, 0, false, false);
}

void FennochBonusManager::SetupBonusRound() {
  Engine::Log::Info("Setup Bonus Round!");
  if (leftAnimalInstance) {
    Engine::Log::Info("Already have animals!");
    return;
  }
  const auto startAnimal = [this](int bank) {
    return Rules().isBonusResetMultiplier(bank - numberOfHands) ? Animal::goldenPig : DrawStartAnimal();
  };
  animalLeft = startAnimal(multiplierLeft);
  animalRight = startAnimal(multiplierRight);
  while (animalLeft != Animal::goldenPig && animalLeft == animalRight) animalRight = DrawStartAnimal();
  for (bool isLeft : {true, false}) PlaceAnimal(isLeft, AnimalOf(isLeft), kFirstSetUpOutside, 0, false);
  bonusSetUp = true;
  if (scaleUpAnimalsOnSpawn) {
    SetScaleInstantly();
    scaleUpAnimalsOnSpawn = false;
  }
}

// ================================================================ animals

void FennochBonusManager::SetAnimalScaleIncrements() {
  for (int row = 0; row < FennochMultiplier::kRows; ++row) {
    animalScaleIncrements[static_cast<size_t>(row)] = leftAnimalInitialScale.x + animalScaleIncrement * static_cast<float>(row);
  }
}

float FennochBonusManager::StepSize(int bank) const {
  return animalScaleIncrements[static_cast<size_t>(GetIncrementIndex(bank))];
}
float FennochBonusManager::StepHeight(int bank) const {
  return animalYPositionIncrements[static_cast<size_t>(GetIncrementIndex(bank))];
}

GameObject* FennochBonusManager::SpawnAnimalInstance(Animal animalType) {
  const GameObject* original = animalTemplates[static_cast<size_t>(KnownAnimal(animalType))].Get();
  if (original == nullptr) return nullptr;
  GameObject* picture = Engine::Instantiate(*original, gameObject());
  picture->SetActive(true);
  picture->SetAsLastSibling();
  picture->transform.localPosition = {0, 0, 0};
  return picture;
}

void FennochBonusManager::RemoveAnimalPictures() {
  for (bool isLeft : {true, false}) {
    if (GameObject* picture = InstanceOf(isLeft).Get()) Engine::Destroy(picture);
    InstanceOf(isLeft) = {};
    AnimatorOf(isLeft) = {};
    WalkingOf(isLeft) = false;
  }
  animalIsWalking = false;
}

// One side's new picture at its initial scale, `outside` units beside its rest place, walking in (the walk request
// after `walkDelay`); at 0 units it stands at its place.
void FennochBonusManager::PlaceAnimal(bool isLeft, Animal animal, float outside, float walkDelay, bool soundAfter) {
  GameObject* picture = SpawnAnimalInstance(animal);
  if (picture == nullptr) return;
  const Vector3 rest = isLeft ? leftAnimalPosition : rightAnimalPosition;
  picture->transform.localScale = isLeft ? leftAnimalInitialScale : rightAnimalInitialScale;
  picture->transform.localPosition = {rest.x + (isLeft ? -outside : outside), rest.y, rest.z};
  InstanceOf(isLeft) = picture;
  AnimatorOf(isLeft) = picture->GetComponent<Engine::Animator>();
  LastStateOf(isLeft) = AnimalAnimationState::noise;
  if (outside == 0) return;
  PlayAnimalAnimatorOnce(isLeft, kWalk, walkDelay, false, false);
  WalkingOf(isLeft) = true;
  StartRoutine(WalkAnimalToCenter(picture, rest.x, isLeft, soundAfter));
}

void FennochBonusManager::PlayAnimalAnimatorOnce(bool isLeft, int state, float delay, bool playSound, bool overrideCurrentAnimationState) {
  if (delay > 0) {
    StartRoutine(PlayAnimalAnimatorLater(isLeft, state, delay, playSound, overrideCurrentAnimationState));
    return;
  }
  AnimalAnimationState& last = LastStateOf(isLeft);
  const bool standing = last == AnimalAnimationState::walkStatic || last == AnimalAnimationState::noise;
  const bool fat = last == AnimalAnimationState::thinToFat || last == AnimalAnimationState::fatToFat;
  const char* clip = nullptr;
  switch (state) {
    case kStand:
      if (last != AnimalAnimationState::walk) return;
      clip = "Static", last = AnimalAnimationState::walkStatic, WalkingOf(isLeft) = false;
      break;
    case kGrowFatter:
      if (!fat) return;
      clip = "FatToFat", last = AnimalAnimationState::fatToFat;
      break;
    case kGrow:
      if (!standing && !overrideCurrentAnimationState) return;
      clip = "ThinToFat", last = AnimalAnimationState::thinToFat;
      break;
    case kNoise:
      if (!standing && !overrideCurrentAnimationState) return;
      clip = "Sound", last = AnimalAnimationState::noise;
      break;
    case kWalk:
      clip = "Walk", last = AnimalAnimationState::walk, WalkingOf(isLeft) = true;
      break;
    case kExplode:
      clip = "Explosion", last = AnimalAnimationState::explosion;
      if (GameObject* picture = InstanceOf(isLeft).Get()) {
        picture->transform.localPosition.z -= kExplosionTowardViewer;
        StartRoutine(ExplodeThenShrink(isLeft));
      }
      break;
    default:
      return;
  }
  if (Engine::Animator* animator = AnimatorOf(isLeft).Get(); animator != nullptr && animator->HasState(clip)) {
    animator->Play(clip);
  }
  if (!playSound) return;
  if (state == kNoise && AnimalOf(isLeft) == Animal::goldenPig) {
    StartRoutine(PlaySoundLater(isLeft, state, kGoldenPigSoundDelay));
  } else {
    PlayAnimatorSound(isLeft, state);
  }
}

Engine::Routine FennochBonusManager::PlayAnimalAnimatorLater(bool isLeft, int state, float delay, bool playSound, bool override) {
  co_await Engine::Seconds(delay);
  while (WalkingOf(isLeft) && state != kWalk) co_await Engine::NextFrame();
  PlayAnimalAnimatorOnce(isLeft, state, 0, playSound, override);
}

Engine::Routine FennochBonusManager::PlaySoundLater(bool isLeft, int state, float delay) {
  co_await Engine::Seconds(delay);
  PlayAnimatorSound(isLeft, state);
}

// The exploding picture swells to the explosion's size one frame after the request.
Engine::Routine FennochBonusManager::ExplodeThenShrink(bool isLeft) {
  Engine::Ref<GameObject> picture = InstanceOf(isLeft);
  co_await Engine::NextFrame();
  if (GameObject* p = picture.Get()) p->transform.localScale = {isLeft ? kExplosionScale : -kExplosionScale, kExplosionScale, 1};
}

void FennochBonusManager::PlayAnimatorSound(bool isLeft, int state) {
  FennochAudioManager* audio = Audio();
  if (audio == nullptr) return;
  const Animal animal = AnimalOf(isLeft);
  if (state == kGrowFatter || state == kGrow) audio->PlayAnimalGrows(animal);
  if (state == kNoise) audio->PlayAnimalAppears(animal);
  if (state == kExplode) audio->PlayAnimalBlows(animal);
}

void FennochBonusManager::IncrementAnimalScale(bool isLeft, bool doAnimate, bool delayScaling) {
  StartRoutine(MoveAnimalToStep(isLeft, delayScaling));
  if (!doAnimate) return;
  const AnimalAnimationState last = LastStateOf(isLeft);
  if (last == AnimalAnimationState::thinToFat || last == AnimalAnimationState::fatToFat) {
    PlayAnimalAnimatorOnce(isLeft, kGrowFatter, 0, true, false);
  } else if (last == AnimalAnimationState::walkStatic || last == AnimalAnimationState::noise) {
    PlayAnimalAnimatorOnce(isLeft, kGrow, 0, true, false);
  }
}

Engine::Routine FennochBonusManager::MoveAnimalToStep(bool isLeft, bool delayScaling) {
  if (delayScaling) co_await Engine::Seconds(kSlowGrowSeconds);
  while (WalkingOf(isLeft)) co_await Engine::NextFrame();
  Engine::Ref<GameObject> picture = InstanceOf(isLeft);
  const int bank = BankOf(isLeft);
  const float size = StepSize(bank);
  const Vector3 scale{isLeft ? size : -size, size, 1};
  while (GameObject* p = picture.Get()) {
    const Vector3 target{p->transform.localPosition.x, StepHeight(bank), p->transform.localPosition.z};
    const float step = kWalkSpeed * Engine::Time::deltaTime();
    p->transform.localScale = Toward(p->transform.localScale, scale, step);
    p->transform.localPosition = Toward(p->transform.localPosition, target, step);
    if (Same(p->transform.localPosition, target) && Same(p->transform.localScale, scale)) break;
    co_await Engine::NextFrame();
  }
}

Engine::Routine FennochBonusManager::DelayAndIncrementAnimalScale(bool isLeft, bool doAnimate, float delay) {
  co_await Engine::Seconds(delay);
  IncrementAnimalScale(isLeft, doAnimate, false);
}

void FennochBonusManager::SetScaleInstantly() {
  for (bool isLeft : {true, false}) {
    GameObject* picture = InstanceOf(isLeft).Get();
    if (picture == nullptr) continue;
    const float size = StepSize(BankOf(isLeft));
    picture->transform.localScale = {size, size, 1};
    picture->transform.localPosition.y = StepHeight(BankOf(isLeft));
  }
  FlipRightAnimal();
}

void FennochBonusManager::FlipRightAnimal() {
  if (GameObject* picture = rightAnimalInstance.Get(); picture != nullptr && picture->transform.localScale.x > 0) {
    picture->transform.localScale.x = -picture->transform.localScale.x;
  }
}

Engine::Routine FennochBonusManager::WalkAnimalToCenter(Engine::Ref<GameObject> animal, float xTarget, bool isLeft, bool playSoundAfter) {
  animalIsWalking = true;
  while (GameObject* picture = animal.Get()) {
    Vector3 at = picture->transform.localPosition;
    if (std::fabs(at.x - xTarget) <= 1) break;
    at.x = Toward(at.x, xTarget, kWalkSpeed * Engine::Time::deltaTime());
    picture->transform.localPosition = at;
    co_await Engine::NextFrame();
  }
  animalIsWalking = false;
  // A picture replaced while it walked is no longer this side's: it leaves the side's state alone.
  if (!animal || InstanceOf(isLeft).Get() != animal.Get()) co_return;
  PlayAnimalAnimatorOnce(isLeft, kStand, 0, false, false);
  WalkingOf(isLeft) = false;
  co_await Engine::NextFrame();
  if (!animal) co_return;
  if (AnimalOf(isLeft) == Animal::goldenPig) {
    PlayAnimalAnimatorOnce(isLeft, kGrow, 0, true, playSoundAfter);
    IncrementAnimalScale(isLeft, false, false);
    Engine::Log::Info("Is bonus");
    co_return;
  }
  PlayAnimalAnimatorOnce(isLeft, kNoise, kNoiseDelay, false, false);
  if (playSoundAfter) {
    if (FennochAudioManager* audio = Audio()) audio->PlayAnimalAppears(AnimalOf(isLeft));
  }
}

// ================================================================ doors and bank graphics

void FennochBonusManager::SetBetMaxForBonusGraphics() {
  for (const auto& graphic : betMaxForBonusGraphics) {
    if (GameObject* g = graphic.Get()) g->SetActive(!bonusActive);
  }
  StopRoutine(doorRoutine_);
  doorRoutine_ = StartRoutine(bonusActive ? OpenBarnDoors() : CloseBarnDoors());
}

void FennochBonusManager::SetMultiplierBankGraphicsColour(bool isBonus) {
  for (const auto& graphic : multiplierBankGraphics) {
    if (GameObject* g = graphic.Get()) g->SetActive(isBonus);
  }
  for (const auto& graphic : multiplierBankGraphicsWood) {
    if (GameObject* g = graphic.Get()) g->SetActive(!isBonus);
  }
}

Engine::Routine FennochBonusManager::OpenBarnDoors() { return MoveDoors(true); }
Engine::Routine FennochBonusManager::CloseBarnDoors() { return MoveDoors(false); }

Engine::Routine FennochBonusManager::MoveDoors(bool open) {
  const std::array<float, 2> targets = open ? std::array<float, 2>{barnDoorLeftOpen, barnDoorRightOpen}
                                            : std::array<float, 2>{barnDoorLeftClosed, barnDoorRightClosed};
  while (true) {
    bool there = true;
    for (size_t i = 0; i < 2; ++i) {
      GameObject* door = pigDoorGraphics[i].Get();
      if (door == nullptr) continue;
      float& x = door->transform.localPosition.x;
      x = Toward(x, targets[i], barnDoorSpeed * Engine::Time::deltaTime());
      there = there && x == targets[i];
    }
    if (there) co_return;
    co_await Engine::NextFrame();
  }
}

// ================================================================ counters

void FennochBonusManager::CreateMultiplierPanels() {
  const GameObject* original = panelTemplate.Get();
  if (original == nullptr) return;
  for (bool isLeft : {true, false}) {
    GameObject* parent = (isLeft ? multiplierPanelLeft : multiplierPanelRight).Get();
    if (parent == nullptr) continue;
    auto& panels = isLeft ? multiplierPanelsLeft : multiplierPanelsRight;
    GameObject* units = Engine::Instantiate(*original, parent);
    units->SetActive(true);
    units->transform.localPosition = localContainerPositionUnits;
    GameObject* tens = Engine::Instantiate(*original, parent);
    tens->SetActive(true);
    tens->transform.localPosition = {localContainerPositionTens.x, localContainerPositionTens.y, localContainerPositionTens.z + 0.5f};
    panels = {units, tens};
  }
}

void FennochBonusManager::VisualiseMultipliersInContainer(bool doLeft, bool doRight, bool resettingMultipliers, bool playRegisterSounds) {
  if (doLeft) UpdateMultipliersLeft(resettingMultipliers, false, false, playRegisterSounds);
  if (doRight) UpdateMultipliersRight(resettingMultipliers, false, false, playRegisterSounds);
}

void FennochBonusManager::UpdateMultipliersLeft(bool isResettingMultiplier, bool onlyDrop, bool onlyRaise, bool playRegisterSounds) {
  StartRoutine(UpdateMultipliers(true, isResettingMultiplier, onlyDrop, onlyRaise, playRegisterSounds));
}

void FennochBonusManager::UpdateMultipliersRight(bool isResettingMultiplier, bool onlyDrop, bool onlyRaise, bool playRegisterSounds) {
  StartRoutine(UpdateMultipliers(false, isResettingMultiplier, onlyDrop, onlyRaise, playRegisterSounds));
}

Engine::Routine FennochBonusManager::UpdateMultipliers(bool isLeft, bool isResettingMultiplier, bool onlyDrop, bool onlyRaise,
                                                       bool playRegisterSounds) {
  while (WalkingOf(isLeft)) co_await Engine::NextFrame();
  auto& shown = isLeft ? multiplierObjectsLeft : multiplierObjectsRight;
  const auto& panels = isLeft ? multiplierPanelsLeft : multiplierPanelsRight;
  const Engine::Ref<GameObject> sign = isLeft ? multiplierXLeft : multiplierXRight;
  if (!onlyRaise) {
    if (playRegisterSounds && Audio() != nullptr) Audio()->PlayRegisterDown();
    for (size_t i = 0; i < shown.size(); ++i) StartRoutine(SlideOutMultiplier(shown[i], i < panels.size() ? panels[i] : Engine::Ref<GameObject>{}));
    if (isResettingMultiplier) StartRoutine(SlideOutMultiplier(sign, {}));
    if (onlyDrop) co_return;
    co_await Engine::Seconds(delayBetweenMultiplierUpdate);
  }
  for (const auto& digit : shown) {
    if (GameObject* d = digit.Get()) Engine::Destroy(d);
  }
  shown.clear();
  GameObject* parent = (isLeft ? multiplierPanelLeft : multiplierPanelRight).Get();
  const int bank = BankOf(isLeft);
  const std::vector<int> digits = ConvertToArrayOfDigits(bank);
  // Kept in panel order: the units digit first, then the tens.
  for (size_t k = 0; k < digits.size() && k < 2; ++k) {
    const int digit = digits[digits.size() - 1 - k];
    const GameObject* original = counterDigitTemplates[static_cast<size_t>(digit)].Get();
    if (original == nullptr || parent == nullptr) continue;
    GameObject* object = Engine::Instantiate(*original, parent);
    object->SetActive(true);
    const Vector3 place = k == 0 ? localContainerPositionUnits : localContainerPositionTens;
    object->transform.localPosition = {place.x, localContainerDownPositionY, place.z};
    shown.push_back(object);
  }
  if (isResettingMultiplier && !onlyRaise) co_await Engine::Seconds(kCounterResetSeconds);
  for (size_t i = 0; i < shown.size(); ++i) {
    const Engine::Ref<GameObject> panel = i < panels.size() ? panels[i] : Engine::Ref<GameObject>{};
    if (GameObject* p = panel.Get()) p->SetAsFirstSibling();
    StartRoutine(SlideInMultiplier(shown[i], panel));
  }
  if (isResettingMultiplier) StartRoutine(SlideInMultiplier(sign, {}));
  if (playRegisterSounds && Audio() != nullptr) Audio()->PlayRegisterUp(bank);
}

Engine::Routine FennochBonusManager::SlideOutMultiplier(Engine::Ref<GameObject> multi, Engine::Ref<GameObject> multiPanel) {
  while (GameObject* m = multi.Get()) {
    if (m->transform.localPosition.y <= localContainerDownPositionY) break;
    m->transform.localPosition.y -= multiplierSlideSpeed;
    if (GameObject* p = multiPanel.Get()) p->transform.localPosition.y -= multiplierSlideSpeed;
    co_await Engine::NextFrame();
  }
  if (GameObject* m = multi.Get()) m->transform.localPosition.y = localContainerDownPositionY;
  if (GameObject* p = multiPanel.Get()) p->transform.localPosition.y = localContainerDownPositionY;
}

Engine::Routine FennochBonusManager::SlideInMultiplier(Engine::Ref<GameObject> multi, Engine::Ref<GameObject> multiPanel) {
  while (GameObject* m = multi.Get()) {
    if (m->transform.localPosition.y >= localContainerUpPositionY) break;
    m->transform.localPosition.y += multiplierSlideSpeed;
    // The panel leads the digit by one step.
    if (GameObject* p = multiPanel.Get()) p->transform.localPosition.y = m->transform.localPosition.y + multiplierSlideSpeed;
    co_await Engine::NextFrame();
  }
  if (GameObject* m = multi.Get()) m->transform.localPosition.y = localContainerUpPositionY;
  if (GameObject* p = multiPanel.Get()) p->transform.localPosition.y = localContainerUpPositionY;
}

std::vector<int> FennochBonusManager::ConvertToArrayOfDigits(int value) {
  const int count = DetermineDigitCount(value);
  std::vector<int> digits(static_cast<size_t>(count));
  long long v = value < 0 ? -static_cast<long long>(value) : value;
  for (int i = count - 1; i >= 0; --i, v /= 10) digits[static_cast<size_t>(i)] = static_cast<int>(v % 10);
  return digits;
}

int FennochBonusManager::DetermineDigitCount(int x) {
  long long v = x < 0 ? -static_cast<long long>(x) : x;
  int count = 1;
  while (v >= 10 && count < 10) v /= 10, ++count;
  return count;
}

// ================================================================ the multiplier win

Engine::Routine FennochBonusManager::CreateMultiplierWin(bool isLeft, int winMultiplier) {
  co_await Engine::Seconds(kWinDelaySeconds);
  GameObject* win = SpawnMultiplierWinInstance(winMultiplier);
  if (win == nullptr) co_return;
  const GameObject* animal = InstanceOf(isLeft).Get();
  const Vector3 at = animal != nullptr ? animal->transform.localPosition : (isLeft ? leftAnimalPosition : rightAnimalPosition);
  win->transform.localPosition = {at.x, at.y, at.z - kWinTowardViewer};
  win->transform.localScale = {0, 0, 1};
  Engine::Ref<GameObject> display = win;
  (isLeft ? leftMultiplierWin : rightMultiplierWin) = display;
  for (float elapsed = 0; elapsed < kWinGrowSeconds; elapsed += Engine::Time::deltaTime()) {
    GameObject* w = display.Get();
    if (w == nullptr) co_return;
    w->transform.localScale.x += kWinGrowPerFrame;
    w->transform.localScale.y += kWinGrowPerFrame;
    co_await Engine::NextFrame();
  }
  SplitOutMultipliers(isLeft);
}

GameObject* FennochBonusManager::SpawnMultiplierWinInstance(int multiplier) {
  GameObject* win = Engine::UI::NewRect(gameObject(), "Winning Multiplier", Engine::UI::At(0, 0, 1, 1))->gameObject();
  const std::vector<int> digits = ConvertToArrayOfDigits(multiplier);
  const auto add = [&](int index, float x) {
    const GameObject* original = multiplierWinTemplates[static_cast<size_t>(index)].Get();
    if (original == nullptr) return;
    GameObject* part = Engine::Instantiate(*original, win);
    part->SetActive(true);
    part->transform.localScale = {multiplierWinScale, multiplierWinScale, 1};
    part->transform.localPosition = {x, 0, 0};
  };
  if (digits.size() == 1) {
    add(digits[0], -30);
    add(10, 30);
  } else {
    add(digits[0], -65);
    add(digits[1], 0);
    add(10, 65);
  }
  return win;
}

void FennochBonusManager::SplitOutMultipliers(bool isLeft) {
  const GameObject* big = (isLeft ? leftMultiplierWin : rightMultiplierWin).Get();
  if (big == nullptr) return;
  auto& split = isLeft ? leftMultipliersSplit : rightMultipliersSplit;
  split.clear();
  for (int multiplier : handMultipliers) {
    GameObject* small = SpawnMultiplierWinInstance(multiplier);
    small->transform.localScale = {kSplitScale, kSplitScale, 1};
    small->transform.localPosition = big->transform.localPosition;
    split.push_back(small);
  }
  StartRoutine(MoveSplitMultisToHandPosition(isLeft));
}

Engine::Routine FennochBonusManager::MoveSplitMultisToHandPosition(bool isLeft) {
  Engine::Ref<GameObject>& big = isLeft ? leftMultiplierWin : rightMultiplierWin;
  if (GameObject* b = big.Get()) Engine::Destroy(b);
  big = {};
  splitHandMultipliers = isLeft ? leftMultipliersSplit : rightMultipliersSplit;
  const std::vector<Engine::Ref<GameObject>> moving = splitHandMultipliers;
  const Vector3 onHand{kOnHandScale, kOnHandScale, 1};
  for (float elapsed = 0; elapsed < kSplitSeconds; elapsed += Engine::Time::deltaTime()) {
    const float step = kSplitSpeed * Engine::Time::deltaTime();
    for (size_t i = 0; i < moving.size(); ++i) {
      GameObject* small = moving[i].Get();
      if (small == nullptr) co_return;
      const Vector3 target = i < handMultiplierPositions.size() ? handMultiplierPositions[i] : small->transform.localPosition;
      small->transform.localPosition = Toward(small->transform.localPosition, target, step);
      small->transform.localScale = Toward(small->transform.localScale, onHand, step);
    }
    co_await Engine::NextFrame();
  }
}

void FennochBonusManager::DestroySplitMultipliers() {
  for (auto* list : {&splitHandMultipliers, &leftMultipliersSplit, &rightMultipliersSplit}) {
    for (const auto& small : *list) {
      if (GameObject* s = small.Get()) Engine::Destroy(s);
    }
    list->clear();
  }
}

// ================================================================ card icons

void FennochBonusManager::CreateResultCardIcons() {
  Hand* hand0 = Dealer() != nullptr ? Dealer()->GetHand(0) : nullptr;
  HandInterfaceBehaviour* view = hand0 != nullptr ? hand0->GetInterface() : nullptr;
  if (view == nullptr) return;
  const Animal animal = grownAnimal == -1 ? animalLeft : animalRight;
  const GameObject* original = animalTemplates[static_cast<size_t>(KnownAnimal(animal))].Get();
  if (original == nullptr) return;
  for (size_t slot = 0; slot < resultCards.size() && slot < view->cardButtons.size(); ++slot) {
    Engine::Button* button = view->cardButtons[slot].Get();
    if (!resultCards[slot] || button == nullptr) continue;
    GameObject* icon = Engine::Instantiate(*original, button->gameObject());
    icon->SetActive(true);
    icon->transform.localPosition = resultCardIconPosition;
    icon->transform.localScale = resultCardIconScale;
    if (auto* animator = icon->GetComponent<Engine::Animator>(); animator != nullptr && animator->HasState("Static")) {
      animator->Play("Static");
    }
    for (Engine::Graphic* graphic : icon->GetComponentsInChildren<Engine::Graphic>(true)) graphic->raycastTarget = false;
    SetAlpha(*icon, 0);
    resultCardIcons.push_back(icon);
  }
  if (!resultCardIcons.empty()) {
    StopRoutine(flashRoutine_);
    flashRoutine_ = StartRoutine(FlashResultCardIcons());
  }
}

Engine::Routine FennochBonusManager::FlashResultCardIcons() {
  const auto setAll = [this](float alpha) {
    for (const auto& icon : resultCardIcons) {
      if (GameObject* i = icon.Get()) SetAlpha(*i, alpha);
    }
  };
  for (float alpha = 0; alpha < 1;) {
    alpha = std::min(1.0f, alpha + kIconAlphaStep);
    setAll(alpha);
    co_await Engine::NextFrame();
  }
  co_await Engine::Seconds(kIconShownSeconds);
  for (float alpha = 1; alpha > 0;) {
    alpha = std::max(0.0f, alpha - kIconAlphaStep);
    setAll(alpha);
    co_await Engine::NextFrame();
  }
  DestroyAndClearResultCardIcons();
}

void FennochBonusManager::RemoveSmallAnimalIcons(float) {
  StopRoutine(flashRoutine_);
  flashRoutine_ = {};
  DestroyAndClearResultCardIcons();
}

void FennochBonusManager::DestroyAndClearResultCardIcons() {
  for (const auto& icon : resultCardIcons) {
    GameObject* i = icon.Get();
    if (i == nullptr) continue;
    i->transform.localScale = leftAnimalInitialScale;
    SetAlpha(*i, 1);
    Engine::Destroy(i);
  }
  resultCardIcons.clear();
}

}  // namespace Poker::Fennoch
