#pragma once
// YorrelCardHider: on a card image of a reel: the image shows only while it faces the viewer, that is while the
// angle between the world's forward direction (0, 0, 1) and the image's own is below 10 degrees. The reels turn
// about the horizontal axis only, so the image's forward direction follows the sum of the x angles of the image
// and its parents. A direction without length (product of lengths below 1e-15) shows the image.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Poker::Yorrel {

class YorrelCardHider : public Engine::Behaviour {
 public:
  static constexpr float kShowBelowDegrees = 10;

  Engine::Ref<Engine::Image> cardImage;  // the image on its own object, taken at creation

  // The x angle (degrees) of the object in the world: its own and its parents' x angles.
  static float WorldTilt(const Engine::GameObject& object);
  static bool Faces(float tiltDegrees);

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Poker::Yorrel
