#include "poker/games/wheels/WheelFace.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/io/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"

namespace Poker::Wheels {

namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
constexpr Engine::Color kLine = Engine::Color::FromBytes(40, 24, 10);
constexpr float kRimWidth = 0.06f;   // of the radius
constexpr float kLineWidth = 1.6f;   // pixels, between two wedges

// The disc at twice the picture's pixel size would be sharper; at the face's own size the edges are smoothed by
// their coverage instead, which is what the blit shows anyway.
Engine::Texture2D PaintFace(const std::vector<WheelSegment>& segments, const WheelFaceLook& look) {
  const int size = std::max(8, static_cast<int>(std::lround(look.diameter)));   // as BuildWheelFace registers it
  Engine::Texture2D picture(size, size);
  const float radius = static_cast<float>(size) / 2;
  const int n = std::max<int>(1, static_cast<int>(segments.size()));
  const float step = 360.0f / static_cast<float>(n);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - radius;
      const float dy = static_cast<float>(y) + 0.5f - radius;  // rows run down
      const float d = std::sqrt(dx * dx + dy * dy);
      const float coverage = std::clamp(radius - d, 0.0f, 1.0f);
      if (coverage <= 0) continue;
      Engine::Color color = look.rim;
      if (d < radius * (1 - kRimWidth)) {
        // Clockwise from the top; segment k is centred at k steps.
        float clockwise = std::atan2(dx, -dy) * kDegrees;
        if (clockwise < 0) clockwise += 360;
        const float shifted = std::fmod(clockwise + step / 2, 360.0f);
        const int k = std::min(n - 1, static_cast<int>(shifted / step));
        color = segments.empty() ? look.rim : segments[static_cast<size_t>(k)].color;
        // The line between two wedges: the distance from the nearest border, along the arc.
        const float fromBorder = std::min(shifted - static_cast<float>(k) * step, static_cast<float>(k + 1) * step - shifted);
        if (fromBorder / kDegrees * d < kLineWidth) color = kLine;
      }
      picture.SetPixel(x, y, color.WithAlpha(color.a * coverage));
    }
  }
  return picture;
}

}  // namespace

Engine::GameObject* BuildWheelFace(Engine::GameObject* parent, const std::string& name,
                                   const std::vector<WheelSegment>& segments, const WheelFaceLook& look) {
  // Painted when first drawn (by the renderer's workers), not in the frame that builds the table.
  const int size = std::max(8, static_cast<int>(std::lround(look.diameter)));
  Engine::SpriteCatalog::RegisterPictureMaker(look.sprite, size, size, [segments, look] { return PaintFace(segments, look); });
  Engine::Image* face = Engine::UI::NewImage(parent, name, look.sprite, Engine::UI::At(0, 0, look.diameter, look.diameter));
  face->raycastTarget = false;
  Engine::GameObject* object = face->gameObject();
  const float step = 360.0f / static_cast<float>(std::max<size_t>(1, segments.size()));
  const float radius = look.diameter / 2 * look.labelRadius;
  for (size_t k = 0; k < segments.size(); ++k) {
    const float clockwise = step * static_cast<float>(k);
    const float x = radius * std::sin(clockwise / kDegrees);
    const float y = radius * std::cos(clockwise / kDegrees);
    const float width = look.radialLabels ? look.diameter * 0.4f : look.diameter * 0.3f;
    Engine::Text* label = Engine::UI::NewText(object, "Segment" + std::to_string(k), segments[k].label,
                                              Engine::UI::At(x, y, width, look.labelSize * 1.4f),
                                              {.size = look.labelSize,
                                               .color = segments[k].labelColor,
                                               .style = Engine::FontStyle::Bold,
                                               .shadow = true});
    label->raycastTarget = false;
    label->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
    // Its top toward the rim; or along the radius, reading from the hub out on the right half and from the rim
    // in on the left, so no label stands on its head at the pointer's sides.
    float turn = -clockwise;
    if (look.radialLabels) turn = clockwise > 180 ? 270 - clockwise : 90 - clockwise;
    label->gameObject()->transform.localEulerAngles = {0, 0, turn};
  }
  return object;
}

}  // namespace Poker::Wheels
