#pragma once
// ShellRoundServices: the round engine's RoundServices as the shell answers them: the game frame's play mode and
// connection, the game menu's identifier, the full app's marker and the options panel over the table. The sounds,
// the volume and the low-credits alert keep the base's answers (the foundation's audio manager and alert). The app
// installs one for the run.
#include "poker/core/RoundServices.h"

namespace Common::Mother::Universal::Game {

class ShellRoundServices : public Poker::RoundServices {
 public:
  bool HasGameUIController() override;
  bool IsTrackingPlay() override;
  bool IsOnlineMode() override;
  int GetGameIdentifier() override;
  bool IsFullApp() override;
  bool IgnoreRaycasts() override;
  bool IsTabletGameFrame() override;
};

}  // namespace Common::Mother::Universal::Game
