// Sections: the win-indicator table - instance, start and listeners - paytables and play modes - stored ladders -
// the see-pays ladder text - the full-bet prompt and the logo.
#include "poker/games/vornicgold/VornicGoldEventListener.h"

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/StoredValue.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/vornicgold/VornicGoldAnimationManager.h"
#include "poker/games/vornicgold/VornicGoldGameStateController.h"
#include "poker/games/vornicgold/VornicGoldSeePays.h"
#include "poker/games/vornicgold/VornicGoldSideCatController.h"
#include "poker/games/vornicgold/VornicGoldStoredLadder.h"

namespace Poker::VornicGold {

namespace {

using P = Common::Core::PublicMessengerMessageType;
using R = HandResultType;
using T = GameType;
using Manager = GameStateManagerBehaviour;

// ---- the win-indicator table -----------------------------------------------------------------------------------
// Layout: one row per result, the 1-based indicator position for each game type of kColumns (0: no entry).
// 6 + 2 + 1 + 2 + 2 + 1 + 1 + 1 + 1 + 8 + 2 + 2 + 6 + 6 + 6 + 6 + 2 + 8 + 8 + 8 + 8 + 6 + 6 = 99 entries, and
// the last two rows' 6 more: the machine's table lights the quads of its own paytables (jacks, queens and kings
// apart from fives to tens), while ours pay the plain quads of Jacks or Better and the fives-to-kings quads of the
// bonus games, which would light nothing without them. They take the places of the quads they stand for.
constexpr T kColumns[] = {T::Jacks,           T::BonusDeluxe,       T::Bonus,  T::DoubleBonus,
                          T::DoubleDoubleBonus, T::TripleDoubleBonus, T::Deuces, T::DeucesWildBonus};

// Position i belongs to kColumns[i], and the fill loop runs to the length of kColumns, so the two
// sizes must change together. A value left out of a row becomes 0 and is passed over without a
// word.
struct IndicatorRow {
  R result;
  std::array<int, 8> byColumn;
};

// FourOfAKind stands in two rows, with entries in the last two columns and in the first two. As
// the columns do not overlap, neither row overwrites the other.
constexpr IndicatorRow kIndicatorRows[] = {
    {R::RoyalFlush, {14, 14, 14, 14, 14, 14, 0, 0}},
    {R::RoyalFlush_NoWild, {0, 0, 0, 0, 0, 0, 14, 14}},
    {R::FourTwoPlusAce, {0, 0, 0, 0, 0, 0, 0, 14}},
    {R::FourW, {0, 0, 0, 0, 0, 0, 16, 10}},
    {R::RoyalFlush_Wild, {0, 0, 0, 0, 0, 0, 8, 8}},
    {R::FiveOfAKind_Aces, {0, 0, 0, 0, 0, 0, 0, 12}},
    {R::FiveOfAKind_3Thru5, {0, 0, 0, 0, 0, 0, 0, 11}},
    {R::FiveOfAKind_6ThruK, {0, 0, 0, 0, 0, 0, 0, 10}},
    {R::FiveK, {0, 0, 0, 0, 0, 0, 9, 0}},
    {R::StraightFlush, {13, 13, 13, 13, 13, 13, 13, 13}},
    {R::FourOfAKind_AceKicker, {0, 0, 0, 0, 16, 16, 0, 0}},
    {R::FourOfAKind_234Kicker, {0, 0, 0, 0, 8, 16, 0, 0}},
    {R::FourOfAKind_Aces, {15, 15, 8, 8, 8, 8, 0, 0}},
    {R::FourOfAKind_234, {15, 15, 9, 9, 9, 8, 0, 0}},
    {R::FourOfAKind_JQK, {15, 15, 15, 15, 15, 15, 0, 0}},
    {R::FourOfAKind_5Thru10, {15, 15, 11, 11, 11, 11, 0, 0}},
    {R::FourOfAKind, {0, 0, 0, 0, 0, 0, 15, 15}},
    {R::FullHouse, {6, 6, 6, 6, 6, 6, 6, 6}},
    {R::Flush, {5, 5, 5, 5, 5, 5, 5, 5}},
    {R::Straight, {4, 4, 4, 4, 4, 4, 4, 4}},
    {R::ThreeOfAKind, {3, 3, 3, 3, 3, 3, 3, 3}},
    {R::TwoPair, {2, 2, 2, 2, 2, 2, 0, 0}},
    {R::JacksOrBetter, {1, 1, 1, 1, 1, 1, 0, 0}},
    {R::FourOfAKind, {15, 15, 0, 0, 0, 0, 0, 0}},
    {R::FourOfAKind_5ThruK, {0, 0, 11, 11, 11, 11, 0, 0}},
};

}  // namespace

void VornicGoldEventListener::SetWinIndexDictionary() {
  for (const IndicatorRow& row : kIndicatorRows) {
    for (size_t column = 0; column < std::size(kColumns); ++column) {
      if (row.byColumn[column] == 0) continue;
      // The qualified name picks the base's key, built on the game type; this class's own getKey
      // is built on the family. The middle part is 0 for each entry, so a lookup has to use 0 as
      // well.
      winIndexDictionary[VornicEventListener::getKey(kColumns[column], 0, row.result)] = row.byColumn[column];
    }
  }
}

// ---- instance, start and listeners -----------------------------------------------------------------------------

VornicGoldEventListener* VornicGoldEventListener::Instance() {
  return Engine::InstanceSlot<VornicGoldEventListener>::Get();
}

void VornicGoldEventListener::Awake() { Engine::InstanceSlot<VornicGoldEventListener>::Set(this); }

void VornicGoldEventListener::OnDestroy() {
  // The base cleans up while this object still holds the instance slot; the slot is given up last.
  VornicEventListener::OnDestroy();
  Engine::InstanceSlot<VornicGoldEventListener>::Release(this);
}

void VornicGoldEventListener::Start() {
  // The next-hand multiplier table of the base stays empty: this game earns none.
  SetWinIndexDictionary();
  bettingSystem = BettingSystem::GetInstance();
  Hands.clear();
  if (DealingSystem* dealer = DealingSystem::GetInstance()) {
    // A missing hand still adds an empty entry, so positions here match the dealer's and the size
    // stays the table's full hand count.
    for (const Engine::Ref<Hand>& hand : dealer->Hands) Hands.emplace_back(hand ? hand->GetInterface() : nullptr);
  }
  // Called for its effect: it fills the cached reference to the ladders early.
  Ladders();
  // A controller set beforehand is kept; otherwise it is looked for on the object that carries the
  // game state manager.
  if (!GameStateController) {
    if (Manager* manager = Manager::GetInstance()) {
      GameStateController = manager->gameObject()->GetComponent<VornicGoldGameStateController>();
    }
  }
}

void VornicGoldEventListener::OnEnable() {
  ListenGold(true);
  VornicEventListener::OnEnable();
}

void VornicGoldEventListener::OnDisable() {
  ListenGold(false);
  VornicEventListener::OnDisable();
}

void VornicGoldEventListener::ListenGold(bool add) {
  // The message goes to OnBonusBetChanges, which runs the prompt. The logo swap is
  // onBonusBetChanges, a different method whose name differs in the first letter's case alone.
  WirePublic<P::BonusBetChanges>(add, {this, [this](const bool& on) { OnBonusBetChanges(on); }});
}

Engine::Routine VornicGoldEventListener::continueDeal() {
  co_await Engine::Seconds(kDealHoldSeconds);
  // The controller is fetched after the wait, so one that has gone in the meantime is passed over.
  if (VornicGoldGameStateController* controller = GameStateController.Get()) controller->Continue();
}

// ---- paytables and play modes ----------------------------------------------------------------------------------

void VornicGoldEventListener::OnPaytableSet(Paytable* paytable) {
  VornicEventListener::OnPaytableSet(paytable);
  if (VornicGoldAnimationManager* animations = VornicGoldAnimationManager::Instance()) {
    // Flown multipliers stay on the table until removed, and those on show were won under the
    // previous paytable.
    animations->DestroyAllMultiplierAnimations();
  }
  if (VornicGoldSeePays* seePays = VornicGoldSeePays::Instance()) seePays->SetPaytable(paytable);
}

void VornicGoldEventListener::OnPlayModeChanged(PlayMode mode) {
  VornicEventListener::OnPlayModeChanged(mode);
  HideHandIndicators();
}

void VornicGoldEventListener::HideHandIndicators() {
  if (DealingSystem* dealer = DealingSystem::GetInstance()) {
    for (const Engine::Ref<Hand>& hand : dealer->Hands) {
      if (HandInterfaceBehaviour* view = hand ? hand->GetInterface() : nullptr) view->HideHandIndicator();
    }
  }
  // The flown multipliers rest at the win indicators, so they go together with them.
  if (VornicGoldAnimationManager* animations = VornicGoldAnimationManager::Instance()) {
    animations->DestroyAllMultiplierAnimations();
  }
}

// ---- stored ladders --------------------------------------------------------------------------------------------

std::string VornicGoldEventListener::getKey(GameFamily family, int handCount, HandResultType result) {
  // The parts are joined without a separator. LadderKey builds on this text, so a change of format
  // would leave ladders already stored under keys that are no longer read.
  return ToString(family) + std::to_string(handCount) + ToString(result);
}

// Uses the current family and hand count, so a game keeps separate ladders for each pairing of the
// two.
std::string VornicGoldEventListener::LadderKey(HandResultType category) const {
  return SaveKey() + getKey(family, hands, category);
}

// An empty result means the text could not be read, and GetSavedMultipliers then gives up the
// whole set.
std::optional<std::pair<int, int>> VornicGoldEventListener::ParseStoredLadder(const std::string& value) {
  return VornicGoldStoredLadder::Read(value);
}

VornicGoldSideCatController* VornicGoldEventListener::Ladders() {
  // Looked up again for as long as the reference is empty, so a controller that appears after this
  // object is still found.
  if (!ladders_) ladders_ = VornicGoldSideCatController::Instance();
  return ladders_.Get();
}

void VornicGoldEventListener::SaveMultipliers(bool overrideTrainingMode) {
  // Play that is not being tracked leaves the stored ladders alone, unless the caller overrides
  // this.
  if (!overrideTrainingMode && !RoundServices::Get().IsTrackingPlay()) return;
  VornicGoldSideCatController* ladders = Ladders();
  if (ladders == nullptr) return;
  const VornicGoldSideCatController::Snapshot snapshot = ladders->GetCurrentMultipliers();
  for (const auto& [category, pair] : snapshot) {
    Engine::Prefs::SetString(LadderKey(category), VornicGoldStoredLadder::Write(pair.first, pair.second));
  }
  // One flush after the whole set is written, and none when there was nothing to write.
  if (!snapshot.empty()) Engine::Prefs::Save();
}

void VornicGoldEventListener::GetSavedMultipliers() {
  // Comes first so that each early return below leaves the ladders at their reset state and not at
  // those of the paytable before.
  ResetMultipliers();
  VornicGoldSideCatController* ladders = Ladders();
  if (ladders == nullptr) return;
  // The stored ladders stay until newer ones are written (every round's end writes them): consuming them here
  // lost them to a crash before the player left. A set with a key missing (or damaged) is put back not at all.
  // A set of no key at all is a game never played here, and quiet; a part of a set is said.
  constexpr std::string_view kReader = "VornicGoldEventListener";
  constexpr std::string_view kNone = "no ladder of the set is put back";
  VornicGoldSideCatController::Snapshot saved;
  std::string missing;
  for (const VornicGoldSideCat* row : ladders->GetSideCatList()) {
    const std::string key = LadderKey(row->Eval);
    if (!Engine::Prefs::HasKey(key)) {
      // The first missing key is kept for the message, and the loop goes on because it must learn
      // whether other keys exist. With 8 rows, none stored ends quietly; 7 stored gives the
      // warning, and the 7 are not used.
      if (missing.empty()) missing = key;
      continue;
    }
    const auto pair = ParseStoredLadder(Engine::Prefs::GetString(key));
    if (!pair) {
      Engine::StoredValue::Refuse(kReader, key, "not a multiplier and a rung", kNone);
      // Nothing has reached the controller yet, so leaving here cannot put back half a set.
      return;
    }
    saved.insert_or_assign(row->Eval, *pair);
  }
  if (!missing.empty()) {
    if (!saved.empty())
      Engine::Log::Warning(kReader, ": the stored ladders lack \"", Engine::Log::Quote(missing), "\"; ", kNone);
    return;
  }
  // With no key missing, an empty set means that the controller has no rows.
  if (saved.empty()) return;
  ladders->OnSavedMultipliersLoaded(saved);
}

// ---- the see-pays ladder text ----------------------------------------------------------------------------------

std::vector<int> VornicGoldEventListener::GetActiveMultiplierProgressionByResult(HandResultType result) const {
  std::vector<int> rungs;
  for (const auto& ladder : VornicGoldSideCatController::GetActiveBonusDataSet(nullptr).progressions) {
    if (ladder.eval == result) rungs.insert(rungs.end(), ladder.progressions.begin(), ladder.progressions.end());
  }
  // A category without a ladder counts as a single rung of 1, so its text reads "1X" and is not
  // blank.
  if (rungs.empty()) rungs.push_back(1);
  return rungs;
}

// The family and hand count are ignored, since the rungs come from the active data set. Rungs 1, 2
// and 4 give "1X, 2X, 4X".
std::string VornicGoldEventListener::getMultiplierQueueForSeePays(GameFamily, int, HandResultType result) const {
  std::string text;
  for (int m : GetActiveMultiplierProgressionByResult(result)) {
    if (!text.empty()) text += ", ";
    text += std::to_string(m) + "X";
  }
  return text;
}

// ---- the full-bet prompt and the logo --------------------------------------------------------------------------

void VornicGoldEventListener::OnBonusBetChanges(bool bonusOn) {
  // Bet changes outside the wait for a deal neither start nor stop the prompt.
  if (Manager::GetState() != GameStateType::WaitingForDeal) return;
  if (!bonusOn) {
    // A prompt that is already flashing is left alone; a second routine would toggle the same
    // object against the first.
    if (isBetNagFlashing) return;
    SetMaxBetNagText();
    // Set before the routine starts, because its loop tests this flag and would end at once if it
    // were still false.
    isBetNagFlashing = true;
    flashRoutine_ = StartRoutine(FlashMaxBetNeg());
  } else if (isBetNagFlashing) {
    CancelFlashingBetNag();
  }
}

void VornicGoldEventListener::SetMaxBetNagText() {
  Engine::Text* text = maxBetNagText.Get();
  BettingSystem* bets = BettingSystem::GetInstance();
  if (text == nullptr || bets == nullptr) return;
  // Counts all of the table's hands, not those bet at the moment: a full bet of 6 on 5 hands reads
  // "PLAY 30 CREDITS".
  text->text = "PLAY " + std::to_string(bets->GetMaximumBetPerHand(true) * static_cast<int>(Hands.size())) + " CREDITS";
}

// Toggles the prompt until the flag falls. The final hide matters because the loop may end on a
// turn that had just shown it.
Engine::Routine VornicGoldEventListener::FlashMaxBetNeg() {
  while (isBetNagFlashing) {
    if (Engine::GameObject* nag = maxBetNag.Get()) nag->SetActive(!nag->activeSelf());
    co_await Engine::Seconds(kNagFlashSeconds);
  }
  SetBetMaxNag(false);
}

void VornicGoldEventListener::CancelFlashingBetNag() {
  // No handle means no prompt is running, so this can be called at the start of every deal.
  if (!flashRoutine_) return;
  isBetNagFlashing = false;
  StopRoutine(*flashRoutine_);
  flashRoutine_.reset();
  // The routine may have been stopped while the prompt was lit, and its own closing hide is then
  // not reached.
  SetBetMaxNag(false);
}

void VornicGoldEventListener::SetBetMaxNag(bool show) {
  if (Engine::GameObject* nag = maxBetNag.Get()) nag->SetActive(show);
}

void VornicGoldEventListener::onBonusBetChanges(bool enabled) {
  BettingSystem* bets = bettingSystem ? bettingSystem.Get() : BettingSystem::GetInstance();
  VornicGoldAnimationManager* animations = VornicGoldAnimationManager::Instance();
  if (bets == nullptr || animations == nullptr) return;
  const int perHand = bets->GetBetPerHand();
  // The active logo comes in at the full bet and goes out again at one credit per hand. Bets in
  // between, such as 3, change nothing, so the logo shown last stays.
  if (enabled && perHand >= bets->GetMaximumBetPerHand(true)) {
    animations->ChangeLogoAnimation(inactiveLogo.Get(), activeLogo.Get());
  } else if (perHand == 1) {
    animations->ChangeLogoAnimation(activeLogo.Get(), inactiveLogo.Get());
  }
}

}  // namespace Poker::VornicGold
