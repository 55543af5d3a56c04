#pragma once
// SkarnetRisingSeePays: the random-jokers game's pays window. Its five coin columns run bet 1 to 5; one step past
// them the bet is 10 (the maximum with the bonus bet), the mark stays on the last column and the jokers feature's
// picture shows. A pay below 1 reads "--". The footer tells how often the feature starts: "1 in S/T games", S the
// sum of the paytable's joker weights and T the sum of the weights of 1 joker and more (no rate line, the
// scene's text kept, while T is below 1).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/views/BonusStakeSeePaysTable.h"

namespace Poker::Skarnet {

class SkarnetRisingSeePays : public BonusStakeSeePaysTable {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Text> winRateText;

  void OnPaytableSet(Paytable* paytable) override;

  // The rate line for the weights; empty while no weight from index 1 on adds up to 1.
  static std::string RateText(const std::vector<int32_t>& weights);
  // S / T with up to two decimals and no trailing zeros ("#.##").
  static std::string FormatRate(double rate);
};

}  // namespace Poker::Skarnet
