// The layout check on small canvases: what a player cannot read is found (a label truncated away, a word split
// over two lines, a line past its box, a button over a label, capitals too small for the screen, a colour too close
// to the picture behind it), and what a player reads well is not (a shade that only dims, the same words on the
// cover, a label under a window or a pop-up's shade, a label inside its own button, an outlined label, a switched-off
// button's dimmed label).
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Texture2D.h"
#include "engine/platform/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LayoutCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"

namespace {

using namespace Engine;
using Kind = Testing::LayoutFault::Kind;

struct Case {
  const char* what;
  std::function<void(GameObject* canvas)> build;
  std::vector<Kind> faults;  // of the text "Canvas/Label", in the check's order
  std::optional<Color> behind = {};  // the picture behind the texts, one colour all over (none: no contrast)
};

constexpr Color kLight = Color::FromBytes(230, 230, 230), kMid = Color::FromBytes(118, 118, 118);

const Case kCases[] = {
    {"a label that fits", [](GameObject* c) { UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 30}); }, {}},
    {"a single line too wide for a box one line high drops its end",
     [](GameObject* c) { UI::NewText(c, "Label", "BET 15 + 5", UI::At(0, 0, 100, 30), {.size = 26}); },
     {Kind::Dropped}},
    {"a word wider than its box is split",
     [](GameObject* c) { UI::NewText(c, "Label", "CREDITS", UI::At(0, 0, 40, 200), {.size = 20}); },
     {Kind::BrokenWord}},
    {"an overflowing line runs past its box",
     [](GameObject* c) {
       UI::NewText(c, "Label", "Royal Flush No Deuces", UI::At(0, 0, 100, 30), {.size = 20})->horizontalOverflow =
           HorizontalWrapMode::Overflow;
     },
     {Kind::PastBox}},
    {"leader dots cut at the box are no part of the name",
     [](GameObject* c) {
       UI::NewText(c, "Label", "Flush........................", UI::At(0, 0, 150, 30),
                   {.size = 20, .align = TextAnchor::MiddleLeft})
           ->horizontalOverflow = HorizontalWrapMode::Overflow;
     },
     {}},
    {"shrinking on its line reads whole",
     [](GameObject* c) {
       UI::ShrinkToOneLine(UI::NewText(c, "Label", "BET 15 + 5", UI::At(0, 0, 100, 30), {.size = 26}));
     },
     {}},
    {"a button over half the label covers it",
     [](GameObject* c) {
       UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 30});
       UI::NewButton(c, "Chat", "ui_button_purple", "CHAT", UI::At(-90, 0, 140, 40));
     },
     {Kind::Covered}},
    {"a dimming shade is not a cover",
     [](GameObject* c) {
       UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 30});
       UI::NewImage(c, "Shade", "ui_white", UI::At(0, 0, 300, 50), Color(0, 0, 0, 0.6f));
     },
     {}},
    {"a cover that shows the same words loses nothing",
     [](GameObject* c) {
       UI::NewText(c, "Label", "x12", UI::At(0, 0, 80, 30), {.size = 20});
       Image* lit = UI::NewImage(c, "Lit", "ui_pill", UI::At(0, 0, 80, 30), Color::white());
       UI::NewText(lit->gameObject(), "Text", "x12", UI::Fill(), {.size = 20});
     },
     {}},
    {"a label under a window is put away",
     [](GameObject* c) {
       UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 30});
       UI::NewImage(c, "Window", "ui_panel", UI::At(0, 0, 900, 500));
     },
     {}},
    {"a label on its own button is the button's",
     [](GameObject* c) { UI::NewButton(c, "Label", "ui_button_green", "DEAL", UI::At(0, 0, 200, 80)); }, {}},
    {"capitals under a ninetieth of the screen's height are too small (size 10: 7.3 of 8 px at 720)",
     [](GameObject* c) { UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 10}); },
     {Kind::Small}},
    {"best fit that shrinks a label under the rule makes it too small",
     [](GameObject* c) {
       UI::NewText(c, "Label", "BET MAX FOR FREE GAMES", UI::At(0, 0, 300, 12), {.size = 20, .bestFit = true});
     },
     {Kind::Small}},
    {"white on a light picture is too faint",
     [](GameObject* c) { UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 30}); },
     {Kind::Faint},
     kLight},
    {"white outlined in black reads on a light picture",
     [](GameObject* c) {
       Text* label = UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 30});
       label->gameObject()->AddComponent<Outline>()->effectColor = Color::black();
     },
     {},
     kLight},
    {"4.5:1 is enough at 30 px",
     [](GameObject* c) { UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 30}); },
     {},
     kMid},
    {"but not under 14 px, where 4.5:1 is the least",
     [](GameObject* c) { UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 12}); },
     {Kind::Faint},
     Color::FromBytes(150, 150, 150)},
    {"a switched-off button's dimmed label is not measured",
     [](GameObject* c) {
       UI::NewButton(c, "Label", "ui_button_gray", "DEAL", UI::At(0, 0, 200, 80))->interactable = false;
     },
     {},
     kLight},
    {"a label under a pop-up's shade is put away, small or faint",
     [](GameObject* c) {
       UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 10});
       UI::NewImage(c, "Backdrop", "ui_white", UI::Fill(), Color(0, 0, 0, 0.5f));
     },
     {},
     kLight},
};

