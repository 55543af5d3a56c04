// The per-game placement of a game on phones: the camera zoom in and out of full screen (with its table and its
// drop-out when an overlay opens), the phone layout table of the "Scaler", and the menu objects that step out of
// sight while overlay views are open.
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuild.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "shell/layout/CameraZoom.h"
#include "shell/layout/GameTransformData.h"
#include "shell/layout/MenuHider.h"
#include "shell/menu/GameMenu.h"

namespace {

using namespace Common::Core::UI;
using Common::Core::Game;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

// A camera at size 360 and (0, 0), the zoom on it, and a chooser naming the game when there is one.
class CameraZoomTest : public ::testing::Test {
 protected:
  void Load(Game game) {
    engine.LoadScene("Zoom", [this, game](Engine::Scene& scene) {
      if (game != Game::Null) scene.CreateRoot("GameMenu")->AddComponent<GameMenu>()->gameType = game;
      Engine::Camera* camera = Engine::UI::NewCamera(scene);
      zoom = camera->gameObject()->AddComponent<CameraZoom>();
    });
    engine.Step();  // the zoom starts (and takes the unzoomed camera again)
  }
  Engine::Camera& Cam() const { return *zoom->gameObject()->GetComponent<Engine::Camera>(); }
  Engine::Vector3 At() const { return zoom->gameObject()->transform.localPosition; }
  static void Send(M message) { Common::Core::Messenger<bool>::Broadcast(message, true); }

  Engine::Testing::Harness engine;
  CameraZoom* zoom = nullptr;
};

TEST_F(CameraZoomTest, ZoomsInOverAFifthOfASecondAndOutAgain) {
  Load(Game::Nesbro);
  EXPECT_FALSE(CameraZoom::isZoomed);
  EXPECT_EQ(Cam().backgroundColor, Engine::Color(0, 0, 0, 1));
  Send(M::SollarinCameraZoomIn);
  engine.Step(3);
  EXPECT_GT(Cam().orthographicSize, 278);
  EXPECT_LT(Cam().orthographicSize, 360);
  EXPECT_FALSE(CameraZoom::isZoomed);
  engine.Advance(0.25);
  EXPECT_TRUE(CameraZoom::isZoomed);
  EXPECT_FLOAT_EQ(Cam().orthographicSize, 278);
  EXPECT_FLOAT_EQ(At().y, -17);
  Send(M::AltSollarinCameraZoomOut);
  engine.Advance(0.25);
  EXPECT_FALSE(CameraZoom::isZoomed);
  EXPECT_FLOAT_EQ(Cam().orthographicSize, 360);
  EXPECT_FLOAT_EQ(At().y, 0);
}

// The frame re-enters full screen when the game chooser closes, so a zoom-in can come while one runs or after
// it ended: leaving full screen still goes back to the camera the player had before the first.
TEST_F(CameraZoomTest, ASecondZoomInMidWayOrWhileZoomedKeepsTheUnzoomedCamera) {
  Load(Game::Nesbro);
  Send(M::SollarinCameraZoomIn);
  engine.Step(3);
  Send(M::SollarinCameraZoomIn);  // half-way in
  engine.Advance(0.3);
  EXPECT_FLOAT_EQ(Cam().orthographicSize, 278);
  Send(M::SollarinCameraZoomIn);  // zoomed already
  engine.Advance(0.3);
  Send(M::SollarinCameraZoomOut);
  engine.Advance(0.3);
  EXPECT_FALSE(CameraZoom::isZoomed);
  EXPECT_FLOAT_EQ(Cam().orthographicSize, 360);
  EXPECT_FLOAT_EQ(At().y, 0);
}

TEST_F(CameraZoomTest, AnOverlayDropsOutOfFullScreenAtOnceAndClosingItChangesNothing) {
  Load(Game::Skarnet);
  Send(M::SollarinCameraZoomIn);
  engine.Advance(0.25);
  ASSERT_TRUE(CameraZoom::isZoomed);
  EXPECT_FLOAT_EQ(At().x, -38);
  Common::Core::MessengerMessage<M::OpenHelpInterface>::Broadcast(0.0f);
  EXPECT_FALSE(CameraZoom::isZoomed);
  EXPECT_FLOAT_EQ(Cam().orthographicSize, 360);
  EXPECT_FLOAT_EQ(At().x, 0);
  Common::Core::MessengerMessage<M::CloseHelpInterface>::Broadcast(0.0f);
  EXPECT_FALSE(CameraZoom::isZoomed);
  EXPECT_FLOAT_EQ(Cam().orthographicSize, 360);
  EXPECT_TRUE(engine.log().Contains("Close help False"));
}

TEST_F(CameraZoomTest, AScenesGameChoosesItsZoomAndOthersTakeTheDefault) {
  struct Case {
    Game game;
    float size, x, y;
  };
  for (const Case& c : {Case{Game::Null, 296, 0, -39}, Case{Game::QVGlendorDraw, 296, 0, -39},
                        Case{Game::MorvaneWheel, 298, -266, 332}, Case{Game::Ruddeval, 400, 0, -39}}) {
    Load(c.game);
    EXPECT_FLOAT_EQ(zoom->zoomOrthoSize, c.size) << NameOf(c.game);
    EXPECT_FLOAT_EQ(zoom->zoomPosition.x, c.x) << NameOf(c.game);
    EXPECT_FLOAT_EQ(zoom->zoomPosition.y, c.y) << NameOf(c.game);
  }
  zoom->SetOrvixZoomParameters();
  EXPECT_FLOAT_EQ(zoom->zoomOrthoSize, 273);
  // A permanent zoom set by the scene.
  zoom->SetPermanentZoom(false);
  EXPECT_TRUE(CameraZoom::isZoomed);
  EXPECT_FLOAT_EQ(Cam().orthographicSize, 273);
}

TEST(GameTransformDataTest, ThePhoneLayoutOfAGameAndTheDefaultForOthers) {
  struct Case {
    Game game;
    float x, y, factor;
  };
  for (const Case& c : {Case{Game::QVGlendorDraw, -31, 98, 0.95f}, Case{Game::Kaldry, 242, -398, 1.21f},
                        Case{Game::Wendrak, 0, 70, 0.75f}, Case{Game::Heliorn, 47, 371, 1.1f},
                        Case{Game::KenoClassic, 47, 371, 1.1f}, Case{Game::Null, 47, 371, 1.1f}}) {
    const GamePositionData data = GameTransformData::GetGamePositionData(c.game);
    EXPECT_FLOAT_EQ(data.mobileGamePosition.x, c.x) << NameOf(c.game);
    EXPECT_FLOAT_EQ(data.mobileGamePosition.y, c.y) << NameOf(c.game);
    EXPECT_FLOAT_EQ(data.mobileGameScale.x, c.factor) << NameOf(c.game);
    EXPECT_FLOAT_EQ(data.mobileGameScale.z, 1) << NameOf(c.game);
  }
  // A sales-edition position of zero takes the default factor.
  const GamePositionData unset({1, 2, 0}, {1, 2, 0}, {0, 0, 0}, 0.9f, 0.9f, 0.5f);
  EXPECT_FLOAT_EQ(unset.orvixGameScale.x, GamePositionData::kDefaultOrvixFactor);
}

class MenuHiderTest : public ::testing::Test {
 protected:
  MenuHider& Make(bool checkInitial) {
    engine.LoadScene("Menu", [&](Engine::Scene& scene) {
      Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
      Engine::GameObject* menu = Engine::UI::NewSortingCanvas(canvas, "Menu", 5);
      menu->SetActive(false);
      hider = menu->AddComponent<MenuHider>();
      hider->checkInitialHideState = checkInitial;
      hider->trackObject = true;
      menu->SetActive(true);
    });
    return *hider;
  }
  bool CanvasOn() const { return hider->gameObject()->GetComponent<Engine::Canvas>()->enabled(); }
  static void Public(P message) { Common::Core::PublicMessenger<float>::Broadcast(message, 0.0f); }

