/*
 * Carries a qualifying deal through to the end of its bonus round. OnDealComplete judges hand 0
 * and sets BonusEnabled, which AwardBonusRound later turns into a flashing spin button.
 * OnSpinPressed fixes wheelWinIndex before the wheel turns, and the award picture and the bonus
 * round both read that same index afterwards. A press and a timer compete at the spin and again at
 * the start of the round, so spinStarted and bonusStarted let one of them through.
 * OnBonusGameComplete puts the display back and clears BonusEnabled.
 */
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusFeature.h"

#include <algorithm>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Input.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeAudio.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusGame.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeEvalManager.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxePickScreen.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeWheel.h"

namespace Poker::FendrixDeluxe {

namespace {
using R = HandResultType;
using P = Common::Core::PublicMessengerMessageType;

// Only membership counts, the order has no effect. A result left out, such as R::Flush or
// R::StraightFlush, does not spin the wheel in any game.
constexpr R kQualifying[] = {R::FourTwoPlusAce,        R::FourW,                 R::FiveOfAKind_Aces,
                             R::FiveOfAKind_3Thru5,    R::FiveOfAKind_6ThruK,    R::FiveK_1Deuce,
                             R::FiveK,                 R::FourOfAKind_AceKicker, R::FourOfAKind_234Kicker,
                             R::FourOfAKind_Aces,      R::FourOfAKind_234,       R::FourOfAKind_5ThruK,
                             R::FourOfAKind_JQK,       R::FourOfAKind_2ThruT,    R::FourOfAKind_Brondel,
                             R::FourOfAKind_5ThruKBrondel, R::FourOfAKind,       R::FullHouse,
                             R::ThreeOfAKind};

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Null when there is no dealer or no hand; the deal then does not qualify and the count of Twos is
// 0.
Hand* HandZero() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  return dealer != nullptr && !dealer->Hands.empty() ? dealer->Hands[0].Get() : nullptr;
}

// The Twos hand 0 holds (an empty slot holds none).
int TwosInHandZero() {
  const Hand* hand = HandZero();
  if (hand == nullptr) return 0;
  int twos = 0;
  for (const std::optional<Card>& card : hand->Cards) {
    if (card && card->GetValue() == Card::Value::Two) ++twos;
  }
  return twos;
}

// The family comes from the active paytable. Without a paytable the answer is false and the Twos
// rule is skipped.
bool IsDeucesGame() {
  const Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
  if (paytable == nullptr) return false;
  const GameType type = PokerFamilies::GetGameType(paytable->family);
  return type == GameType::Deuces || type == GameType::DeucesWildBonus;
}
}  // namespace

FendrixDeluxeBonusFeature* FendrixDeluxeBonusFeature::Instance() {
  return Engine::InstanceSlot<FendrixDeluxeBonusFeature>::Get();
}

void FendrixDeluxeBonusFeature::Awake() { Engine::InstanceSlot<FendrixDeluxeBonusFeature>::Set(this); }

void FendrixDeluxeBonusFeature::OnDestroy() { Engine::InstanceSlot<FendrixDeluxeBonusFeature>::Release(this); }

void FendrixDeluxeBonusFeature::Start() {
  if (Engine::Button* button = spinButton.Get()) button->onClick.AddListener([this] { OnSpinPressed(); });
  // Reset reaches the bonus round through its Instance, which is set only when that object wakes,
  // so this call belongs in Start and not in Awake.
  Reset();
}

void FendrixDeluxeBonusFeature::OnEnable() { Listen(true); }
void FendrixDeluxeBonusFeature::OnDisable() { Listen(false); }

// One subscription line serves both adding and removing, so the two cannot drift apart.
void FendrixDeluxeBonusFeature::Listen(bool add) {
  WirePublic<P::BonusBetChanges>(add, {this, [this](const bool& on) { OnBonusBetChange(on); }});
}

// ---- qualification and the segment -----------------------------------------------------------------------------

bool FendrixDeluxeBonusFeature::IsEvalEligibleForBonus(HandResultType result) {
  // The result passed in has to be hand 0's own, because the Twos below are counted in hand 0
  // whatever the result is.
  if (std::find(std::begin(kQualifying), std::end(kQualifying), result) == std::end(kQualifying)) return false;
  if (!IsDeucesGame()) return true;
  // In the deuces games a wild Two can make the four or three of a kind; only some of those spin.
  if (result == R::FourOfAKind) {
    const int twos = TwosInHandZero();
    // K K K K and K K K 2 spin (0 and 1 Two), and so does K 2 2 2 (3 Twos), but K K 2 2 does not
    // (2 Twos).
    return twos <= 1 || twos == 3;
  }
  // Only a natural three of a kind spins: 7 7 7 does, 7 7 2 does not.
  if (result == R::ThreeOfAKind) return TwosInHandZero() == 0;
  return true;
}

