#pragma once
// NoxabelHandInterface: the view of one hand of the face-card game. It names results with the game's labels
// (the face-card categories by their display names), marks a won face-card category on the bonus panels and any
// other win on the guides, keeps a face-card result's banner from being tapped, and shows every card of a hand
// paid as a dealt top award.
#include <string>

#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::Noxabel {

class NoxabelHandInterface : public StandardNoSplitHandInterfaceBehaviour {
 public:
  static constexpr float kShowCardsDelay = 0.1f;

  // The label of a result: the engine's hand labels for 0 to 37, the display names for 58 to 79 and 85, empty
  // for any other value.
  static std::string LabelOf(HandResultType result);
  // The engine's hand label of results 0 to 37, empty for any other.
  static std::string EngineLabel(HandResultType result);

  void ShowHandIndicator() override;
  std::string SetHandIndicatorLabel(HandResultType result) override;
  void BaseShowStandardEvaluation(HandResultType result) override;
  void BaseShowFinalEvaluation(HandResultType result) override;

  // A bet hand paid by a dealt top award: the banner now, all its cards after 0.1 s.
  void OnTopAwardWin(HandResultType result);
  void ShowAllCards();

 private:
  void Mark(HandResultType result);
  HandResultType HandResult();
};

}  // namespace Poker::Noxabel
