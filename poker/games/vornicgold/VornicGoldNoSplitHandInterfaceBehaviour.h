#pragma once
// VornicGoldNoSplitHandInterfaceBehaviour: a hand view of the gold game. Beside the sixteen win indicators of the
// next-hand multiplier view it has a second row, one multiplied indicator per position, shown with the result
// when a ladder multiplied the hand's win (multiplierWon, set by the hand); the current multiplied indicator is
// where a flying multiplier lands (GetMultiplierPosition).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "poker/games/vornic/VornicNoSplitHandInterfaceBehaviour.h"

namespace Poker::VornicGold {

class VornicGoldNoSplitHandInterfaceBehaviour : public Vornic::VornicNoSplitHandInterfaceBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> multiplierButtonGroup;
  std::vector<Engine::Ref<Engine::GameObject>> multiplierHandIndicatorButtons;  // position p at entry p - 1

  // ---- state
  Engine::Ref<Engine::GameObject> currentMultiplierHandIndicatorButton;
  bool multiplierWon = false;

  void HideHandIndicator() override;
  void ShowFinalEvaluation(HandResultType result) override;
  void ShowWinnings(HandResultType result, int amount) override;
  void SetCurrentHandIndicator(int position) override;
  Engine::Vector3 GetMultiplierPosition() const;
  void SetMultiplierWon(bool won) { multiplierWon = won; }

 protected:
  void Start() override;

 private:
  void ShowMultiplied(bool shown);
};

}  // namespace Poker::VornicGold
