#pragma once
// iPhoneXBannerRectLayout: on a notched phone its own rect's left offset becomes 115, the vertical offset kept.
#include "hub/panels/iPhoneXLayout.h"

namespace Common::Mobile::iphoneX {

class iPhoneXBannerRectLayout : public iPhoneXLayout {
 public:
  static constexpr float kLeftOffset = 115;
  void OnIphoneXDetected() override;
};

}  // namespace Common::Mobile::iphoneX
