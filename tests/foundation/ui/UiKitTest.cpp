// The user-interface kit: a dragged window kept inside its area and its minimise toggle, the grid fitter with its
// keep-shape rule, the safe area with its ignore flags, the player panel's texts, and the small helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "foundation/AppHooks.h"
#include "foundation/ui/AnimationEvents.h"
#include "foundation/ui/BonusBoxController.h"
#include "foundation/ui/DragController.h"
#include "foundation/ui/GridLayoutGroupContentFitter.h"
#include "foundation/ui/RectBuilder.h"
#include "foundation/ui/ScreenSafeAreaHandler.h"
#include "foundation/ui/UserInfoInterface.h"
#include "foundation/ui/Utilities.h"
#include "foundation/ui/WindowController.h"

namespace {

using namespace Engine::UI;
using Common::Core::AppHooks;

// Drives the drag and the minimise toggle of one window together, because the two depend on each
// other: a recent drag blocks the toggle, and a minimised window blocks the drag.
TEST(UiKitTest, ADraggedWindowStaysInsideItsAreaAndADragIsNoHeadingClick) {
  Engine::Testing::Harness engine;
  Common::UI::WindowController* window = nullptr;
  Engine::GameObject* body = nullptr;
  engine.LoadScene("Trainer", [&](Engine::Scene& scene) {
    Engine::GameObject* canvas = NewCanvas(scene, "Canvas");
    Engine::RectTransform* area = NewRect(canvas, "Area", At(0, 0, 1000, 600));
    Engine::GameObject* frame = NewImage(area->gameObject(), "Window", "ui_panel", At(0, 0, 200, 100))->gameObject();
    // Both controllers sit on the same object, so a press on the window can be the start of a drag
    // or a click on the heading.
    auto* drag = frame->AddComponent<Common::UI::DragController>();
    drag->screenRect = area;
    drag->windowRect = frame->GetComponent<Engine::RectTransform>();
    window = frame->AddComponent<Common::UI::WindowController>();
    body = NewImage(frame, "Body", "ui_panel", At(0, 0, 200, 300))->gameObject();
    body->AddComponent<Engine::CanvasGroup>();
    window->lowerSection = body;
  });
  auto* rect = engine.Find("Canvas/Area/Window")->GetComponent<Engine::RectTransform>();
  ASSERT_TRUE(engine.Drag("Canvas/Area/Window", {700, 0}));
  // The area reaches 500 to the right of its centre and the window is 200 wide, so its centre can
  // go no further than 500 - 100 = 400, although the mouse moved 700.
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 400);
  window->ToggleVisibility();  // within 0.1 s of the lift: still the drag
  EXPECT_FALSE(window->isMinimized);
  // Goes past the 0.1 s in which a toggle still counts as part of the drag.
  engine.Advance(0.15);
  bool open = true;
  // Added after the refused toggle, so it hears only the ones that take effect. The event carries
  // true for open and false for minimised.
  window->OnWindowStateChange.Add([&](bool state) { open = state; });
  window->ToggleVisibility();
  EXPECT_TRUE(window->isMinimized);
  EXPECT_FALSE(open);
  // Gives the body time to finish sliding before its position is read.
  engine.Advance(0.3);
  EXPECT_FLOAT_EQ(body->GetComponent<Engine::RectTransform>()->anchoredPosition().y, 289.5f);
  // A minimised body must not take input, so its canvas group is switched off along with the move.
  EXPECT_FALSE(body->GetComponent<Engine::CanvasGroup>()->interactable);
  engine.Drag("Canvas/Area/Window", {-300, 0});  // minimised: no dragging
  // A drag of -300 that was let through would have left the window at 100.
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 400);
  // Keeps the toggle clear of the 0.1 s after a lift, so the test does not depend on whether a
  // refused drag also starts that wait.
  engine.Advance(0.15);
  window->ToggleVisibility();
  engine.Advance(0.3);
  EXPECT_FLOAT_EQ(body->GetComponent<Engine::RectTransform>()->anchoredPosition().y, 0);
  EXPECT_TRUE(open);
}

