#pragma once
// BrunkeelFixedWin: the fixed win label of the free-games game. During a bonus round it leaves the label alone;
// after one, at the end of the credit roll-up, it shows the bonus round's total ("WIN 170") once, then goes back
// to the engine's behaviour (the round's winnings).
//
// Lifecycle: started -> listens to the bonus manager's AnnounceTotalWin (until destroyed).
#include "engine/core/Event.h"
#include "shell/effects/FixedWinText.h"

namespace Poker::Brunkeel {

class BrunkeelFixedWin : public Common::Core::UI::FixedWinText {
 public:
  void OnRollUpFinished(float unused) override;
  int PendingBonusWin() const { return _bonusWin; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  int _bonusWin = -1;
  Engine::EventHandle announceHandle_;
};

}  // namespace Poker::Brunkeel
