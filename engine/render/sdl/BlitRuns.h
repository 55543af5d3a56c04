#pragma once
// BlitRuns: a picture's rows as runs of opaque and of partly transparent pixels, blitted onto an RGBA32 surface
// with the very arithmetic of SDL's own per-pixel alpha blit, so a picture drawn this way is the picture SDL
// would have drawn, byte for byte.
//
// Why: on a software renderer SDL tests every pixel of every blended draw for its alpha, and the hundred small
// cards of a many-hand table, mostly opaque paper, spent most of a frame there. The runs are found once when the
// picture is uploaded: opaque runs are copied row by row, clear pixels are skipped, and only the edges and the
// translucent panels are blended (four pixels at a time where SSE2 is there; a picture of one translucent colour,
// a tinted bar, from that colour's share worked out once).
//
// Layout: `runs_` holds every row's runs left to right, `rowStart_[y]` .. `rowStart_[y + 1]` those of row y; a
// run never mixes opaque and translucent pixels, and clear pixels (alpha 0) belong to no run.
// The blend, per channel, for source alpha a in 1..254 (SDL 2's MMX blitter; the alpha channel blends a source
// value of 255): out = (src * a >> 8) + (dst * (255 - a) >> 8). Alpha 255 copies the pixel, alpha 0 leaves it.
// A test compares the result with SDL_BlitSurface over a table of colours and alphas, so an SDL that blends
// otherwise is caught rather than drawn slightly differently.
#include <cstdint>
#include <vector>

namespace Engine {

class BlitRuns {
 public:
  // Where to blit: RGBA32 rows (R, G, B, A bytes), pitch in bytes, and the rect pixels may be written in (the
  // clip, already inside the surface).
  struct Target {
    uint8_t* pixels = nullptr;
    int pitch = 0;
    int clipX = 0, clipY = 0, clipW = 0, clipH = 0;
  };

  BlitRuns() = default;
  // The runs of an RGBA32 picture of width x height (rgba holds width * height * 4 bytes).
  BlitRuns(const uint8_t* rgba, int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // Every pixel at alpha 255.
  bool opaque() const { return opaque_; }
  // Every pixel of one colour (a plain box): that colour's RGBA bytes, else nullptr.
  const uint8_t* oneColour() const { return oneColour_ ? colour_ : nullptr; }
  // Blits `rgba` (the picture the runs were made of) with its top-left corner at (x, y), cut to the target's clip.
  void Blit(const uint8_t* rgba, const Target& target, int x, int y) const;

 private:
  struct Run {
    int32_t x = 0;
    int32_t length = 0;
    bool opaque = false;
  };
  int width_ = 0, height_ = 0;
  bool opaque_ = false;
  bool oneColour_ = false;
  uint8_t colour_[4] = {};
  bool uniform_ = false;          // one translucent colour throughout: blended from its share, worked out once
  uint8_t uniformPart_[4] = {};   // (channel * alpha) >> 8, the alpha channel's from 255
  unsigned uniformKeep_ = 0;      // 255 - alpha
  std::vector<Run> runs_;
  std::vector<uint32_t> rowStart_;
};

}  // namespace Engine
