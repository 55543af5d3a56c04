// The snapping page scroller: page layout, swipe thresholds, nearest page, automatic advance, buttons and
// page icons, driven by the mouse through the engine's input.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIBuild.h"
#include "foundation/ui/ScrollSnapRect.h"

namespace {

using Common::Mother::ScrollSnapRect;
using namespace Engine::UI;

// The scroll view's own path, where the drags begin; the pages lie deeper, under Viewport/Content.
constexpr const char* kView = "Canvas/Pages";

// Holds one engine per test. Build may be called repeatedly, each time loading the scene again and
// pointing snap at the new scroller; before the first Build snap is null.
class ScrollSnapRectTest : public ::testing::Test {
 protected:
  // Three pages of 400 x 200 in a horizontal view, with next and previous buttons and optional icons.
  void Build(int pages = 3, int icons = 0, bool bothDirections = false) {
    engine.LoadScene("Pages", [=, this](Engine::Scene& scene) {
      Engine::GameObject* canvas = NewCanvas(scene, "Canvas");
      Engine::ScrollRect* scroll = NewScrollView(canvas, "Pages", At(0, 60, 400, 200), bothDirections, true);
      Engine::RectTransform* content = scroll->content.Get();
      // With centred anchors and pivot, the content's anchored position is the offset of its
      // centre from the view's centre, which is what the expected page positions are written in.
      content->anchorMin = content->anchorMax = content->pivot = {0.5f, 0.5f};
      // All pages start on top of each other, so their spread in the tests is the scroller's work.
      for (int i = 0; i < pages; ++i)
        NewImage(content->gameObject(), "Page" + std::to_string(i), "ui_panel", At(0, 0, 400, 200));
      snap = scroll->gameObject()->AddComponent<ScrollSnapRect>();
      snap->nextButton = NewButton(canvas, "Next", "ui_button_blue", ">", At(300, -150, 80, 60))->gameObject();
      snap->prevButton = NewButton(canvas, "Prev", "ui_button_blue", "<", At(-300, -150, 80, 60))->gameObject();
      // Without icons the sprites and the icon parent stay unset, so most tests also run the
      // scroller with these fields empty.
      if (icons > 0) {
        snap->selectedPage = Engine::Sprite::Named("ui_round");
        snap->unselectedPage = Engine::Sprite::Named("ui_pill");
        Engine::GameObject* dots = NewRect(canvas, "Dots", At(0, -250, 200, 20))->gameObject();
        for (int i = 0; i < icons; ++i) NewImage(dots, "Dot" + std::to_string(i), "ui_pill", At(i * 30.0f, 0, 16, 16));
        snap->pageSelectionIcons = dots;
      }
    });
    // Lets the scroller's set-up run before a test reads its page count and positions.
    engine.Step(2);
  }

  // Waits at most 300 frames, 5 seconds at 60 a second. The result is dropped: a snap that never
  // ends shows up in the expectations that follow.
  void Settle() { engine.StepUntil([this] { return !snap->isSnapping(); }, 300); }
  Engine::Vector2 ContentAt() {
    return Engine::RectTransform::On(*engine.Find("Canvas/Pages/Viewport/Content")).anchoredPosition();
  }

  // Counts over the whole log of the engine, so warnings from an earlier Build in the same test
  // are included.
  int Warnings(const std::string& text) {
    int n = 0;
    for (const Engine::LogEntry& entry : engine.log().Entries())
      if (entry.level == Engine::LogLevel::Warning && entry.message.find(text) != std::string::npos) ++n;
    return n;
  }

