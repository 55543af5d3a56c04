#pragma once
// SkarnetHandInterfaceBehaviour: the view of one hand of the random-jokers game: the next-hand game's view with a
// bet box (grey reading "0" while the hand sits out, white with its bet while it plays), a win indicator whose
// background takes the result's side-category colour, and the jokers badge (one sprite for 1, 2 and 3 jokers),
// hidden with the hand's indicators.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "poker/games/vornic/VornicNoSplitHandInterfaceBehaviour.h"

namespace Poker::Skarnet {

class SkarnetHandInterfaceBehaviour : public Vornic::VornicNoSplitHandInterfaceBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Image> winIndicatorBG;
  Engine::Ref<Engine::Image> wildsIndicator;       // the badge
  std::vector<Engine::Sprite> wildsCardImages;     // for 1, 2 and 3 jokers
  Engine::Ref<Engine::Text> wildsIndicatorCount;   // optional: the count under the badge ("2 JOKERS")

  void HideHandIndicator() override;
  void Disable() override;
  void Enable() override;
  std::string SetHandIndicatorLabel(HandResultType result) override;
  void SetCurrentBet(int bet) override;
  using HandInterfaceBehaviour::SetCurrentBet;

  void ShowProspectiveEvaluation(int pretendWinnings, int multiplier);
  void BaseShowProspectiveEvaluation(int pretendWinnings, int multiplier);
  using VornicNoSplitHandInterfaceBehaviour::ShowProspectiveEvaluation;
  using HandInterfaceBehaviour::BaseShowProspectiveEvaluation;

  void SetWildIndicators(int wilds);
  void HideWildsIndicator();
};

}  // namespace Poker::Skarnet