// Calls SetCellSizes by hand after each change of the settings, so no layout pass or frame is
// involved.
TEST(UiKitTest, TheGridFillsItsWidthAndKeepsTheCellShapeWithoutRows) {
  Engine::Testing::Harness engine;
  Common::UI::GridLayoutGroupContentFitter* fitter = nullptr;
  Engine::GridLayoutGroup* grid = nullptr;
  engine.LoadScene("Menu", [&](Engine::Scene& scene) {
    Engine::RectTransform* rect = NewRect(NewCanvas(scene, "Canvas"), "Grid", At(0, 0, 320, 220));
    grid = rect->gameObject()->AddComponent<Engine::GridLayoutGroup>();
    grid->spacing = {10, 20};
    grid->cellSize = {100, 50};
    fitter = rect->gameObject()->AddComponent<Common::UI::GridLayoutGroupContentFitter>();
    fitter->desiredColumns = 3;
  });
  fitter->SetCellSizes();
  // Three columns have two gaps: (320 - 2 x 10) / 3 = 100 wide. Without a row count the height
  // follows the 2:1 shape of the cell, which gives 50.
  EXPECT_EQ(grid->cellSize, (Engine::Vector2{100, 50}));
  // The fitter overwrites the cell size that it also takes the shape from, so a repeated call must
  // not let the size drift.
  fitter->SetCellSizes();  // calling again changes nothing
  EXPECT_EQ(grid->cellSize, (Engine::Vector2{100, 50}));
  fitter->desiredColumns = 1;
  fitter->SetCellSizes();
  // One column has no gap and takes the full 320; the 2:1 shape then gives 160.
  EXPECT_EQ(grid->cellSize, (Engine::Vector2{320, 160}));
  fitter->desiredColumns = 3;
  fitter->desiredRows = 2;
  // Designated initialisers must follow the order in which the padding declares its fields.
  grid->padding = {.left = 5, .right = 5, .top = 10, .bottom = 10};
  fitter->SetCellSizes();
  // (320 - (2 x 10 + 5 + 5)) / 3 wide, (220 - (20 + 10 + 10)) / 2 high.
  EXPECT_FLOAT_EQ(grid->cellSize.x, 290.0f / 3);
  // With a row count the height comes from the rectangle and the shape is given up: about 96.7 x
  // 90 is no longer 2:1.
  EXPECT_FLOAT_EQ(grid->cellSize.y, 90);
}

TEST(UiKitTest, TheSafeAreaSetsTheAnchorsAndEachIgnoreFlagKeepsItsOwnEdge) {
  Engine::Testing::Harness engine;
  // Screen and safe area are set before the scene loads, so the handler meets them from its first
  // frame.
  Engine::Screen::SetSize(1800, 1000);
  Engine::Screen::SetSafeArea(Engine::ScreenRect{90, 50, 1620, 900});
  Common::Utility::Layout::ScreenSafeAreaHandler* handler = nullptr;
  engine.LoadScene("Hub", [&](Engine::Scene& scene) {
    Engine::GameObject* canvas = NewCanvas(scene, "Canvas", 0, {1800, 1000});
    Engine::RectTransform* panel = NewRect(canvas, "Safe", Fill());
    handler = panel->gameObject()->AddComponent<Common::Utility::Layout::ScreenSafeAreaHandler>();
    handler->canvas = canvas->GetComponent<Engine::Canvas>();
  });
  engine.Step();
  Engine::RectTransform* panel = engine.Find("Canvas/Safe")->GetComponent<Engine::RectTransform>();
  // Each anchor is an edge of the safe area divided by the screen size: left 90 / 1800 = 0.05,
  // right (90 + 1620) / 1800 = 0.95, lower 50 / 1000 = 0.05, upper (50 + 900) / 1000 = 0.95.
  EXPECT_FLOAT_EQ(panel->anchorMin.x, 0.05f);
  EXPECT_FLOAT_EQ(panel->anchorMax.x, 0.95f);
  EXPECT_FLOAT_EQ(panel->anchorMin.y, 0.05f);
  EXPECT_FLOAT_EQ(panel->anchorMax.y, 0.95f);

  // A new safe area is applied in the next frame; the ignored edges stay where they were.
  handler->ignoreTop = true;
  handler->ignoreLeft = true;
  // Without the flags the left edge would go to 180 / 1800 = 0.1 and the top to 800 / 1000 = 0.8.
  // The other two edges move to 1 and 0, which shows that a flag holds back its own edge only.
  Engine::Screen::SetSafeArea(Engine::ScreenRect{180, 0, 1620, 800});
  engine.Step();
  EXPECT_FLOAT_EQ(panel->anchorMin.x, 0.05f);   // left ignored
  EXPECT_FLOAT_EQ(panel->anchorMax.x, 1.0f);
  EXPECT_FLOAT_EQ(panel->anchorMin.y, 0.0f);    // the lower edge follows
  EXPECT_FLOAT_EQ(panel->anchorMax.y, 0.95f);   // top ignored
  handler->ignoreTop = false;
  handler->ignoreBottom = true;
  // The lower edge would now be 100 / 1000 = 0.1 but keeps the 0 of the last step. The top,
  // followed again, catches up to (100 + 700) / 1000 = 0.8.
  Engine::Screen::SetSafeArea(Engine::ScreenRect{180, 100, 1620, 700});
  engine.Step();
  EXPECT_FLOAT_EQ(panel->anchorMin.y, 0.0f);  // bottom ignored
  EXPECT_FLOAT_EQ(panel->anchorMax.y, 0.8f);
}