TEST(LayoutCheckTest, FindsWhatAPlayerCannotReadAndNothingElse) {
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.what);
    Testing::Harness engine;
    engine.LoadScene("Check", [&test](Scene& scene) { test.build(UI::NewCanvas(scene, "Canvas")); });
    engine.Step();
    Testing::LayoutCheck check;
    std::vector<Kind> found;
    std::string all;
    Texture2D behind(Screen::width(), Screen::height());
    for (int y = 0; test.behind && y < behind.height(); ++y)
      for (int x = 0; x < behind.width(); ++x) behind.SetPixel(x, y, *test.behind);
    for (const Testing::LayoutFault& fault : check.Run({}, test.behind ? &behind : nullptr)) {
      all += "\n  " + fault.Describe();
      if (fault.textPath == "Canvas/Label" || fault.textPath == "Canvas/Label/Label") found.push_back(fault.kind);
    }
    EXPECT_EQ(found, test.faults) << all;
  }
}

TEST(LayoutCheckTest, ContrastRunsFromOneToTwentyOne) {
  EXPECT_NEAR(Testing::LayoutCheck::Contrast(Color::white(), Color::black()), 21.0f, 0.01f);
  EXPECT_NEAR(Testing::LayoutCheck::Contrast(kMid, kMid), 1.0f, 0.001f);
  // Either way round: (118, 118, 118) is the grey that white reads on at just 4.5:1.
  EXPECT_NEAR(Testing::LayoutCheck::Contrast(kMid, Color::white()), 4.54f, 0.02f);
  EXPECT_NEAR(Testing::LayoutCheck::Contrast(Color::white(), kMid), 4.54f, 0.02f);
}

TEST(LayoutCheckTest, AWantedOverlayIsNotReported) {
  Testing::Harness engine;
  engine.LoadScene("Check", [](Scene& scene) {
    GameObject* canvas = UI::NewCanvas(scene, "Canvas");
    UI::NewText(canvas, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 30});
    UI::NewImage(canvas, "Banner", "ui_pill", UI::At(0, 0, 300, 40), Color::FromBytes(200, 30, 40));
  });
  engine.Step();
  Testing::LayoutCheck check;
  EXPECT_EQ(check.Run().size(), 1u);
  EXPECT_TRUE(check.Run([](const GameObject&, const GameObject& cover) { return cover.name() == "Banner"; }).empty());
}

}  // namespace
