#pragma once
// The canvases that draw as entries of their own (the draw list's and the raycast's starting points): enabled
// canvases on active objects that are root canvases (no enabled canvas above them) or nested ones that override
// sorting, in hierarchy order. Every canvas enters a short list when it wakes, so finding them costs a look at
// each canvas instead of a walk over every object of the scene.
#include <vector>

namespace Engine {

class Canvas;

std::vector<Canvas*> CanvasEntries();
// The same into `out` (emptied first): the raycast and the draw ask every frame and keep one buffer.
void CanvasEntries(std::vector<Canvas*>& out);

}  // namespace Engine