// Walks the weights, taking each one off the roll until the rest fits. A roll of 5 becomes 4 after
// segment 0 and 1 after segment 1, and 1 is below segment 2's weight of 4, so the result is 2.
int32_t FendrixDeluxeBonusFeature::SegmentForRoll(int32_t r) {
  for (int32_t i = 0; i < 11; ++i) {
    if (r < kSegmentWeights[i]) return i;
    r -= kSegmentWeights[i];
  }
  return 10;  // no roll of 0 .. 32 gets here
}

// The 33 is the sum of kSegmentWeights; a changed weight needs this bound changed with it.
int32_t FendrixDeluxeBonusFeature::GetSegment() { return SegmentForRoll(Engine::Random::Range(0, 33)); }

bool FendrixDeluxeBonusFeature::IsBonusBetActive() const {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr && bets->IsBonusBetActive();
}

// ---- the badge -------------------------------------------------------------------------------------------------

void FendrixDeluxeBonusFeature::ShowBadge(const Engine::Sprite& sprite) {
  if (Engine::Image* badge = bonusBadge.Get()) badge->sprite = sprite;
  Engine::Text* label = bonusBadgeLabel.Get();
  if (label == nullptr) return;
  // Captions are matched by the sprite's name; a sprite with no entry leaves the former words in
  // the label.
  for (const auto& [name, caption] : badgeCaptions) {
    if (name == sprite.name) label->text = caption;
  }
}

void FendrixDeluxeBonusFeature::ShowAward(int32_t segment) {
  Engine::Image* image = wheelAwardedImage.Get();
  if (image == nullptr) return;
  if (segment >= 0 && static_cast<size_t>(segment) < wheelAwardedSprites.size()) {
    const Engine::Sprite& sprite = wheelAwardedSprites[static_cast<size_t>(segment)];
    image->sprite = sprite;
  }
  Engine::Text* label = wheelAwardedLabel.Get();
  if (label != nullptr && segment >= 0 && static_cast<size_t>(segment) < wheelAwardedCaptions.size()) {
    label->text = wheelAwardedCaptions[static_cast<size_t>(segment)];
  }
  image->gameObject()->SetActive(true);
}

void FendrixDeluxeBonusFeature::OnBonusBetChange(bool on) {
  // Kept so that Reset can bring back the right badge after the activated one, without a new
  // message.
  betMax = on;
  ShowBadge(on ? bonusEnabledBadge : betUpToEnableBonusBadge);
}

// Restores the idle display only. BonusEnabled, spinStarted and bonusStarted are left to the
// callers.
void FendrixDeluxeBonusFeature::Reset() {
  SetShown(spinButtonPanel, false);
  OnBonusBetChange(betMax);
  if (Engine::Image* image = wheelAwardedImage.Get()) image->gameObject()->SetActive(false);
  if (FendrixDeluxeBonusGame* game = FendrixDeluxeBonusGame::Instance()) game->gameObject()->SetActive(false);
}

// ---- the round -------------------------------------------------------------------------------------------------

void FendrixDeluxeBonusFeature::OnDealComplete() {
  const Hand* hand = HandZero();
  if (IsBonusBetActive() && hand != nullptr && IsEvalEligibleForBonus(hand->Result)) OnBonusAwarded();
  // Cleared on every deal, qualifying or not. AwardBonusRound does not clear it, so without this
  // line the spin of a later award would be ignored.
  spinStarted = false;
}

void FendrixDeluxeBonusFeature::OnBonusAwarded() {
  Engine::Log::Info("On Bonus Awarded");
  BonusEnabled = true;
  ShowBadge(bonusActivatedBadge);
  if (FendrixDeluxeAudio* audio = FendrixDeluxeAudio::Instance()) audio->PlayBonusLoop();
}

bool FendrixDeluxeBonusFeature::AwardBonusRound() {
  if (!IsBonusBetActive() || !BonusEnabled) return false;
  // Must come before FlashSpinButton starts, since that loop runs only while the button is
  // interactable.
  if (Engine::Button* button = spinButton.Get()) button->interactable = true;
  SetShown(spinButtonPanel, true);
  ShowBadge(bonusActivatedBadge);
  bonusStarted = false;
  StartRoutine(FlashSpinButton());
  StartRoutine(WaitForAutoStart(kAutoStartSeconds, &FendrixDeluxeBonusFeature::OnSpinPressed));
  return true;
}

