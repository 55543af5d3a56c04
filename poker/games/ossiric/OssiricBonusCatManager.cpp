/*
 * Keeps the category buttons in step with the bet and the results through messages it hears while
 * enabled. A win shows in two steps: the final evaluation only sets flash on the matching button,
 * and a later FlashBonusWins asks the buttons to blink. A bonus-bet change stops the blinking
 * before it rewrites the pays.
 */
#include "poker/games/ossiric/OssiricBonusCatManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/ossiric/OssiricBonusManager.h"
#include "poker/games/ossiric/OssiricBonusPaycat.h"

namespace Poker::Ossiric {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

OssiricBonusCatManager* OssiricBonusCatManager::Instance() { return Engine::InstanceSlot<OssiricBonusCatManager>::Get(); }
void OssiricBonusCatManager::Awake() { Engine::InstanceSlot<OssiricBonusCatManager>::Set(this); }
void OssiricBonusCatManager::OnDestroy() { Engine::InstanceSlot<OssiricBonusCatManager>::Release(this); }

// Both directions run through this one list, so a message added here is also dropped in OnDisable.
void OssiricBonusCatManager::Listen(bool add) {
  WirePublic<P::BonusBetChanges>(add, {this, [this](const bool& on) { OnBonusBetChanges(on); }});
  WirePublic<P::FinalEvaluationReceived>(add, {this, [this](const HandResultType& r) { OnDrawEvaluationReceived(r); }});
  WirePublic<P::SollarinDeal>(add, {this, [this](const float& f) { OnDeal(f); }});
  Wire<M::UpdateBetNumbers>(add, {this, [this](const bool& b) { UpdateBet(b); }});
}

void OssiricBonusCatManager::OnBonusBetChanges(bool enabled) {
  StopBonusCatFlash();
  for (const Engine::Ref<OssiricBonusPaycat>& cat : bonusCats) {
    // A slot left empty in the scene is skipped, here and in the other loops.
    if (!cat) continue;
    cat->Dim(!enabled);
    UpdateValueText(*cat, enabled);
  }
}

void OssiricBonusCatManager::UpdateValueText(OssiricBonusPaycat& cat, bool enabled) {
  if (!enabled) {
    cat.HideValue();
    return;
  }
  // Without a betting system the bet counts as 0 and the button still gets a value.
  BettingSystem* bets = BettingSystem::GetInstance();
  const int bet = bets != nullptr ? bets->GetCurrentBetIncludingBonus(0) : 0;
  cat.SetValue(GameStateManagerBehaviour::CollectWinnings(cat.eval, bet, 0, true, true));
}

void OssiricBonusCatManager::OnDrawEvaluationReceived(HandResultType eval) {
  // Several hands can each bring a result: every eights result marks its own button, and a repeat
  // of one changes nothing.
  if (!OssiricBonusManager::IsEightsCategory(eval)) return;
  for (const Engine::Ref<OssiricBonusPaycat>& cat : bonusCats) {
    if (cat && cat->eval == eval) cat->flash = true;
  }
}

void OssiricBonusCatManager::FlashBonusWins() {
  for (const Engine::Ref<OssiricBonusPaycat>& cat : bonusCats) {
    if (cat) cat->FlashIfWin();
  }
}

void OssiricBonusCatManager::StopBonusCatFlash() {
  for (const Engine::Ref<OssiricBonusPaycat>& cat : bonusCats) {
    if (cat) cat->StopFlash();
  }
}

}  // namespace Poker::Ossiric
