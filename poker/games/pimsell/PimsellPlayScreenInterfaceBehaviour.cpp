/*
 * Shows the round's deal wins and draw wins grouped by category, and runs the hold reminder and
 * the bet nag. Public messages drive the tallies: a begin message zeroes EvalCount and EvalAmount,
 * then each evaluation is matched to hand number EvalCount, counted on a line by Tally and added
 * to EvalAmount. Both phases share these two counters, so evaluations must arrive in hand order
 * with a begin message between the phases. OneSecondBlinkBehaviour works apart from this, polling
 * the manager's state and total bet.
 */
#include "poker/games/pimsell/PimsellPlayScreenInterfaceBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Str.h"
#include "engine/core/Time.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Pimsell {

namespace {
using P = Common::Core::PublicMessengerMessageType;
using R = HandResultType;
using Manager = GameStateManagerBehaviour;

using Engine::Show;
// Adds a text overload beside Engine::Show; it switches the text's whole object and ignores an
// unset reference.
void Show(const Engine::Ref<Engine::Text>& text, bool shown) {
  if (text) text->gameObject()->SetActive(shown);
}
Hand* HandAt(int index) {
  DealingSystem* dealer = DealingSystem::GetInstance();
  return dealer != nullptr ? dealer->GetHand(index) : nullptr;
}
}  // namespace

// ================================================================ WinContainer

std::optional<WinContainer::Label> WinContainer::LabelOf(HandResultType result) {
  switch (result) {
    case R::RoyalFlush: return Label{.single = "Royal Flush"};
    case R::RoyalFlush_NoWild: return Label{"Royal Flush", "no Deuces", ""};
    case R::FourW: return Label{.single = "4 Deuces"};
    case R::RoyalFlush_Wild: return Label{"Royal Flush", "w/ Deuces", ""};
    case R::FiveK: return Label{.single = "5 of a kind"};
    case R::StraightFlush: return Label{"Straight", "Flush", ""};
    case R::FourOfAKind_AceKicker: return Label{"4 Aces w/", "any 2,3,4", ""};
    case R::FourOfAKind_234Kicker: return Label{"4 2s,3s,4s", "w/Ace 2,3,4", ""};
    case R::FourOfAKind_Aces: return Label{.single = "4 Aces"};
    case R::FourOfAKind_234: return Label{.single = "4 2s,3s,4s"};
    case R::FourOfAKind_5ThruK: return Label{.single = "4 5s thru Ks"};
    case R::FourOfAKind: return Label{.single = "4 of a kind"};
    case R::FullHouse: return Label{.single = "Full House"};
    case R::Flush: return Label{.single = "Flush"};
    case R::Straight: return Label{.single = "Straight"};
    case R::ThreeOfAKind: return Label{.single = "3 of a kind"};
    case R::TwoPair: return Label{.single = "2 pair"};
    case R::QB: return Label{"Queens or", "Better", ""};
    case R::JacksOrBetter: return Label{"Jacks or", "Better", ""};
    case R::Pair5ThruT: return Label{"Pair of 5s", "thru 10s", ""};
    default: return std::nullopt;
  }
}

// A count of 3 and a pay of 10 read "3 x 10".
void WinContainer::updateText(HandResultType result, int winAmount, int numWins) {
  if (amountText) amountText->text = Engine::Str(numWins, " x ", winAmount);
  if (const std::optional<Label> label = LabelOf(result)) {
    // A label uses either the two-line pair or the single text. All three are written so that a
    // reused box does not keep words from the other layout.
    if (topText_top) topText_top->text = label->top;
    if (topText_bottom) topText_bottom->text = label->bottom;
    if (topText_center) topText_center->text = label->single;
  }
  // hideWinContainers switches off the box and its texts separately, so both must be switched on
  // again; the box alone would come up without words.
  gameObject()->SetActive(true);
  for (const Engine::Ref<Engine::Text>* text : {&topText_top, &topText_bottom, &topText_center, &amountText}) {
    Show(*text, true);
  }
}

// ================================================================ PimsellPlayScreenInterfaceBehaviour

