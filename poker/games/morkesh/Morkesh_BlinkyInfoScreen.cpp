/*
 * Blinks the last bonus round's summary by timing it in Update, and shows or hides the
 * pay-category children on public messages. startBlinking and stopBlinking switch isEnabled, the
 * object's active flag and the summary's parts together, and Update flips the visibility only
 * while isEnabled holds.
 */
#include "poker/games/morkesh/Morkesh_BlinkyInfoScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Morkesh {

namespace {
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

void Morkesh_BlinkyInfoScreen::setVisible(bool visible) {
  isVisible = visible;
  if (Engine::Image* image = background.Get()) image->gameObject()->SetActive(visible);
  if (Engine::Text* text = numHands.Get()) text->gameObject()->SetActive(visible);
  if (Engine::Text* text = numCredits.Get()) text->gameObject()->SetActive(visible);
}

// Starts from hidden, so with blinkTime at 2 the summary first shows after 2 s and hides again at
// 4 s.
void Morkesh_BlinkyInfoScreen::startBlinking() {
  startTime = Engine::Time::time();
  setVisible(false);
  isEnabled = true;
  gameObject()->SetActive(true);
}

void Morkesh_BlinkyInfoScreen::stopBlinking() {
  setVisible(false);
  isEnabled = false;
  gameObject()->SetActive(false);
}

void Morkesh_BlinkyInfoScreen::Start() { stopBlinking(); }

void Morkesh_BlinkyInfoScreen::Update() {
  if (!isEnabled) return;
  if (GameStateManagerBehaviour::GetState() != GameStateType::WaitingForDeal) {
    stopBlinking();
    return;
  }
  const float now = Engine::Time::time();
  if (now - startTime >= blinkTime) {
    startTime = now;
    setVisible(!isVisible);
  }
}

// Switches only the direct children; this object stays active, so it keeps listening for the
// message that shows them again.
void Morkesh_HidePayCats::ShowChildren(bool show) {
  for (const auto& child : gameObject()->children()) child->SetActive(show);
}

void Morkesh_HidePayCats::OnEnable() { Listen(true); }
void Morkesh_HidePayCats::OnDisable() { Listen(false); }

void Morkesh_HidePayCats::Listen(bool add) {
  WirePublic<P::MorkeshShowPaycats>(add, {this, [this](const bool&) { ShowChildren(true); }});
  WirePublic<P::MorkeshHidePaycats>(add, {this, [this](const bool&) { ShowChildren(false); }});
}

}  // namespace Poker::Morkesh
