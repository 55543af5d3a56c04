#pragma once
// PlayersClubController: the players-club pop-up (type PlayersClub) with its four tabs: the player's points
// (User), the ways to earn (Earn), the products to redeem (Redeem) and the achievements. One tab shows at a time;
// its button is the one not usable. Offline the pop-up shows no tab and the info panel says the club needs the
// internet; when the connection returns with complete data the User tab shows. A row's info button opens the info
// panel with the row's explanation.
//
// Lifecycle: starts -> the close and tab buttons are wired; enabled -> the base's step, _instance, the info
// event, the User tab, login, logout and connection changes; disabled -> all removed.
#include <array>
#include <optional>

#include "backend/LoginWatch.h"
#include "community/club/PlayersClubInfoPopup.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/loading/AdditiveBase.h"

namespace Common::PlayersClub::Universal {

class PlayersClubController : public Common::Core::AdditiveBase {
 public:
  enum class TabType : int { User = 0, Earn = 1, Redeem = 2, Achievements = 3 };

  // ---- set in the scene
  Engine::Ref<Engine::Button> userBtn, earnBtn, redeemBtn, achievementsBtn, closeBtn;
  Engine::Ref<Engine::CanvasGroup> userCanvasGrp, earnCanvasGrp, redeemCanvasGrp, achievementsCanvasGrp;
  Engine::Ref<PlayersClubInfoPopup> infoPopup;

  static PlayersClubController* _instance();

  void ClosePlayersClubPopUp();
  void SetActiveTab(TabType tab);
  void OnButtonPressed(TabType tab) { SetActiveTab(tab); }
  // The tab shown; nullopt in the no-internet state.
  std::optional<TabType> ActiveTab() const { return activeTab_; }

  // ---- virtual operations, in slot order
  AdditiveSceneType GetSceneType() const override { return AdditiveSceneType::PlayersClub; }
 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  std::array<Engine::Button*, 4> TabButtons() const;
  std::array<Engine::CanvasGroup*, 4> TabGroups() const;
  void ShowNoInternet();
  void OnLoginChanged();
  void OnNetworkStateChange(bool connected);

  std::optional<TabType> activeTab_;
  Engine::EventHandle info_, network_;
  Common::Core::API::LoginWatch loginWatch_;
};

}  // namespace Common::PlayersClub::Universal
