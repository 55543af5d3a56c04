#pragma once
// AstravelHandInterface: a split hand view that shows a win times the hand's multiplier, "40 X 3 = 120", with the
// bonus-hand indicator lit and the multiplier-win sound. While the deal is still running the evaluation labels
// wait until it has left Dealing, so the token the deal places already counts in them. The bonus card highlight
// glows when a token arrives on the hand.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::Astravel {

class AstravelHandInterface : public StandardSplitHandInterfaceBehaviour {
 public:
  static constexpr float kGlowSeconds = 0.3f;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> bonusHandIndicator;  // shown when a win is multiplied
  Engine::Ref<Engine::Image> bonusCardHighlight;       // over the cards; glows when a token arrives

  // "w" for m of 1 or less, else "w X m = m*w".
  static std::string WinText(int win, int multiplier);

  void HideHandIndicator() override;
  std::string SetHandIndicatorLabel(HandResultType result) override;
  void BaseShowProspectiveEvaluation(int amount) override;
  void BaseShowFinalEvaluation(HandResultType result) override;
  void SetWinningIndicator(int amount) override;
  void ShowStandardEvaluation(HandResultType result) override;
  void ShowProspectiveEvaluation(int amount) override;
  void SetGold(bool gold) override;
  void GlowBonusCardHighlights();

 protected:
  void Start() override;

 private:
  int Multiplier();
  bool Dealing() const;
  Engine::Routine ShowStandardAfterDeal(HandResultType result);
  Engine::Routine ShowProspectiveAfterDeal(int amount);
};

}  // namespace Poker::Astravel
