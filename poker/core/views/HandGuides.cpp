/*
 * Turns bets and the active paytable into the texts of the hand guides, the bet numbers above them
 * and the last win. The manager stores a new paytable and announces it; each pay message then
 * brings two bet lists, which it passes to the guides with one bonus decision for all, and the bet
 * numbers follow. The first list picks a guide's panel and the second supplies the stakes. Scene
 * references left unset are skipped when texts and panels are written.
 */
#include "poker/core/views/HandGuides.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/paytables/Paytable.h"

namespace Poker {

namespace {
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
using Type = Paytable::PaytableType;

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}
void SetShown(const Engine::Ref<Engine::Text>& text, bool shown) {
  if (Engine::Text* t = text.Get()) t->gameObject()->SetActive(shown);
}
void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
  if (Engine::Text* t = text.Get()) t->text = value;
}
// A missing entry counts as a stake of 0, so a calculateBets shorter than bets is not read past
// its end: with {5}, index 1 gives 0.
int At(const std::vector<int>& list, size_t i) { return i < list.size() ? list[i] : 0; }
}  // namespace

// ================================================================ the guides

std::string HandGuideBehaviour::Pay(Paytable* paytable, int stake, bool useBonusPaytable) const {
  return std::to_string(paytable->CalculateWinnings(Hand, stake, useBonusPaytable ? Type::Bonus : Type::Standard));
}

void HandGuideBehaviour::HideSinglePanel() { SetShown(equalBG, false); }
void HandGuideBehaviour::ShowSinglePanel() { SetShown(equalBG, true); }

// The bets list selects the case and calculateBets the stake, so the two may differ: bets {0, 5}
// with calculateBets {0, 6} shows the pay at 6. With bets {2, 5} neither branch runs and the label
// keeps its last text.
void NoSplitHandGuideBehaviour::UpdatePaytable(const std::vector<int>& bets, Paytable* paytable,
                                               const std::vector<int>& calculateBets, bool useBonusPaytable) {
  if (paytable == nullptr || bets.empty()) return;
  if (bets.size() == 1) {
    SetText(equalLabel, Pay(paytable, At(calculateBets, 0), useBonusPaytable));
  } else if (bets[0] == 0) {
    SetText(equalLabel, Pay(paytable, At(calculateBets, 1), useBonusPaytable));
  }
}

void SplitBetHandGuideBehaviour::HideDoublePanel() { SetShown(splitBG, false); }
void SplitBetHandGuideBehaviour::ShowDoublePanel() { SetShown(splitBG, true); }

// Each case hides one panel before it shows the other, so a change between one bet and two does
// not leave both up. Bets {2, 5} with the same calculateBets put the pay at 2 in the low label and
// the pay at 5 in the high one.
void SplitBetHandGuideBehaviour::UpdatePaytable(const std::vector<int>& bets, Paytable* paytable,
                                                const std::vector<int>& calculateBets, bool useBonusPaytable) {
  if (paytable == nullptr || bets.empty()) return;
  if (bets.size() == 1) {
    HideDoublePanel();
    ShowSinglePanel();
    SetText(equalLabel, Pay(paytable, At(calculateBets, 0), useBonusPaytable));
  } else if (bets[0] > 0) {
    HideSinglePanel();
    ShowDoublePanel();
    SetText(highBetLabel, Pay(paytable, At(calculateBets, 1), useBonusPaytable));
    if (lowBetLabel) {
      SetText(lowBetLabel, Pay(paytable, At(calculateBets, 0), useBonusPaytable));
    } else {
      Engine::Log::Info("Low Bet Label is null!");
    }
  } else {
    // The lowest bet is not above 0 here, so index 0 would price a hand without a bet; {0, 5}
    // shows the pay at index 1, the one for 5.
    HideDoublePanel();
    ShowSinglePanel();
    if (equalLabel) {
      SetText(equalLabel, Pay(paytable, At(calculateBets, 1), useBonusPaytable));
    } else {
      Engine::Log::Warning("Equal Label is null on ", ToString(Hand));
    }
  }
}

