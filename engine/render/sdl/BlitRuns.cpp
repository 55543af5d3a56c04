#include "engine/render/sdl/BlitRuns.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/render/sdl/PixelBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine {

namespace {

// 0 clear, 1 translucent, 2 opaque.
int ClassOf(uint8_t alpha) { return alpha == 0 ? 0 : alpha == 255 ? 2 : 1; }

#if QUENDRAL_PIXEL_AVX2
// The blend eight pixels a step (PixelBlend::Over8). Returns how many pixels it blended (a multiple of 8).
__attribute__((target("avx2"))) int BlendRunAvx2(const uint8_t* s, uint8_t* d, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i src = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i * 4));
    const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i * 4));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i * 4), PixelBlend::Over8(src, dst));
  }
  return i;
}
#endif

// n translucent pixels (alpha 1..254 each) blended over d.
void BlendRun(const uint8_t* s, uint8_t* d, int n) {
  int i = 0;
#if QUENDRAL_PIXEL_AVX2
  if (n >= 8 && PixelBlend::HasAvx2()) i = BlendRunAvx2(s, d, n);
#endif
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  const __m128i alphaByte = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (; i + 4 <= n; i += 4) {
    const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i * 4));
    const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i * 4));
    const __m128i a32 = _mm_srli_epi32(src, 24);
    const __m128i a16 = _mm_or_si128(a32, _mm_slli_epi32(a32, 16));
    const __m128i aLo = _mm_unpacklo_epi32(a16, a16), aHi = _mm_unpackhi_epi32(a16, a16);
    const __m128i s255 = _mm_or_si128(src, alphaByte);   // the alpha channel blends a source value of 255
    // Bytes unpacked into the high half of each 16-bit lane are v * 256, so the high half of the product with
    // the alpha is (v * a) >> 8 in one step.
    const __m128i sLo = _mm_unpacklo_epi8(zero, s255), sHi = _mm_unpackhi_epi8(zero, s255);
    const __m128i dLo = _mm_unpacklo_epi8(zero, dst), dHi = _mm_unpackhi_epi8(zero, dst);
    const __m128i lo = _mm_add_epi16(_mm_mulhi_epu16(sLo, aLo), _mm_mulhi_epu16(dLo, _mm_sub_epi16(full, aLo)));
    const __m128i hi = _mm_add_epi16(_mm_mulhi_epu16(sHi, aHi), _mm_mulhi_epu16(dHi, _mm_sub_epi16(full, aHi)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i * 4), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < n; ++i) PixelBlend::Over(s + i * 4, d + i * 4);
}

// Copies the n bytes of an opaque run. A forward copy whose target lies just past its source modulo 4 KB makes
// each load wait on stores to addresses that only look alike (4 KB aliasing): a frame cost ten times as much,
// for where two buffers happened to lie. Such a run is copied from its end towards its start, in blocks, so that
// no load follows a store it could be taken for.
constexpr uintptr_t kAliasWindow = 64;
void CopyRun(uint8_t* d, const uint8_t* s, size_t n) {
  const uintptr_t lead = (reinterpret_cast<uintptr_t>(d) - reinterpret_cast<uintptr_t>(s)) & 4095;
  if (lead == 0 || lead >= kAliasWindow) {
    std::memcpy(d, s, n);
    return;
  }
  constexpr size_t kBlock = 64;
  size_t i = n;
  while (i >= kBlock) {
    i -= kBlock;
    std::memcpy(d + i, s + i, kBlock);
  }
  std::memcpy(d, s, i);
}

}  // namespace

BlitRuns::BlitRuns(const uint8_t* rgba, int width, int height) : width_(std::max(0, width)), height_(std::max(0, height)) {
  rowStart_.reserve(static_cast<size_t>(height_) + 1);
  bool opaque = true;
  for (int y = 0; y < height_; ++y) {
    rowStart_.push_back(static_cast<uint32_t>(runs_.size()));
    const uint8_t* row = rgba + static_cast<size_t>(y) * width_ * 4;
    int x = 0;
    while (x < width_) {
      const int kind = ClassOf(row[x * 4 + 3]);
      int end = x + 1;
      while (end < width_ && ClassOf(row[end * 4 + 3]) == kind) ++end;
      if (kind != 2) opaque = false;
      if (kind != 0) runs_.push_back({x, end - x, kind == 2});
      x = end;
    }
  }
  rowStart_.push_back(static_cast<uint32_t>(runs_.size()));
  opaque_ = opaque && width_ > 0 && height_ > 0;
  // One colour throughout (a plain box, a tinted panel or bar)?
  const size_t count = static_cast<size_t>(width_) * height_;
  if (count == 0) return;
  for (size_t i = 1; i < count; ++i)
    if (std::memcmp(rgba, rgba + i * 4, 4) != 0) return;
  oneColour_ = true;
  std::memcpy(colour_, rgba, 4);
  if (ClassOf(rgba[3]) != 1) return;
  uniform_ = true;
  PixelBlend::ShareOf(colour_, uniformPart_, uniformKeep_);
}

void BlitRuns::Blit(const uint8_t* rgba, const Target& target, int x, int y) const {
  const int left = target.clipX, right = target.clipX + target.clipW;
  const int y0 = std::max(0, target.clipY - y), y1 = std::min(height_, target.clipY + target.clipH - y);
  if (x >= right || x + width_ <= left || y0 >= y1) return;
  const bool whole = x >= left && x + width_ <= right;   // most pictures: no run needs cutting
  const Run* run = runs_.data() + rowStart_[y0];
  for (int row = y0; row < y1; ++row) {
    const uint8_t* from = rgba + static_cast<size_t>(row) * width_ * 4;
    uint8_t* to = target.pixels + static_cast<ptrdiff_t>(y + row) * target.pitch;
    for (const Run* const last = runs_.data() + rowStart_[row + 1]; run != last; ++run) {
      int start = run->x, end = run->x + run->length;
      if (!whole) {
        start = std::max(start, left - x);
        end = std::min(end, right - x);
        if (start >= end) continue;
      }
      uint8_t* d = to + static_cast<ptrdiff_t>(x + start) * 4;
      if (run->opaque) CopyRun(d, from + start * 4, static_cast<size_t>(end - start) * 4);
      else if (uniform_) PixelBlend::OverUniform(uniformPart_, uniformKeep_, d, end - start);
      else BlendRun(from + start * 4, d, end - start);
    }
  }
}

}  // namespace Engine
