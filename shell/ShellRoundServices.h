#pragma once
// ShellRoundServices: the round engine's RoundServices as the shell answers them: the game frame's play mode and
// connection, the game menu's game, the full app's marker, the options panel over the table and the strategy
// trainer's training mode and advice light. The sounds,
// the volume and the low-credits alert keep the base's answers (the foundation's audio manager and alert). The app
// installs one for the run.
#include "poker/core/round/RoundServices.h"

namespace Common::Mother::Universal::Game {

class ShellRoundServices : public Poker::RoundServices {
 public:
  bool HasGameUIController() override;
  bool IsTrackingPlay() override;
  bool IsOnlineMode() override;
  bool HasInGameUIManager() override;
  bool IsTrainingGameMode() override;
  bool CanChangeGameMode() override;
  void SetTrackingMode() override;
  void ShowFinishHandPrompt() override;
  int GetGameIdentifier() override;
  bool IsFullApp() override;
  bool IgnoreRaycasts() override;
  bool IsTabletGameFrame() override;
  std::string GetGameTypeName() override;
  bool StoplightEnabled() override;
  bool VerifyHandWithStoplight(const Poker::HandSlots& cards) override;
  bool HasStoplight() override;
};

}  // namespace Common::Mother::Universal::Game
