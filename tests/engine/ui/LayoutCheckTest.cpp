// The layout check on small canvases: what a player cannot read is found (a label truncated away, a word split
// over two lines, a line past its box, a button over a label), and what a player reads well is not (a shade that
// only dims, the same words on the cover, a label under a window, a label inside its own button).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/testing/Harness.h"
#include "engine/testing/LayoutCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"

namespace {

using namespace Engine;
using Kind = Testing::LayoutFault::Kind;

struct Case {
  const char* what;
  std::function<void(GameObject* canvas)> build;
  std::vector<Kind> faults;  // of the text "Canvas/Label", in the check's order
};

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
    for (const Testing::LayoutFault& fault : check.Run()) {
      all += "\n  " + fault.Describe();
      if (fault.textPath == "Canvas/Label" || fault.textPath == "Canvas/Label/Label") found.push_back(fault.kind);
    }
    EXPECT_EQ(found, test.faults) << all;
  }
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
