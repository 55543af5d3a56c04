#pragma once
// InGameUIHooks: what the older in-game frame (InGameUIManager and its phone and keno forms) and the scene
// watcher need of areas above the shell or not built yet: the in-game leaderboard, the lobby chat and the review
// pop-up and players club (community), the support tools' review record, the house banner, the phone layout scaling and the
// side bar (hub). The app fills each slot when it is wired (app/); tests fill them with stand-ins.
// An empty slot means the service is not in the scene: the step that needs it is skipped, as the frame skips any
// scene reference that is not set. A statics reset empties them all.
#include <functional>
#include <optional>
#include <string>

#include "foundation/catalogue/Game.h"
#include "engine/core/HookList.h"

namespace Engine {
class GameObject;
}

namespace Common::Core::AppUI {

struct InGameUIHooks {
  struct Leaderboard {
    // LeaderboardManager::ClearLeaderboardSpaces then ShowNoInternetAlert.
    std::function<void()> ShowOffline;
    // LeaderboardManager activeLeaderboardGame = game.
    std::function<void(Common::Core::Game)> SetGame;
    std::function<void()> Show;
    std::function<void()> Hide;
    std::function<void()> Reset;
    // Builds the strip (its manager, the keno form when keno is set, and its rows) into the slot a frame's scene
    // builder placed: the frame owns where the strip sits, the community owns what it is made of.
    std::function<void(Engine::GameObject* slot, bool keno)> Build;

    // Every hook by name, for the wiring check (engine/core/HookList.h).
    template <class Visitor>
    void VisitHooks(Visitor&& visit) {
      Engine::HookList::Visit<Leaderboard>(visit,
          "ShowOffline", ShowOffline, "SetGame", SetGame, "Show", Show, "Hide", Hide, "Reset", Reset, "Build", Build);
    }
  };
  struct Review {
    // PlayersClubManager::HasReviewed: the player left a review through the players club.
    std::function<bool()> HasReviewed;
    // ReviewInterface::HasPromptedForReview: the review pop-up was shown to this player before.
    std::function<bool()> HasPromptedForReview;
    // ReviewInterface::Show, when the pop-up exists.
    std::function<void()> Show;

    // Every hook by name, for the wiring check (engine/core/HookList.h).
    template <class Visitor>
    void VisitHooks(Visitor&& visit) {
      Engine::HookList::Visit<Review>(visit,
          "HasReviewed", HasReviewed, "HasPromptedForReview", HasPromptedForReview, "Show", Show);
    }
  };
  struct Chat {
    // LobbyChatScene::BuildInFrame: the lobby chat (its tablet form and session) built into the slot the newer
    // frame's scene builder placed.
    std::function<void(Engine::GameObject* slot)> Build;

    // Every hook by name, for the wiring check (engine/core/HookList.h).
    template <class Visitor>
    void VisitHooks(Visitor&& visit) {
      Engine::HookList::Visit<Chat>(visit,
          "Build", Build);
    }
  };
  struct Panels {
    // HouseBannerController::TrainingOrPaytablesOpened.
    std::function<void(bool opened)> TrainingOrPaytablesOpened;
    // MobileGameScalingManager::Initialise: the phone layout scaling fits the game.
    std::function<void()> InitialiseMobileScaling;
    // SideBarInterface::Reset.
    std::function<void()> ResetSideBar;
    // The side bar's menu button while a frame holds one of its own (true: the side bar keeps its game button
    // hidden, so the two never show at once; false: it shows again where it stands in a game).
    std::function<void(bool held)> FrameHoldsMenuButton;
    // SideBarInterface::SideMenuAccessClicked: the frame's own menu button pressed.
    std::function<void()> OpenSideMenu;

    // Every hook by name, for the wiring check (engine/core/HookList.h).
    template <class Visitor>
    void VisitHooks(Visitor&& visit) {
      Engine::HookList::Visit<Panels>(visit,
          "TrainingOrPaytablesOpened", TrainingOrPaytablesOpened, "InitialiseMobileScaling", InitialiseMobileScaling,
          "ResetSideBar", ResetSideBar, "FrameHoldsMenuButton", FrameHoldsMenuButton, "OpenSideMenu", OpenSideMenu);
    }
  };

  static Leaderboard leaderboard;
  static Review review;
  static Panels panels;
  static Chat chat;

  // Every hook of every group, named "group.Hook" (engine/core/HookList.h).
  template <class Visitor>
  static void VisitHooks(Visitor&& visit) {
    Engine::HookList::VisitGroup("leaderboard", leaderboard, visit);
    Engine::HookList::VisitGroup("review", review, visit);
    Engine::HookList::VisitGroup("panels", panels, visit);
    Engine::HookList::VisitGroup("chat", chat, visit);
  }
};

}  // namespace Common::Core::AppUI
