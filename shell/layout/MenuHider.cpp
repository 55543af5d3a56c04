/*
 * Reacts to overlay messages by moving its object and switching its canvases, and undoes both when
 * the overlay closes. Awake records the shown position, Hide and Reveal both work from that
 * record, and Update refreshes it while the object is shown. The flag isHidden links them: it
 * stops the tracking while hidden and can make Reveal do nothing.
 */
#include "shell/layout/MenuHider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "poker/core/round/BusWiring.h"

namespace Common::Core::UI {

using M = MessengerMessageType;
using P = PublicMessengerMessageType;

void MenuHider::Awake() {
  attachedCanvas = gameObject()->GetComponent<Engine::Canvas>();
  // A canvas that the scene starts switched off counts as hidden, so the first Reveal passes its
  // guard and shows it.
  if (attachedCanvas && checkInitialHideState) isHidden = !attachedCanvas->enabled();
  originalPos = gameObject()->transform.localPosition;
  if (hideChildCanvases)
    for (Engine::Canvas* canvas : gameObject()->GetComponentsInChildren<Engine::Canvas>(includeInactiveChildren))
      childCanvases.emplace_back(canvas);
}

void MenuHider::OnEnable() { Listen(true); }
void MenuHider::OnDisable() { Listen(false); }

// One list serves both adding and removing, so the two cannot drift apart. The value of showHands
// must be the same at both calls for its listener to be removed again.
void MenuHider::Listen(bool add) {
  Poker::WirePublic<P::SollarinPaytableOpen>(add, {this, &MenuHider::Hide});
  Poker::WirePublic<P::SollarinPlayerPointsOpen>(add, {this, &MenuHider::Hide});
  Poker::WirePublic<P::SollarinAboutGameOpen>(add, {this, &MenuHider::Hide});
  Poker::WirePublic<P::SollarinHide>(add, {this, &MenuHider::Hide});
  Poker::WirePublic<P::SollarinPaytableClose>(add, {this, &MenuHider::Reveal});
  Poker::WirePublic<P::SollarinPlayerPointsClose>(add, {this, &MenuHider::Reveal});
  Poker::WirePublic<P::SollarinHelpClose>(add, {this, &MenuHider::Reveal});
  Poker::WirePublic<P::SollarinAboutGameClose>(add, {this, &MenuHider::Reveal});
  Poker::WirePublic<P::SollarinShow>(add, {this, &MenuHider::Reveal});
  Poker::Wire<M::OpenCustomPays>(add, {this, &MenuHider::Hide});
  Poker::Wire<M::CloseCustomPays>(add, {this, &MenuHider::Reveal});
  if (showHands) Poker::WirePublic<P::SollarinShowHands>(add, {this, &MenuHider::Reveal});
}

void MenuHider::SetCanvases(bool enabled) {
  if (attachedCanvas) attachedCanvas->SetEnabled(enabled);
  if (hideChildCanvases)
    for (const auto& canvas : childCanvases)
      if (canvas) canvas->SetEnabled(enabled);
}

void MenuHider::SetImage(bool enabled) {
  if (!disableImage) return;
  if (auto* image = gameObject()->GetComponent<Engine::Image>()) image->SetEnabled(enabled);
}

void MenuHider::Hide(float) {
  // The offset is taken from the recorded position, not the current one, so repeated calls do not
  // add up: with z at 0 and ZOffset at 200, a second Hide still leaves z at 200.
  gameObject()->transform.localPosition = Engine::Vector3(originalPos.x, originalPos.y, originalPos.z + ZOffset);
  isHidden = true;
  SetCanvases(false);
  SetImage(false);
}

void MenuHider::Reveal(float) {
  // With checkInitialHideState set, a close message that arrives while the object is shown changes
  // nothing. Without it, each Reveal restores position and canvases.
  if (checkInitialHideState && !isHidden) return;
  SetCanvases(true);
  gameObject()->transform.localPosition = originalPos;
  isHidden = false;
  SetImage(true);
}

void MenuHider::Update() {
  // Tracking must pause while hidden, or the pushed-back position would be recorded as the shown
  // one.
  if (!trackObject || isHidden) return;
  const Engine::Vector3 p = gameObject()->transform.localPosition;
  const float dx = p.x - originalPos.x, dy = p.y - originalPos.y, dz = p.z - originalPos.z;
  // The squared distance is compared, which saves a square root: 1e-10 corresponds to a move of
  // about 0.00001 units.
  if (dx * dx + dy * dy + dz * dz >= kTrackTolerance) originalPos = p;
}

}  // namespace Common::Core::UI
