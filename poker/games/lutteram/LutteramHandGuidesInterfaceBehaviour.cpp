/*
 * Passes a new dice multiplier to the pay guides and lights or puts out their flames. The texts
 * change at once, while a routine waits a step and then works through the flames in list order.
 */
#include "poker/games/lutteram/LutteramHandGuidesInterfaceBehaviour.h"

#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/lutteram/LutteramHandGuideBehaviour.h"

namespace Poker::Lutteram {

namespace {
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

void LutteramHandGuidesInterfaceBehaviour::ListenMultiplier(bool add) {
  WirePublic<P::LutteramSetMultiplier>(add, {this, [this](const int& m) { OnSetMultiplier(m); }});
}

// Listening starts before the base is enabled and ends after it is disabled.
void LutteramHandGuidesInterfaceBehaviour::OnEnable() {
  ListenMultiplier(true);
  HandGuidesInterfaceBehaviour::OnEnable();
}

void LutteramHandGuidesInterfaceBehaviour::OnDisable() {
  HandGuidesInterfaceBehaviour::OnDisable();
  ListenMultiplier(false);
}

void LutteramHandGuidesInterfaceBehaviour::OnSetMultiplier(int m) {
  for (const Engine::Ref<HandGuideBehaviour>& ref : HandGuides) {
    if (auto* guide = dynamic_cast<LutteramHandGuideBehaviour*>(ref.Get())) guide->SetMultiplier(m);
  }
  StartRoutine(StartFlames(m > 1));
}

Engine::Routine LutteramHandGuidesInterfaceBehaviour::StartFlames(bool start) {
  co_await Engine::Seconds(kFlameStep);
  for (size_t i = 0; i < HandGuides.size(); ++i) {
    auto* guide = dynamic_cast<LutteramHandGuideBehaviour*>(HandGuides[i].Get());
    if (guide == nullptr) continue;
    // The state is asked again for each guide, as the round may move on during the waits and no
    // more flames should light then. Putting out ignores the state and has no wait between guides,
    // so the flames go out together.
    if (ShouldStartFlames() || !start) guide->ToggleFlames(start);
    if (start) co_await Engine::Seconds(kFlameStep);
  }
}

bool LutteramHandGuidesInterfaceBehaviour::ShouldStartFlames() {
  switch (GameStateManagerBehaviour::GetState()) {
    case GameStateType::Dealing:
    case GameStateType::WaitingForDraw:
    case GameStateType::Drawing:
    case GameStateType::CollectWinnings:
    case GameStateType::Custom: return true;
    default: return false;
  }
}

}  // namespace Poker::Lutteram
