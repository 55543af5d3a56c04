#pragma once
// HalvoryNoSplitHandInterface: a hand view whose win amounts carry the hand's multiplier (the prospective win at
// the deal and the final win after the draw) and whose hand indicator takes its pay category's colour.
#include "engine/core/Ref.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Engine {
class Image;
}

namespace Games::Poker::Halvory {

class HalvoryNoSplitHandInterface : public ::Poker::StandardNoSplitHandInterfaceBehaviour {
 public:
  Engine::Ref<Engine::Image> HandIndicator;  // may be absent: the hand's name label then takes the colour

  void ShowStandardEvaluation(::Poker::HandResultType result) override;
  void ShowProspectiveEvaluation(int pay) override;
  void ShowFinalEvaluation(::Poker::HandResultType result) override;
  void ShowWinnings(::Poker::HandResultType result, int pay) override;
  void DestroyCollidersOnHandIndicator() override {}

  void SetHandIndicatorColor(::Poker::HandResultType result);
  // The pay times the hand's multiplier when the bet model permits per-hand multipliers.
  int Multiplied(int pay);

 protected:
  // Whether a final win sounds its category clip: not in turbo (variants add their own silences).
  virtual bool PlaysCategoryClip();
};

}  // namespace Games::Poker::Halvory
