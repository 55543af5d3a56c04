#pragma once
// BrunkeelHandInterface: the free-games game's hand view. During a bonus round a hand's win reads pay x multiplier
// ("8 x 3 = 24"); in a several-hand layout the free games show the result on a bonus indicator of their own
// (SetBonus swaps the view's indicator, hand label and win label). With one hand it upper-cases the result's name,
// drives the single-hand win badge where the scene has one, and starts and stops the blinking row of the
// single-hand pays table (SH_FlagBlinking, then SH_WinningRow).
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::Brunkeel {

class BrunkeelHandInterface : public StandardSplitHandInterfaceBehaviour {
 public:
  // ---- set in the scene (several-hand layouts)
  Engine::Ref<Engine::Button> BonusWinIndicatorObject;
  Engine::Ref<Engine::Text> BonusWinIndicatorWinText;
  Engine::Ref<Engine::Text> BonusWinIndicatorWinTypeText;

  void HideHandIndicator() override;
  void SetWinningIndicator(int winnings) override;
  void ShowStandardEvaluation(HandResultType result) override;
  void ShowProspectiveEvaluation(int winnings) override;
  void ShowFinalEvaluation(HandResultType result) override;
  void ShowWinnings(HandResultType result, int winnings) override;

  void SetBonus(bool isBonus);
  // "8 x 3 = 24".
  static std::string MultipliedWin(int winnings, int multiplier);

 protected:
  void Start() override;

 private:
  void UpperCaseLabelForOneHand();
  int Multiplier();

  Engine::Ref<Engine::Button> _baseWinIndicatorObject;
  Engine::Ref<Engine::Text> _baseWinIndicartorWinText;
  Engine::Ref<Engine::Text> _baseWinIndicartorWinTypeText;
};

}  // namespace Poker::Brunkeel
