/*
 * Puts a fixed sheet of card images on one canvas, each object named after the sprite it shows.
 * The four suits fill a grid of thirteen columns from the top left. The jokers, wilds, backs and
 * blank stand in a row along the bottom, with the mini cards in tighter steps to their right.
 */
#include "app/CardGalleryScene.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/CardSpriteName.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuild.h"

using namespace Engine;
using UI::Anchor;

namespace {
// The steps exceed the card size by 8 both ways (96 - 88 and 131 - 123), which is the gap between
// neighbours.
constexpr float kW = 88, kH = 123, kStepX = 96, kStepY = 131;
constexpr Color kCaption = Color::FromBytes(220, 226, 232);
}  // namespace

namespace CardGalleryScene {

void Build(Scene& scene) {
  UI::NewCamera(scene, Color::FromBytes(18, 24, 32));
  GameObject* canvas = UI::NewCanvas(scene, "Canvas");
  UI::NewImage(canvas, "Table", "ui_felt", UI::Fill());
  const CardSuit suits[] = {CardSuit::Spades, CardSuit::Hearts, CardSuit::Clubs, CardSuit::Diamonds};
  for (int row = 0; row < 4; ++row) {
    for (int rank = 1; rank <= 13; ++rank) {
      const std::string name = CardSpriteName::Face(rank, suits[row])->Name();
      // Ranks start at 1, so the column is rank - 1: rank 13 lands at 16 + 96 * 12 = 1168. Rows go
      // down from the top edge, the last at -12 - 131 * 3 = -405.
      UI::NewImage(canvas, name, name, UI::At(Anchor::TopLeft, 16 + kStepX * static_cast<float>(rank - 1), -12 - kStepY * static_cast<float>(row), kW, kH));
    }
  }
  const char* extras[] = {"card_joker", "card_joker_wild", "card_2C_wild", "card_2H_wild", "card_back",
                            "card_back_red", "card_back_green", "card_back_black", "card_blank"};
  // The bound repeats the array's length, so a new name needs both changed. The ninth card starts
  // at 784 and is 88 wide, which ends just short of the minis at 880.
  for (int i = 0; i < 9; ++i)
    UI::NewImage(canvas, extras[i], extras[i], UI::At(Anchor::BottomLeft, 16 + kStepX * static_cast<float>(i), 40, kW, kH));
  const char* minis[] = {"mini_AS", "mini_10H", "mini_QC", "mini_7D", "mini_2S_wild", "mini_joker", "mini_joker_wild", "mini_back"};
  for (int i = 0; i < 8; ++i)
    UI::NewImage(canvas, minis[i], minis[i], UI::At(Anchor::BottomLeft, 880 + 50 * static_cast<float>(i), 40, 44, 62));
  UI::NewText(canvas, "Caption", "card_<rank><suit>   card_joker   <i>…</i>_wild   card_back[_red|_green|_black]   mini_<rank><suit>",
              UI::At(Anchor::StretchBottom, 0, 4, 0, 30), {.size = 16, .color = kCaption});
}

}  // namespace CardGalleryScene
