#pragma once
// GastrelGameStateController: the peek game's state hook and its card flights. It never holds the round: on
// every state it sets the dealing system's two gates, shows the peek card (the card hand 0 would draw first) in
// the peel film at waiting-for-draw of a peek round, and at the draw hands that card to every hand as its first
// replacement card. A peek round is one whose bet model reports the bonus bet active.
//
// Flights: in a peek round hand 0's dealt cards, and its peek card on the draw, fly into their slots along the
// slot's path (a Catmull-Rom curve through its points, placed each frame at the flight's progress) while turning
// to no rotation; the back drops at the slot's reveal point. On landing (AnimationComplete) the slot shows its
// card; the fifth landing of a deal opens the evaluation gate, the peek card's landing opens the draw gate.
//
// SuperGastrel replaces InterceptGameState, AnimationComplete, HandTopAward and DelayShowPeekCard; they keep
// their names. peekIndex is class-wide and shared with it.
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "poker/core/cards/Card.h"
#include "poker/core/round/GameStateController.h"

namespace Poker {
class BettingSystem;
class HandInterfaceBehaviour;
}

namespace Poker::Gastrel {

class GastrelCardAnimate;
class GastrelDealingSystem;
class GastrelPathRender;
class PeelAnimation;

class GastrelGameStateController : public GameStateController {
 public:
  static constexpr int kSlots = 5;

  // ---- set in the scene
  Engine::Ref<PeelAnimation> peelAnimation;
  Engine::Ref<Engine::GameObject> animatedCard;  // the flying-card template (inactive), with a GastrelCardAnimate
  std::array<Engine::Ref<GastrelPathRender>, kSlots> animationPath;
  std::array<float, kSlots> animationSpeed{0.5f, 0.5f, 0.5f, 0.5f, 0.5f};       // flight seconds per slot
  std::array<float, kSlots> animationRevealCard{0.5f, 0.5f, 0.5f, 0.5f, 0.5f};  // back drops here; < 0 never
  float animationPeelSpeed = 1.0f;  // not read

  // ---- state
  Engine::Ref<GastrelDealingSystem> dealingSystem;
  Engine::Ref<BettingSystem> bettingSystem;
  std::array<Engine::Ref<GastrelCardAnimate>, kSlots> cardsAnimating;
  std::array<float, kSlots> animationPercent{};
  std::array<float, kSlots> revealPercent{};
  int cardDealCount = 0;
  int currentState = 0;  // 1 waiting for deal, 2 dealing, 3 waiting for draw, 4 drawing (the last two: peek rounds)
  int heldCards = 0;
  static int peekIndex;  // hand 0's slot that takes the peek card

  // The controller when the scene's is a Gastrel controller; nullptr otherwise.
  static GastrelGameStateController* instance();

  bool InterceptGameState(GameStateType NextState) override;
  void AnimatePeekCard(const Card& card);
  // Starts the flight of a card into hand 0's slot (through the scene's controller; nothing without one).
  static void AddAnimation(const Card& card, int slot);
  virtual void AnimationComplete(int slot);
  virtual void HandTopAward(float ignored);
  virtual Engine::Routine DelayShowPeekCard();
  void DestroyAllCards();

  // Whether the round now playing is a peek round (the bet model's bonus bet is active).
  bool IsPeekRound() const;

 protected:
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

  // The steps the hooks of both games share.
  // The card hand 0 would draw first, or none.
  std::optional<Card> TopOfHandZeroPack() const;
  void ResetPeel();
  // The draw gate's start in a peek round: every hand gets the peek card, peekIndex = hand 0's first unheld
  // slot and the gate closed; with all five held (or no card) nothing is handed out.
  void GivePeekCardForDraw(const std::optional<Card>& card);
  // The first part of every landing: the card placed at its path's end and destroyed, the slot shown, counted.
  void LandCard(int slot);
  // The peek slot's landing in a draw: the later slots' buttons (and faces at no time per card).
  void ShowSlotsAfter(int slot);
  void SetGates(bool evaluate, bool nextHand);
  HandInterfaceBehaviour* HandZeroView() const;

 private:
  void StartFlight(const Card& card, int slot);
  void MoveFlights(float deltaTime);
  void ListenTopAward(bool add);
};

}  // namespace Poker::Gastrel
