/*
 * Maps a sprite name to the painter that draws it. Paint resolves aliases through SpriteCatalog
 * and passes the result to PaintDrawn, which tries the card names first and the interface names
 * second.
 */
#include "engine/render/paint/ProceduralSprites.h"

#include "engine/render/paint/CardPainter.h"
#include "engine/render/paint/UiSpritePainter.h"
#include "engine/ui/CardSpriteName.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/UiSpriteName.h"

namespace Engine {

std::optional<PixelCanvas> ProceduralSprites::Paint(std::string_view name, int width, int height, GlyphPainter* glyphs) {
  return PaintDrawn(SpriteCatalog::Resolve(name), width, height, glyphs);
}

std::optional<PixelCanvas> ProceduralSprites::PaintDrawn(std::string_view drawn, int width, int height, GlyphPainter* glyphs) {
  if (auto card = CardSpriteName::Parse(drawn)) return CardPainter::Paint(*card, width, height, glyphs);
  if (auto ui = UiSpriteName::Parse(drawn)) return UiSpritePainter::Paint(*ui, width, height);
  return std::nullopt;
}

bool ProceduralSprites::IsProcedural(std::string_view name) {
  // Resolves and parses as Paint does, so both accept the same names, but nothing is painted.
  const std::string drawn = SpriteCatalog::Resolve(name);
  return CardSpriteName::Parse(drawn).has_value() || UiSpriteName::Parse(drawn).has_value();
}

}  // namespace Engine
