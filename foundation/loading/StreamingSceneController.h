#pragma once
// StreamingSceneController: loads and unloads the additive scenes, one fixed name per type, and remembers the
// ones it loaded. In use are the in-game shell "GameUI_Poker" and a loading scene; the other types open as
// pop-ups through the PopupLoader (PopupLoader::IsPopup chooses).
//
// The loads are routines that the caller awaits (co_await) from a routine of its own component, which owns them.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace Common::Streaming {

class StreamingSceneController {
 public:
  enum class AdditiveSceneType : int {
    Loading = 0,
    GameUI = 1,
    Settings = 2,
    WatchRewardedAdPrompt = 6,
    DataPrivacy = 7,
    Theme = 8,
    Support = 9,
    Review = 10,
    Developer = 11,
    Alert = 12,
    ProfilePicture = 13,
    PlayersClubRedeem = 14,
    PlayersClubReferral = 15,
    PlayersClubReward = 16,
    SignUpPrompt = 17,
    PaytableTesting = 19,
    PlayersClub = 20,
  };

  static constexpr const char* LoadingSceneName = "ADDITIVE_LOADING";
  static constexpr const char* SupportSceneName = "ADDITIVE_SUPPORT";
  static constexpr const char* DeveloperToolsSceneName = "ADDITIVE_DEVELOPER";
  static std::string GameUISceneName() { return "GameUI_Poker"; }

  // The scene name of a type; any type without one logs an error and answers empty text.
  static std::string GetSceneName(AdditiveSceneType type);

  // Loads the type's scene additively unless one of that name is loaded already, then runs the callback.
  static Engine::Routine LoadAdditiveScene(AdditiveSceneType type, std::function<void()> completionCallback = {});
  // Unloads every loaded scene of the type's name, one after another, then runs the callback.
  static Engine::Routine UnloadAdditiveScene(AdditiveSceneType type, std::function<void()> completionCallback = {});

  // The additive scenes loaded here and not yet unloaded here.
  static const std::vector<Engine::Ref<Engine::Scene>>& ActiveScenes();
};

// The member's name ("GameUI"), or the number for a value that is no member.
std::string NameOf(StreamingSceneController::AdditiveSceneType type);

}  // namespace Common::Streaming
