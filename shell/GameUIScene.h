#pragma once
// GameUIScene: the additive in-game shell scene "GameUI_Poker" that the loader opens over a hub-launched poker game,
// and the hooks through which the layers below the shell reach it. The scene holds the game frame (the tablet
// form: this app runs on a landscape window), its header with the finish-hand notice, and the options panel with
// the paytables window. The frame keeps itself across the scene's unload; the loader destroys it on the way back
// to the hub. In training play the table's trainer panel, when it has one, takes the column under the pays panel
// (FrameColumnLayout): the options fade out and the header, under the panel, shows only the finish-hand notice.
//
// Object paths: "GameFrame/Header/Profile/Name", "GameFrame/Header/Profile/Score", "GameFrame/Header/FinishHand",
// "GameFrame/Footer/GameMode", "GameFrame/Footer/Paytables", "GameFrame/Footer/SignIn", "GameFrame/Footer/SignUp",
// "GameFrame/Windows/Paytables", and the play mode "GameFrame/Header/Profile/Tracking" or ".../Training".
#include "engine/core/Scene.h"

namespace Common::Mother::Universal::Game {

class GameUIScene {
 public:
  static constexpr const char* kName = "GameUI_Poker";
  static constexpr int kSortingOrder = 50;  // over the table, under pop-ups and alerts

  static void Build(Engine::Scene& scene);
  // Registers the scene by name.
  static void Register();
  // Fills the foundation's shell hooks and the backend's shell hooks with the frame, the menu and the user panel.
  static void InstallHooks();
};

}  // namespace Common::Mother::Universal::Game
