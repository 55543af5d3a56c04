#pragma once
// PlayersClubInterface: the older hub layouts' players-club panel: four tabs (your points, earn points, redeem
// points, achievements) over four pages, signed-out content for a player who is not logged in, and every data
// and picture announcement of the older manager passed on to each page.
//
// Tabs: the shown tab's button is the one that can't be pressed; the shown page is visible and takes touches,
// the others are transparent and take none. At start (and on every logout) the your-points page shows; the
// content group follows the login state from the start on.
#include <array>
#include <vector>

#include "backend/LoginWatch.h"
#include "community/legacyclub/DataHandler.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace Common::Mother::Gamification {

class PlayersClubInterface : public Engine::Behaviour {
 public:
  enum class TabType : int { YourPoints = 0, EarnPoints = 1, RedeemPoints = 2, Achievements = 3, None = 4 };

  // ---- set in the scene
  Engine::Ref<Engine::Button> yourPointsButton;
  Engine::Ref<Engine::Button> earnPointsButton;
  Engine::Ref<Engine::Button> redeemPointsButton;
  Engine::Ref<Engine::Button> achievementsButton;
  std::vector<Engine::Ref<DataHandler>> dataInterfaces;
  Engine::Ref<Engine::CanvasGroup> anonContentGroup;
  Engine::Ref<Engine::CanvasGroup> userContentGroup;
  Engine::Ref<Engine::CanvasGroup> yourPointsGroup;
  Engine::Ref<Engine::CanvasGroup> earnPointsGroup;
  Engine::Ref<Engine::CanvasGroup> redeemPointsGroup;
  Engine::Ref<Engine::CanvasGroup> achievementsGroup;

  static PlayersClubInterface* _instance;

  TabType ActiveTab() const { return _activeTab; }
  void SetActiveTab(TabType tab);
  void OnThemeButtonClicked(int index);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnLogin();
  void OnLogout();
  void ShowContent(bool signedIn);

  TabType _activeTab = TabType::None;
  std::array<Engine::Ref<Engine::Button>, 4> buttonArray;
  std::array<Engine::Ref<Engine::CanvasGroup>, 4> objectArray;
  Engine::EventHandle data_, cache_;
  Common::Core::API::LoginWatch loginWatch_;
};

}  // namespace Common::Mother::Gamification
