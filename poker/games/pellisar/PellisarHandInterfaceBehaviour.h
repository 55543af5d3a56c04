#pragma once
// PellisarHandInterfaceBehaviour: the split-bet hand view of the aces-multiplier game. Its deal displays wait for
// the multiplier: the prospective win and the standard evaluation are held back (DelayProspectiveEvaluation /
// DelayStandardEvaluation) until the multiplier manager answers with the Resume messages, at once when no reveal
// runs and at the reveal's end otherwise. Multiplied pays read "w x m = p": the prospective win of hand 0 when it
// is shown, the final evaluation (with per-hand multipliers permitted and m >= 2) and the round's winnings display
// (whose amount already holds the multiplier).
//
// A prospective win of 0 shows nothing after the resume; a held-back Nothing is dropped.
#include <vector>

#include "engine/core/Routine.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::Pellisar {

class PellisarHandInterfaceBehaviour : public StandardSplitHandInterfaceBehaviour {
 public:
  static constexpr float kShowWinsPollSeconds = 0.5f;

  // ---- state
  int32_t pWinnings = 0;
  HandResultType Res = HandResultType::Nothing;
  bool bStandardDelayed = false;
  bool bProspectiveDelayed = false;

  void BaseShowProspectiveEvaluation(int w) override;
  void ShowStandardEvaluation(HandResultType result) override;
  void ShowProspectiveEvaluation(int w) override;
  void ShowFinalEvaluation(HandResultType result) override;
  void ShowWinnings(HandResultType result, int w) override;

  void ResumeProspectiveEvaluation(bool ignored);
  void ResumeStandardEvaluation(bool ignored);
  Engine::Routine ShowProspectiveWinnings(int w);
  Engine::Routine ShowWins(int w);

  // "w x m = p" when m > 1, else w.
  static std::string MultipliedText(int w, int m);

 protected:
  void Listen(bool add) override;

 private:
  int Multiplier();
  void ShowIndicatorObject(bool shown);
  void StopShowWins();
  void StartShowWins(int w);
  std::vector<Engine::RoutineHandle> showWins_;
};

}  // namespace Poker::Pellisar
