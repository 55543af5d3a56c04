/*
 * Picks the side rows' scale from the layout's size before the base class builds them, and later
 * rewrites their win labels with multiplied pays. The controller puts itself in an instance slot
 * in Awake and releases it in OnDestroy, so Instance() depends on that lifetime.
 */
#include "poker/games/melquade/MelquadeSideCats.h"

#include <string>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Melquade {

void MelquadeSideCat::SetBetMultiplied(int bet, int multiplier) {
  // With no active paytable the pay counts as 0, so the label reads "0" instead of keeping its old
  // figure.
  Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
  const int pay = paytable != nullptr ? paytable->CalculateWinnings(Eval, bet, Paytable::PaytableType::Standard, true) : 0;
  if (Engine::Text* label = winLabel.Get()) label->text = std::to_string(multiplier * pay);
}

MelquadeSideCatController* MelquadeSideCatController::Instance() {
  return Engine::InstanceSlot<MelquadeSideCatController>::Get();
}

float MelquadeSideCatController::ScaleFor(int rows) {
  if (rows >= 12) return 0.8f;
  if (rows >= 10) return 0.9f;
  return 1.0f;
}

void MelquadeSideCatController::BuildSideCats(const GameTypeConfiguration& config) {
  // Both columns count together: 7 rows left and 5 right make 12, which gives 0.8.
  sideCatScale = ScaleFor(static_cast<int>(config.leftSideCatConfig.size() + config.rightSideCatConfig.size()));
  SideCatController::BuildSideCats(config);
}

bool MelquadeSideCatController::UpdateSidecatsWithMultipliers(int multiplier) {
  BettingSystem* bets = BettingSystem::GetInstance();
  int bet = bets != nullptr ? bets->GetCurrentBetIncludingBonus(0) : 0;
  if (bet == 0) bet = 1;
  for (const Engine::Ref<SideCat>& ref : sideCats) {
    SideCat* row = ref.Get();
    if (row == nullptr) continue;
    auto* own = dynamic_cast<MelquadeSideCat*>(row);
    // A wrong row ends the loop at once: rows before it already show multiplied pays, later ones
    // keep theirs.
    if (own == nullptr) {
      Engine::Log::Error("Melquade: a side row is not a MelquadeSideCat");
      return false;
    }
    own->SetBetMultiplied(bet, multiplier);
  }
  return true;
}

void MelquadeSideCatController::Awake() { Engine::InstanceSlot<MelquadeSideCatController>::Set(this); }
void MelquadeSideCatController::OnDestroy() { Engine::InstanceSlot<MelquadeSideCatController>::Release(this); }

}  // namespace Poker::Melquade
