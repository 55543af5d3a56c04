#include "app/InGameFrameWiring.h"

#include <string>

#include "community/CommunityHooks.h"
#include "community/club/PlayersClubManager.h"
#include "community/leaderboard/LeaderboardStrip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "foundation/AppHooks.h"
#include "foundation/loading/Loader.h"
#include "hub/panels/SideBarInterface.h"
#include "hub/panels/SideBarLayout.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/core/KenoRoundServices.h"
#include "poker/games/draw/DrawPokerScenes.h"
#include "shell/InGameUIScene.h"
#include "shell/frame/GameUIController.h"
#include "shell/frame/InGameUIHooks.h"
#include "shell/frame/InGameUIManager.h"
#include "shell/menu/GameMenu.h"
#include "shell/menu/GlassManager.h"
#include "shell/standalone/StandaloneGameCreator.h"

namespace SceneRegistry {

namespace {

using Common::Core::AppUI::InGameUIHooks;
using Common::Core::AppUI::InGameUIManager;
using Frame = Common::Mother::Universal::Game::GameUIController;

// The keno rounds are tracked by whichever frame the scene carries.
class ShellKenoServices : public Keno::KenoRoundServices {
 public:
  bool IsTrackingPlay() override {
    if (const InGameUIManager* frame = InGameUIManager::GetInstance())
      return frame->GetGameMode() == InGameUIManager::GameMode::Tracking;
    return Frame::Exists() && Frame::CurrentPlayMode == Frame::PlayMode::Tracking;
  }
  int GetGameIdentifier() override { return Common::Core::UI::GameMenu::GetGameIdentifier(); }
  void AddBonusBet(int bet) override {
    if (Frame* frame = Frame::Instance()) {
      frame->AddBonusBet(bet);
    } else if (InGameUIManager* older = InGameUIManager::GetInstance()) {
      older->AddBonusBet(bet);
    }
  }
};

// Adds the frame's scene over the table once the table's scene is up, as a game's frame comes over its table: a
// frame built in the table's own scene would wake before the table's services (the glass manager) are there.
class FrameOverTable : public Engine::Behaviour {
 public:
  std::string frameScene;

 protected:
  void Start() override { Engine::SceneManager::LoadScene(frameScene, Engine::LoadSceneMode::Additive); }
};

}  // namespace

void WireInGameFrame() {
  Common::Core::AppUI::InGameUIScene::Register();
  // Glendor with the older frame over it, to look at the frame as a player sees it.
  for (const bool phone : {false, true}) {
    Engine::SceneManager::Register(phone ? kOlderPhoneFramePreview : kOlderFramePreview, -1, [phone](Engine::Scene& scene) {
      Poker::Draw::BuildGlendorRoot(scene);
      // As the hub would open it: the table's standalone start stands aside, so the frame wires its header.
      if (Engine::GameObject* menu = scene.Find("GameMenu")) {
        if (auto* standalone = menu->GetComponent<Common::Core::UI::StandaloneGameCreator>()) standalone->doSetStandalone = false;
      }
      using Common::Core::AppUI::InGameUIScene;
      // The phone's side bar, which opens the phone frame's my-score and about panels (the hub builds it on a phone).
      if (phone) Common::Mother::SideBarLayout::Build(scene, true);
      scene.CreateRoot("FrameOverTable")->AddComponent<FrameOverTable>()->frameScene = phone ? InGameUIScene::kPhoneName : InGameUIScene::kName;
    });
  }
  Common::Core::AppUI::InGameUIScene::InstallHooks();
  static ShellKenoServices kenoServices;
  Keno::KenoRoundServices::Install(&kenoServices);

  // The strip the frames place, and the frame's calls to it.
  Common::Core::AppUI::Leaderboard::LeaderboardStrip::InstallHooks();

  InGameUIHooks::review.HasReviewed = &Common::PlayersClub::Universal::PlayersClubManager::HasReviewed;
  // The review pop-up records that it was shown under the key the newer frame reads too.
  InGameUIHooks::review.HasPromptedForReview = [] { return Engine::Prefs::GetInt(Frame::kReviewPromptedKey, 0) == 1; };
  InGameUIHooks::review.Show = [] {
    using Common::Community::CommunityHooks;
    if (CommunityHooks::popups.ShowReview) {
      CommunityHooks::popups.ShowReview();
    } else {
      using Common::Core::Loading::New::Loader;
      Loader::LoadAdditiveScene(Loader::AdditiveSceneType::Review, false, {});
    }
  };

  Common::Core::UI::StandaloneGameCreator::AddKenoCredits = [](int credits) {
    Keno::KenoGameStateManager* manager = Keno::KenoGameStateManager::Instance();
    if (manager == nullptr) return false;
    manager->AddCredits(credits);
    return true;
  };

  InGameUIHooks::panels.ResetSideBar = [] {
    if (auto* sideBar = Common::Core::AppUI::Sidebar::SideBarInterface::Instance()) sideBar->Reset();
  };
  InGameUIHooks::panels.FrameHoldsMenuButton = [](bool held) {
    if (auto* sideBar = Common::Core::AppUI::Sidebar::SideBarInterface::Instance()) sideBar->LeaveMenuButtonToFrame(held);
  };
  InGameUIHooks::panels.OpenSideMenu = [] {
    if (auto* sideBar = Common::Core::AppUI::Sidebar::SideBarInterface::Instance()) sideBar->SideMenuAccessClicked();
  };

  using Common::Community::CommunityHooks;
  // A leader's game picture is the hub catalogue's artwork of that game (none without an entry).
  CommunityHooks::shell.GetGameSprite = [](int game, std::function<void(std::string)> done) {
    using Common::Core::UI::GlassManager;
    using Common::Mother::Redesign::App::GameConfig;
    using Common::Core::AppHooks;
    GameConfig* entry = AppHooks::Call(AppHooks::hub.FindGame, static_cast<GameConfig*>(nullptr),
                                       static_cast<Common::Core::Game>(game));
    if (entry == nullptr || !GlassManager::LoadGlass) return;
    GlassManager::LoadGlass(*entry, [done = std::move(done)](Engine::Sprite sprite) {
      if (sprite) done(sprite.name);
    });
  };
}

}  // namespace SceneRegistry
