#pragma once
// WendrakBonusPaycat: one bonus pay row of the deck-stacking game (five aces, the baby royals, the fives of a
// kind, five deuces). It reads "Bet Up" while the bonus bet is off or its pay at the row's stake is below one
// credit, else that pay from the active paytable's bonus values; a won row is marked and flashes until the next
// deal or draw. A row that shows more than the bonus pay (bonusWinOnly false) is priced at hand 0's bet and
// follows every bet preview.
//
// The class-wide operations act on every enabled row, as the scene's panel of rows.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Wendrak {

class WendrakBonusPaycat : public Engine::Behaviour {
 public:
  static constexpr float kFlashSeconds = 0.5f;
  static constexpr int kBonusOnlyStake = 5;
  static constexpr int kFullStake = 7;

  // ---- set in the scene
  HandResultType category = HandResultType::Wendrak_FiveAces;
  bool bonusWinOnly = true;
  Engine::Ref<Engine::Text> nameText;
  Engine::Ref<Engine::Text> valueText;
  Engine::Ref<Engine::Image> winMark;  // lit while the row is won
  Engine::Color textColor = Engine::Color(0, 0, 0, 1);

  // ---- state
  bool won = false;

  int CurrentBet();
  void SetValue();
  void UpdateBet(float ignored);
  void ShowWin();
  void ResetWin();

  // Every enabled row of the category is marked won; all rows stop flashing; all won rows flash.
  static void ShowBonusWin(HandResultType result);
  static void ResetBonusWin();
  static void StartFlashing();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(bool add);
  Engine::Routine Flash();
};

}  // namespace Poker::Wendrak
