#pragma once
// SDL events to the engine's input queue: the mouse as pointer 0, fingers as pointers 1.., the wheel, keys and
// typed text. Positions become screen pixels from the lower left.
#include <cstdint>
#include <map>

union SDL_Event;

namespace Engine {

class SdlInput {
 public:
  // pixelsPerPoint converts mouse positions (window points) to pixels; screenWidth/Height are in pixels.
  void Handle(const SDL_Event& event, float pixelsPerPoint, int screenWidth, int screenHeight);

 private:
  int FingerPointer(int64_t fingerId, bool create);
  std::map<int64_t, int> fingers_;
};

}  // namespace Engine
