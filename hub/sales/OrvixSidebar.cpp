/*
 * Slides the panel between two x positions, with Open, Close and Reset all going through MoveTo.
 * Start must have run first, since it finds the transform and records the hidden position that the
 * visible one is worked out from.
 */
#include "hub/sales/OrvixSidebar.h"

#include "engine/anim/Tweens.h"
#include "engine/core/InstanceSlot.h"

namespace Common::Orvix {

namespace {
using Instances = Engine::InstanceSlot<OrvixSidebar>;
}

OrvixSidebar* OrvixSidebar::Instance() { return Instances::Get(); }

void OrvixSidebar::Awake() { Instances::Set(this); }
void OrvixSidebar::OnDestroy() { Instances::Release(this); }

void OrvixSidebar::Start() {
  thisTransform = GetComponent<Engine::RectTransform>();
  // The panel must still stand at its hidden place here. Hidden at x = 0 and 300 wide, it opens to
  // x = -300.
  if (thisTransform) invisiblePositionX = thisTransform->anchoredPosition().x;
  if (raycastBlockPanel) raycastBlockPanel->SetActive(false);
}

void OrvixSidebar::MoveTo(float x, float duration, bool blocker) {
  if (raycastBlockPanel) raycastBlockPanel->SetActive(blocker);
  if (!thisTransform) return;
  // Ends a slide under way, so closing a half-open panel starts from where it is and no older
  // slide moves it afterwards.
  Engine::Tweens::Kill(thisTransform.Get());
  if (duration <= 0) {
    thisTransform->SetAnchoredPosition({x, thisTransform->anchoredPosition().y});
    return;
  }
  Engine::Tweens::AnchorPosX(thisTransform.Get(), x, duration);
}

void OrvixSidebar::Open() { MoveTo(VisiblePositionX(), slideDuration, true); }
void OrvixSidebar::Close() { MoveTo(invisiblePositionX, slideDuration, false); }
void OrvixSidebar::Reset() { MoveTo(invisiblePositionX, 0, false); }

}  // namespace Common::Orvix
