/*
 * Turns a reel card's image on or off as the reel turns: Update sums the x angles up the parent
 * chain, Faces tests the sum against the threshold, and the image is touched only when the answer
 * changes.
 */
#include "poker/games/yorrel/YorrelCardHider.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"

namespace Poker::Yorrel {

void YorrelCardHider::Awake() { cardImage = gameObject()->GetComponent<Engine::Image>(); }

float YorrelCardHider::WorldTilt(const Engine::GameObject& object) {
  float tilt = 0;
  for (const Engine::GameObject* at = &object; at != nullptr; at = at->parent()) tilt += at->transform.localEulerAngles.x;
  return tilt;
}

bool YorrelCardHider::Faces(float tiltDegrees) {
  // The trip through sine, cosine and acos folds an unwrapped sum into 0 to 180 degrees, so 355
  // and 725 both count as 5 and show, while 180 hides.
  const double radians = tiltDegrees * std::numbers::pi / 180.0;
  // Turned about x, forward (0, 0, 1) becomes (0, -sin, cos).
  const double fy = -std::sin(radians), fz = std::cos(radians);
  const double lengths = std::sqrt(fy * fy + fz * fz);
  if (lengths < 1e-15) return true;
  const double angle = std::acos(std::clamp(fz / lengths, -1.0, 1.0)) * 180.0 / std::numbers::pi;
  return angle < kShowBelowDegrees;
}

void YorrelCardHider::Update() {
  Engine::Image* image = cardImage.Get();
  if (image == nullptr) return;
  const bool shown = Faces(WorldTilt(*gameObject()));
  if (image->enabled() != shown) image->SetEnabled(shown);
}

}  // namespace Poker::Yorrel
