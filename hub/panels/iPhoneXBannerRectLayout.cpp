/*
 * Replaces the left offset with a fixed value instead of adding to it, so repeated calls give the
 * same layout.
 */
#include "hub/panels/iPhoneXBannerRectLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Common::Mobile::iphoneX {

void iPhoneXBannerRectLayout::OnIphoneXDetected() {
  auto* rect = GetComponent<Engine::RectTransform>();
  if (!rect) return;
  rect->SetOffsetMin({kLeftOffset, rect->offsetMin().y});
}

}  // namespace Common::Mobile::iphoneX
