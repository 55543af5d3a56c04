#pragma once
// PollandyDealingSystem: the six-card game's dealing system, the card-feature games' (WinClipDealingSystem: the
// draw waits on the win clip, the dealt-winner wait, the 0.3 s pause before collecting) with:
// - after a hand's fifth slot, with the bonus on, the hand is dealt its sixth card (hand 0's forced one when the
//   pick screen chose it) before it is evaluated;
// - the player may jam the running draw: the rest comes at once and silently, without the dealt-winner wait;
// - with the bonus on, a dealt royal flush is not paid on the deal but held and drawn to, so the sixth card comes
//   and the hand is paid on its best reading.
// Without the bonus no sixth card is dealt; the timing changes above hold with or without it.
//
// The forced sixth card (gaffCardSix) is taken out of hand 0's pack at the deal so neither the deal nor the draw
// can bring it; with the bonus on it goes back in just before it is dealt as the sixth card, and with the bonus off
// it goes back at the end of the draw, so every pack holds its 52 cards at every deal. It acts only while forcing
// is allowed (GaffChecker) and the round is not one the frame tracks as the player's own.
#include <optional>

#include "engine/core/Ref.h"
#include "poker/core/cards/Card.h"
#include "poker/games/pollandy/WinClipDealingSystem.h"

namespace Poker::Pollandy {

class PollandyBonus;

class PollandyDealingSystem : public WinClipDealingSystem {
 public:
  static constexpr int kSixthSlot = 5;

  // ---- set in the scene
  Engine::Ref<PollandyBonus> bonusManager;

  // ---- state
  bool drawJammed = false;
  std::optional<Card> gaffCardSix;  // hand 0's forced sixth card for the next draw

  // ---- overrides, in slot order (ShouldDraw and OnDrawCard stay the engine's: no slot above 4 is drawn)
  void BeginDealing() override;
  float GetTimePerCard() override;
  void SetStateCollectWinnings() override;
  void FinishDrawingInstantly() override;
  void FinishDrawing() override;
  void HandIsUnbeatable(bool bDeleteListeners) override;
  void RoyalFlushDealt(HandResultType result) override;
  void TotalWinnings(float ignored) override;

  // ---- own operations
  // The play screen's Jam while drawing: the rest comes at once; the jam clip plays unless the round won already.
  void JamDraw(bool didWin);
  // The pick screen's forced sixth card; refused (and logged) while forcing is not allowed.
  void SetGaffCardSix(const Card& card);
  bool IsBonusActive() const;

 protected:
  // Whether the hand is complete at `nextCard` (5): with the bonus on its sixth card is dealt first.
  bool CheckLastCard(int nextCard, int handIndex) override;
  bool DrawWaitsForWinClip() const override { return !drawJammed; }
  bool PlaysDealtWinnerClip() const override { return !drawJammed; }

 private:
  // The forced sixth card still counts: forcing is allowed and the round is not the player's own.
  static bool MayForce();
  // The forced card's value and suit back in hand 0's pack where the deal took it out and nothing dealt it.
  void ReturnGaffCard();
  bool gaffCardTaken_ = false;  // a card of gaffCardSix's value and suit was taken out of hand 0's pack
};

}  // namespace Poker::Pollandy
