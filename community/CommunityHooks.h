#pragma once
// CommunityHooks: what the community services need of services not built yet and of the pop-ups of other
// Parts, reached without naming them. The app fills each hook when it is wired (app/); tests fill them with
// stand-ins. Every hook names the operation that fills it; run them through AppHooks::Call, which answers the
// fallback given at the call when a hook is empty (no picture cache, the pop-up not open).
//
// The event carries what the advertising manager raises: the wiring forwards its rewarded-video availability
// into it. A statics reset clears it all.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/HookList.h"
#include "engine/io/Bytes.h"

namespace Common::Community {

class CommunityHooks {
 public:
  // One picture of WebImageCache::RequestManyAsync: the bytes of the file, empty when it could not be had.
  struct ImageResult {
    bool success = false;
    Engine::Bytes bytes;
  };
  using ImagesCallback = std::function<void(std::vector<ImageResult>)>;

  struct Backend {
    // FirebaseManager::OnUserUpdatedDataPrivacySetting: the analytics follow the stored consent.
    std::function<void()> OnUserUpdatedDataPrivacySetting;

    // Every hook by name, for the wiring check (engine/core/HookList.h).
    template <class Visitor>
    void VisitHooks(Visitor&& visit) {
      Engine::HookList::Visit<Backend>(visit,
          "OnUserUpdatedDataPrivacySetting", OnUserUpdatedDataPrivacySetting);
    }
  };

  struct Foundation {
    // WebImageCache::RequestManyAsync: one result per address, in address order, on the main thread.
    std::function<void(std::vector<std::string> addresses, ImagesCallback done)> RequestManyImages;

    // Every hook by name, for the wiring check (engine/core/HookList.h).
    template <class Visitor>
    void VisitHooks(Visitor&& visit) {
      Engine::HookList::Visit<Foundation>(visit,
          "RequestManyImages", RequestManyImages);
    }
  };

  struct Platform {
    // The engine analytics' personal-data page: the callback gets the address, or the error text.
    std::function<void(std::function<void(std::optional<std::string> url, std::string error)>)> FetchPrivacyUrl;

    // Every hook by name, for the wiring check (engine/core/HookList.h).
    template <class Visitor>
    void VisitHooks(Visitor&& visit) {
      Engine::HookList::Visit<Platform>(visit,
          "FetchPrivacyUrl", FetchPrivacyUrl);
    }
  };

  struct Ads {
    // AdManager::IsRewardedAdAvailable.
    std::function<bool()> IsRewardedAdAvailable;

    // Every hook by name, for the wiring check (engine/core/HookList.h).
    template <class Visitor>
    void VisitHooks(Visitor&& visit) {
      Engine::HookList::Visit<Ads>(visit,
          "IsRewardedAdAvailable", IsRewardedAdAvailable);
    }
  };

  struct Popups {
    // The players-club reward pop-up (RewardInterface::Show); false when it is not open.
    std::function<bool(const std::string& reward, const std::string& reason, const std::string& imageUrl)> ShowReward;
    // The redeem pop-up (RedeemInterface) asking to confirm a product: name, cost, then one of the two callbacks;
    // false when it is not open.
    std::function<bool(const std::string& name, int cost, std::function<void()> onConfirm,
                       std::function<void()> onCancel)>
        ShowRedeem;
    // Loader::LoadAdditiveScene(PlayersClubReferral) then ReferralInterface::Show.
    std::function<void()> ShowReferral;
    // Opens the review pop-up (when it is not open) and shows it: ReviewInterface::ShowReview.
    std::function<void()> ShowReview;
    // Common::Mother::Rewrite::Mother::OpenGamesTab, when that hub root exists.
    std::function<void()> OpenGamesTab;

    // Every hook by name, for the wiring check (engine/core/HookList.h).
    template <class Visitor>
    void VisitHooks(Visitor&& visit) {
      Engine::HookList::Visit<Popups>(visit,
          "ShowReward", ShowReward, "ShowRedeem", ShowRedeem, "ShowReferral", ShowReferral, "ShowReview", ShowReview,
          "OpenGamesTab", OpenGamesTab);
    }
  };

  struct Shell {
    // InGameUIManager::instance->CurrentGameMode is Tracking (false without an in-game frame).
    std::function<bool()> IsTrackingMode;
    // InGameUIManager::instance->currentConnectionMode is Offline; nullopt without an in-game frame.
    std::function<std::optional<bool>()> IsOffline;
    // GameUIController::ActiveGame, as a catalogue number (Game::Null without an in-game frame).
    std::function<int()> ActiveGame;
    // GlassManager::GetGameSprite: the game's picture (a sprite name), delivered when it is ready.
    std::function<void(int game, std::function<void(std::string sprite)> done)> GetGameSprite;

    // Every hook by name, for the wiring check (engine/core/HookList.h).
    template <class Visitor>
    void VisitHooks(Visitor&& visit) {
      Engine::HookList::Visit<Shell>(visit,
          "IsTrackingMode", IsTrackingMode, "IsOffline", IsOffline, "ActiveGame", ActiveGame,
          "GetGameSprite", GetGameSprite);
    }
  };

  struct Hub {
    // GameLoader::Instance()->LoadGame(game) and LoadFreeGame(), when the hub's loader exists.
    std::function<void(int game)> LoadGame;
    std::function<void()> LoadFreeGame;
    // Common::Mother::Universal::App::Mother::OpenGamesTab, when that hub root exists.
    std::function<void()> OpenUniversalGamesTab;

    // Every hook by name, for the wiring check (engine/core/HookList.h).
    template <class Visitor>
    void VisitHooks(Visitor&& visit) {
      Engine::HookList::Visit<Hub>(visit,
          "LoadGame", LoadGame, "LoadFreeGame", LoadFreeGame, "OpenUniversalGamesTab", OpenUniversalGamesTab);
    }
  };

  static Backend backend;
  static Foundation foundation;
  static Platform platform;
  static Ads ads;
  static Popups popups;
  static Shell shell;
  static Hub hub;

  // Every hook of every group, named "group.Hook" (engine/core/HookList.h).
  template <class Visitor>
  static void VisitHooks(Visitor&& visit) {
    Engine::HookList::VisitGroup("backend", backend, visit);
    Engine::HookList::VisitGroup("foundation", foundation, visit);
    Engine::HookList::VisitGroup("platform", platform, visit);
    Engine::HookList::VisitGroup("ads", ads, visit);
    Engine::HookList::VisitGroup("popups", popups, visit);
    Engine::HookList::VisitGroup("shell", shell, visit);
    Engine::HookList::VisitGroup("hub", hub, visit);
  }

  // Forwarded from AdManager's rewarded-video availability event.
  static Engine::Event<bool> onRewardedAdAvailabilityChanged;
};

}  // namespace Common::Community
