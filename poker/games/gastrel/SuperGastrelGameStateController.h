#pragma once
// SuperGastrelGameStateController: the super peek game's state hook. In a peek round the peek card is taken out
// of every pack at waiting-for-draw (hand 0's top card, and each other pack's card of that value and suit), shown
// in the peel, tried in hand 0's five places (SuperGastrelHand::SetPeekCard) and offered to burn or hold; a
// royal flush it makes is taken and paid at once. At the draw a held card becomes every hand's first replacement
// card as in the peek game; a burned one is gone, and every replacement card of hand 0 flies in, the hands being
// evaluated once the last has landed. The card goes back into every pack at the next waiting-for-deal
// (ReplacePeekCards), so each pack again holds every card once at every deal.
//
// Any bet press hides the control, clears the peel and shows the bet nag.
#include <optional>

#include "engine/core/Ref.h"
#include "poker/core/cards/Card.h"
#include "poker/games/gastrel/GastrelGameStateController.h"

namespace Poker::Gastrel {
class GastrelBetNag;
}

namespace Poker::SuperGastrel {

class SuperGastrelBurn;

class SuperGastrelGameStateController : public Gastrel::GastrelGameStateController {
 public:
  // ---- set in the scene
  Engine::Ref<SuperGastrelBurn> burnController;
  Engine::Ref<Gastrel::GastrelBetNag> betNag;

  // ---- state
  bool peekComboFound = false;  // a place of the peek card pays more than the dealt hand
  std::optional<Card> peekCard;  // taken out of the packs this round

  static SuperGastrelGameStateController* Instance();

  bool InterceptGameState(GameStateType NextState) override;
  void AnimationComplete(int slot) override;
  void HandTopAward(float ignored) override;
  Engine::Routine DelayShowPeekCard() override;
  void OnBetPressed(bool pressed);
  void ReplacePeekCards();
  // The highest slot of hand 0 that is not held; 0 when all are.
  int LastUnheldCard() const;
  void ClearGame();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  SuperGastrelBurn* Burn() const;
  void TakePeekCardOut();
  void BeginDraw();
  void ListenBets(bool add);
};

}  // namespace Poker::SuperGastrel
