// Where a box may stand over a drawn table without hiding what a player reads or plays: on the ground, or inside a
// bar beside what the bar carries, never over a text, a card or a panel, never across a plate's edge.
#include "engine/ui/FreeSpace.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"
#include "tests/engine/ui/UiScene.h"

namespace {

using namespace Engine;
using EngineTests::UiScene;
using UI::Anchor;
using UI::At;

constexpr float kGap = 8;
const Rect kScreen{0, 0, 1280, 720};
constexpr Vector2 kBox{330, 40};

// A table of the usual parts on the 1280 x 720 canvas: the felt, a top bar with its title at the left and
// `buttons` buttons at the right, a pays panel of rows under it at the left, and a hand of five cards.
void Table(GameObject* canvas, int buttons) {
  UI::NewImage(canvas, "Felt", "ui_felt", UI::Fill());
  Image* bar = UI::NewImage(canvas, "Top", "ui_white", At(Anchor::StretchTop, 0, 0, 0, 56), Color::FromBytes(10, 30, 20));
  UI::NewText(bar->gameObject(), "Title", "A TABLE TITLE", At(Anchor::Left, 20, 0, 600, 40), {.size = 30, .align = TextAnchor::MiddleLeft});
  for (int b = 0; b < buttons; ++b)
    UI::NewButton(bar->gameObject(), "Button" + std::to_string(b), "ui_button_gray", "HELP", At(Anchor::Right, -10 - 160.0f * b, 0, 150, 44));
  // The panel's rows are short: a box would find room at their right, inside the panel.
  Image* pays = UI::NewImage(canvas, "Pays", "ui_panel", At(Anchor::TopLeft, 16, -66, 520, 290));
  for (int row = 0; row < 9; ++row)
    UI::NewText(pays->gameObject(), "Row" + std::to_string(row), "Flush 30", At(Anchor::TopLeft, 20, -20 - 28.0f * row, 480, 24),
                {.size = 18, .align = TextAnchor::MiddleLeft});
  for (int card = 0; card < 5; ++card) UI::NewImage(canvas, "Card" + std::to_string(card), "card_back", At(-100 + 130.0f * card, -100, 120, 168));
}

std::optional<Rect> Find(UiScene& ui) {
  ui.engine.Step();
  return UI::FindFreeSpace(UIDrawList::Collect(), {.size = kBox, .area = kScreen, .gap = kGap, .step = 4});
}

Rect ScreenOf(UiScene& ui, const std::string& path) { return RectTransform::On(*ui.engine.Find(path)).ScreenRect(); }

TEST(FreeSpace, ABarWithRoomBesideItsTitleTakesTheBoxInsideIt) {
  UiScene ui;
  ui.Load([](Scene&, GameObject* canvas) { Table(canvas, 2); });
  const std::optional<Rect> box = Find(ui);
  ASSERT_TRUE(box.has_value());
  const Rect bar = ScreenOf(ui, "Canvas/Top");
  EXPECT_GE(box->yMin(), bar.yMin() + 1);
  EXPECT_LE(box->yMax(), bar.yMax() - 1);
  // Right after the title's glyphs, a gap off: the leftmost place the bar offers.
  const Text* title = ui.engine.Find("Canvas/Top/Title")->GetComponent<Text>();
  EXPECT_NEAR(box->xMin(), ScreenOf(ui, "Canvas/Top/Title").xMin() + title->preferredWidth() + kGap, 1.5f);
  EXPECT_LE(box->xMax() + kGap, ScreenOf(ui, "Canvas/Top/Button1").xMin());
}

TEST(FreeSpace, AFullBarSendsTheBoxUnderItClearOfThePanelAndTheCards) {
  UiScene ui;
  ui.Load([](Scene&, GameObject* canvas) { Table(canvas, 7); });
  std::optional<Rect> box = Find(ui);
  ASSERT_TRUE(box.has_value());
  const Rect bar = ScreenOf(ui, "Canvas/Top"), pays = ScreenOf(ui, "Canvas/Pays");
  // Under the bar, never across its lower edge, the first row there right of the panel.
  EXPECT_NEAR(box->yMax(), bar.yMin() - kGap, 4);
  EXPECT_GE(box->xMin(), pays.xMax() + kGap);
  for (int card = 0; card < 5; ++card) EXPECT_FALSE(box->Overlaps(ScreenOf(ui, "Canvas/Card" + std::to_string(card)))) << card;

  // With copies right of the panel, never inside the panel (though its short rows leave room at their right):
  // under it, at the left edge.
  UI::NewImage(ui.canvas, "Copies", "card_back", At(Anchor::TopLeft, 560, -60, 700, 300));
  box = Find(ui);
  ASSERT_TRUE(box.has_value());
  EXPECT_LE(box->yMax(), pays.yMin() - kGap);
  EXPECT_NEAR(box->xMin(), kGap, 0.5f);
  for (int card = 0; card < 5; ++card) EXPECT_FALSE(box->Overlaps(ScreenOf(ui, "Canvas/Card" + std::to_string(card)))) << card;
}

TEST(FreeSpace, NoPlaceIsFreeWhenContentFillsTheScreen) {
  UiScene ui;
  ui.Load([](Scene&, GameObject* canvas) {
    Table(canvas, 7);
    for (int tile = 0; tile < 48; ++tile)
      UI::NewImage(canvas, "Tile" + std::to_string(tile), "card_back", At(Anchor::BottomLeft, 160.0f * (tile % 8), 110.0f * (tile / 8), 150, 100));
  });
  EXPECT_FALSE(Find(ui).has_value());
}

}  // namespace
