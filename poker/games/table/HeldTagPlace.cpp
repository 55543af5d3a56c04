#include "poker/games/table/HeldTagPlace.h"

#include <algorithm>

namespace Poker::Table {

namespace {
// The corner index takes a card's left fifth (the painter's 1 + 19 of 100 units); the tag keeps a little more
// clear of it, and a little off the card's right edge.
constexpr float kIndexClear = 0.23f, kRightEdge = 0.02f;
}  // namespace

Engine::UI::Place HeldTagOverTopEdge(float cardX, float cardWidth, float reach, float y, float width, float height) {
  const float left = cardX - cardWidth / 2 + kIndexClear * cardWidth;
  const float right = cardX + std::max(cardWidth / 2 - kRightEdge * cardWidth, reach);
  const float w = std::min(width, right - left);
  return Engine::UI::At(left + w / 2, y, w, height);
}

}  // namespace Poker::Table
