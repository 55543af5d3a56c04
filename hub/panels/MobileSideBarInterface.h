#pragma once
// MobileSideBarInterface: the phone's side bar. It shows and hides whole rows (an entry's parent object), adds
// a my-score entry (the game screen's account panel) and an about entry, hides the account rows while the
// in-game menu is open (the menu calls OnGameMenuOpened and OnGameMenuClosed), shows the review row only to a
// player who has left no feedback yet, and guards its settings, my-score and about entries on their targets.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "hub/panels/SideBarInterface.h"

namespace Common::Mobile::Core::Sidebar {

class MobileSideBarInterface : public Common::Core::AppUI::Sidebar::SideBarInterface {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Button> aboutButton, myScoreButton;

  // The side bar instance when it is the phone's, else nullptr.
  static MobileSideBarInterface* Instance();

  void OnMyScorePressed();
  void OnAboutPressed();
  void CheckLoginType();
  void ShowAccountButton(bool show);
  void OnGameMenuOpened();
  void OnGameMenuClosed();

  void Reset() override;
  void MatchCameraPosition() override {}
  void OnSceneLoaded(const Engine::Scene& scene) override;
  void SetupButtons() override;
  void OnLoginChange() override;
  void BackToMenuClicked() override;
  void OnSettingsButtonPressed() override;
  void OnPlayersClubDataUpdated(const Common::Mother::Gamification::ClubRecords::ClubData& data) override;

 protected:
  bool ShowButtonAfterLoad(bool loadingScreenShown) const override { return !loadingScreenShown; }
  // The phone frame fits the game with the camera (its size and the game's place change), so the phone's side
  // bar stays on the screen, where its button and menu keep their places.
  bool SeenThroughTheGameCamera() const override { return false; }
  // In a game the menu button keeps to the fitted game's right edge while the band beside the game is narrower
  // than the button (the newer frame's phone form leaves a thin one at each side): at the screen's edge it stood
  // half on the table and half on the band. A band that holds it (the older form's right column) keeps it.
  void LateUpdate() override;
};

}  // namespace Common::Mobile::Core::Sidebar
