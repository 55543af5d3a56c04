#include "engine/render/sdl/TurnedBlit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/render/sdl/PixelBlend.h"

namespace Engine::TurnedBlit {

namespace {

// Texel positions are walked in 16.16 fixed point: a side of up to 32767 texels, and over a row of a few
// thousand pixels the step's rounding adds up to well under a hundredth of a texel.
constexpr float kOne = 65536.0f;

// Where in a target pixel its texel is sampled, from its top-left corner: the centre (SDL's own walk comes
// closest to it there).
constexpr float kSampleAt = 0.5f;

// Where along a row (pixel centres at x + 0.5) the coordinate base + slope * centre lies in [low, high): the
// interval of centres [from, to). An empty interval has from >= to.
void Within(float base, float slope, float low, float high, float& from, float& to) {
  if (std::fabs(slope) < 1e-9f) {
    if (base < low || base >= high) from = to;   // constant along the row, outside
    return;
  }
  float a = (low - base) / slope, b = (high - base) / slope;
  if (a > b) std::swap(a, b);
  from = std::max(from, a);
  to = std::min(to, b);
}

// The texel's channels times the mod, divided by 255 and truncated (SDL's colour and alpha modulation).
inline void Modulate(uint8_t px[4], const uint8_t mod[4]) {
  for (int c = 0; c < 4; ++c) px[c] = static_cast<uint8_t>(px[c] * mod[c] / 255);
}

#if QUENDRAL_PIXEL_AVX2
// The walk of an unmodulated picture eight pixels a step: the eight texels gathered, blended over the target and
// put back where clear (alpha 0) or opaque (255) as the one-pixel walk does. Returns how many pixels it drew (a
// multiple of 8).
__attribute__((target("avx2"))) int WalkAvx2(const uint8_t* rgba, int width, int firstColumn, int lastColumn, int firstRow,
                                             int lastRow, int32_t u, int32_t v, int32_t du, int32_t dv, uint8_t* d, int n) {
  const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  __m256i us = _mm256_add_epi32(_mm256_set1_epi32(u), _mm256_mullo_epi32(steps, _mm256_set1_epi32(du)));
  __m256i vs = _mm256_add_epi32(_mm256_set1_epi32(v), _mm256_mullo_epi32(steps, _mm256_set1_epi32(dv)));
  const __m256i du8 = _mm256_set1_epi32(du * 8), dv8 = _mm256_set1_epi32(dv * 8);
  const __m256i c0 = _mm256_set1_epi32(firstColumn), c1 = _mm256_set1_epi32(lastColumn);
  const __m256i r0 = _mm256_set1_epi32(firstRow), r1 = _mm256_set1_epi32(lastRow);
  const __m256i w = _mm256_set1_epi32(width);
  const __m256i zero = _mm256_setzero_si256(), opaque = _mm256_set1_epi32(255);
  int i = 0;
  for (; i + 8 <= n; i += 8, us = _mm256_add_epi32(us, du8), vs = _mm256_add_epi32(vs, dv8)) {
    const __m256i column = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(us, 16), c0), c1);
    const __m256i row = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(vs, 16), r0), r1);
    const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(row, w), column);
    const __m256i src = _mm256_i32gather_epi32(reinterpret_cast<const int*>(rgba), at, 4);
    uint8_t* to = d + static_cast<ptrdiff_t>(i) * 4;
    const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to));
    const __m256i alpha = _mm256_srli_epi32(src, 24);
    __m256i out = _mm256_blendv_epi8(PixelBlend::Over8(src, dst), src, _mm256_cmpeq_epi32(alpha, opaque));
    out = _mm256_blendv_epi8(out, dst, _mm256_cmpeq_epi32(alpha, zero));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), out);
  }
  return i;
}
#endif

}  // namespace

