/*
 * Shows a hand's indicator, badge and win text as its round goes on. A multiplied win first shows
 * the plain badge through ShowHandIndicator and then swaps it for the badge of its multiplier. The
 * multiplier is read from the dealing system by hand index, so it has to be set there before a win
 * is shown. ShowFinalEvaluation starts from the unmultiplied pay and ShowWinnings from the
 * finished total, yet both write the same form of text.
 */
#include "poker/games/zindrel/ZindrelHandInterfaceBehaviour.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/zindrel/ZindrelAudioManagerBehaviour.h"

namespace Poker::Zindrel {

namespace {
void Show(Engine::Text* label, const std::string& text) {
  if (label == nullptr) return;
  label->text = text;
  label->gameObject()->SetActive(true);
}
}  // namespace

void ZindrelHandInterfaceBehaviour::Start() {
  StandardSplitHandInterfaceBehaviour::Start();
  HideBadges();
}

bool ZindrelHandInterfaceBehaviour::PerHandMultipliers() {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr && bets->bPermitPerHandMultipliers;
}

int ZindrelHandInterfaceBehaviour::Multiplier() {
  DealingSystem* dealer = Manager != nullptr ? Manager : DealingSystem::GetInstance();
  // Without a dealing system the answer is 1, which the callers treat as a plain win.
  return dealer != nullptr ? dealer->GetHandMultiplier(GetHandIndex()) : 1;
}

void ZindrelHandInterfaceBehaviour::HideBadges() {
  for (const Engine::Ref<Engine::Image>& badge : HandIndicatorMultiplier) {
    if (Engine::Image* image = badge.Get()) image->gameObject()->SetActive(false);
  }
}

void ZindrelHandInterfaceBehaviour::ShowBadge(int m, bool shown) {
  // A multiplier beyond the badge list, or with an empty entry, is passed over without an error.
  if (m < 0 || m >= static_cast<int>(HandIndicatorMultiplier.size())) return;
  if (Engine::Image* image = HandIndicatorMultiplier[static_cast<size_t>(m)].Get()) image->gameObject()->SetActive(shown);
}

void ZindrelHandInterfaceBehaviour::HideHandIndicator() {
  HideBadges();
  StandardSplitHandInterfaceBehaviour::HideHandIndicator();
}

void ZindrelHandInterfaceBehaviour::ShowHandIndicator() {
  if (Engine::Button* indicator = handIndicatorObject.Get()) {
    indicator->gameObject()->SetActive(true);
    ShowBadge(0, true);
  }
}

void ZindrelHandInterfaceBehaviour::BaseShowProspectiveEvaluation(int) {
  if (Engine::Text* label = winIndicatorLabel.Get()) label->gameObject()->SetActive(false);
  BettingSystem* bets = BettingSystem::GetInstance();
  // A hand with a deal bet shows the deal indicator; a hand without one, or a layout that lacks
  // that indicator, falls back to the hand's own.
  if (dealHandIndicatorObject && bets != nullptr && bets->GetCurrentDealBet(GetHandIndex()) > 0) {
    dealHandIndicatorObject->gameObject()->SetActive(true);
  } else {
    ShowHandIndicator();
  }
}

void ZindrelHandInterfaceBehaviour::ShowFinalEvaluation(HandResultType result) {
  BettingSystem* bets = BettingSystem::GetInstance();
  const int bet = bets != nullptr ? bets->GetCurrentBet(GetHandIndex()) : 0;
  const int w = GameStateManagerBehaviour::CollectWinnings(result, bet, GetHandIndex(), true, true);
  Winnings = w;
  // A losing hand leaves here with Winnings already stored as its result but no indicator or label
  // shown.
  if (w < 1) return;
  ShowHandIndicator();
  if (handIndicatorLabel) handIndicatorLabel->text = SetHandIndicatorLabel(result);
  Engine::Text* label = winIndicatorLabel.Get();
  if (label == nullptr) return;
  const int m = Multiplier();
  if (PerHandMultipliers() && m > 1) {
    ShowBadge(0, false);
    // Here w is the pay before multiplying: 800 at times 4 reads "800 x 4 = 3200".
    Show(label, Engine::Str(w, " x ", m, " = ", m * w));
    ShowBadge(m, true);
  } else {
    if (PerHandMultipliers()) ShowBadge(0, true);
    Show(label, std::to_string(w));
  }
}

void ZindrelHandInterfaceBehaviour::ShowWinnings(HandResultType result, int total) {
  Engine::Log::Warning("ShowWinnings:", total, " for Hand", GetHandIndex());
  if (total < 1) return;
  ShowHandIndicator();
  if (handIndicatorLabel) handIndicatorLabel->text = SetHandIndicatorLabel(result);
  Engine::Text* label = winIndicatorLabel.Get();
  if (label == nullptr) return;
  const int m = Multiplier();
  if (m <= 1) {
    ShowBadge(0, true);
    Show(label, std::to_string(total));
    return;
  }
  ShowBadge(0, false);
  // The total already contains the multiplier, so the pay is got back by division: 3200 at times 4
  // gives 800. The division is whole only while the total is a multiple of m.
  Show(label, Engine::Str(total / m, " x ", m, " = ", total));
  ShowBadge(m, true);
  // Several winning hands may call this in turn; one whose multiplier is no higher than the last
  // sounded stays silent.
  ZindrelAudioManagerBehaviour::PlayHighestMultiplier(m);
}

}  // namespace Poker::Zindrel
