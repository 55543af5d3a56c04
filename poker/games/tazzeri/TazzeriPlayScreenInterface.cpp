/*
 * Offers the jam button during the deal, freezes the multiplier sprites on a jam or a draw, and
 * hides a table picture behind the menus. The play screen wraps the base steps and reaches the
 * listener through RollupAnimations; the menu hider reacts to bus messages, with isHidden and
 * wasActive carrying its state from a hide to the reveal.
 */
#include "poker/games/tazzeri/TazzeriPlayScreenInterface.h"

#include "engine/core/GameObject.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/BusWiring.h"
#include "poker/games/tazzeri/TazzeriListener.h"

namespace Poker::Tazzeri {

namespace {
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

void TazzeriPlayScreenInterface::RollupAnimations() {
  if (!listener) listener = TazzeriListener::GetInstance();
  if (TazzeriListener* found = listener.Get()) found->rollupAnimations();
}

void TazzeriPlayScreenInterface::Deal() {
  PlayScreenInterfaceBehaviour::Deal();
  SetJamButtonEnabled(0);
}

void TazzeriPlayScreenInterface::EnableDrawButton(float f) {
  // Jam is withdrawn before the base step enables the draw, so the two do not overlap.
  SetJamButtonDisabled(0);
  PlayScreenInterfaceBehaviour::EnableDrawButton(f);
}

void TazzeriPlayScreenInterface::Jam() {
  PlayScreenInterfaceBehaviour::Jam();
  RollupAnimations();
}

void TazzeriPlayScreenInterface::Draw() {
  PlayScreenInterfaceBehaviour::Draw();
  RollupAnimations();
}

// ---- the menu hider ---------------------------------------------------------------------------------------------

void TazzeriMenuHider::ListenTable(bool add) {
  // Several messages share these two handlers and hides are not counted, so one reveal ends them
  // all.
  const auto hide = [this](const float& f) { HideTable(f); };
  const auto reveal = [this](const float& f) { RevealTable(f); };
  WirePublic<P::SollarinPaytableOpen>(add, {this, hide});
  WirePublic<P::SollarinPaytableClose>(add, {this, reveal});
  WirePublic<P::SollarinPlayerPointsOpen>(add, {this, hide});
  WirePublic<P::SollarinPlayerPointsClose>(add, {this, reveal});
  WirePublic<P::SollarinHelpClose>(add, {this, reveal});
  WirePublic<P::SollarinAboutGameOpen>(add, {this, hide});
  WirePublic<P::SollarinAboutGameClose>(add, {this, reveal});
}

void TazzeriMenuHider::HideTable(float) {
  if (!_image) _image = gameObject()->GetComponent<Engine::Image>();
  Engine::Image* image = _image.Get();
  // Leaving before isHidden is set lets a later hide look for the image again.
  if (image == nullptr) return;
  // A second hide keeps the state remembered by the first.
  if (!isHidden) wasActive = image->enabled();
  isHidden = true;
  image->SetEnabled(false);
}

void TazzeriMenuHider::RevealTable(float) {
  // A close with no hide before it, as help can send, must change nothing: wasActive starts as
  // false and would switch the picture off.
  if (!isHidden) return;
  if (Engine::Image* image = _image.Get()) image->SetEnabled(wasActive);
  isHidden = false;
}

}  // namespace Poker::Tazzeri
