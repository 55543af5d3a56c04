#include "engine/ui/DigitPictures.h"

#include <array>
#include <memory>

#include "engine/io/Texture2D.h"
#include "engine/ui/SpriteCatalog.h"

namespace Engine::UI {

void RegisterDigitPictures(const std::string& prefix, Color color) {
  // Seven segments a..g (top, upper right, lower right, bottom, lower left, upper left, middle) on 60 x 90,
  // 14 pixels thick and meeting at the corners, so a digit reads as one solid figure at a distance.
  struct Segment {
    int x, y, w, h;
  };
  constexpr std::array<Segment, 7> kSegments = {{{2, 2, 56, 14}, {44, 2, 14, 45}, {44, 43, 14, 45},
                                                 {2, 74, 56, 14}, {2, 43, 14, 45}, {2, 2, 14, 45}, {2, 38, 56, 14}}};
  constexpr std::array<unsigned, 10> kLit = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  for (size_t digit = 0; digit < kLit.size(); ++digit) {
    Texture2D picture(60, 90);
    for (size_t s = 0; s < kSegments.size(); ++s) {
      if ((kLit[digit] & (1u << s)) == 0) continue;
      const Segment& seg = kSegments[s];
      for (int y = seg.y; y < seg.y + seg.h; ++y) {
        for (int x = seg.x; x < seg.x + seg.w; ++x) picture.SetPixel(x, y, color);
      }
    }
    SpriteCatalog::RegisterPicture(prefix + std::to_string(digit), std::make_shared<const Texture2D>(std::move(picture)));
  }
}

}  // namespace Engine::UI
