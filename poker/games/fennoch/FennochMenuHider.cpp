/*
 * Switches one image off and on in answer to public messages, listening only while the component
 * is enabled. No count of open views is kept, so the latest message decides.
 */
#include "poker/games/fennoch/FennochMenuHider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/BusWiring.h"

namespace Poker::Fennoch {

namespace {
using P = Common::Core::PublicMessengerMessageType;

void SetPicture(Engine::GameObject& object, bool shown) {
  // Only the image is switched. Deactivating the whole object would disable this component too,
  // and it would drop its listeners before the close message came.
  if (auto* image = object.GetComponent<Engine::Image>()) image->SetEnabled(shown);
}
}  // namespace

void FennochMenuHider::OnEnable() { ListenPicture(true); }
void FennochMenuHider::OnDisable() { ListenPicture(false); }

// Adding and removing share this one list, so that both cover the same messages.
void FennochMenuHider::ListenPicture(bool add) {
  const auto hide = [this](const float& f) { HidePicture(f); };
  const auto reveal = [this](const float& f) { RevealPicture(f); };
  WirePublic<P::SollarinPaytableOpen>(add, {this, hide});
  WirePublic<P::SollarinPlayerPointsOpen>(add, {this, hide});
  WirePublic<P::SollarinAboutGameOpen>(add, {this, hide});
  WirePublic<P::SollarinPaytableClose>(add, {this, reveal});
  WirePublic<P::SollarinPlayerPointsClose>(add, {this, reveal});
  WirePublic<P::SollarinAboutGameClose>(add, {this, reveal});
  WirePublic<P::SollarinHelpClose>(add, {this, reveal});
}

void FennochMenuHider::HidePicture(float) { SetPicture(*gameObject(), false); }
void FennochMenuHider::RevealPicture(float) { SetPicture(*gameObject(), true); }

}  // namespace Poker::Fennoch
