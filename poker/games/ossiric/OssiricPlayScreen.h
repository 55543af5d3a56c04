#pragma once
// OssiricPlayScreen: the eights wheel game's table screen. Its round roll-up starts the wheel prompt at its end
// when the round earned the bonus (otherwise the eights panel blinks its won categories); the bonus roll-up,
// which the bonus manager runs on its own object, continues the win meter from the round's win (normalWins) to
// that plus the wheel win while the credits count up by the wheel win. Jam ends either count at once. The credits
// are drawn with digit pictures laid out by the credits image, and every bet change clears the last win.
#include <functional>

#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::Ossiric {

class OssiricPlayScreen : public PlayScreenInterfaceBehaviour {
 public:
  // ---- state
  int normalWins = 0;

  static OssiricPlayScreen* Instance();
  bool BonusInitiated() const;

  void SetCash(int credits) override;
  Engine::Routine RollUpWinnings(WinningsInfo info, bool ignored) override;
  using PlayScreenInterfaceBehaviour::RollUpWinnings;
  Engine::Routine BonusRollup(int bonusWins, float duration, std::function<void()> callback);
  void BeginBonus();
  void SetTopAwardWin(int win) { normalWins = win; }
  void UpdateBet(bool ignored);

 protected:
  void Enable() override;
  void Disable() override;

 private:
  // The one place the bet-change listener is written, so the one removed is the one added.
  void ListenForBets(bool add);
};

}  // namespace Poker::Ossiric
