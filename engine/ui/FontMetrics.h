#pragma once
// How wide and tall text is. Layout (wrapping, best fit, preferred sizes) asks the metrics in force: the desktop
// app installs the real font's metrics; headless runs and tests use ApproximateFontMetrics, a fixed model of
// DejaVu Sans, so layouts are the same on every machine.
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

struct FontFace {
  std::string family = "DejaVuSans";
  int size = 14;
  bool bold = false;
  bool italic = false;
  bool operator==(const FontFace&) const = default;
};

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // Width of the UTF-8 text set in that font.
  virtual float Advance(std::string_view text, const FontFace& font) const = 0;
  // Height above the baseline, and the distance between baselines of two lines.
  virtual float Ascent(const FontFace& font) const = 0;
  virtual float LineHeight(const FontFace& font) const = 0;

  static const FontMetrics& Current();
  // nullptr puts the approximate metrics back.
  static void Install(std::shared_ptr<const FontMetrics> metrics);
};

// DejaVu Sans proportions: about 0.6 em per character (0.64 for digits and capitals, 0.3 for spaces and narrow
// letters), ascent 0.93 em, line height 1.17 em; bold is 10% wider.
class ApproximateFontMetrics final : public FontMetrics {
 public:
  float Advance(std::string_view text, const FontFace& font) const override;
  float Ascent(const FontFace& font) const override;
  float LineHeight(const FontFace& font) const override;
};

}  // namespace Engine
