// Layout groups and fitters place children as the designers expect, widths first, then heights.
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace Engine;
using EngineTests::UiScene;

namespace Engine {
// Readable rects in failure messages.
inline void PrintTo(const Rect& r, std::ostream* os) { *os << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")"; }
}  // namespace Engine

namespace {

Rect ScreenRectOf(UiScene& ui, const std::string& path) {
  LayoutRebuilder::RebuildAll();
  return ui.engine.Find(path)->GetComponent<RectTransform>()->ScreenRect();
}

TEST(Layout, GridFillsRowsFromItsStartCorner) {
  UiScene ui;
  GridLayoutGroup* grid = nullptr;
  ui.Load([&](Scene&, GameObject* canvas) {
    // 320 wide with 100-wide cells and 10 spacing: three per row.
    RectTransform* board = UI::NewRect(canvas, "Board", UI::At(UI::Anchor::TopLeft, 0, 0, 320, 400));
    grid = board->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    for (int i = 0; i < 5; ++i) UI::NewRect(board->gameObject(), "C" + std::to_string(i), UI::At(0, 0, 1, 1));
  });
  EXPECT_EQ(ScreenRectOf(ui, "Canvas/Board/C0"), Rect(0, 670, 100, 50));
  EXPECT_EQ(ScreenRectOf(ui, "Canvas/Board/C2"), Rect(220, 670, 100, 50));
  EXPECT_EQ(ScreenRectOf(ui, "Canvas/Board/C3"), Rect(0, 610, 100, 50));
  grid->startCorner = GridLayoutGroup::Corner::UpperRight;
  EXPECT_EQ(ScreenRectOf(ui, "Canvas/Board/C0"), Rect(220, 670, 100, 50));
  grid->startCorner = GridLayoutGroup::Corner::UpperLeft;
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  grid->childAlignment = TextAnchor::UpperCenter;
  EXPECT_EQ(ScreenRectOf(ui, "Canvas/Board/C1"), Rect(165, 670, 100, 50));   // two columns, centred
  EXPECT_EQ(ScreenRectOf(ui, "Canvas/Board/C4"), Rect(55, 550, 100, 50));
  // An inactive child takes no cell.
  ui.engine.Find("Canvas/Board/C0")->SetActive(false);
  EXPECT_EQ(ScreenRectOf(ui, "Canvas/Board/C1"), Rect(55, 670, 100, 50));
}

TEST(Layout, RowsShareSpaceByPreferredAndFlexibleSizes) {
  UiScene ui;
  HorizontalLayoutGroup* row = nullptr;
  ui.Load([&](Scene&, GameObject* canvas) {
    RectTransform* bar = UI::NewRect(canvas, "Bar", UI::At(UI::Anchor::BottomLeft, 0, 0, 600, 80));
    row = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->padding = {10, 10, 5, 5};
    row->spacing = 20;
    row->childControlWidth = row->childControlHeight = true;
    row->childForceExpandHeight = true;   // full height; widths by preferred and flexible sizes
    for (const char* name : {"A", "B", "C"}) {
      auto* e = UI::NewRect(bar->gameObject(), name, UI::At(0, 0, 1, 1))->gameObject()->AddComponent<LayoutElement>();
      e->preferredWidth = 100;
    }
  });
  // Preferred widths only: packed to the left, full height less the padding.
  EXPECT_EQ(ScreenRectOf(ui, "Canvas/Bar/A"), Rect(10, 5, 100, 70));
  EXPECT_EQ(ScreenRectOf(ui, "Canvas/Bar/C"), Rect(250, 5, 100, 70));
  // B is flexible: it takes the rest (600 - 20 padding - 40 spacing - 200 preferred = 340 beyond its own).
  ui.engine.Find("Canvas/Bar/B")->GetComponent<LayoutElement>()->flexibleWidth = 1;
  EXPECT_EQ(ScreenRectOf(ui, "Canvas/Bar/B"), Rect(130, 5, 340, 70));
  EXPECT_EQ(ScreenRectOf(ui, "Canvas/Bar/C"), Rect(490, 5, 100, 70));
  // Ignored by the layout: placed by its own rect.
  ui.engine.Find("Canvas/Bar/B")->GetComponent<LayoutElement>()->ignoreLayout = true;
  EXPECT_EQ(ScreenRectOf(ui, "Canvas/Bar/C"), Rect(130, 5, 100, 70));
}

TEST(Layout, AColumnOfTextsSizesToItsContent) {
  UiScene ui;
  ui.Load([&](Scene&, GameObject* canvas) {
    RectTransform* list = UI::NewRect(canvas, "List", UI::At(UI::Anchor::TopLeft, 0, 0, 200, 10));
    auto* column = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->childControlWidth = column->childControlHeight = true;
    column->spacing = 4;
    list->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Text* a = UI::NewText(list->gameObject(), "A", "one line", UI::At(0, 0, 1, 1), {.size = 20});
    a->alignment = TextAnchor::UpperLeft;
    // Long enough to wrap onto two lines at 200 wide.
    UI::NewText(list->gameObject(), "B", "WWWWWWWW WWWWWWWW", UI::At(0, 0, 1, 1), {.size = 20});
  });
  EXPECT_NEAR(ui.engine.Find("Canvas/List")->GetComponent<RectTransform>()->rect().height, 23.4f + 4 + 2 * 23.4f, 0.01f);
  const Rect b = ScreenRectOf(ui, "Canvas/List/B");
  EXPECT_NEAR(b.width, 200, 0.01f);
  EXPECT_NEAR(b.yMax(), 720 - 23.4f - 4, 0.01f);
}

// Rows drawn at a scale stack by their scaled height when the column uses the children's scale, and by their own
// height (leaving gaps) when it does not.
TEST(Layout, AColumnUsingItsChildrensScaleStacksThemByTheirDrawnHeight) {
  UiScene ui;
  VerticalLayoutGroup* column = nullptr;
  ui.Load([&](Scene&, GameObject* canvas) {
    RectTransform* list = UI::NewRect(canvas, "List", UI::At(UI::Anchor::TopLeft, 0, 0, 200, 400));
    column = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->spacing = 4;
    column->childAlignment = TextAnchor::UpperCenter;
    column->childScaleHeight = true;
    for (const char* name : {"A", "B"}) {
      UI::NewRect(list->gameObject(), name, UI::At(0, 0, 100, 40))->gameObject()->transform.localScale = {0.5f, 0.5f, 1};
    }
  });
  EXPECT_EQ(ScreenRectOf(ui, "Canvas/List/A"), Rect(75, 700, 50, 20));
  EXPECT_EQ(ScreenRectOf(ui, "Canvas/List/B"), Rect(75, 676, 50, 20));
  column->childScaleHeight = false;
  EXPECT_EQ(ScreenRectOf(ui, "Canvas/List/A"), Rect(75, 690, 50, 20));
  EXPECT_EQ(ScreenRectOf(ui, "Canvas/List/B"), Rect(75, 646, 50, 20));
}

// The pass visits only the groups enabled now, parents before children in the hierarchy, whatever order they
// were enabled in: here the inner row is enabled first and moved under the outer column afterwards.
TEST(Layout, GroupsRunParentFirstAndOnlyWhileEnabled) {
  UiScene ui;
  VerticalLayoutGroup* column = nullptr;
  ui.Load([&](Scene&, GameObject* canvas) {
    RectTransform* inner = UI::NewRect(canvas, "Inner", UI::At(UI::Anchor::TopLeft, 0, 0, 100, 40));
    auto* row = inner->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->childControlWidth = row->childForceExpandWidth = true;
    for (const char* name : {"A", "B"}) UI::NewRect(inner->gameObject(), name, UI::At(0, 0, 1, 40));
    RectTransform* outer = UI::NewRect(canvas, "Outer", UI::At(UI::Anchor::TopLeft, 0, 0, 300, 100));
    column = outer->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->childControlWidth = column->childForceExpandWidth = true;
  });
  ui.engine.Find("Canvas/Inner")->SetParent(ui.engine.Find("Canvas/Outer"), false);
  // One pass: the column widens the row to 300 before the row shares that width out (child first gives 50).
  EXPECT_EQ(ScreenRectOf(ui, "Canvas/Outer/Inner/B").width, 150);

  // A disabled column leaves the row's width alone; enabled again, it lays out again.
  column->SetEnabled(false);
  ui.engine.Find("Canvas/Outer/Inner")->GetComponent<RectTransform>()->sizeDelta.x = 200;
  EXPECT_EQ(ScreenRectOf(ui, "Canvas/Outer/Inner/B").width, 100);
  column->SetEnabled(true);
  EXPECT_EQ(ScreenRectOf(ui, "Canvas/Outer/Inner/B").width, 150);
  // The same for an object switched off and on again.
  ui.engine.Find("Canvas/Outer")->SetActive(false);
  ui.engine.Find("Canvas/Outer/Inner")->GetComponent<RectTransform>()->sizeDelta.x = 200;
  ui.engine.Find("Canvas/Outer")->SetActive(true);
  EXPECT_EQ(ScreenRectOf(ui, "Canvas/Outer/Inner/B").width, 150);
}

}  // namespace
