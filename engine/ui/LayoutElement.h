#pragma once
// LayoutElement: overrides the sizes a layout group reads from an object (values below 0 are "not set"), or
// takes the object out of its parent's layout (ignoreLayout).
#include "engine/core/Component.h"

namespace Engine {

class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

}  // namespace Engine