  Engine::Testing::Harness engine;
  ScrollSnapRect* snap = nullptr;
};

TEST_F(ScrollSnapRectTest, LaysPagesEdgeToEdgeAndStartsOnTheFirst) {
  Build();
  ASSERT_EQ(snap->pageCount(), 3);
  // These are positions of the content, not of the pages, so the signs are opposite: page 2 lies
  // at +400 and the content must move to -400 to show it.
  EXPECT_EQ(snap->pagePositions(), (std::vector<Engine::Vector2>{{400, 0}, {0, 0}, {-400, 0}}));
  EXPECT_EQ(Engine::RectTransform::On(*engine.Find("Canvas/Pages/Viewport/Content/Page2")).anchoredPosition(),
            (Engine::Vector2{400, 0}));
  EXPECT_EQ(ContentAt(), (Engine::Vector2{400, 0}));
  EXPECT_EQ(snap->currentPage(), 0);
}

TEST_F(ScrollSnapRectTest, SwipesSnapByTheirSpeedAndLength) {
  struct Case {
    const char* why;
    float dx;
    int frames;  // 60 frames a second: 8 frames (0.13 s) is a quick flick, 40 (0.67 s) a slow drag
    int page;
  };
  // The content starts at 400 and the pages rest at 400, 0 and -400. A drag of -520 leaves it at
  // -120, which is nearer to 0 than to -400: page 1. A slow -150 leaves it at 250, still nearer to
  // 400: page 0. A slow -260 leaves it at 140: page 1. The quick -170 would be page 0 by distance
  // and turns only because of its speed.
  const Case cases[] = {
      {"a quick swipe longer than 100 and shorter than a page turns one page", -170, 8, 1},
      {"a quick swipe of 100 or less is a short drag: back to the nearest page", -90, 8, 0},
      {"a quick swipe of a whole page or more goes by the nearest page", -520, 8, 1},
      {"a slow drag ends on the nearest page, however far it went", -150, 40, 0},
      {"a slow drag past half a page ends on the next page", -260, 40, 1},
      {"a quick swipe towards the start on the first page stays on it", 170, 8, 0},
  };
  for (const Case& c : cases) {
    // A new scene for each case, so that it starts on page 0 and not where the last one ended.
    Build();
    engine.Drag(kView, {c.dx, 0}, c.frames);
    Settle();
    EXPECT_EQ(snap->currentPage(), c.page) << c.why;
    // Checks the content as well, since the page number alone does not show that the movement
    // arrived.
    EXPECT_EQ(ContentAt(), snap->pagePositions()[static_cast<size_t>(c.page)]) << c.why;
  }
}

TEST_F(ScrollSnapRectTest, QuickSwipeFromTheMiddleOfAPageMovesExactlyOnePage) {
  Build();
  engine.Drag(kView, {-260, 0}, 40);  // slow: lands on page 1
  Settle();
  // From 0 the content reaches -170, still nearer to page 1 than to page 2 at -400, so only the
  // swipe rule can give page 2.
  engine.Drag(kView, {-170, 0}, 8);  // quick, and shorter than the half page that a slow drag would need
  Settle();
  EXPECT_EQ(snap->currentPage(), 2);
}

TEST_F(ScrollSnapRectTest, AdvancesByItselfAndWrapsToTheFirstPage) {
  Build();
  // The extra half second carries over into the later checks, which keeps them all clear of the
  // exact moment of an advance.
  engine.Advance(ScrollSnapRect::kFirstAdvanceDelay + 0.5);
  EXPECT_EQ(snap->currentPage(), 1);
  engine.Advance(ScrollSnapRect::kAdvanceInterval);
  EXPECT_EQ(snap->currentPage(), 2);
  engine.Advance(ScrollSnapRect::kAdvanceInterval);
  EXPECT_EQ(snap->currentPage(), 0);
}

TEST_F(ScrollSnapRectTest, ButtonsTurnOnePagePerPressEvenAfterTheSetUpRanAgain) {
  Build();
  snap->Start();  // the promotion tiles re-run the set-up whenever their pages change
  snap->Start();
  // If each set-up added another listener, this single press would turn more than one page and
  // miss page 1.
  ASSERT_TRUE(engine.Click("Canvas/Next"));
  Settle();
  EXPECT_EQ(snap->currentPage(), 1);
  ASSERT_TRUE(engine.Click("Canvas/Next"));
  ASSERT_TRUE(engine.Click("Canvas/Next"));  // the last page: the button stays there
  Settle();
  EXPECT_EQ(snap->currentPage(), 2);
  // One press back leaves the last page at once, so the surplus press on Next was not saved up.
  ASSERT_TRUE(engine.Click("Canvas/Prev"));
  Settle();
  EXPECT_EQ(snap->currentPage(), 1);
}

TEST_F(ScrollSnapRectTest, PageIconsFollowThePageAndAMismatchShowsNone) {
  Build(3, 3);
  // Build gives every dot the unselected sprite, so a round one proves that the set-up marked the
  // first page.
  EXPECT_EQ(engine.SpriteOf("Canvas/Dots/Dot0"), "ui_round");
  ASSERT_TRUE(engine.Click("Canvas/Next"));
  Settle();
  EXPECT_EQ(engine.SpriteOf("Canvas/Dots/Dot0"), "ui_pill");
  EXPECT_EQ(engine.SpriteOf("Canvas/Dots/Dot1"), "ui_round");

  // The matching icons above logged no such warning, so the count starts from zero here.
  Build(3, 2);
  const char* warning = "Different count of pages and selection icons - will not show page selection";
  EXPECT_EQ(Warnings(warning), 1);
  snap->Start();
  EXPECT_EQ(Warnings(warning), 2);  // once per set-up
  ASSERT_TRUE(engine.Click("Canvas/Next"));
  Settle();
  EXPECT_EQ(engine.SpriteOf("Canvas/Dots/Dot0"), "ui_pill");  // untouched
}

TEST_F(ScrollSnapRectTest, BothDirectionsOnScrollsHorizontallyAfterAWarning) {
  Build(3, 0, true);
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Warning,
                                    "Confusing setting of horizontal/vertical direction. Default set to horizontal."));
  // The pages still differ in x only, with y at 0.
  EXPECT_EQ(snap->pagePositions()[2], (Engine::Vector2{-400, 0}));
}

}  // namespace
