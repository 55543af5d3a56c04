#pragma once
// GameUIScene: the additive in-game shell scene "GameUI_Poker" that the loader opens over a hub-launched poker game,
// and the hooks through which the layers below the shell reach it. The scene holds the game frame, its header with
// the finish-hand notice, and the options panel with the paytables window, in the form of the device:
//   - desktops and tablets: the tablet form. In training play the table's trainer panel, when it has one, takes the
//     column under the pays panel (FrameColumnLayout): the options fade out and the header, under the panel, shows
//     only the finish-hand notice.
//   - phones (Device handheld): the phone form, a bar over the game fitted under it, the options folded behind
//     the bar's OPTIONS button (with the leaderboard and chat windows), FULL SCREEN on screens at least 3:2 wide,
//     both buttons fading while left alone.
// The frame keeps itself across the scene's unload; the loader destroys it on the way back to the hub.
//
// Object paths, tablet form: "GameFrame/Header/Profile/Name", "GameFrame/Header/Profile/Score",
// "GameFrame/Header/FinishHand", "GameFrame/Footer/GameMode", "GameFrame/Footer/Paytables",
// "GameFrame/Footer/SignIn", "GameFrame/Footer/SignUp", "GameFrame/Windows/Paytables", and the play mode
// "GameFrame/Header/Profile/Tracking" or ".../Training".
// Phone form: "GameFrame/Header/Profile/Name|Score|Training", "GameFrame/Header/FinishHand", and under
// "GameFrame/Options/Windows/": "Buttons/Options", "Buttons/FullScreen", "List/GameMode|Paytables|Leaderboard|
// Chat|SignIn|SignUp|Fold", "Backdrop", "Paytables", "LeaderboardWindow", "ChatWindow".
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
