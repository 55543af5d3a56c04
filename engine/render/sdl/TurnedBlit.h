#pragma once
// TurnedBlit: a part of an RGBA32 picture drawn through any affine map (turned, flipped, sheared) onto an RGBA32
// surface, nearest texel per pixel, colour-modulated and blended as BlitRuns blends.
//
// Why: SDL's software renderer draws such a picture as two triangles, testing every pixel of their bounding boxes
// against the edges and fetching, modulating and blending each through its generic pixel-format code; a turning
// wheel face of 430 pixels cost a few milliseconds a frame. Here each row of the target is cut to the span where
// the picture lies (the map's inverse gives, per row, where a pixel's centre enters and leaves the source part),
// and the span is walked with a fixed step in texel space: two additions and one fetch a pixel (eight at a time,
// gathered, where the processor has AVX2 and the picture is drawn untinted). Clear texels are
// skipped, opaque ones copied, the rest blended. A picture of one colour (a plain box stretched over a turned
// rect) fetches nothing: each span is filled or blended with that colour, four pixels at a time.
//
// What is drawn matches SDL's picture but for the rounding at edges and texel borders (a pixel's centre is
// sampled; SDL's fixed-point barycentric walk may pick a neighbouring texel where a border runs through it) and
// SDL's blend differing from this one by at most one in a channel.
#include <cstdint>

#include "engine/render/sdl/BlitRuns.h"
#include "engine/ui/Affine2.h"

namespace Engine::TurnedBlit {

struct Source {
  const uint8_t* rgba = nullptr;   // width x height pixels, R, G, B, A bytes, rows packed
  int width = 0, height = 0;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;   // the part drawn, in texels (y down)
  const uint8_t* oneColour = nullptr;     // the colour of every texel, when there is one (BlitRuns::oneColour)
};

// Draws `source` where `toSource` (target pixel coordinates, y down, to texel coordinates) puts it, each texel's
// channels times mod / 255 (as SDL modulates), cut to the target's clip. A degenerate map draws nothing.
void Draw(const Source& source, const Affine2& toSource, const BlitRuns::Target& target, const uint8_t mod[4]);

}  // namespace Engine::TurnedBlit
