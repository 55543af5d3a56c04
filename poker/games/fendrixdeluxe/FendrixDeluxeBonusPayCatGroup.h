#pragma once
// FendrixDeluxeBonusPayCatGroup: the pay categories of one wheel segment's bonus round, and the hands it plays.
// Categories of one kind stand together, the zero-tally one first and the one that should win a tie later. The
// highlight follows the tally as hands are counted; when the round pays, the highlighted category's win and name
// cover blink every 0.5 s until the group is next disabled.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusEval.h"

namespace Poker::FendrixDeluxe {

class FendrixDeluxeBonusPayCat;

class FendrixDeluxeBonusPayCatGroup : public Engine::Behaviour {
 public:
  static constexpr float kFlashSeconds = 0.5f;

  // ---- set in the scene
  std::vector<Engine::Ref<FendrixDeluxeBonusPayCat>> paycats;  // in display order
  int32_t numHands = 3;

  // ---- state
  int32_t highlightedIndex = -1;
  Engine::Ref<Engine::GameObject> cover;

  void Enable();
  void Disable();
  void CheckForZeroWins();
  void DisableHighlight();
  void UpdateWin(BonusEval kind, int32_t tally);
  void OnBonusGameFinished();
  void FlashWin();

  FendrixDeluxeBonusPayCat* At(int32_t position) const;
  bool HasZeroTallyCategory() const;
};

}  // namespace Poker::FendrixDeluxe
