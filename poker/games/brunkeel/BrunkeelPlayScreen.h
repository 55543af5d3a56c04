#pragma once
// BrunkeelPlayScreen: the free-games game's play screen. During a bonus round (and in the round that triggers
// it) a win counts up on the win label only and the credit meter stays frozen at its value when the free games
// began; the whole bonus reaches the meter once, at its end, through RollUpOnlyCredits. In free-games look the
// game-over text reads "FREE GAMES" and stays shown, and only See Pays stays usable between games. A jam during
// the draw brings the remaining cards at the fast pace.
#include <functional>

#include "engine/core/Routine.h"
#include "poker/core/round/WinningsInfo.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::Brunkeel {

class BrunkeelPlayScreen : public PlayScreenInterfaceBehaviour {
 public:
  static constexpr const char* kFreeGamesText = "FREE GAMES";
  static constexpr const char* kGameOverText = "GAME OVER";

  static BrunkeelPlayScreen* GetInstance();

  void HideGameOver() override;
  using PlayScreenInterfaceBehaviour::HideGameOver;
  void EnableMoreGamesButtons(float ignored) override;
  void SetCash(int credits) override;
  void Jam() override;
  void RollUpWinnings(const WinningsInfo& info) override;
  using PlayScreenInterfaceBehaviour::RollUpWinnings;
  // A free game is dealt whatever the credits.
  bool CanAffordDeal() const override;

  void SetIsInFreeGames(bool inFreeGames);
  bool IsInFreeGames() const { return _isInFreeGames; }
  Engine::Routine RollUpOnlyWin(WinningsInfo info);
  Engine::Routine RollUpOnlyCredits(WinningsInfo info, std::function<void()> completion);
  int ShowingCash() const { return _showingCash; }

 private:
  bool _isInFreeGames = false;
  int _showingCash = 0;
};

}  // namespace Poker::Brunkeel
