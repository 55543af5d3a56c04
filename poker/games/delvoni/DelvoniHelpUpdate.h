#pragma once
// DelvoniHelpUpdate: the help panel of the vertical multiplier: four lines, for 4, 3, 2 and 1 held cards, each
// with the held count and the active paytable's average-multiplier text of the same line. It computes nothing:
// the texts are the paytable's (its scene builder works them out from the multiplier rows).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Poker {
class Paytable;
}

namespace Poker::Delvoni {

class DelvoniHelpUpdate : public Engine::Behaviour {
 public:
  static constexpr int kLines = 4;

  // ---- set in the scene
  std::vector<Engine::Ref<Engine::Text>> numberOfHeldCards;
  std::vector<Engine::Ref<Engine::Text>> averageMultiplier;

  void OnPaytableSet(Paytable* paytable);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Poker::Delvoni
