#include "engine/ui/FreeSpace.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine::UI {

namespace {

// A picture over this share of the area is the ground; a plate this wide a share of it is a bar.
constexpr float kGroundShare = 0.5f, kBarShare = 0.5f;
// A plate's edge is kept this far off by a box inside it, and a drawing inside a plate may reach this far past it.
constexpr float kInset = 1;

enum class Kind { Content, Plate, Bar };

struct Drawn {
  Rect rect;
  Kind kind = Kind::Content;
  bool picture = false;
};

bool HasWords(const std::string& s) { return s.find_first_not_of(" \t\n\r") != std::string::npos; }

// The screen box of a text's laid-out lines; empty when it shows nothing.
Rect GlyphsOf(const DrawItem& item, const Text& text) {
  const Rect& rect = item.localRect;
  bool any = false;
  Rect all;
  for (const TextLine& line : text.Layout().lines)
    for (const GlyphRun& run : line.runs) {
      if (run.width <= 0 || !HasWords(run.text)) continue;
      const Rect box = item.toScreen.MapBounds({rect.xMin() + run.x, rect.yMax() - line.y - line.height, run.width, line.height});
      all = any ? Rect::MinMax(std::min(all.xMin(), box.xMin()), std::min(all.yMin(), box.yMin()), std::max(all.xMax(), box.xMax()),
                               std::max(all.yMax(), box.yMax()))
                : box;
      any = true;
    }
  return any ? all : Rect{};
}

bool Holds(const Rect& outer, const Rect& inner) {
  return inner.xMin() >= outer.xMin() - kInset && inner.xMax() <= outer.xMax() + kInset && inner.yMin() >= outer.yMin() - kInset &&
         inner.yMax() <= outer.yMax() + kInset;
}

std::vector<Drawn> Sort(const std::vector<DrawItem>& items, const Rect& area) {
  std::vector<Drawn> drawn;
  const float areaSize = area.width * area.height;
  for (const DrawItem& item : items) {
    if (!item.visible || item.graphic == nullptr || item.graphic->DrawColor(item.alpha).a < 0.05f) continue;
    const auto* text = dynamic_cast<const Text*>(item.graphic);
    const bool picture = dynamic_cast<const Image*>(item.graphic) != nullptr;
    if (text == nullptr && !picture) continue;
    Rect r = text != nullptr ? GlyphsOf(item, *text) : item.toScreen.MapBounds(item.localRect);
    if (item.clipped) r = Rect::Intersect(r, item.clip);
    if (r.width <= 0 || r.height <= 0 || !r.Overlaps(area)) continue;
    if (picture && r.width * r.height >= kGroundShare * areaSize) continue;
    drawn.push_back({r, Kind::Content, picture});
  }
  for (Drawn& d : drawn) {
    if (!d.picture) continue;
    for (const Drawn& other : drawn)
      if (&other != &d && Holds(d.rect, other.rect) && !Holds(other.rect, d.rect)) {
        d.kind = d.rect.width >= kBarShare * area.width ? Kind::Bar : Kind::Plate;
        break;
      }
  }
  return drawn;
}

}  // namespace

std::optional<Rect> FindFreeSpace(const std::vector<DrawItem>& items, const FreeSpaceRequest& request) {
  const Rect& area = request.area;
  const float w = request.size.x, h = request.size.y, g = request.gap, step = std::max(1.0f, request.step);
  const std::vector<Drawn> drawn = Sort(items, area);
  std::vector<std::pair<float, float>> spans;  // the box's left edges each drawing rules out, open at both ends
  for (float top = area.yMax() - g; top - h >= area.yMin() + g; top -= step) {
    const float bottom = top - h;
    spans.clear();
    for (const Drawn& d : drawn) {
      const Rect& r = d.rect;
      if (d.kind == Kind::Bar && bottom >= r.yMin() + kInset && top <= r.yMax() - kInset) {
        // Within the bar's height the box may stand inside the bar: only across either end is it ruled out.
        spans.emplace_back(r.xMin() - g - w, r.xMin() + kInset);
        spans.emplace_back(r.xMax() - w - kInset, r.xMax() + g);
        continue;
      }
      if (r.yMax() <= bottom - g || r.yMin() >= top + g) continue;
      spans.emplace_back(r.xMin() - g - w, r.xMax() + g);
    }
    std::sort(spans.begin(), spans.end());
    float x = area.xMin() + g;
    for (const auto& [from, to] : spans) {
      if (to <= x) continue;
      if (x <= from) break;
      x = to;
    }
    if (x <= area.xMax() - g - w) return Rect{x, bottom, w, h};
  }
  return std::nullopt;
}

}  // namespace Engine::UI
