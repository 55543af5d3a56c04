/*
 * Maps scene types to names and runs the additive loads and unloads as routines. One list, shared
 * by the static functions, holds the scenes loaded here: a load adds its scene once it has
 * succeeded, and an unload drops its scenes after waiting for them. Scenes are matched by name,
 * and both routines call the callback as their last step.
 */
#include "foundation/loading/StreamingSceneController.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/core/Str.h"

namespace Common::Streaming {

namespace {

using T = StreamingSceneController::AdditiveSceneType;

struct TypeName {
  T type;
  std::string_view name;
};

// The enum values have gaps (2 is followed by 6, and 17 by 19), so a name is found by search and
// not by index. A new member needs an entry here and a larger array size, or NameOf gives its
// number.
constexpr std::array<TypeName, 17> kTypeNames = {{
    {T::Loading, "Loading"},
    {T::GameUI, "GameUI"},
    {T::Settings, "Settings"},
    {T::WatchRewardedAdPrompt, "WatchRewardedAdPrompt"},
    {T::DataPrivacy, "DataPrivacy"},
    {T::Theme, "Theme"},
    {T::Support, "Support"},
    {T::Review, "Review"},
    {T::Developer, "Developer"},
    {T::Alert, "Alert"},
    {T::ProfilePicture, "ProfilePicture"},
    {T::PlayersClubRedeem, "PlayersClubRedeem"},
    {T::PlayersClubReferral, "PlayersClubReferral"},
    {T::PlayersClubReward, "PlayersClubReward"},
    {T::SignUpPrompt, "SignUpPrompt"},
    {T::PaytableTesting, "PaytableTesting"},
    {T::PlayersClub, "PlayersClub"},
}};

// The list is created on first use, and the static flag makes sure that its clearing is registered
// just once.
std::vector<Engine::Ref<Engine::Scene>>& Active() {
  static std::vector<Engine::Ref<Engine::Scene>> active;
  static const bool registered = Engine::Statics::Register([] { active.clear(); });
  (void)registered;
  return active;
}

// The reference is tested first, because a scene in the list may be gone by now.
bool HasName(const Engine::Ref<Engine::Scene>& scene, const std::string& name) {
  return scene && scene->name() == name;
}

}  // namespace

std::string NameOf(StreamingSceneController::AdditiveSceneType type) {
  for (const TypeName& entry : kTypeNames)
    if (entry.type == type) return std::string(entry.name);
  // A value such as 18, which has no entry, becomes "18".
  return Engine::Str(static_cast<int>(type));
}

// Each type that has a scene needs its own case; for the others the empty text tells
// LoadAdditiveScene to skip the load.
std::string StreamingSceneController::GetSceneName(AdditiveSceneType type) {
  switch (type) {
    case T::Loading:
      return LoadingSceneName;
    case T::GameUI:
      return GameUISceneName();
    case T::Support:
      return SupportSceneName;
    case T::Developer:
      return DeveloperToolsSceneName;
    default:
      Engine::Log::Error("Is ", NameOf(type),
                         " a popup? Not setup for Additive Sceenes. Consider adding to PopupLoader.IsPopup() if "
                         "intentional.");
      return {};
  }
}

// The callback means that the routine has finished, not that the scene is there: it also runs when
// the scene was already listed, the type has no name or the load failed.
Engine::Routine StreamingSceneController::LoadAdditiveScene(AdditiveSceneType type,
                                                            std::function<void()> completionCallback) {
  const std::string name = GetSceneName(type);
  auto& active = Active();
  // Looks only at scenes loaded through this class; one opened in another way isn't noticed.
  const bool alreadyLoaded =
      std::any_of(active.begin(), active.end(), [&](const auto& s) { return HasName(s, name); });
  // A type without a scene name has been reported already; there is nothing to load.
  if (!alreadyLoaded && !name.empty()) {
    if (Engine::AsyncOperationPtr load = Engine::SceneManager::LoadSceneAsync(name, Engine::LoadSceneMode::Additive)) {
      co_await Engine::Until([&load] { return load->isDone(); });
      if (load->succeeded()) {
        if (Engine::Scene* scene = Engine::SceneManager::GetSceneByName(name)) active.emplace_back(scene);
      }
    }
  }
  if (completionCallback) completionCallback();
}

Engine::Routine StreamingSceneController::UnloadAdditiveScene(AdditiveSceneType type,
                                                              std::function<void()> completionCallback) {
  const std::string name = GetSceneName(type);
  // The matches are copied first, since the shared list can change while the unloads below are
  // awaited.
  std::vector<Engine::Ref<Engine::Scene>> removed;
  for (const auto& scene : Active())
    if (HasName(scene, name)) removed.push_back(scene);
  for (const auto& scene : removed) {
    // A scene can disappear during the wait for an earlier one.
    if (!scene) continue;
    if (Engine::AsyncOperationPtr unload = Engine::SceneManager::UnloadSceneAsync(scene.Get())) {
      co_await Engine::Until([&unload] { return unload->isDone(); });
    }
  }
  // Besides the scenes handled above, this sweeps out references whose scene no longer exists.
  std::erase_if(Active(), [&](const auto& scene) {
    return !scene || std::find(removed.begin(), removed.end(), scene) != removed.end();
  });
  if (completionCallback) completionCallback();
}

const std::vector<Engine::Ref<Engine::Scene>>& StreamingSceneController::ActiveScenes() { return Active(); }

}  // namespace Common::Streaming