  Engine::Testing::Harness engine;
  MenuHider* hider = nullptr;
};

TEST_F(MenuHiderTest, StepsBackWhileAnOverlayIsOpenAndComesBackWhereItWasMoved) {
  MenuHider& menu = Make(false);
  menu.gameObject()->transform.localPosition = {10, 20, 0};
  engine.Step(2);  // tracked while shown
  Public(P::SollarinPaytableOpen);
  EXPECT_TRUE(menu.isHidden);
  EXPECT_FALSE(CanvasOn());
  EXPECT_FLOAT_EQ(menu.gameObject()->transform.localPosition.z, 200);
  Public(P::SollarinPaytableClose);
  EXPECT_FALSE(menu.isHidden);
  EXPECT_TRUE(CanvasOn());
  EXPECT_FLOAT_EQ(menu.gameObject()->transform.localPosition.x, 10);
  EXPECT_FLOAT_EQ(menu.gameObject()->transform.localPosition.z, 0);
  Common::Core::MessengerMessage<M::OpenCustomPays>::Broadcast(0.0f);
  EXPECT_TRUE(menu.isHidden);
  Common::Core::MessengerMessage<M::CloseCustomPays>::Broadcast(0.0f);
  EXPECT_FALSE(menu.isHidden);
}

TEST_F(MenuHiderTest, WithTheInitialStateCheckARevealOfAShownMenuChangesNothing) {
  MenuHider& menu = Make(true);
  menu.gameObject()->GetComponent<Engine::Canvas>()->SetEnabled(false);  // switched off by something else
  Public(P::SollarinShow);
  EXPECT_FALSE(CanvasOn());
  Public(P::SollarinHide);
  Public(P::SollarinShow);
  EXPECT_TRUE(CanvasOn());
}

}  // namespace