void Draw(const Source& source, const Affine2& toSource, const BlitRuns::Target& target, const uint8_t mod[4]) {
  if (!source.rgba || source.width <= 0 || source.height <= 0 || toSource.Determinant() == 0) return;
  // The part drawn, cut to the picture: the texels a walk may fetch.
  const float x0 = std::max(0.0f, source.x0), y0 = std::max(0.0f, source.y0);
  const float x1 = std::min(static_cast<float>(source.width), source.x1), y1 = std::min(static_cast<float>(source.height), source.y1);
  if (x0 >= x1 || y0 >= y1) return;
  const int firstColumn = static_cast<int>(x0), lastColumn = std::max(firstColumn, static_cast<int>(std::ceil(x1)) - 1);
  const int firstRow = static_cast<int>(y0), lastRow = std::max(firstRow, static_cast<int>(std::ceil(y1)) - 1);
  // The rows the part covers on the target: its corners mapped back.
  const Affine2 toTarget = toSource.Inverse();
  const Vector2 corners[4] = {toTarget.Apply({x0, y0}), toTarget.Apply({x1, y0}), toTarget.Apply({x1, y1}), toTarget.Apply({x0, y1})};
  float top = corners[0].y, bottom = corners[0].y;
  for (const Vector2& p : corners) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const int rowFrom = std::max(target.clipY, static_cast<int>(std::floor(top))),
            rowTo = std::min(target.clipY + target.clipH, static_cast<int>(std::ceil(bottom)));
  const bool white = mod[0] == 255 && mod[1] == 255 && mod[2] == 255 && mod[3] == 255;
  if (mod[3] == 0) return;
  // One colour: modulated once, and its share in the blend worked out once.
  uint8_t plain[4] = {};
  uint8_t part[4] = {};
  unsigned keep = 0;
  if (source.oneColour) {
    std::memcpy(plain, source.oneColour, 4);
    Modulate(plain, mod);
    if (plain[3] == 0) return;
    PixelBlend::ShareOf(plain, part, keep);
  }
  const auto* texels = source.rgba;
  const size_t stride = static_cast<size_t>(source.width) * 4;
  const int32_t du = static_cast<int32_t>(std::lround(toSource.a * kOne)), dv = static_cast<int32_t>(std::lround(toSource.b * kOne));
  for (int y = rowFrom; y < rowTo; ++y) {
    const float sampleY = static_cast<float>(y) + kSampleAt;
    // u = a * x + c * y + tx, v = b * x + d * y + ty at the row's centres x.
    const float uBase = toSource.c * sampleY + toSource.tx, vBase = toSource.d * sampleY + toSource.ty;
    float from = static_cast<float>(target.clipX), to = static_cast<float>(target.clipX + target.clipW);
    Within(uBase, toSource.a, x0, x1, from, to);
    Within(vBase, toSource.b, y0, y1, from, to);
    if (from >= to) continue;
    // The pixels whose centres lie in [from, to).
    const int start = static_cast<int>(std::ceil(from - kSampleAt)), end = static_cast<int>(std::ceil(to - kSampleAt));
    if (start >= end) continue;
    uint8_t* d = target.pixels + static_cast<ptrdiff_t>(y) * target.pitch + static_cast<ptrdiff_t>(start) * 4;
    if (source.oneColour) {
      if (plain[3] < 255) PixelBlend::OverUniform(part, keep, d, end - start);
      else for (int x = start; x < end; ++x, d += 4) std::memcpy(d, plain, 4);
      continue;
    }
    const float startX = static_cast<float>(start) + kSampleAt;
    int32_t u = static_cast<int32_t>(std::lround((uBase + toSource.a * startX) * kOne));
    int32_t v = static_cast<int32_t>(std::lround((vBase + toSource.b * startX) * kOne));
    int x = start;
#if QUENDRAL_PIXEL_AVX2
    if (white && end - start >= 8 && PixelBlend::HasAvx2()) {
      const int done = WalkAvx2(texels, source.width, firstColumn, lastColumn, firstRow, lastRow, u, v, du, dv, d, end - start);
      x += done;
      u += du * done;
      v += dv * done;
      d += static_cast<ptrdiff_t>(done) * 4;
    }
#endif
    for (; x < end; ++x, u += du, v += dv, d += 4) {
      // Clamped: the span's ends were found in floats, and a centre on the part's border may round outside.
      const int column = std::clamp(u >> 16, firstColumn, lastColumn), row = std::clamp(v >> 16, firstRow, lastRow);
      uint8_t px[4];
      std::memcpy(px, texels + static_cast<size_t>(row) * stride + static_cast<size_t>(column) * 4, 4);
      if (!white) Modulate(px, mod);
      if (px[3] == 0) continue;
      if (px[3] == 255) std::memcpy(d, px, 4);
      else PixelBlend::Over(px, d);
    }
  }
}

}  // namespace Engine::TurnedBlit
