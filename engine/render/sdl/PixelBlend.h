#pragma once
// One RGBA32 pixel blended over another with the arithmetic of SDL 2's per-pixel alpha blit (see BlitRuns.h):
// per channel, for source alpha a in 1..254, out = (src * a >> 8) + (dst * (255 - a) >> 8), the alpha channel
// blending a source value of 255. Shared by the run blitter and the turned-picture blitter, so that a picture
// blends alike whichever way it is drawn.
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// Eight pixels a step where the processor has AVX2, asked once at run time (the build targets plain x86-64).
#if defined(__x86_64__) && defined(__GNUC__)
#define QUENDRAL_PIXEL_AVX2 1
#include <immintrin.h>
#else
#define QUENDRAL_PIXEL_AVX2 0
#endif

namespace Engine::PixelBlend {

// Every channel times m, shifted right by 8, two channels a multiply: each product fits its 16-bit field
// (255 * 255 < 65536), so the fields never carry into each other.
inline uint32_t Scaled(uint32_t p, uint32_t m) {
  return ((p & 0x00FF00FFu) * m >> 8 & 0x00FF00FFu) | ((p >> 8 & 0x00FF00FFu) * m & 0xFF00FF00u);
}

// The source pixel s (alpha 1..254) over d.
inline void Over(const uint8_t* s, uint8_t* d) {
  // The alpha channel blends a source value of 255 (set by byte, so the order of the bytes in the word does not
  // matter: Scaled treats all four alike); the two shares' sum stays below 256 in each channel.
  const uint8_t source[4] = {s[0], s[1], s[2], 255};
  uint32_t sp, dp;
  std::memcpy(&sp, source, 4);
  std::memcpy(&dp, d, 4);
  const uint32_t a = s[3];
  const uint32_t out = Scaled(sp, a) + Scaled(dp, 255 - a);
  std::memcpy(d, &out, 4);
}

// The share of one translucent colour (alpha 1..254) in the blend: each channel times the alpha, shifted (the
// alpha channel's from 255), and what is kept of the target, 255 - alpha.
inline void ShareOf(const uint8_t colour[4], uint8_t part[4], unsigned& keep) {
  const unsigned a = colour[3];
  for (int c = 0; c < 3; ++c) part[c] = static_cast<uint8_t>(colour[c] * a >> 8);
  part[3] = static_cast<uint8_t>(255 * a >> 8);
  keep = 255 - a;
}

// n pixels of one translucent colour blended over d: the source's share, `part` (each channel times the alpha,
// shifted), is the same for every pixel and is worked out once.
inline void OverUniform(const uint8_t part[4], unsigned inv, uint8_t* d, int n) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i share = _mm_setr_epi16(part[0], part[1], part[2], part[3], part[0], part[1], part[2], part[3]);
  const __m128i keep = _mm_set1_epi16(static_cast<short>(inv));
  for (; i + 4 <= n; i += 4) {
    const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i * 4));
    const __m128i lo = _mm_add_epi16(share, _mm_mulhi_epu16(_mm_unpacklo_epi8(zero, dst), keep));
    const __m128i hi = _mm_add_epi16(share, _mm_mulhi_epu16(_mm_unpackhi_epi8(zero, dst), keep));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i * 4), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < n; ++i)
    for (int c = 0; c < 4; ++c) d[i * 4 + c] = static_cast<uint8_t>(part[c] + (d[i * 4 + c] * inv >> 8));
}

#if QUENDRAL_PIXEL_AVX2
inline bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

// Over for eight source pixels of alpha 1..254 over eight target pixels. The 256-bit unpacks and the pack work
// within each 128-bit half alike, so the pixels come back in their order. Bytes unpacked into the high half of
// each 16-bit lane are v * 256, so the high half of the product with the alpha is (v * a) >> 8 in one step.
__attribute__((target("avx2"))) inline __m256i Over8(__m256i src, __m256i dst) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i full = _mm256_set1_epi16(255);
  const __m256i a32 = _mm256_srli_epi32(src, 24);
  const __m256i a16 = _mm256_or_si256(a32, _mm256_slli_epi32(a32, 16));
  const __m256i aLo = _mm256_unpacklo_epi32(a16, a16), aHi = _mm256_unpackhi_epi32(a16, a16);
  const __m256i s255 = _mm256_or_si256(src, _mm256_set1_epi32(static_cast<int>(0xFF000000u)));   // alpha blends 255
  const __m256i sLo = _mm256_unpacklo_epi8(zero, s255), sHi = _mm256_unpackhi_epi8(zero, s255);
  const __m256i dLo = _mm256_unpacklo_epi8(zero, dst), dHi = _mm256_unpackhi_epi8(zero, dst);
  const __m256i lo = _mm256_add_epi16(_mm256_mulhi_epu16(sLo, aLo), _mm256_mulhi_epu16(dLo, _mm256_sub_epi16(full, aLo)));
  const __m256i hi = _mm256_add_epi16(_mm256_mulhi_epu16(sHi, aHi), _mm256_mulhi_epu16(dHi, _mm256_sub_epi16(full, aHi)));
  return _mm256_packus_epi16(lo, hi);
}
#endif

}  // namespace Engine::PixelBlend