// Alternates full and half brightness once per kFlashSeconds. OnSpinPressed ends it by making the
// button not interactable, which the loop notices at its next pass, up to a second later.
Engine::Routine FendrixDeluxeBonusFeature::FlashSpinButton() {
  bool toggle = true;
  while (spinButton && spinButton->interactable) {
    if (Engine::Image* image = spinButton->image()) {
      image->color = toggle ? Engine::Color(1, 1, 1, 1) : Engine::Color(0.5f, 0.5f, 0.5f, 1);
    }
    toggle = !toggle;
    if (FendrixDeluxeAudio* audio = FendrixDeluxeAudio::Instance()) audio->PlaySpinButtonFlash();
    co_await Engine::Seconds(kFlashSeconds);
  }
}

// The callback runs even if the player was quicker, so whatever is passed here needs its own guard
// against a second call.
Engine::Routine FendrixDeluxeBonusFeature::WaitForAutoStart(float seconds, void (FendrixDeluxeBonusFeature::*callback)()) {
  co_await Engine::Seconds(seconds);
  if (callback != nullptr) (this->*callback)();
}

void FendrixDeluxeBonusFeature::OnSpinPressed() {
  if (spinStarted) return;
  spinStarted = true;
  if (Engine::Button* button = spinButton.Get()) button->interactable = false;
  FendrixDeluxePickScreen* pick = FendrixDeluxePickScreen::Instance();
  const int32_t picked = pick != nullptr ? pick->GetPickedWheelIndex() : -1;
  // An index of -1 means nothing was picked, and the segment is then drawn by weight. The pick is
  // read before ResetWheelPick below.
  wheelWinIndex = picked != -1 ? picked : GetSegment();
  if (pick != nullptr) pick->ResetWheelPick();
  if (FendrixDeluxeWheel* w = wheel.Get()) w->spin(kSpinSeconds, wheelWinIndex);
}

void FendrixDeluxeBonusFeature::OnHideWheel() {
  SetShown(spinButtonPanel, false);
  ShowAward(wheelWinIndex);
}

void FendrixDeluxeBonusFeature::OnWheelSpinComplete() {
  // Opened again before either starter runs; the first of them to reach SetupBonusGame closes it.
  bonusStarted = false;
  StartRoutine(ListenForClicks());
  StartRoutine(WaitForAutoStart(kAutoStartSeconds, &FendrixDeluxeBonusFeature::SetupBonusGame));
}

// Keeps waiting after the timer has started the round. The next press then ends this routine, and
// bonusStarted makes its SetupBonusGame call do nothing.
Engine::Routine FendrixDeluxeBonusFeature::ListenForClicks() {
  while (!Engine::Input::GetMouseButtonDown(0)) co_await Engine::NextFrame();
  co_await Engine::NextFrame();
  SetupBonusGame();
}

void FendrixDeluxeBonusFeature::SetupBonusGame() {
  if (bonusStarted) return;
  bonusStarted = true;
  if (FendrixDeluxeAudio* audio = FendrixDeluxeAudio::Instance()) audio->StopBonusLoop();
  // Paired with OnBonusComplete in OnBonusGameComplete; the evaluator is switched over before any
  // bonus hand is dealt.
  if (FendrixDeluxeEvalManager* evaluator = FendrixDeluxeEvalManager::Instance()) evaluator->OnBonusEnabled();
  if (Engine::Image* image = wheelAwardedImage.Get()) image->gameObject()->SetActive(false);
  FendrixDeluxeBonusGame* game = FendrixDeluxeBonusGame::Instance();
  if (game == nullptr) {
    Engine::Log::Error("FendrixDeluxeBonusFeature: no bonus round in the scene");
    return;
  }
  game->gameObject()->SetActive(true);
  const int32_t segment = wheelWinIndex;
  if (firstTime) {
    // The bonus round's objects lay themselves out in the frame they first show; its set-up waits for that once.
    firstTime = false;
    // A Ref and not the raw pointer, so the delayed call does nothing if the object is gone by
    // then.
    Engine::Ref<FendrixDeluxeBonusGame> ref(game);
    Invoke([ref, segment] {
      if (FendrixDeluxeBonusGame* g = ref.Get()) g->SetupBonusGame(segment);
    }, kFirstSetupDelay);
    return;
  }
  game->SetupBonusGame(segment);
}

void FendrixDeluxeBonusFeature::OnBonusGameComplete() {
  if (FendrixDeluxeEvalManager* evaluator = FendrixDeluxeEvalManager::Instance()) evaluator->OnBonusComplete();
  Reset();
  // From here AwardBonusRound returns false until another deal qualifies, so the finished round is
  // not held a second time.
  BonusEnabled = false;
}

}  // namespace Poker::FendrixDeluxe
