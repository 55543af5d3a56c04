#pragma once
// BJ_SplitHandInterfaceBehaviour: the split-bet hand view of the blackjack game. A hand that shows a blackjack
// result after the deal (and without a dealt top award) pulses its marker: the top one for four aces with a black
// jack, the plain one for the others. The markers go when the hand indicator is hidden or when the large marker
// takes over (RemoveBJBugs), and are not drawn while the pick screen is open. While a dealt top award draws by
// itself, touches on the cards change nothing.
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::BlackJack {

class BJ_SplitHandInterfaceBehaviour : public StandardSplitHandInterfaceBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Image> bonusIndicator;
  Engine::Ref<Engine::Image> bonusTopIndicator;

  // ---- taken at start
  Engine::Vector3 originalScale{1, 1, 1};
  Engine::Vector3 originalTopScale{1, 1, 1};

  void Click(int slot) override;
  void HideHandIndicator() override;
  void ShowStandardEvaluation(HandResultType result) override;

  void RemoveBug(bool ignored);
  void PickScreenIsOpen(float ignored);
  void PickScreenIsClosed(float ignored);

 protected:
  void Start() override;
  void Listen(bool add) override;

 private:
  void EnableMarkers(bool enabled);
};

}  // namespace Poker::BlackJack
