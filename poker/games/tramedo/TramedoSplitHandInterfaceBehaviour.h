#pragma once
// TramedoSplitHandInterfaceBehaviour: the split-bet hand view of the pick-bonus game. A hand that ends the draw
// with a four of a kind at the full bet (6 with the bonus coin, as the split bet shows it) earns 1 to 3 picks,
// adds them to the bonus manager, and halts the draw for 2 s while its pick indicator appears (after 0.5 s, with
// its sound) and blinks once (off at 0.8 s, on at 1.3 s, the sound again). At the fastest speed the sound plays for
// the first bonus hand only, until a pick bonus ends (BonusMode's two static audio flags).
//
// The indicator stays until RemoveBonusIndicator (sent when the pick bonus ends) or the next HideHandIndicator;
// while the round collects its winnings the controller keeps it blinking (0.5 s off, 0.7 s on).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"
#include "poker/core/round/GameStateBehaviour.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::Tramedo {

class TramedoSplitHandInterfaceBehaviour : public StandardSplitHandInterfaceBehaviour {
 public:
  static constexpr int kBonusBet = 6;
  static constexpr float kDrawPauseSeconds = 2;

  // ---- set in the scene
  std::vector<Engine::Prefab> picks;  // entry n - 1 shows n picks
  Engine::Vector3 BonusIndicatorPosition;  // from the hand indicator

  // ---- state
  int handPicks = -1;
  Engine::Ref<Engine::Image> bonusIndicator;
  bool blinkIndicators = false;

  void HideHandIndicator() override;
  void Enable() override;
  void Disable() override;
  void ShowStandardEvaluation(HandResultType result) override;

  // A general four of a kind is replaced by the hand's own kicker category before the count.
  int GetNumberOfBonusPicks(HandResultType result);
  void SetBlinkIndicators(bool blink);
  void RemoveBonusIndicator(bool ignored);

  Engine::Routine Unpause(GameStateType state);
  Engine::Routine CreateBonusIndicator(HandResultType result);
  Engine::Routine BlinkBonusIndicator();
  Engine::Routine KeepBlinkingIndicator();

 protected:
  void Listen(bool add) override;

 private:
  void DestroyBonusIndicator();
  void ShowIndicatorImage(bool shown);
  static void PlayIndicatorSound();
};

}  // namespace Poker::Tramedo