// ================================================================ the paytable reset

void HandGuideBehaviourPaytableReset::Awake() {
  if (!handGuide) handGuide = gameObject()->GetComponent<HandGuideBehaviour>();
}

void HandGuideBehaviourPaytableReset::Listen(bool add) {
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { OnPaytableSet(p); }});
}

void HandGuideBehaviourPaytableReset::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  for (const PaytableHandGuideData& data : handGuideDatas) {
    if (std::find(data.family.begin(), data.family.end(), paytable->family) == data.family.end()) continue;
    // Hand changes before the broadcast, so pays worked out in answer to it are for the new
    // category.
    if (HandGuideBehaviour* guide = handGuide.Get()) guide->Hand = data.eval;
    SetText(handLabel, data.evalName);
    MessengerMessage<M::UpdateBetPreviews>::Broadcast(0.0f);
    return;
  }
}

// ================================================================ the manager

HandGuidesInterfaceBehaviour* HandGuidesInterfaceBehaviour::GetInstance() {
  return Engine::InstanceSlot<HandGuidesInterfaceBehaviour>::Get();
}

void HandGuidesInterfaceBehaviour::Awake() { Engine::InstanceSlot<HandGuidesInterfaceBehaviour>::Set(this); }
void HandGuidesInterfaceBehaviour::OnDestroy() { Engine::InstanceSlot<HandGuidesInterfaceBehaviour>::Release(this); }

void HandGuidesInterfaceBehaviour::Start() {
  if (MustUpdateBetNumbers()) SetBetState(false, 1, 1);
}

void HandGuidesInterfaceBehaviour::Listen(bool add) {
  Wire<M::UpdatePayTableWithoutBonus>(
      add, {this, [this](const std::vector<int>& bets) { UpdatePayTable_Standard(bets, bets); }});
  Wire<M::UpdatePayTableInHandGuides>(
      add, {this, [this](const HandGuideBetInfo& info) { UpdatePayTable_Standard(info.Bets, info.CalculateBets); }});
  Wire<M::UpdateBetNumbers>(add, {this, [this](const bool& b) { UpdateBetNumbers(b); }});
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { OnPaytableSet(p); }});
}

void HandGuidesInterfaceBehaviour::OnPaytableSet(Paytable* p) {
  // Stored before the announcement, because UpdatePayTable_Standard ignores updates while paytable
  // is null and prices the others with the stored one.
  paytable = p;
  MessengerMessage<M::AnnouncePayTable>::Broadcast(0.0f);
}

void HandGuidesInterfaceBehaviour::UpdatePayTable_Standard(const std::vector<int>& bets,
                                                           const std::vector<int>& calculateBets) {
  if (paytable == nullptr) return;
  BettingSystem* betting = BettingSystem::GetInstance();
  // Worked out once, so that the guides of one update share a paytable type. Without a betting
  // system the standard type is used.
  const bool bonus = useBonusPaytableAtBetMax && paytable->useBonusFamily && betting != nullptr &&
                     betting->IsBonusBetActive();
  for (const Engine::Ref<HandGuideBehaviour>& ref : HandGuides) {
    if (HandGuideBehaviour* guide = ref.Get()) guide->UpdatePaytable(bets, paytable, calculateBets, bonus);
  }
  if (betting != nullptr && betting->GetCurrentBet(0) <= betting->GetMaximumBetPerHand(false)) UpdateBetNumbers(true);
}

