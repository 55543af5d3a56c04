#include "engine/render/sdl/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <mutex>

#include "engine/core/Log.h"

namespace Engine {

namespace {

// DejaVu's capital letters are 0.73 of the em.
constexpr float kCapHeightPerEm = 0.73f;

struct FamilyFiles {
  std::string_view family;
  std::array<std::string_view, 4> files;   // regular, bold, italic, bold italic
};
constexpr std::array<FamilyFiles, 4> kFamilies = {{
    {"DejaVuSans", {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"}},
    {"DejaVuSansCondensed",
     {"DejaVuSansCondensed.ttf", "DejaVuSansCondensed-Bold.ttf", "DejaVuSansCondensed-Oblique.ttf", "DejaVuSansCondensed-BoldOblique.ttf"}},
    {"DejaVuSerif", {"DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf", "DejaVuSerif-Italic.ttf", "DejaVuSerif-BoldItalic.ttf"}},
    {"DejaVuSansMono", {"DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf", "DejaVuSansMono-Oblique.ttf", "DejaVuSansMono-BoldOblique.ttf"}},
}};

// SDL_ttf keeps one FreeType library for every font: opening and closing fonts (and starting and stopping it) must
// not overlap, while each library's fonts are used by its own thread only (the paint workers have libraries of
// their own).
std::mutex& FreeTypeLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace

// Each library starts SDL_ttf once and stops it once (it counts), so one library going never takes the fonts of
// another with it.
FontLibrary::FontLibrary() {
  std::lock_guard lock(FreeTypeLock());
  ready_ = TTF_Init() == 0;
  if (!ready_) Log::Warning("Fonts: SDL_ttf did not start (", TTF_GetError(), "); texts will not be drawn");
}

FontLibrary::~FontLibrary() {
  std::lock_guard lock(FreeTypeLock());
  for (auto& [key, font] : open_)
    if (font) TTF_CloseFont(font);
  open_.clear();
  if (ready_) TTF_Quit();
}

std::string FontLibrary::FileFor(const std::string& family, bool bold, bool italic) const {
  const FamilyFiles* chosen = &kFamilies[0];
  for (const FamilyFiles& f : kFamilies)
    if (f.family == family) chosen = &f;
  const size_t style = (bold ? 1 : 0) + (italic ? 2 : 0);
  return std::string(kFontFolder) + "/" + std::string(chosen->files[style]);
}

TTF_Font* FontLibrary::Open(const std::string& file, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  const auto key = std::make_pair(file, pixelSize);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  TTF_Font* font = nullptr;
  if (ready_) {
    std::lock_guard lock(FreeTypeLock());
    font = TTF_OpenFont(file.c_str(), pixelSize);
  }
  open_[key] = font;
  return font;
}

// The nearest face that is installed: the one asked for, then the same family upright, then DejaVu Sans of the
// same weight, then DejaVu Sans (a basic installation has no condensed or slanted faces).
TTF_Font* FontLibrary::OpenNearest(const std::string& family, bool bold, bool italic, int pixelSize) {
  auto& known = nearest_[family];
  const int key = pixelSize * 4 + (bold ? 1 : 0) + (italic ? 2 : 0);
  if (auto it = known.find(key); it != known.end()) return it->second;
  TTF_Font*& found = known[key];
  const std::string candidates[] = {FileFor(family, bold, italic), FileFor(family, bold, false),
                                    FileFor("DejaVuSans", bold, false), FileFor("DejaVuSans", false, false)};
  for (const std::string& file : candidates)
    if (TTF_Font* font = Open(file, pixelSize)) return found = font;
  if (!warned_) {
    warned_ = true;
    Log::Warning("Fonts: no usable font in ", kFontFolder, "; texts will not be drawn");
  }
  return nullptr;
}

TTF_Font* FontLibrary::Get(const FontFace& face, int pixelSize) {
  return OpenNearest(face.family, face.bold, face.italic, pixelSize);
}

TTF_Font* FontLibrary::Get(GlyphPainter::Face face, int pixelSize) {
  switch (face) {
    case GlyphPainter::Face::Sans: return OpenNearest("DejaVuSans", false, false, pixelSize);
    case GlyphPainter::Face::SansBold: return OpenNearest("DejaVuSans", true, false, pixelSize);
    case GlyphPainter::Face::Serif: return OpenNearest("DejaVuSerif", false, false, pixelSize);
    case GlyphPainter::Face::SerifBold: return OpenNearest("DejaVuSerif", true, false, pixelSize);
    case GlyphPainter::Face::Condensed: return OpenNearest("DejaVuSansCondensed", true, false, pixelSize);
  }
  return nullptr;
}

float TtfFontMetrics::Advance(std::string_view text, const FontFace& face) const {
  constexpr size_t kRemembered = 20000;   // a screenful of texts many times over; forgotten at once when full
  std::string key;
  key.reserve(text.size() + face.family.size() + 8);
  key.append(text).push_back('\0');
  key.append(face.family).append(std::to_string(face.size * 4 + (face.bold ? 1 : 0) + (face.italic ? 2 : 0)));
  if (auto it = advances_.find(key); it != advances_.end()) return it->second;
  TTF_Font* font = fonts_.Get(face, face.size);
  if (!font) return fallback_.Advance(text, face);
  int w = 0, h = 0;
  const std::string s(text);
  if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return fallback_.Advance(text, face);
  if (advances_.size() >= kRemembered) advances_.clear();
  return advances_[std::move(key)] = static_cast<float>(w);
}

float TtfFontMetrics::Ascent(const FontFace& face) const {
  TTF_Font* font = fonts_.Get(face, face.size);
  return font ? static_cast<float>(TTF_FontAscent(font)) : fallback_.Ascent(face);
}

float TtfFontMetrics::LineHeight(const FontFace& face) const {
  TTF_Font* font = fonts_.Get(face, face.size);
  return font ? static_cast<float>(TTF_FontLineSkip(font)) : fallback_.LineHeight(face);
}

void TtfGlyphPainter::DrawText(PixelCanvas& canvas, std::string_view text, Vector2 center, float capHeight, Face face,
                               Color color) {
  const int size = std::max(4, static_cast<int>(std::lround(capHeight / kCapHeightPerEm)));
  TTF_Font* font = fonts_.Get(face, size);
  if (!font || text.empty()) return;
  const std::string s(text);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return;
  const float capPx = static_cast<float>(size) * kCapHeightPerEm;
  const int left = static_cast<int>(std::lround(center.x - static_cast<float>(rgba->w) / 2));
  const int top = static_cast<int>(std::lround(center.y - (static_cast<float>(TTF_FontAscent(font)) - capPx / 2)));
  SDL_LockSurface(rgba);
  const auto* px = static_cast<const uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x) {
      const uint8_t a = px[y * rgba->pitch + x * 4 + 3];
      if (a) canvas.Blend(left + x, top + y, color, a / 255.0f);
    }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
}

}  // namespace Engine
