#pragma once
// FendrixDeluxeBonusPayCat: one pay-category row of the bonus round's pay table: the kind it counts, the tally
// range it pays for and its fixed win in credits. Its label (on the same object) shows the win; its first child
// is the highlight and the last child of its parent the cover over the category's name.
//
// Range: a tally n is in range when n and awardedLower are both 0, or n >= awardedLower and either
// n <= awardedHigher or awardedLower >= awardedHigher (awardedHigher at or below awardedLower opens the range
// upwards).
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusEval.h"

namespace Poker::FendrixDeluxe {

class FendrixDeluxeBonusPayCat : public Engine::Behaviour {
 public:
  // ---- set in the scene
  BonusEval evalType = BonusEval::RoyalFlush;
  int32_t awardedLower = 0;
  int32_t awardedHigher = 0;
  int32_t win = 0;

  // ---- found
  Engine::Ref<Engine::Text> text;
  Engine::Ref<Engine::GameObject> highlight;
  Engine::Ref<Engine::GameObject> evalNameCover;

  void ResetHighlights();
  void HighlightCurrentWin();
  void Flash();
  bool IsWinTallyInRange(int32_t n) const;
  // The label (showing the win), the highlight and the name cover, found once the rows stand; the group asks
  // before it touches them (it may show a row that has not started yet).
  void Find();

 protected:
  void Start() override;

 private:
  bool found_ = false;
};

}  // namespace Poker::FendrixDeluxe
