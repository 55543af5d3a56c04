/*
 * Passes the stages of a round on to the last-hand record, turning hand slots into plain card
 * lists on the way. It keeps no state of its own; the record lives behind UserGameData.
 */
#include "tools/dev/DeveloperRoundServices.h"

#include <vector>

#include "shell/menu/GameMenu.h"
#include "tools/dev/UserGameData.h"

namespace Common::Testing {

namespace {

// The record keeps the cards a hand holds; an empty slot (a hand not yet dealt through) has no code.
std::vector<Poker::Card> PresentCards(const Poker::HandSlots& slots) {
  std::vector<Poker::Card> cards;
  for (const std::optional<Poker::Card>& slot : slots) {
    if (slot) cards.push_back(*slot);
  }
  return cards;
}

}  // namespace

void DeveloperRoundServices::OnDeal(int creditsBeforeDeal) { UserGameData::OnDeal(creditsBeforeDeal); }

void DeveloperRoundServices::OnDealt(const Poker::HandSlots& cards, int totalBet, const Poker::Paytable* paytable,
                                     bool trackingPlay) {
  const Common::Core::UI::GameMenu* menu = Common::Core::UI::GameMenu::GetInstance();
  UserGameData::OnDealt(PresentCards(cards), totalBet, menu != nullptr ? menu->gameType : Common::Core::Game::Null,
                        paytable, trackingPlay);
}

void DeveloperRoundServices::OnDrawn(const Poker::HandSlots& cards, const std::array<bool, 5>& held) {
  // Must skip the same empty slots as PresentCards so that flag i still belongs to card i. With
  // slots K, empty, 7 and held true, true, false, the cards become K, 7 and the flags true, false.
  std::vector<bool> flags;
  for (size_t slot = 0; slot < cards.size(); ++slot) {
    if (cards[slot]) flags.push_back(held[slot]);
  }
  UserGameData::OnDrawn(PresentCards(cards), flags);
}

void DeveloperRoundServices::OnRollupComplete(int win, int creditsAfter) {
  UserGameData::OnRollupComplete(win, creditsAfter);
}

}  // namespace Common::Testing