TEST(UiKitTest, ThePlayerPanelGreetsAndShowsPointsAndScoreWithSeparators) {
  Engine::Testing::Harness engine;
  // The hooks are in place before the scene loads, since the panel asks them for its texts as it
  // starts.
  AppHooks::backend.IsUserLoggedIn = [] { return true; };
  AppHooks::backend.UserFormattedName = [] { return std::string("Ann"); };
  AppHooks::backend.GetPlayerPoints = [] { return 1500; };
  AppHooks::backend.GetDailyScore = [] { return 12345; };
  std::vector<std::string> opened;
  AppHooks::backend.StatsUrl = [] { return std::string("https://quendral.example/stats"); };
  // Adds " own" when the second argument is true, so one string records both arguments.
  AppHooks::community.AttemptOpenURL = [&](const std::string& url, bool own) { opened.push_back(url + (own ? " own" : "")); };
  bool canLeave = false;
  int prompts = 0;
  // Captures canLeave by reference, so the test can change the answer between two clicks without
  // replacing the hook.
  AppHooks::shell.CanChangeGameMode = [&]() -> std::optional<bool> { return canLeave; };
  AppHooks::shell.ShowFinishHandPrompt = [&] { ++prompts; };
  engine.LoadScene("Game", [](Engine::Scene& scene) {
    Engine::GameObject* canvas = NewCanvas(scene, "Canvas");
    auto* panel = canvas->AddComponent<Common::Core::UI::UserInfoInterface>();
    panel->usernameText = NewText(canvas, "Name", "", At(0, 100, 400, 40));
    panel->playerPointsText = NewText(canvas, "Points", "", At(0, 50, 400, 40));
    panel->dailyScoreText = NewText(canvas, "Score", "", At(0, 0, 400, 40));
    panel->playersClubButton = NewButton(canvas, "Club", "ui_button_gold", "CLUB", At(0, -100, 200, 60));
  });
  engine.Step();
  // RichTextOf keeps the colour tags, while TextOf further down gives the text without them.
  EXPECT_EQ(engine.RichTextOf("Canvas/Name"), "Hello <color=yellow>Ann</color>");
  EXPECT_EQ(engine.RichTextOf("Canvas/Points"), "Players Club: <color=yellow>1,500</color>");
  EXPECT_EQ(engine.RichTextOf("Canvas/Score"), "Your Score: <color=yellow>12,345</color>");
  auto* panel = Common::Core::UI::UserInfoInterface::Instance();
  // Offline, the word takes the place of the number; going online must bring back the score and
  // not leave the word standing.
  panel->SetOfflineGame();
  EXPECT_EQ(engine.RichTextOf("Canvas/Score"), "Your Score: <color=grey>Offline</color>");
  panel->SetOnlineGame();
  EXPECT_EQ(engine.TextOf("Canvas/Score"), "Your Score: 12,345");

  ASSERT_TRUE(engine.Click("Canvas/Club"));
  // The hook answers false here, so the click leads to the prompt instead of the page.
  EXPECT_EQ(prompts, 1);  // in the middle of a hand
  canLeave = true;
  ASSERT_TRUE(engine.Click("Canvas/Club"));
  // A single entry also proves that the refused click opened nothing.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://quendral.example/stats own"}));

  panel->LogoutClicked();
  // Checks what is drawn and not the text, so it holds however the panel hides the name.
  EXPECT_FALSE(engine.IsDrawn("Canvas/Name"));
}

