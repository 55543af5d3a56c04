#pragma once
// HobrennHandInterface: a hand of the rack game: its final result coloured by the win panel's slot (the many-hand
// games' colours), its pay on a plate of the same colour, and the highlight cycle: while the panel highlights a
// result, every hand but hand 0 that did not make it blinks, dark for timeToDisplay seconds, lit as long, until
// the next highlight or until its indicator is hidden. Dark is the lit colour with red, green and blue halved;
// the cards go grey. A royal flush highlight dims no hand.
//
// Bus contract (while enabled): the hand view's messages and app-wide HobrennHighlight.
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "poker/games/morvane/MorvaneHandInterface.h"

namespace Poker::Hobrenn {

class HobrennHandInterface : public Games::Poker::Morvane::MorvaneHandInterface {
 public:
  static constexpr float timeToDisplay = 2;
  static constexpr Engine::Color kDarkCard{0.5f, 0.5f, 0.5f, 1};

  // ---- set in the scene (either may be absent)
  Engine::Ref<Engine::Text> ResultWinText;
  Engine::Ref<Engine::Image> ResultWinTextBackground;

  // ---- state
  Engine::Color resultWinTextOn, resultWinTextOff, resultSpriteOn, resultSpriteOff;
  Engine::Color ResultWinTextBackgroundOn, ResultWinTextBackgroundOff;
  bool currentState = true;

  void HideHandIndicator() override;
  void ShowFinalEvaluation(HandResultType result) override;

  // The win panel's slot of a result (the panel's table).
  static int GetIndicatorIndex(HandResultType result);
  static Engine::Color Halved(Engine::Color color) { return {color.r / 2, color.g / 2, color.b / 2, color.a}; }
  void HighlightCards(HandResultType result);
  void DimHand(bool dark);
  bool IsFlashing() const { return IsRoutineRunning(flashRoutine_); }

 protected:
  void Start() override;
  void Listen(bool add) override;

 private:
  Engine::Routine FlashHand();
  void StopFlashHand();
  Engine::RoutineHandle flashRoutine_;
};

}  // namespace Poker::Hobrenn
