// The big-win screen: the capture, the entrance that a cancel cannot cut short, the post that follows the capture
// whether or not the player shares, sharing once, a stored hit shown again without a post, and the picture the
// preview draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/Harness.h"
#include "engine/ui/SpriteCatalog.h"
#include "foundation/AppHooks.h"
#include "foundation/bigwin/BigWinInterface.h"

namespace {

using Common::Core::AppHooks;
using Common::UI::BigWinInfo;
using Common::UI::BigWinInterface;

BigWinInfo Win(int winnings, bool debug = false) {
  BigWinInfo info;
  info.winnings = winnings;
  info.debug = debug;
  return info;
}

class BigWinInterfaceTest : public ::testing::Test {
 protected:
  Engine::Testing::Harness engine;
  BigWinInterface* screen = nullptr;
  std::vector<BigWinInfo> posts;
  std::vector<std::string> shares;
  std::function<void()> shareResult;

  void SetUp() override {
    engine.LoadScene("Game", [this](Engine::Scene& scene) { screen = BigWinInterface::Build(scene); });
    engine.Step();
    AppHooks::shell.CaptureScreen = [](auto done) { done(Engine::Texture2D(640, 360), "SlBFRw=="); };
    AppHooks::shell.PostBigHit = [this](const BigWinInfo& info) { posts.push_back(info); };
    AppHooks::community.ShareFacebook = [this](const std::string& share, const std::string& image,
                                               std::function<void()> onResult) {
      shares.push_back(share + "|" + image);
      shareResult = std::move(onResult);
    };
  }
  bool Shown() const { return screen->contentGroup->alpha > 0; }
  // The size of the picture the preview draws; 0 x 0 when it draws none.
  std::pair<int, int> Drawn() const {
    auto picture = Engine::SpriteCatalog::PictureOf(engine.SpriteOf("BigWin/Preview/Picture"));
    return picture ? std::pair{picture->width(), picture->height()} : std::pair{0, 0};
  }
};

TEST_F(BigWinInterfaceTest, TheEntranceIgnoresACancelAndThePostFollowsTheCaptureAtOnce) {
  screen->OnBigWinAwarded(Win(4000, true), 0);
  engine.Step();
  ASSERT_EQ(posts.size(), 1u);  // before the entrance is over, share or not
  EXPECT_EQ(posts[0].winnings, 4000);
  EXPECT_TRUE(posts[0].debug);
  EXPECT_EQ(posts[0].base64Screenshot, "SlBFRw==");
  EXPECT_EQ(screen->Preview().width(), 640);
  EXPECT_EQ(Drawn(), (std::pair{640, 360}));

  engine.Advance(0.6);
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(screen->canInteract);
  EXPECT_FALSE(engine.Click("BigWin/Cancel"));  // the screen takes no input yet
  screen->OnCancelClicked();
  EXPECT_TRUE(Shown());

  engine.Advance(1.4);
  EXPECT_TRUE(screen->canInteract);
  EXPECT_TRUE(engine.IsDrawn("BigWin/Backdrop"));
  EXPECT_EQ(screen->previewTransform->transform.localScale.x, 0.5f);
  EXPECT_EQ(screen->bigWinTransform->transform.localScale.x, 0.0f);
  ASSERT_TRUE(engine.Click("BigWin/Cancel"));
  EXPECT_FALSE(Shown());
  EXPECT_EQ(posts.size(), 1u);
}

TEST_F(BigWinInterfaceTest, SharingWithoutAnUploadAnswerSharesEmptyAddressesOnceAndHidesOnTheAnswer) {
  screen->OnBigWinAwarded(Win(800), 0);
  engine.Advance(2);
  ASSERT_TRUE(engine.Click("BigWin/Share"));
  EXPECT_EQ(shares, (std::vector<std::string>{"|"}));
  engine.Click("BigWin/Share");  // shared once: the second press does nothing
  EXPECT_EQ(shares.size(), 1u);
  EXPECT_TRUE(Shown());
  shareResult();
  EXPECT_FALSE(Shown());

  // With an upload answer and no social client: its addresses, and the screen hides at once.
  AppHooks::backend.BigHitValidation = [] {
    return std::optional<AppHooks::Backend::BigHitShare>({true, "https://quendral.example/hit/9", "https://cdn/9.jpg"});
  };
  screen->OnBigWinAwarded(Win(800), 0);
  engine.Advance(2);
  ASSERT_TRUE(engine.Click("BigWin/Share"));
  EXPECT_EQ(shares.back(), "https://quendral.example/hit/9|https://cdn/9.jpg");
  AppHooks::community.ShareFacebook = {};
  screen->OnBigWinAwarded(Win(800), 0);
  engine.Advance(2);
  ASSERT_TRUE(engine.Click("BigWin/Share"));
  EXPECT_FALSE(Shown());
}

TEST_F(BigWinInterfaceTest, AStoredHitShowsWithTheSameEntranceAndPostsNothing) {
  screen->ShowExistingBigHit(Engine::Texture2D(320, 200), 0.5f);
  engine.Advance(0.4);
  EXPECT_FALSE(Shown());  // the delay
  engine.Advance(2);
  EXPECT_TRUE(screen->canInteract);
  EXPECT_EQ(screen->Preview().height(), 200);
  EXPECT_EQ(Drawn(), (std::pair{320, 200}));
  EXPECT_TRUE(posts.empty());
  BigWinInterface::HideInterface();
  EXPECT_FALSE(Shown());
}

TEST_F(BigWinInterfaceTest, WithoutACapturerTheHitShowsWithoutAPictureAndIsStillPosted) {
  screen->ShowExistingBigHit(Engine::Texture2D(320, 200), 0);  // an earlier hit's picture must not come back
  engine.Advance(2);
  AppHooks::shell.CaptureScreen = {};
  screen->OnBigWinAwarded(Win(1200), 0);
  engine.Advance(2);
  EXPECT_TRUE(screen->canInteract);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].base64Screenshot, "");
  EXPECT_EQ(engine.SpriteOf("BigWin/Preview/Picture"), "ui_panel_light");
  EXPECT_EQ(Drawn(), (std::pair{0, 0}));
  EXPECT_TRUE(screen->Preview().empty());
}

}  // namespace
