#pragma once
// The procedural sprite generator: the picture of any sprite name that has no picture file, painted at the size
// it is drawn. The names (also listed in engine/ui/CardSpriteName.h and engine/ui/UiSpriteName.h):
//
// Cards (native 150x210; mini cards 50x70):
//   card_<rank><suit>      rank A 2 3 4 5 6 7 8 9 10 J Q K, suit C D H S: "card_AS", "card_10H", "card_QD"
//   card_joker             the joker
//   ..._wild               the wild variant of any face or mini face: "card_2C_wild", "card_joker_wild",
//                          "mini_2C_wild" (gold frame; full cards also a WILD ribbon)
//   mini_<rank><suit>, mini_joker                 mini cards: big rank over a big suit
//   card_back, card_back_red, card_back_green, card_back_black, mini_back   backs (blue unless named)
//   card_blank             a face with nothing on it; card_glow: the yellow glow behind a held card
//
// Interface (painted white where they are meant to be tinted by the image colour):
//   ui_white ui_round ui_pill ui_circle ui_frame ui_glow ui_shadow ui_star ui_check ui_checkbox
//   ui_slider_track ui_slider_fill ui_slider_handle ui_arrow_left|right|up|down
//   ui_button (blue), ui_button_<green|red|blue|gold|gray|purple|orange|teal>
//   ui_panel (dark navy, gold rim), ui_panel_light, ui_felt (card-table baize)
//
// Aliases registered with SpriteCatalog resolve before painting, so an atlas may call "card_AS" "AceSpades".
#include <optional>
#include <string_view>

#include "engine/render/paint/GlyphPainter.h"
#include "engine/render/paint/PixelCanvas.h"

namespace Engine {

class ProceduralSprites {
 public:
  // The picture, or nothing for a name that is not procedural.
  static std::optional<PixelCanvas> Paint(std::string_view name, int width, int height, GlyphPainter* glyphs = nullptr);
  // The same, for a name already resolved: it reads nothing shared, so a worker thread may paint with it (with
  // a glyph painter of its own).
  static std::optional<PixelCanvas> PaintDrawn(std::string_view drawnName, int width, int height, GlyphPainter* glyphs = nullptr);
  static bool IsProcedural(std::string_view name);
};

}  // namespace Engine
