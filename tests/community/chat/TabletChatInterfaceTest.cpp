// The tablet chat window follows the in-game shell: kept open beside a standard-size game, opened and closed by
// its buttons beside a wide one, and deaf to them while the shell is hidden.
#include <gtest/gtest.h>

#include "community/chat/GameShellView.h"
#include "community/chat/TabletChatInterface.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"

namespace Common::Mother::Universal::Game::Chat {
namespace {

using namespace Engine;

class TabletChatWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    GameShellView::contentAreaHeight = [] { return 480.0f; };
    GameShellView::isStandardSize = [this] { return standard; };
    engine.LoadScene("Tablet", [this](Scene& scene) {
      GameObject* canvas = UI::NewCanvas(scene, "Canvas");
      // The buttons sit outside the window, which starts closed.
      window = UI::NewRect(canvas, "Window", UI::At(UI::Anchor::Bottom, 0, 0, 400, 0));
      tablet = window->gameObject()->AddComponent<TabletChatInterface>();
      tablet->chatActiveGroup = UI::NewRect(window->gameObject(), "Active", UI::Fill())->gameObject();
      tablet->chatInactiveGroup = UI::NewRect(canvas, "Inactive", UI::At(UI::Anchor::Bottom, 0, 0, 400, 40))->gameObject();
      tablet->openChatWindowBtn = UI::NewButton(canvas, "Open", "ui_button", "CHAT", UI::At(UI::Anchor::Left, 20, 0, 120, 50));
      tablet->closeChatWindowBtn = UI::NewButton(canvas, "Close", "ui_button", "X", UI::At(UI::Anchor::Right, -20, 0, 120, 50));
    });
  }
  float Height() const { return window->rect().height; }
  bool Shown(const char* path) const { return engine.Find(path)->activeSelf(); }

  Testing::Harness engine;
  RectTransform* window = nullptr;
  TabletChatInterface* tablet = nullptr;
  bool standard = true;
};

TEST_F(TabletChatWindow, BesideAStandardGameItStaysOpen) {
  GameShellView::onBecameVisible.Raise(true);
  EXPECT_FLOAT_EQ(Height(), 480);
  EXPECT_TRUE(Shown("Canvas/Window/Active"));
  EXPECT_FALSE(Shown("Canvas/Inactive"));
  EXPECT_FALSE(Shown("Canvas/Open"));
  EXPECT_FALSE(Shown("Canvas/Close"));
}

TEST_F(TabletChatWindow, BesideAWideGameItsButtonsSlideItOpenAndShut) {
  standard = false;
  GameShellView::onBecameVisible.Raise(true);
  EXPECT_FLOAT_EQ(Height(), 0);
  ASSERT_TRUE(engine.Click("Canvas/Open"));
  EXPECT_TRUE(Shown("Canvas/Window/Active"));
  EXPECT_FALSE(Shown("Canvas/Inactive"));
  engine.Advance(TabletChatInterface::kSlideSeconds + 0.05);
  EXPECT_FLOAT_EQ(Height(), 480);

  ASSERT_TRUE(engine.Click("Canvas/Close"));
  EXPECT_TRUE(Shown("Canvas/Inactive"));
  engine.Advance(TabletChatInterface::kSlideSeconds + 0.05);
  EXPECT_FLOAT_EQ(Height(), 0);

  // Shown twice in a row: the buttons still act once per press.
  GameShellView::onBecameVisible.Raise(true);
  ASSERT_TRUE(engine.Click("Canvas/Open"));
  EXPECT_EQ(tablet->openChatWindowBtn->onClick.RuntimeListenerCount(), 1u);

  // Hidden: the buttons do nothing.
  GameShellView::onBecameVisible.Raise(false);
  engine.Advance(TabletChatInterface::kSlideSeconds + 0.05);
  ASSERT_TRUE(engine.Click("Canvas/Close"));
  engine.Advance(TabletChatInterface::kSlideSeconds + 0.05);
  EXPECT_FLOAT_EQ(Height(), 480);
}

}  // namespace
}  // namespace Common::Mother::Universal::Game::Chat
