#pragma once
// QuoravelHandInterfaceBehaviour: the streak-box game's hand view (the split view with its gold and silver bet
// chips). No evaluation or win shows while the boxes are still moving: what arrives before the box sequence is
// Finished is remembered (the newest of each kind) and shown late in the first frame after it. A royal flush shows
// no standard evaluation. Wins show as "w x m = w*m" while the bottom box's multiplier m is on the hand.
#include "engine/core/Ref.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::Quoravel {

class QuoravelHandInterfaceBehaviour : public StandardSplitHandInterfaceBehaviour {
 public:
  bool delayShowEvaluation = false;
  HandResultType delayEvaluationResult = HandResultType::Nothing;
  bool delayShowWinnings = false;
  HandResultType delayResult = HandResultType::Nothing;
  int delayWinnings = 0;

  void ShowStandardEvaluation(HandResultType result) override;
  void ShowProspectiveEvaluation(int amount) override;
  void ShowFinalEvaluation(HandResultType result) override;
  void ShowWinnings(HandResultType result, int amount) override;

  // "w x m = w*m" when per-hand multipliers are on and m is at least 2, else "w".
  static std::string WinText(int win, int multiplier);

 protected:
  void LateUpdate() override;

 private:
  static bool BoxesFinished();
  int Multiplier();
};

}  // namespace Poker::Quoravel
