#pragma once
// ZindrelHandInterfaceBehaviour: a hand of the category-multiplier game. A win shows its pay, and when its
// category was multiplied "w x m = total" with the badge for times m in place of the plain badge (entry 0).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::Zindrel {

class ZindrelHandInterfaceBehaviour : public StandardSplitHandInterfaceBehaviour {
 public:
  std::vector<Engine::Ref<Engine::Image>> HandIndicatorMultiplier;  // 0: the plain badge; m: times m

  void HideHandIndicator() override;
  void ShowHandIndicator() override;
  void BaseShowProspectiveEvaluation(int amount) override;
  void ShowFinalEvaluation(HandResultType result) override;
  void ShowWinnings(HandResultType result, int amount) override;

 protected:
  void Start() override;

 private:
  void HideBadges();
  void ShowBadge(int m, bool shown);
  int Multiplier();
  static bool PerHandMultipliers();
};

}  // namespace Poker::Zindrel
