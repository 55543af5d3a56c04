#pragma once
// iPhoneXGameGridLayout: on a notched phone its grid gets a left padding of 45 and a horizontal spacing of 15,
// the vertical spacing kept.
#include "hub/panels/iPhoneXLayout.h"

namespace Common::Mobile::iphoneX {

class iPhoneXGameGridLayout : public iPhoneXLayout {
 public:
  static constexpr int kLeftPadding = 45;
  static constexpr float kHorizontalSpacing = 15;
  void OnIphoneXDetected() override;
};

}  // namespace Common::Mobile::iphoneX
