#pragma once
// QuibbenPlayScreen: the shuffling skin's play screen. Its Deal button flashes (a second lit, a second dark)
// while a deal may be made; Deal, Draw and Jam sit one sibling later than the engine puts them; the More Games
// buttons leave See Pays alone.
#include "engine/core/Routine.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::Quibben {

class QuibbenPlayScreen : public PlayScreenInterfaceBehaviour {
 public:
  static constexpr float kFlashSeconds = 1.0f;

  void LayerJamButton() override;
  void SetDealButtonEnabled(float ignored) override;
  void EnableMoreGamesButtons(float ignored) override;
  void DisableMoreGamesButtons(float ignored) override;
  void Deal() override;
  Engine::Routine FlashDealButton();

 private:
  Engine::RoutineHandle flashing_{};
  void StopFlashing();
  void SetDealAlpha(float alpha);
};

}  // namespace Poker::Quibben
