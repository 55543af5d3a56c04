#pragma once
// TazzeriHandInterface: the split-bet hand view of the per-hand multiplier game. A win on a hand whose multiplier
// is above 1 reads "pay x m = total". At the full bet with the bonus the dealt hand's name and prospective win are
// held until the listener's three columns have opened (ResumeProspectiveEvaluation); a hold that finds the round
// past waiting for the draw is dropped unseen.
#include <string>

#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::Tazzeri {

class TazzeriHandInterface : public StandardSplitHandInterfaceBehaviour {
 public:
  static constexpr float kDisabledGrey = 154.0f / 255.0f;

  int pretendWinnings = 0;
  bool resumeProspectiveEval = false;
  HandResultType result = HandResultType::Nothing;

  void Enable() override;
  void Disable() override;
  void HideHandIndicator() override;
  void ShowProspectiveEvaluation(int amount) override;
  void ShowStandardEvaluation(HandResultType r) override;
  void ShowFinalEvaluation(HandResultType r) override;
  void ShowWinnings(HandResultType r, int amount) override;

  void doStandardEval();
  void ResumeProspectiveEvaluation(bool ignored);
  void ShowTopAwardWhilstMultisActive(HandResultType r);

  // "pay x m = pay * m"; the pay alone in the plain form.
  static std::string WinText(int pay, int m, bool multiplied);

 protected:
  void Start() override;
  void Listen(bool add) override;

 private:
  bool AtFullBetWithBonus() const;
  int Multiplier();
  bool MultipliersPermitted() const;
  void SetCardTint(float grey);
  void ShowName(HandResultType r);
  void ListenResume(bool add);
};

}  // namespace Poker::Tazzeri
