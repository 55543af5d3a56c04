#pragma once
// TavernixHandInterfaceBehaviour: the view of one hand of the ladder game: the next-hand game's multi-hand view
// (its win label "4 x 20 = 80" and its result light) with the ladder beside the cards (one lit and one dim
// picture per rung: x2, x4, x6, x12, and a flourish at the top rung), the bet box white while the hand is bet and
// grey with "0" while not, and the result light in the result's win colour.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "poker/games/vornic/VornicNoSplitHandInterfaceBehaviour.h"

namespace Poker::Tavernix {

class TavernixHandInterfaceBehaviour : public Vornic::VornicNoSplitHandInterfaceBehaviour {
 public:
  static constexpr Engine::Color kBetColour{1, 1, 1, 1};
  static constexpr Engine::Color kNoBetColour{0.6039216f, 0.6039216f, 0.6039216f, 1};
  static constexpr float kDimAlpha = 0.5f;

  // ---- set in the scene
  std::vector<Engine::Ref<Engine::Image>> activeMultipliers;    // x2, x4, x6, x12
  std::vector<Engine::Ref<Engine::Image>> inactiveMultipliers;  // the same rungs unlit
  Engine::Ref<Engine::GameObject> maxMultiplierAnimation;
  Engine::Ref<Engine::Image> winIndicatorBG;

  // ---- state
  int allHandsBet = 0;

  // The picture of a rung: x2 -> 0, x4 -> 1, x6 -> 2, x12 -> 3; -1 for any other value.
  static int ImageIndex(int multiplier);

  void SetActiveMultipliers(int multiplier);
  void ResetMultipliers();
  void SetMultipliersActive(bool active);
  void SetMultiplierAnimationActive(bool shown);
  void AllHandsBetSet(int bet) { allHandsBet = bet; }
  // The dealt hand's prospective win: w below x2, else "m x w".
  void ShowProspectiveEvaluation(int amount, int multiplier);
  using VornicNoSplitHandInterfaceBehaviour::ShowProspectiveEvaluation;

  void Disable() override;
  void Enable() override;
  std::string SetHandIndicatorLabel(HandResultType result) override;
  void SetCurrentBet(int bet) override;
  using HandInterfaceBehaviour::SetCurrentBet;
};

}  // namespace Poker::Tavernix
