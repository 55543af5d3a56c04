#pragma once
// MobileStats: the phone player panel inside the my-score panel: greeting, players-club points, the day's score
// (in a game scene only), the stars and the achievements count. It follows login and logout and every scene load:
// a scene whose build index, read unsigned, is above 3 is a game scene (an addressed scene's -1 counts as one;
// start-up, hub, store and memory-flush scenes 0 to 3 do not).
//
// Lifecycle: wakes -> the player panel instance (base); enabled -> login, logout and scene-loaded listeners
// (replacing the base's); disabled -> removed. The base's start still wires the players-club button.
#include <vector>

#include "backend/LoginWatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "foundation/ui/UserInfoInterface.h"
#include "poker/core/views/CoreButtonState.h"

namespace Common::Mobile::Core::UI {

class MobileStats : public Common::Core::UI::UserInfoInterface {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Text> achievementsText;
  Engine::Ref<Engine::GameObject> starsLabel;
  std::vector<Engine::Ref<Poker::CoreButtonState>> stars;
  Engine::Ref<Engine::GameObject> gameBadge;

  bool isGameScene = false;
  bool shouldShowDailyScore = false;

  static bool IsGameSceneIndex(int buildIndex) { return static_cast<unsigned>(buildIndex) > 3u; }

  void SetUserDetails() override;
  void ClearUserDetails() override;
  void ShowUserDetails(bool reveal) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLogin();
  void OnSceneLoaded(Engine::Scene* scene);
  void ShowStars(bool show);

  Engine::EventHandle sceneHandle_;
  Common::Core::API::LoginWatch loginWatch_;
};

}  // namespace Common::Mobile::Core::UI
