/*
 * Converts a rect hung from arbitrary anchors into one of the same size hung from the stage's
 * centre, worked out one axis at a time against 1280 x 720.
 */
#include "keno/games/table/KenoStage.h"

namespace Keno::Table {

using Engine::UI::Place;

Place OnStage(const Place& place) {
  const Engine::Vector2 parent{kStageWidth, kStageHeight};
  // With anchors and pivot at 0, position 20 and size 200 on an extent of 1280, pivotAt is 20 and
  // centre is 20 + 100 - 640 = -520.
  const auto axis = [](float anchorMin, float anchorMax, float pivot, float position, float sizeDelta, float extent,
                       float& centre, float& size) {
    size = (anchorMax - anchorMin) * extent + sizeDelta;
    const float pivotAt = (anchorMin + (anchorMax - anchorMin) * pivot) * extent + position;
    centre = pivotAt + (0.5f - pivot) * size - 0.5f * extent;
  };
  float x = 0, y = 0, w = 0, h = 0;
  axis(place.anchorMin.x, place.anchorMax.x, place.pivot.x, place.position.x, place.size.x, parent.x, x, w);
  axis(place.anchorMin.y, place.anchorMax.y, place.pivot.y, place.position.y, place.size.y, parent.y, y, h);
  return Engine::UI::At(x, y, w, h);
}

Place OnStage(const StageRect& rect) {
  return OnStage(Engine::UI::At(Engine::UI::Anchor::TopLeft, rect.left, -rect.top, rect.width, rect.height));
}

Place Stage() { return Engine::UI::At(0, 0, kStageWidth, kStageHeight); }

Place Band(float height) { return Engine::UI::At(0, 0, kBandWidth, height); }

Place WholeWindow() { return Band(kBandWidth); }

}  // namespace Keno::Table
