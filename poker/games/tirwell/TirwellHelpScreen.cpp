/*
 * Switches the help between the paged screens and a single draw page, and fills in the joker
 * chance. The round's state messages set enableDrawHelp, which Open reads, so the page is chosen
 * at the moment of opening. The chance text changes only when a paytable with usable weights is
 * announced.
 */
#include "poker/games/tirwell/TirwellHelpScreen.h"

#include <cmath>
#include <cstdio>

#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameState.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/tirwell/TirwellMagicTable.h"

namespace Poker::Tirwell {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

void TirwellHelpScreen::OnEnableHook() {
  HelpScreen::OnEnableHook();
  ListenOwn(true);
}

void TirwellHelpScreen::OnDisableHook() {
  ListenOwn(false);
  HelpScreen::OnDisableHook();
}

void TirwellHelpScreen::ListenOwn(bool add) {
  WirePublic<P::GameStateBegins>(add, {this, [this](GameState* const& state) {
                                         if (state != nullptr) OnGameStateBegins(state->GetState());
                                       }});
  Wire<M::OnPaytableSet>(add, {this, [this](::Poker::Paytable* const& paytable) { OnPaytableSet(paytable); }});
}

std::string TirwellHelpScreen::ChanceText(double chance) {
  char buffer[32];
  // Two decimals are always printed, so the trimming stops at the point at the latest: 10 becomes
  // "10.00", then "10." and "10", keeping its own zero.
  std::snprintf(buffer, sizeof buffer, "%.2f", std::nearbyint(chance * 100) / 100);
  std::string text = buffer;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

void TirwellHelpScreen::OnPaytableSet(::Poker::Paytable* paytable) {
  if (paytable == nullptr || !textPercentage) return;
  const auto* table = paytable->gameObject()->GetComponent<TirwellMagicTable>();
  if (table == nullptr || table->magicCardChance.empty() || table->magicCardChance.back() <= 0) return;
  // The draw starts at 0, so a first weight of 5999 covers 6000 values; with a total of 8000 the
  // chance is 0.75. Adding 1.0 also keeps the division from being an integer one.
  const double chance = (table->magicCardChance.front() + 1.0) / table->magicCardChance.back();
  std::string text = stringPercentage;
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, ChanceText(chance));
  textPercentage->text = text;
}

void TirwellHelpScreen::Open(float unused) {
  if (!enableDrawHelp || !drawHelpScreen) {
    HelpScreen::Open(unused);
    return;
  }
  // This path does not go through the base's Open, so the open flag, the ad message and the pause
  // are handled here.
  bIsOpen = true;
  drawHelpScreen->SetActive(true);
  Common::Core::PublicMessengerMessage<P::SollarinHideAds>::Broadcast(0);
  if (bPauseOnOpening) GameStateManagerBehaviour::Pause();
}

void TirwellHelpScreen::HideAllPages() {
  HelpScreen::HideAllPages();
  if (drawHelpScreen) drawHelpScreen->SetActive(false);
}

}  // namespace Poker::Tirwell
