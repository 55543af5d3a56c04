/*
 * Keeps the panel's own bet in currentBet_ and redraws the pays when that bet or the pay table
 * changes. Each new bet passes through Clamped first, so paging stops at the ends of the range.
 */
#include "keno/games/yendrick/YendrickKenoGameInfo.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "keno/display/KenoAudio.h"
#include "keno/games/yendrick/YendrickKenoBettingSystem.h"

namespace Keno::Yendrick {

int YendrickKenoGameInfo::Clamped(int bet) {
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  if (betting == nullptr) return std::max(1, bet);
  // With initialBet 0 and maxBet 20, a bet of 0 becomes 1 and 25 becomes 20. The inner maximum
  // keeps the upper bound from falling below the lower one, which std::clamp does not allow.
  return std::clamp(bet, betting->initialBet + 1, std::max(betting->initialBet + 1, betting->maxBet));
}

void YendrickKenoGameInfo::Open() {
  const YendrickKenoBettingSystem* betting = YendrickKenoBettingSystem::GetInstance();
  OnBetChanged(betting != nullptr ? betting->GetHighestBet() : 0);
  ShowPage(GameInfoMode::SeePays, false, true);
  KenoGameInfo::Open();
}

void YendrickKenoGameInfo::OnBetChanged(int bet) {
  currentBet_ = Clamped(bet);
  // A bet may arrive before the pay table; it is kept, and OnUpdatePaytable draws it later.
  if (paytable_ != nullptr) UpdateDisplay(currentBet_);
}

void YendrickKenoGameInfo::OnUpdatePaytable(const KenoPaytable* table) {
  paytable_ = table;
  OnBetChanged(currentBet_);
}

void YendrickKenoGameInfo::BetUp() {
  currentBet_ = Clamped(currentBet_ + 1);
  UpdateDisplay(currentBet_);
  KenoAudio::ButtonPress();
}

void YendrickKenoGameInfo::BetDown() {
  currentBet_ = Clamped(currentBet_ - 1);
  UpdateDisplay(currentBet_);
  KenoAudio::ButtonPress();
}

void YendrickKenoGameInfo::SwitchPage(int page) {
  for (int i = 0; i < static_cast<int>(helpPages.size()); ++i) {
    if (helpPages[static_cast<size_t>(i)]) helpPages[static_cast<size_t>(i)]->SetActive(i == page);
  }
  for (int i = 0; i < static_cast<int>(pageButtons.size()); ++i) {
    if (pageButtons[static_cast<size_t>(i)]) pageButtons[static_cast<size_t>(i)]->interactable = i != page;
  }
  KenoAudio::ButtonPress();
}

void YendrickKenoGameInfo::Start() {
  KenoGameInfo::Start();
  for (int i = 0; i < static_cast<int>(pageButtons.size()); ++i) {
    if (!pageButtons[static_cast<size_t>(i)]) continue;
    // The index is captured by value, so each button keeps its own page.
    pageButtons[static_cast<size_t>(i)]->onClick.AddListener([self = Engine::Ref<YendrickKenoGameInfo>(this), i] {
      if (self) self->SwitchPage(i);
    });
  }
  SwitchPage(0);
}

}  // namespace Keno::Yendrick