PimsellPlayScreenInterfaceBehaviour* PimsellPlayScreenInterfaceBehaviour::Instance() {
  return dynamic_cast<PimsellPlayScreenInterfaceBehaviour*>(GetInstance());
}

// Sizes the line arrays from the scene's limits. Until this has run they are empty, and Tally then
// finds no free line.
void PimsellPlayScreenInterfaceBehaviour::OnStart() {
  dealHands.assign(static_cast<size_t>(maxDealHandLength), R::Nothing);
  dealHandsCount.assign(static_cast<size_t>(maxDealHandLength), 0);
  drawHands.assign(static_cast<size_t>(maxDrawHandLength), R::Nothing);
  drawHandsCount.assign(static_cast<size_t>(maxDrawHandLength), 0);
  hideWinContainers();
  showHoldReminder = true;
  Show(holdReminderImage, false);
  Show(blinkHold, false);
}

void PimsellPlayScreenInterfaceBehaviour::Enable() { ListenTallies(true); }
void PimsellPlayScreenInterfaceBehaviour::Disable() { ListenTallies(false); }

// One list serves both adding and removing, so a handler wired on Enable is unwired on Disable.
// The lambdas capture this and must not outlive the screen.
void PimsellPlayScreenInterfaceBehaviour::ListenTallies(bool add) {
  WirePublic<P::DealEvaluationsBegin>(add, {this, [this](const bool& b) { DealEvaluationsBegin(b); }});
  WirePublic<P::EvaluationsBegin>(add, {this, [this](const bool& b) { DrawEvaluationsBegin(b); }});
  WirePublic<P::DealEvaluationReceived>(add, {this, [this](const R& r) { DealEvaluationsReceived(r); }});
  WirePublic<P::FinalEvaluationReceived>(add, {this, [this](const R& r) { DealFinalReceived(r); }});
}

void PimsellPlayScreenInterfaceBehaviour::OnPaytableSet(Paytable* paytable) {
  PlayScreenInterfaceBehaviour::OnPaytableSet(paytable);
  hideWinContainers();
}

// Every call also clears the tallies and the shared counters, so a bet text set between two
// evaluations would restart the hand count at 0.
void PimsellPlayScreenInterfaceBehaviour::SetTotalBet(const std::string& text) {
  hideWinContainers();
  PlayScreenInterfaceBehaviour::SetTotalBet(text);
}

void PimsellPlayScreenInterfaceBehaviour::hideWinContainers() {
  // Zero lengths are enough to empty the tallies: Tally reads only the first length entries, so
  // old categories and counts left in the arrays are ignored and later overwritten.
  EvalCount = EvalAmount = dealHandArrayLength = drawHandArrayLength = 0;
  for (const auto* boxes : {&DealContainers, &DrawContainers}) {
    for (const Engine::Ref<WinContainer>& box : *boxes) {
      if (!box) continue;
      for (const Engine::Ref<Engine::Text>* text :
           {&box->topText_top, &box->topText_bottom, &box->topText_center, &box->amountText}) {
        Show(*text, false);
      }
      box->gameObject()->SetActive(false);
    }
  }
  if (dealPaysImage) ShowPays(dealPaysImage, dealPaysBackground, dealPaysText, false);
  if (drawPaysImage) ShowPays(drawPaysImage, drawPaysBackground, drawPaysText, false);
}

void PimsellPlayScreenInterfaceBehaviour::ShowPays(const Engine::Ref<Engine::GameObject>& image,
                                                   const Engine::Ref<Engine::GameObject>& background,
                                                   const Engine::Ref<Engine::Text>& text, bool shown) {
  Show(image, shown);
  Show(background, shown);
  Show(text, shown);
}

void PimsellPlayScreenInterfaceBehaviour::Deal() {
  // Only a press that starts a round clears the last wins and rearms the reminder; in any other
  // state the press goes straight to the base class. The state is read before that call can change
  // it.
  if (Manager::GetState() == GameStateType::WaitingForDeal) {
    hideWinContainers();
    showHoldReminder = true;
    Show(holdReminderImage, false);
    Show(blinkHold, false);
  }
  PlayScreenInterfaceBehaviour::Deal();
}

