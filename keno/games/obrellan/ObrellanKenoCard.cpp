/*
 * Ties the quick pick count of the cards to one count held by the card manager, and lets a ball
 * through only when the card has a bet. Start and OnPicked write the shared count and QuickPick
 * reads it back; the marking and drawing themselves are left to the base class.
 */
#include "keno/games/obrellan/ObrellanKenoCard.h"

#include "keno/core/KenoGame.h"
#include "keno/games/obrellan/ObrellanKenoCardManager.h"
#include "keno/games/yendrick/YendrickKenoBettingSystem.h"
#include "keno/games/yendrick/YendrickKenoCardValue.h"

namespace Keno::Obrellan {

void ObrellanKenoCard::Start() {
  YendrickKenoCard::Start();
  if (ObrellanKenoCardManager* cards = ObrellanKenoCardManager::GetInstance()) cards->lastQuickPickAmount = QuickPicks;
}

void ObrellanKenoCard::Display(bool display) {
  ShowContent(display);
  const ObrellanKenoCardManager* cards = ObrellanKenoCardManager::GetInstance();
  // SwitchCard sets ActiveIndex before it calls Display, so this can hold for a chosen card; in
  // the overview ActiveIndex is -1 and the selectors are left alone.
  if (display && cards != nullptr && cards->ActiveIndex != -1 && NeedsMarks()) {
    ObrellanKenoCardManager::GetInstance()->DisableAllButtonsExceptActive();
  }
}

void ObrellanKenoCard::OnPicked(bool picked) {
  YendrickKenoCard::OnPicked(picked);
  const KenoGame* game = KenoGame::Instance();
  ObrellanKenoCardManager* cards = ObrellanKenoCardManager::GetInstance();
  if (game == nullptr || cards == nullptr) return;
  // With a minimum of 2, a count of 1 stores defaultNumQuickPicks, while 2 or more is stored as it
  // is.
  cards->lastQuickPickAmount = QuickPicks < game->minimumPicks ? game->defaultNumQuickPicks : QuickPicks;
}

void ObrellanKenoCard::QuickPick(std::function<void()> callback) {
  if (const ObrellanKenoCardManager* cards = ObrellanKenoCardManager::GetInstance()) QuickPicks = cards->lastQuickPickAmount;
  YendrickKenoCard::QuickPick(std::move(callback));
}

void ObrellanKenoCard::ValueDrawn(int number) {
  const Yendrick::YendrickKenoBettingSystem* betting = Yendrick::YendrickKenoBettingSystem::GetInstance();
  if (betting == nullptr || betting->GetBetAtIndex(cardIndex) <= 0) return;
  YendrickKenoCard::ValueDrawn(number);
}

std::vector<int> ObrellanKenoCard::GetWinningValues() const {
  std::vector<int> caught;
  for (const auto& value : cardValues) {
    if (value && value->Picked && value->Drawn) caught.push_back(value->Value);
  }
  return caught;
}

}  // namespace Keno::Obrellan
