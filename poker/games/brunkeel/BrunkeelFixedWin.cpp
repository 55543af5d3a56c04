/*
 * Keeps the total announced at the end of a bonus round until a credit roll-up finishes outside a
 * bonus, then shows it in place of the base class's text. A value of -1 means that nothing is
 * waiting.
 */
#include "poker/games/brunkeel/BrunkeelFixedWin.h"

#include "poker/games/brunkeel/BrunkeelBonusManager.h"

namespace Poker::Brunkeel {

void BrunkeelFixedWin::Start() {
  if (BrunkeelBonusManager* manager = BrunkeelBonusManager::Instance()) {
    announceHandle_ = manager->AnnounceTotalWin.Add([this](int total) { _bonusWin = total; });
  }
}

void BrunkeelFixedWin::OnDestroy() {
  if (BrunkeelBonusManager* manager = BrunkeelBonusManager::Instance()) manager->AnnounceTotalWin.Remove(announceHandle_);
  FixedWinText::OnDestroy();
}

void BrunkeelFixedWin::OnRollUpFinished(float unused) {
  const BrunkeelBonusManager* manager = BrunkeelBonusManager::Instance();
  if (manager != nullptr && manager->InBonus) return;
  // A total of 0 is not shown here and leaves the label to the base class. Resetting to -1 after
  // SetWin keeps the next ordinary roll-up from showing the same total again.
  if (_bonusWin >= 1) {
    SetWin(_bonusWin);
    _bonusWin = -1;
    return;
  }
  FixedWinText::OnRollUpFinished(unused);
}

}  // namespace Poker::Brunkeel
