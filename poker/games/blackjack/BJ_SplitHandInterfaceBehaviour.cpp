/*
 * Lays two blackjack markers over the standard split-bet hand view. An evaluation picks one of
 * them and hands it to BJ_Bonus to pulse, while every hide goes through RemoveBug, which also puts
 * back the scales read in Start. An object's active state says whether its marker is on show. The
 * image's enabled flag says only whether it is drawn, so the pick screen can cover a marker
 * without ending its pulse.
 */
#include "poker/games/blackjack/BJ_SplitHandInterfaceBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/blackjack/BJ_Bonus.h"
#include "poker/games/superglendor/BonusManager.h"

namespace Poker::BlackJack {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using SuperGlendor::BonusManager;

bool DealtTopAward() {
  const BonusManager* bonus = BonusManager::GetInstance();
  return bonus != nullptr && bonus->BJ_DealtBonus;
}

// Going inactive is what ends the pulse, which may stop at any size, so the start scale is written
// back for the next showing.
void HideMarker(const Engine::Ref<Engine::Image>& marker, const Engine::Vector3& scale) {
  if (Engine::Image* image = marker.Get()) {
    image->gameObject()->SetActive(false);
    image->gameObject()->transform.localScale = scale;
  }
}
}  // namespace

// The scales must be read before RemoveBug, because RemoveBug writes them back to the markers.
void BJ_SplitHandInterfaceBehaviour::Start() {
  StandardSplitHandInterfaceBehaviour::Start();
  if (Engine::Image* image = bonusIndicator.Get()) originalScale = image->gameObject()->transform.localScale;
  if (Engine::Image* image = bonusTopIndicator.Get()) originalTopScale = image->gameObject()->transform.localScale;
  RemoveBug(true);
}

void BJ_SplitHandInterfaceBehaviour::Listen(bool add) {
  StandardSplitHandInterfaceBehaviour::Listen(add);
  Wire<M::OpenPickScreen>(add, {this, [this](const float& f) { PickScreenIsOpen(f); }});
  Wire<M::PickScreenClosed>(add, {this, [this](const float& f) { PickScreenIsClosed(f); }});
  WirePublic<P::RemoveBJBugs>(add, {this, [this](const bool& b) { RemoveBug(b); }});
}

void BJ_SplitHandInterfaceBehaviour::Click(int slot) {
  if (DealtTopAward()) return;  // the top award holds its own cards and draws by itself
  StandardSplitHandInterfaceBehaviour::Click(slot);
}

void BJ_SplitHandInterfaceBehaviour::RemoveBug(bool) {
  HideMarker(bonusIndicator, originalScale);
  HideMarker(bonusTopIndicator, originalTopScale);
}

void BJ_SplitHandInterfaceBehaviour::HideHandIndicator() {
  RemoveBug(true);
  StandardSplitHandInterfaceBehaviour::HideHandIndicator();
}

// The hand's stored result decides whether a marker is due, and the result passed in decides which
// one. Evaluations during Dealing get none, so a dealt blackjack four does not pulse before the
// draw. With no manager, hand or BJ_Bonus the marker is skipped, but the standard evaluation still
// runs.
void BJ_SplitHandInterfaceBehaviour::ShowStandardEvaluation(HandResultType result) {
  ShowHandIndicator();
  SetGold(bGold);
  Hand* hand = Manager != nullptr ? Manager->GetHand(GetHandIndex()) : nullptr;
  if (hand != nullptr && BonusManager::IsBlackJack(hand->GetResult())) {
    Engine::Log::Info("IsBlackJack! ", DealtTopAward());
    const bool dealing = GameStateManagerBehaviour::GetState() == GameStateType::Dealing;
    BJ_Bonus* indicators = BJ_Bonus::GetInstance();
    if (!dealing && !DealtTopAward() && indicators != nullptr) {
      indicators->ShowHandBugIndicator(BonusManager::IsTopBJ(result) ? bonusTopIndicator.Get() : bonusIndicator.Get());
    }
  }
  StandardSplitHandInterfaceBehaviour::ShowStandardEvaluation(result);
}

// Leaves the active state alone, so a marker hidden by RemoveBug does not reappear when the pick
// screen closes.
void BJ_SplitHandInterfaceBehaviour::EnableMarkers(bool enabled) {
  if (Engine::Image* image = bonusIndicator.Get()) image->SetEnabled(enabled);
  if (Engine::Image* image = bonusTopIndicator.Get()) image->SetEnabled(enabled);
}

void BJ_SplitHandInterfaceBehaviour::PickScreenIsOpen(float) { EnableMarkers(false); }
void BJ_SplitHandInterfaceBehaviour::PickScreenIsClosed(float) { EnableMarkers(true); }

}  // namespace Poker::BlackJack
