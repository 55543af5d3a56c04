/*
 * Adds paging and a keno bet switch to the engine's see-pays window. Open works out the highest
 * poker bet and stores it in TotalBet, and ShowKenoBet adds the chosen keno bet to it each time it
 * fills the keno page. Button presses go through the Select methods, which play the click and then
 * call ShowPage or ShowKenoBet.
 */
#include "poker/games/glendorkeno/KenoSeePaysTable.h"

#include <algorithm>
#include <string>

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/glendorkeno/KenoShowPart.h"

namespace Poker::GlendorKeno {

namespace {
void Click() { RoundServices::Get().PlayButtonClick(); }
void Write(const Engine::Ref<Engine::Text>& text, int value) {
  if (Engine::Text* t = text.Get()) t->text = std::to_string(value);
}
// Binds a button to a member function through a checked reference, so a press after the table has
// gone is ignored; a button that isn't there is skipped.
template <class Handler>
void OnClick(const Engine::Ref<Engine::Button>& button, KenoSeePaysTable* table, Handler handler) {
  Engine::Button* b = button.Get();
  if (b == nullptr) return;
  Engine::Ref<KenoSeePaysTable> self(table);
  b->onClick.AddListener([self, handler] {
    if (KenoSeePaysTable* t = self.Get()) (t->*handler)();
  });
}
}  // namespace

void KenoSeePaysTable::Awake() {
  SeePaysTable::Awake();
  OnClick(buttonPrevious, this, &KenoSeePaysTable::SelectPrevious);
  OnClick(buttonNext, this, &KenoSeePaysTable::SelectNext);
  OnClick(buttonKenoBetDown, this, &KenoSeePaysTable::SelectKenoBetDown);
  OnClick(buttonKenoBetUp, this, &KenoSeePaysTable::SelectKenoBetUp);
}

void KenoSeePaysTable::ShowPage(int page) {
  // Shows the one page whose index matches and hides the rest. Callers keep the index in range, as
  // an index outside it would hide them all.
  for (size_t i = 0; i < pages.size(); ++i) ShowPart(pages[i], static_cast<int>(i) == page);
  currentPage = page;
}

void KenoSeePaysTable::Open(float ignored) {
  SeePaysTable::Open(ignored);
  BettingSystem* bets = BettingSystem::GetInstance();
  // A maximum of 5 credits on 3 hands gives 15; without a betting system it is 0.
  TotalBet = bets != nullptr ? bets->GetMaximumBetPerHand(false) * bets->GetNumberOfHandsAvailable() : 0;
  Write(textPokerBet, TotalBet);
  ShowPage(0);
}

void KenoSeePaysTable::OnPaytableSet(Paytable* paytable) {
  SeePaysTable::OnPaytableSet(paytable);
  Engine::GameObject* pokerPage = pages.empty() ? nullptr : pages.front().Get();
  if (pokerPage == nullptr) return;
  for (const Engine::Ref<Engine::Text>& cell : createdPayColumns) {
    // Cells already on the poker page are left alone, so a repeated call doesn't attach them
    // again.
    if (Engine::Text* text = cell.Get(); text != nullptr && text->gameObject()->parent() != pokerPage) {
      text->gameObject()->SetParent(pokerPage, true);
    }
  }
}

void KenoSeePaysTable::ShowKenoBet(int bet) {
  // Only the button for the other bet is shown: at 10 that is the down button. With TotalBet 15
  // the total then reads 25.
  const bool ten = bet == 10;
  ShowPart(buttonKenoBetUp, !ten);
  ShowPart(buttonKenoBetDown, ten);
  Write(textKenoBet, bet);
  ShowPart(imageKenoBet5, !ten);
  ShowPart(imageKenoBet10, ten);
  Write(textTotalBet, TotalBet + bet);
}

void KenoSeePaysTable::SelectNext() {
  Click();
  // On the last page the press still clicks but changes nothing.
  if (currentPage + 1 >= static_cast<int>(pages.size())) return;
  ShowPage(currentPage + 1);
  ShowKenoBet(5);
}

void KenoSeePaysTable::SelectPrevious() {
  Click();
  if (currentPage <= 0) return;
  ShowPage(currentPage - 1);
}

void KenoSeePaysTable::SelectKenoBetUp() {
  Click();
  ShowKenoBet(10);
}

void KenoSeePaysTable::SelectKenoBetDown() {
  Click();
  ShowKenoBet(5);
}

}  // namespace Poker::GlendorKeno
