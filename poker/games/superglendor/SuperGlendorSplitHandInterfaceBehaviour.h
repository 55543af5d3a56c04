#pragma once
// SuperGlendorSplitHandInterfaceBehaviour: the view of one hand of the bonus-coin game. Its bet chip shows the
// hand's full bet with the bonus coin (the hand itself is told the base coins only); a hand with no bet shows "0"
// and its chip takes no touch. A bonus result (a bonus four of a kind at the full bet of 6) puts the bonus
// background behind the win and the win label in the bonus colour.
//
// The bonus look reads the hand's full bet from the betting system, not the bet the view was given: that one never
// counts the bonus coin, so it could never reach 6.
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::SuperGlendor {

class SuperGlendorSplitHandInterfaceBehaviour : public StandardNoSplitHandInterfaceBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Image> bonusBackground;
  Engine::Color bonusLabelColor{1, 1, 1, 1};
  Engine::Color plainLabelColor{0, 0, 0, 1};

  void Disable() override;
  void Enable() override;
  void ShowStandardEvaluation(HandResultType result) override;
  void ShowWinnings(HandResultType result, int amount) override;
  void SetCurrentBet(int bet) override;
  using StandardNoSplitHandInterfaceBehaviour::SetCurrentBet;

  // A bonus four of a kind on a hand whose full bet is the bonus bet.
  bool IsBonusLook(HandResultType result);

 protected:
  void Start() override;

 private:
  void ShowBonusLook(HandResultType result);
  void SetChipTouchable(bool touchable);
};

}  // namespace Poker::SuperGlendor
