#pragma once
// RectBuilder: reads where its rect lies on the screen, in pixels (left, bottom, width, height). Unless negative
// coordinates are allowed, the left and bottom edges are raised to 0 and the right edge kept within the screen
// width (the top edge is not limited).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Common::UI {

class RectBuilder : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::RectTransform> currentRect;

  Engine::ScreenRect GetScreenDimensionsOfRect(bool allowNegativeCoordinates);

 protected:
  void Awake() override;
};

// FindChildRecursive: the direct child of that name, else the first match in each child's subtree in child order
// (depth first); nullptr when none.
Engine::GameObject* FindChildRecursive(Engine::GameObject* parentTransform, std::string_view childName);

}  // namespace Common::UI