TEST(UiKitTest, TheSmallHelpers) {
  Engine::Testing::Harness engine;
  EXPECT_EQ(Common::Core::Utilities::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
  // The second byte of this digest is 01, so a conversion to hex that dropped leading zeros would
  // fail here.
  EXPECT_EQ(Common::Core::Utilities::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Common::Core::UtilityMethods::TrimEnd("Halvory_ROOT", "_ROOT"), "Halvory");
  EXPECT_EQ(Common::Core::UtilityMethods::TrimEnd("Halvory_ROOT", "_3H"), "Halvory_ROOT");
  // An empty suffix matches the end of any text, so a trim that repeats while the end matches
  // would never finish.
  EXPECT_EQ(Common::Core::UtilityMethods::TrimEnd("Halvory", ""), "Halvory");

  Engine::GameObject* root = nullptr;
  engine.LoadScene("Tree", [&](Engine::Scene& scene) {
    root = scene.CreateRoot("Root");
    // Two objects are called Target, one under A and one under B, to pin down which of them a
    // search returns.
    root->CreateChild("A")->CreateChild("Target")->CreateChild("Deep");
    root->CreateChild("B")->CreateChild("Target");
    Engine::GameObject* box = root->CreateChild("Box");
    auto* bonus = box->AddComponent<Common::Core::UI::BonusBoxController>();
    // The order matters: index 0 is shown for the state false and index 1 for true, with the other
    // one hidden.
    bonus->bonusBoxImages = {box->CreateChild("Off"), box->CreateChild("On")};
  });
  // The branch of the earlier child wins. A name that is nowhere in the tree gives null, so
  // callers have to check the result.
  EXPECT_EQ(Common::UI::FindChildRecursive(root, "Target")->Path(), "Root/A/Target");
  EXPECT_EQ(Common::UI::FindChildRecursive(root, "Deep")->Path(), "Root/A/Target/Deep");
  EXPECT_EQ(Common::UI::FindChildRecursive(root, "None"), nullptr);
  Common::Core::UI::BonusBoxController::Instance()->SetBonusBoxState(true);
  EXPECT_FALSE(engine.Find("Root/Box/Off")->activeSelf());
  EXPECT_TRUE(engine.Find("Root/Box/On")->activeSelf());

  // One-shot handlers run after the lasting ones and are forgotten, also those added while they ran.
  auto* emitter = root->AddComponent<Common::Core::Animation::AnimationEventEmitter>();
  std::vector<std::string> journal;
  emitter->On("hit", [&] { journal.push_back("lasting"); });
  // This handler registers another one for the same event while that event is being delivered,
  // which changes the handlers in the middle of a run.
  emitter->OnOnce("hit", [&] {
    journal.push_back("once");
    emitter->OnOnce("hit", [&] { journal.push_back("added"); });
  });
  emitter->Trigger("hit");
  emitter->Trigger("hit");
  // The first trigger writes "lasting" and "once", the second only "lasting". Running straight off
  // the growing list would put "added" into the first trigger, and keeping it for later would put
  // it into the second.
  EXPECT_EQ(journal, (std::vector<std::string>{"lasting", "once", "lasting"}));

  bool waited = false;
  auto* listener = root->AddComponent<Common::Core::Animation::OnAnimationCompleteListener>();
  Engine::GameObject* finished = nullptr;
  listener->OnAnimationComplete.Add([&](Engine::GameObject* object) { finished = object; });
  listener->AnimationComplete();
  // The event hands over the object that the listener sits on, so one handler can serve several
  // objects.
  EXPECT_EQ(finished, root);
  // WaitFrameThen only makes the routine; a behaviour has to start it. Starting it runs it as far
  // as its wait, so the callback comes with the next step and not inside this call.
  listener->StartRoutine(Common::Core::UtilityMethods::WaitFrameThen([&] { waited = true; }));
  EXPECT_FALSE(waited);
  engine.Step();
  EXPECT_TRUE(waited);
}

}  // namespace
