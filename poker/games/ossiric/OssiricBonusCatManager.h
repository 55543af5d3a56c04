#pragma once
// OssiricBonusCatManager: the panel of the eights categories. A bonus-bet change (and the start, as "off") dims
// the buttons or lights them with hand 0's pay at its bet with the bonus; an eights result on a final evaluation
// marks its button, and FlashBonusWins (the end of a round's roll-up, or of the bonus roll-up) sets the marked
// ones blinking until the next Deal, bet change or bonus-bet change. The pays are not refreshed on a paytable
// change.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Ossiric {

class OssiricBonusPaycat;

class OssiricBonusCatManager : public Engine::Behaviour {
 public:
  // ---- set in the scene
  std::vector<Engine::Ref<OssiricBonusPaycat>> bonusCats;

  static OssiricBonusCatManager* Instance();

  void OnBonusBetChanges(bool enabled);
  void OnDrawEvaluationReceived(HandResultType eval);
  void OnDeal(float ignored) { (void)ignored, StopBonusCatFlash(); }
  void UpdateBet(bool ignored) { (void)ignored, StopBonusCatFlash(); }
  void FlashBonusWins();
  void StopBonusCatFlash();
  static void UpdateValueText(OssiricBonusPaycat& cat, bool enabled);

 protected:
  void Awake() override;
  void Start() override { OnBonusBetChanges(false); }
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void OnDestroy() override;

 private:
  void Listen(bool add);
};

}  // namespace Poker::Ossiric
