/*
 * Keeps the installed metrics in one shared slot and answers from a fixed width table while that
 * slot is empty. Current hands out a plain reference without a share in ownership, so fetch it
 * anew instead of keeping it across an Install or a reset.
 */
#include "engine/ui/FontMetrics.h"

#include "engine/core/Statics.h"
#include "engine/ui/Utf8.h"

namespace Engine {

namespace {
std::shared_ptr<const FontMetrics>& Installed() {
  static std::shared_ptr<const FontMetrics> metrics;
  return metrics;
}
const bool registered = Statics::Register([] { Installed().reset(); });

float EmWidth(unsigned char c) {
  if (c == ' ' || c == 'i' || c == 'l' || c == 'j' || c == '.' || c == ',' || c == '\'' || c == '!' || c == '|' ||
      c == ':' || c == ';' || c == 'I' || c == 'f' || c == 't' || c == 'r')
    return 0.32f;
  if (c >= '0' && c <= '9') return 0.64f;
  if (c == 'm' || c == 'w' || c == 'M' || c == 'W') return 0.9f;
  if (c >= 'A' && c <= 'Z') return 0.68f;
  return 0.6f;
}
}  // namespace

const FontMetrics& FontMetrics::Current() {
  static const ApproximateFontMetrics approximate;
  const auto& installed = Installed();
  return installed ? *installed : approximate;
}

void FontMetrics::Install(std::shared_ptr<const FontMetrics> metrics) { Installed() = std::move(metrics); }

// "Ai" at size 20 is (0.68 + 0.32) * 20 = 20 wide, or 22 in bold. Italic changes nothing.
float ApproximateFontMetrics::Advance(std::string_view text, const FontFace& font) const {
  float em = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (Utf8::IsContinuation(c)) continue;   // one code point, one advance
    em += c < 0x80 ? EmWidth(c) : 0.65f;
  }
  return em * static_cast<float>(font.size) * (font.bold ? 1.1f : 1.0f);
}

float ApproximateFontMetrics::Ascent(const FontFace& font) const { return 0.93f * static_cast<float>(font.size); }

float ApproximateFontMetrics::LineHeight(const FontFace& font) const { return 1.17f * static_cast<float>(font.size); }

}  // namespace Engine