void PimsellPlayScreenInterfaceBehaviour::DealEvaluationsBegin(bool) { EvalCount = EvalAmount = 0; }

void PimsellPlayScreenInterfaceBehaviour::Tally(HandResultType result, int win, std::vector<HandResultType>& hands,
                                                std::vector<int>& counts, int& length, int maxLength,
                                                const std::vector<Engine::Ref<WinContainer>>& boxes) {
  // Also bounded by the array size, since the limit is a public field that may be changed after
  // OnStart sized the arrays.
  const int used = std::min({length, maxLength, static_cast<int>(hands.size())});
  // A line without a box is still counted, just not drawn.
  const auto box = [&boxes](int line) -> WinContainer* {
    return line < static_cast<int>(boxes.size()) ? boxes[static_cast<size_t>(line)].Get() : nullptr;
  };
  for (int line = 0; line < used; ++line) {
    if (hands[static_cast<size_t>(line)] != result) continue;
    const int count = ++counts[static_cast<size_t>(line)];
    // Shows the latest win's pay beside the count, not a sum; the sum is kept in EvalAmount.
    if (WinContainer* shown = box(line)) shown->updateText(result, win, count);
    return;
  }
  if (used >= maxLength || used >= static_cast<int>(hands.size())) return;  // every line taken
  hands[static_cast<size_t>(used)] = result;
  counts[static_cast<size_t>(used)] = 1;
  if (WinContainer* shown = box(used)) shown->updateText(result, win, 1);
  length = used + 1;
}

// The message carries only the category, so the hand is found by counting messages. EvalCount must
// therefore advance for losing hands too, or later wins would be read from the wrong hand.
void PimsellPlayScreenInterfaceBehaviour::DealEvaluationsReceived(HandResultType result) {
  Hand* hand = HandAt(EvalCount);
  int win = 0;
  if (result == R::RoyalFlush) {
    BettingSystem* bets = BettingSystem::GetInstance();
    const int dealBet = bets != nullptr ? bets->GetCurrentDealBet(EvalCount) : 0;
    // A dealt royal's pay is asked of the manager for this hand's own deal bet, not read from the
    // hand; without a deal bet it counts as 0.
    win = dealBet > 0 ? Manager::CollectDealWinnings(R::RoyalFlush, dealBet) : 0;
  } else if (result != R::Nothing && hand != nullptr) {
    win = hand->GetDealWinnings();
  }
  if (result != R::Nothing && win > 0) {
    Tally(result, win, dealHands, dealHandsCount, dealHandArrayLength, maxDealHandLength, DealContainers);
  }
  // The prompt depends on the category alone, so a dealt hand that wins nothing for lack of a deal
  // bet still asks for holds.
  if (result != R::Nothing) Show(blinkHold, true);
  if (win > 0 && dealPaysImage) ShowPays(dealPaysImage, dealPaysBackground, dealPaysText, true);
  EvalAmount += win;
  if (dealPaysText) dealPaysText->text = std::to_string(EvalAmount);
  ++EvalCount;
}

void PimsellPlayScreenInterfaceBehaviour::DrawEvaluationsBegin(bool) {
  EvalCount = EvalAmount = 0;
  Show(blinkHold, false);
}

// Works as the deal handler does, but any category other than Nothing takes a tally line, whatever
// its pay. A missing hand adds 0 and still advances the count.
void PimsellPlayScreenInterfaceBehaviour::DealFinalReceived(HandResultType result) {
  Hand* hand = HandAt(EvalCount);
  const int win = hand != nullptr ? hand->GetDrawWinnings() : 0;
  if (result != R::Nothing) {
    Tally(result, win, drawHands, drawHandsCount, drawHandArrayLength, maxDrawHandLength, DrawContainers);
    if (drawPaysImage) ShowPays(drawPaysImage, drawPaysBackground, drawPaysText, true);
  }
  EvalAmount += win;
  if (drawPaysText) drawPaysText->text = std::to_string(EvalAmount);
  ++EvalCount;
}