void HandGuidesInterfaceBehaviour::UpdateBetNumbers(bool) {
  if (!MustUpdateBetNumbers()) return;
  BettingSystem* betting = BettingSystem::GetInstance();
  if (betting == nullptr) return;
  int high = -1;
  int low = 10;
  for (int hand = 0; hand < betting->GetNumberOfHandsAvailable(); ++hand) {
    const int without = betting->GetCurrentBetWithoutBonus(hand);
    if (without > high) high = betting->GetCurrentBetIncludingBonus(hand);
    if (without < low) low = betting->GetCurrentBetIncludingBonus(hand);
  }
  // When the top bet is the bonus maximum and the bonus is to stay out, both numbers become the
  // plain maximum: with maxima of 6 and 5, a high of 6 shows a single 5.
  if (!includeBonusInTopBetNumbers && high == betting->GetMaximumBetPerHand(true)) {
    high = low = betting->GetMaximumBetPerHand(false);
  }
  // A lowest bet of 0 is shown as 1, and the split test uses the shown number: low 0 with high 5
  // gives 1 and 5, while low 0 with high 1 gives a single 1.
  const int betOne = low == 0 ? 1 : low;
  SetBetState(betOne != high, betOne, high);
}

// Both forms are rewritten on each call while one of them is visible, so switching brings up no
// old number. The single form shows betOne alone, which equals betTwo when the callers here pass
// split as false.
void HandGuidesInterfaceBehaviour::SetBetState(bool split, int betOne, int betTwo) {
  const std::string one = std::to_string(betOne);
  const std::string two = std::to_string(betTwo);
  SetShown(splitBg_left, split);
  SetShown(splitTextLeft_left, split);
  SetShown(splitTextRight_left, split);
  SetText(splitTextLeft_left, one);
  SetText(splitTextRight_left, two);
  SetShown(nonSplitBg_left, !split);
  SetShown(nonSplitText_left, !split);
  SetText(nonSplitText_left, one);
  SetShown(splitBg_right, split);
  SetShown(splitTextLeft_right, split);
  SetShown(splitTextRight_right, split);
  SetText(splitTextLeft_right, one);
  SetText(splitTextRight_right, two);
  SetShown(nonSplitBg_right, !split);
  SetShown(nonSplitText_right, !split);
  SetText(nonSplitText_right, one);
}

// The split parts are hidden first and stay so if UpdateBetNumbers returns early; otherwise
// SetBetState shows the form that fits the bets.
void HandGuidesInterfaceBehaviour::showBetLabels() {
  for (const auto* bg : {&splitBg_left, &splitBg_right}) SetShown(*bg, false);
  for (const auto* text : {&splitTextLeft_left, &splitTextRight_left, &splitTextLeft_right, &splitTextRight_right}) {
    SetShown(*text, false);
  }
  UpdateBetNumbers(true);
}

// ================================================================ the persistent win text

void PersistentWinText::Awake() {
  if (!label) label = gameObject()->GetComponent<Engine::Text>();
}

void PersistentWinText::Show(const std::string& text) {
  if (Engine::Text* t = label.Get()) t->text = text;
}

void PersistentWinText::Listen(bool add) {
  // The amount is only remembered here and written when the count-up finishes: a Win of 25 ends as
  // "WIN: 25" with the default prefix.
  Wire<M::RollUpWinnings>(add, {this, [this](const WinningsInfo& info) { win = info.Win; }});
  Wire<M::RollUpFinished>(add, {this, [this](const float&) { Show(prefix + ": " + std::to_string(win)); }});
}

void PersistentWinText::OnEnable() {
  Listen(true);
  stateHandle_ = GameStateManagerBehaviour::onStateChanged.Add([this](GameStateType state) {
    if (state != GameStateType::Dealing) return;
    Show(prefix);
    win = 0;
  });
  betHandle_ = BettingSystem::onBetChanged.Add([this] { Show(prefix + ": 0"); });
}

void PersistentWinText::OnDisable() {
  Listen(false);
  // The callbacks capture this, so the handles from OnEnable must be removed here; left in place,
  // they would go on changing the text while the component is disabled.
  GameStateManagerBehaviour::onStateChanged.Remove(stateHandle_);
  BettingSystem::onBetChanged.Remove(betHandle_);
}

}  // namespace Poker
