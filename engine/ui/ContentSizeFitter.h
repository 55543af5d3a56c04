#pragma once
// ContentSizeFitter: sizes its own rect to its content (the layout group, text or image on the same object) on
// each layout pass: to the minimum or the preferred size, per axis.
#include "engine/core/Component.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

 protected:
  // The layout pass visits the enabled fitters only: an override must call these.
  void OnEnable() override { LayoutRebuilder::TrackLayoutWork(*this); }
  void OnDisable() override { LayoutRebuilder::UntrackLayoutWork(*this); }
};

}  // namespace Engine