// A missing hand 0 counts as holding nothing.
bool PimsellPlayScreenInterfaceBehaviour::Hand0HoldsAny() {
  Hand* hand0 = HandAt(0);
  return hand0 != nullptr && hand0->CountHeld() > 0;
}

void PimsellPlayScreenInterfaceBehaviour::Draw() {
  EvalCount = EvalAmount = 0;
  // The first press without holds spends the flag, shows the reminder and returns before any
  // drawing; a second press passes and draws five new cards. Deal rearms the flag for the next
  // round.
  if (!Hand0HoldsAny() && showHoldReminder) {
    showHoldReminder = false;
    Show(holdReminderImage, true);
    return;
  }
  Show(holdReminderImage, false);
  PlayScreenInterfaceBehaviour::Draw();
}

void PimsellPlayScreenInterfaceBehaviour::CardClicked() {
  Show(holdReminderImage, false);
  // Reads hand 0's holds as they stand now, so the prompt returns once the last hold is taken off.
  // The reminder flag is left alone: one already spent does not stop the next Draw.
  Show(blinkHold, !Hand0HoldsAny());
}

// ================================================================ OneSecondBlinkBehaviour

void OneSecondBlinkBehaviour::Start() {
  BetSystem = BettingSystem::GetInstance();
  Show(nagImage30, false);
  Show(nagImage50, false);
  Show(nagImage100, false);
  DealingSystem* dealer = DealingSystem::GetInstance();
  const int hands = dealer != nullptr ? dealer->HandCount() : 0;
  // Any other number of hands leaves the reference empty, and Update then skips the blinking.
  activeNagImage = hands == 3 ? nagImage30 : hands == 5 ? nagImage50 : hands == 10 ? nagImage100 : Engine::Ref<Engine::GameObject>();
  Show(activeNagImage, true);
  startTime = Engine::Time::time();
  currentState = GameStateType::None;
}

// With 3 hands at 5 coins m is 15, and 30 when deal bets count, the total at which the nag stops.
int OneSecondBlinkBehaviour::MaximumTotal() const {
  const BettingSystem* bets = BetSystem.Get();
  if (bets == nullptr) return 0;
  const int m = bets->MaximumBetPerHand * bets->GetNumberOfHandsAvailable();
  return CanWinOnDeals ? 2 * m : m;
}

bool OneSecondBlinkBehaviour::NagShown() const {
  const int seconds = static_cast<int>(std::floor(Engine::Time::time() - startTime));
  // Even seconds show and odd ones hide: 0.4 s gives 0 and shows, 1.4 s gives 1 and hides.
  return seconds % 2 == 0 && Manager::GetState() == GameStateType::WaitingForDeal &&
         Manager::GetTotalBet() != MaximumTotal();
}

void OneSecondBlinkBehaviour::Update() {
  if (!BetSystem) {
    // The betting system may not exist yet at Start, so it is looked up again each frame until
    // found.
    BetSystem = BettingSystem::GetInstance();
    if (!BetSystem) return;
  }
  const GameStateType state = Manager::GetState();
  // Restarting the clock on entering the wait makes the nag begin with a full visible second. The
  // comparison needs the previous frame's state, so currentState is updated after it.
  if (state == GameStateType::WaitingForDeal && currentState != state) startTime = Engine::Time::time();
  currentState = state;
  const int total = Manager::GetTotalBet();
  const BettingSystem* bets = BetSystem.Get();
  const int m = bets->MaximumBetPerHand * bets->GetNumberOfHandsAvailable();
  // Here m leaves out the deal bets: at 3 hands of 5 coins, moving from 15 to any other total
  // restarts the clock, so the nag shows at once if the new total is below the full bet.
  if (currentBet == m && total != currentBet) startTime = Engine::Time::time();
  currentBet = total;
  // The picture and its words blink together.
  if (Engine::GameObject* nag = activeNagImage.Get()) {
    const bool shown = NagShown();
    // The nag's own object stays active, as Start left it; only its image and its children are
    // switched.
    if (auto* image = nag->GetComponent<Engine::Image>()) image->SetEnabled(shown);
    for (const auto& child : nag->children()) child->SetActive(shown);
  }
}

}  // namespace Poker::Pimsell
