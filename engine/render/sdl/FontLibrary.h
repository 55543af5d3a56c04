#pragma once
// The app's fonts (DejaVu, from the system's font folder) opened through SDL_ttf at the pixel sizes asked for.
// A missing font file falls back to DejaVu Sans; without any font texts are not drawn (logged once), which is
// never an error.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/paint/GlyphPainter.h"
#include "engine/ui/FontMetrics.h"

typedef struct _TTF_Font TTF_Font;

namespace Engine {

class FontLibrary {
 public:
  static constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu";

  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  bool ready() const { return ready_; }
  TTF_Font* Get(const FontFace& face, int pixelSize);
  TTF_Font* Get(GlyphPainter::Face face, int pixelSize);

 private:
  std::string FileFor(const std::string& family, bool bold, bool italic) const;
  TTF_Font* Open(const std::string& file, int pixelSize);
  TTF_Font* OpenNearest(const std::string& family, bool bold, bool italic, int pixelSize);

  bool ready_ = false;
  bool warned_ = false;
  std::map<std::pair<std::string, int>, TTF_Font*> open_;
  // The answer of OpenNearest per family and (size, bold, italic): texts ask for their font on every draw and
  // every measurement, and finding it builds four file names.
  std::unordered_map<std::string, std::unordered_map<int, TTF_Font*>> nearest_;
};

// Text measured with the real fonts, so layouts match what is drawn. Widths are remembered per text and face:
// every Text lays itself out again on each frame it is drawn, and shaping a run is the dear part of that.
class TtfFontMetrics final : public FontMetrics {
 public:
  explicit TtfFontMetrics(FontLibrary& fonts) : fonts_(fonts) {}
  float Advance(std::string_view text, const FontFace& font) const override;
  float Ascent(const FontFace& font) const override;
  float LineHeight(const FontFace& font) const override;

 private:
  FontLibrary& fonts_;
  ApproximateFontMetrics fallback_;
  mutable std::unordered_map<std::string, float> advances_;
};

// Card ranks and words painted with the real fonts.
class TtfGlyphPainter final : public GlyphPainter {
 public:
  explicit TtfGlyphPainter(FontLibrary& fonts) : fonts_(fonts) {}
  void DrawText(PixelCanvas& canvas, std::string_view text, Vector2 center, float capHeight, Face face,
                Color color) override;

 private:
  FontLibrary& fonts_;
};

}  // namespace Engine
