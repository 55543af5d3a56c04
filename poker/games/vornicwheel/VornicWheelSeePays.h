#pragma once
// VornicWheelSeePays: the multiplier wheel game's pays window. Five pay columns: the first four show stakes 1 to 4
// at a bet of 1 and stakes 2 to 5 at any other bet (their headings follow), the fifth always the full bet with
// bonus; beside them the next-hand section, where the wheel result reads "Wheel Spin". The bet steps 1 .. 5 and
// then onto the full bet ("BET 5 + BONUS"), and back.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/games/vornic/VornicSeePays.h"

namespace Poker::VornicWheel {

class VornicWheelSeePays : public Vornic::VornicSeePays {
 public:
  static constexpr int kShownCoins = 5;  // the four sliding columns run up to five coins
  static constexpr int kSlidingColumns = 4;

  std::vector<Engine::Ref<Engine::Text>> columnHeadings;  // set in the scene; optional

  void BetUp() override;
  void BetDown() override;
  void ShowBet() override;
  void Open(float ignored) override;
  void OnPaytableSet(Paytable* paytable) override;
  std::string GetMultTextFor(GameType gameType, int hands, HandResultType result) override;

  void SetBet(int value);
  void UpdateBetButtons();
  void UpdateColumns();
};

}  // namespace Poker::VornicWheel
