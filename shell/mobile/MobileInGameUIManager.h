#pragma once
// MobileInGameUIManager: the older frame on phones. It keeps the base frame's behaviour and changes what differs
// on a small screen: the phone layout scaling fits the game after every reset, notices go through the scene's
// alert panel ("Please finish your hand to use this feature.", "You are playing offline."), there is no glass and
// no header buttons to enable or disable, and the paytables panel runs with a reduced menu-mode switch (it only
// closes what the last mode opened and records the new one). The phone keno frame derives from it.
//
// Lifecycle: as the base; enabled also listens for CloseCustomPays (the chooser closed: menu Closed, the paytables
// label "Pay Tables"), disabled stops.
#include <string>

#include "shell/frame/InGameUIManager.h"

namespace Common::Mobile::Core::AppUI {

class MobileInGameUIManager : public Common::Core::AppUI::InGameUIManager {
 public:
  enum class GameAlignment : int { Center = 0, Right = 1, Left = 2 };
  static constexpr const char* kOfflineNotice = "You are playing offline.";
  static constexpr const char* kPaytablesLabel = "Pay Tables";
  static constexpr const char* kScalerName = "Scaler";

  static MobileInGameUIManager* GetInstance();
  GameAlignment GameAlign() const { return GameAlignment::Center; }

  // The phone header registers its labels here.
  void SetSignedInButtonLabels(Engine::Ref<Engine::Text> training, Engine::Ref<Engine::Text> paytables);
  void TrainingModeButtonPressed() { OnTrainingModeButtonPressed(); }

  void SetButtonTexts() override {}
  void ResetUIElements() override;
  void SetupButtons() override;
  void SetOfflineGame() override;
  void SetAnonUI() override;
  void SetSignedInUI() override;
  void OnPaytableButtonPressed() override;
  void SetMenuMode(MenuMode mode) override;
  void SetPaytablesMode() override;
  void EnableUIButtons() override {}
  void DisableUIButtons() override {}
  void SetGlass() override {}
  void ShowFinishHandPrompt() override;
  // Places the scene's "Scaler" object at the chooser's game's phone position and scale.
  virtual void SetGameScalerPositionAndScale();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  // The scene's alert panel shows a notice without pause and without a cancel button; nothing without a panel.
  static void ShowNotice(const std::string& text);
  // Places "Scaler" at the phone layout of a game (nothing without the object or a layout record).
  static void PlaceScaler(Common::Core::Game game);

 private:
  void OnCloseCustomPays(const float& ignored);
};

}  // namespace Common::Mobile::Core::AppUI
