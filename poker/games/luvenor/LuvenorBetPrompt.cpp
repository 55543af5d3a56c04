/*
 * Shows and hides a prompt on two broadcasts, the bonus bet switch and the start of a game state.
 * The second keeps the waiting flag that the first one reads.
 */
#include "poker/games/luvenor/LuvenorBetPrompt.h"

#include "engine/core/GameObject.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameState.h"

namespace Poker::Luvenor {

namespace {
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

void Luvenor_BetPrompt::Awake() {
  thisImage = gameObject()->GetComponent<Engine::Image>();
  Show(true);
}

void Luvenor_BetPrompt::Listen(bool add) {
  WirePublic<P::BonusBetChanges>(add, {this, [this](const bool& on) { OnBonusBetChanges(on); }});
  WirePublic<P::GameStateBegins>(add, {this, [this](GameState* const& state) { OnGameStateBegins(state); }});
}

void Luvenor_BetPrompt::Show(bool shown) {
  Engine::Image* image = thisImage.Get();
  if (image == nullptr) return;
  image->SetEnabled(shown);
  // Disabling the image component leaves the child objects active, so they are switched one by
  // one.
  for (const auto& child : gameObject()->children()) child->SetActive(shown);
}

bool Luvenor_BetPrompt::IsShown() const {
  const Engine::Image* image = thisImage.Get();
  return image != nullptr && image->enabled();
}

void Luvenor_BetPrompt::OnBonusBetChanges(bool on) { Show(!on && isWaitingForDeal); }

void Luvenor_BetPrompt::OnGameStateBegins(GameState* state) {
  if (state != nullptr && state->GetState() == GameStateType::WaitingForDeal) {
    // Starting to wait only sets the flag; the prompt itself returns with the next
    // BonusBetChanges(false).
    isWaitingForDeal = true;
    return;
  }
  isWaitingForDeal = false;
  Show(false);
}

}  // namespace Poker::Luvenor
