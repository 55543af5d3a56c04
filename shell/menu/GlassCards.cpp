/*
 * Lays five overlapping card images, ten to ace of spades, in a centred row across a face, all
 * sized from one width.
 */
#include "shell/menu/GlassCards.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/UIBuild.h"

namespace Common::Core::UI {

namespace {
constexpr std::array<const char*, 5> kCards = {"mini_10S", "mini_JS", "mini_QS", "mini_KS", "mini_AS"};
constexpr float kStep = 0.78f;   // each card shows this share of its width before the next one covers it
}  // namespace

void GlassCards::Add(Engine::GameObject* face, float cardHeight, float y, float faceWidth) {
  if (face == nullptr) return;
  // The row spans 1 + 4 * 0.78 = 4.12 card widths. Height 60 on a face 112 wide gives min(42.9,
  // 23.4), so the face decides and the cards come out about 32.7 high.
  const float width = std::min(cardHeight * 5.0f / 7.0f, faceWidth * 0.86f / (1 + 4 * kStep));
  const float height = width * 7.0f / 5.0f;
  for (size_t i = 0; i < kCards.size(); ++i) {
    const float x = (static_cast<float>(i) - 2.0f) * width * kStep;
    Engine::UI::NewImage(face, "Card" + std::to_string(i), kCards[i], Engine::UI::At(x, y, width, height))->raycastTarget = false;
  }
}

}  // namespace Common::Core::UI
