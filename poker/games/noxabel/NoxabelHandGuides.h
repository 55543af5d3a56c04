#pragma once
// The face-card game's ordinary pay guides: the colour game's guides and their manager, with a highlight that
// blinks without changing the pay's colour, pays read from the standard list, and a manager whose StopFlashing
// resets the bonus category panels in place of the colour bonus guides.
#include <vector>

#include "poker/games/ombrisk/OmbriskHandGuideBehaviour.h"
#include "poker/games/ombrisk/OmbriskHandGuidesInterfaceBehaviour.h"

namespace Poker::Noxabel {

class NoxabelHandGuideBehaviour : public Ombrisk::OmbriskHandGuideBehaviour {
 public:
  void DoStart() override;
  // The standard-list pay at the first stake to calculate, or at the second when there are two (the highest bet
  // of hands bet differently).
  void UpdatePaytable(const std::vector<int>& bets, Paytable* paytable, const std::vector<int>& calculateBets,
                      bool useBonusPaytable) override;
  void ToggleHighlight() override;
  void StopFlashing() override;
};

class NoxabelHandGuideInterface : public Ombrisk::OmbriskHandGuidesInterfaceBehaviour {
 public:
  static NoxabelHandGuideInterface* GetInstance();
  void StopFlashing() override;
};

}  // namespace Poker::Noxabel
