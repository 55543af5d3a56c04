#pragma once
// HalvoryHandGuideBehaviour: one pay row of the free game's guide: its category's pay at the largest hand bet, and
// that pay times the multiplier once the multiplier is set for the round (HalvorySetTotalMultiplier), back to the
// plain pay on HalvoryResetMultiplier.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/views/HandGuides.h"

namespace Games::Poker::Halvory {

class HalvoryHandGuideBehaviour : public ::Poker::HandGuideBehaviour {
 public:
  Engine::Ref<Engine::Text> Winnings;  // set in the scene
  int32_t winnings = 0;                // the row's pay at the current bet

  void DoStart() override {}
  void UpdatePaytable(const std::vector<int>& bets, ::Poker::Paytable* paytable, const std::vector<int>& calculateBets,
                      bool useBonusPaytable) override;
  void OnSetMultiplier(int m);

 protected:
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }

 private:
  void Listen(bool add);
};

}  // namespace Games::Poker::Halvory
