#pragma once
// HandInterfaceBehaviour: the view of one Hand, on the same scene object: five card buttons (backs and click
// targets), the card faces laid over them, one held mark per card, the hand indicator with the category name, the
// win label, an optional deal-win indicator and the bet display. It shows what the hand and the dealing system
// tell it and forwards card clicks to the hand; hand 0's view also turns a finger swipe into card clicks while
// the round waits for the draw. Every display operation skips the parts the scene did not provide.
//
// Variants derive their views from this base or from the three ready-made views; the virtual operations keep the
// order and names the round engine knows them by. Concrete views run StartBase when they start.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "poker/core/cards/Card.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/views/SwipeableObject.h"

namespace Poker {

class DealingSystem;

class HandInterfaceBehaviour : public SwipeableObject {
 public:
  // ---- set in the scene
  std::vector<Engine::Ref<Engine::Button>> cardButtons;
  std::vector<Engine::Ref<Engine::GameObject>> heldIndicators;
  Engine::Ref<Engine::Text> winIndicatorLabel;
  Engine::Ref<Engine::Text> handIndicatorLabel;
  Engine::Ref<Engine::Button> handIndicatorObject;
  Engine::Ref<Engine::Button> dealHandIndicatorObject;

  // ---- state
  int handIndex = -1;  // read from the Hand on the same object on first use
  DealingSystem* Manager = nullptr;
  std::vector<Engine::Ref<Engine::Image>> cardSprites;  // the faces made; read them through GetCardSprite, which
                                                       // makes a face asked for and not made yet
  std::vector<bool> CardButtonStates;
  int Bet = 0;
  int Winnings = 0;

  // ================================================================ virtual operations, in slot order
  void Click(int slot) override;
  void GetSwipeZones() override;
  // True as soon as one existing card button is not active.
  virtual bool AreBacksShowing();
  virtual void ClearButtonStates();
  virtual void StoreButtonStates();
  virtual void RestoreButtonStates();
  virtual void SetManager(DealingSystem* manager) { Manager = manager; }
  virtual void HideAllCards();
  virtual void ShowCardButton(int slot);
  virtual void HideCardButton(int slot);
  virtual void HideHandIndicator();
  virtual void ShowHandIndicator();
  virtual void HideCard(int slot);
  virtual void ShowCard(int slot);
  virtual void ShowHeldIndicators(int slot);
  virtual void HideHeldIndicators(int slot);
  // The slot's face for a card, from the dealing view. It is made when first needed (shown, read, or at the end
  // of the frame's updates when nobody hid it); the laying and hiding asked before then are applied as it is made.
  virtual void SetCardSprite(int slot, const Card& card);
  // Lays the slot's face over its button: same parent, the button's world position one unit nearer, its scale
  // and size, drawn right after it.
  virtual void MatchCardPositionAndScale(int slot);
  virtual void HideCardSprite(int slot);
  virtual void ShowCardSprite(int slot);
  // Lets go of the slot's face: handed back to the dealing view, which parks it for the next card of its kind
  // (destroyed when the view has no dealing system).
  virtual void DestroyCardSprite(int slot);
  virtual void Disable() {}
  virtual void BaseDisable();
  virtual void Enable() {}
  virtual void BaseEnable();
  virtual void DestroyCollidersOnHandIndicator() {}
  virtual void StartBase();
  // (the per-frame, enable and disable handlers: Update, OnEnable, OnDisable)
  virtual void ShowAllHeldIndicators();
  virtual void UpdatePayTable(const std::vector<int>& bets) { (void)bets; }
  virtual void HideAllHeldIndicators(float ignored);
  // The display name of a pay category: a fixed table of 100 texts, empty for the unnamed entries and above 99.
  virtual std::string SetHandIndicatorLabel(HandResultType result);
  virtual void BaseShowStandardEvaluation(HandResultType result);
  virtual void BaseShowProspectiveEvaluation(int amount);
  virtual void BaseShowFinalEvaluation(HandResultType result);
  // Shows the stored Winnings (the argument is not read).
  virtual void SetWinningIndicator(int amount);
  virtual void ShowStandardEvaluation(HandResultType result) { BaseShowStandardEvaluation(result); }
  virtual void ShowProspectiveEvaluation(int amount) { BaseShowProspectiveEvaluation(amount); }
  virtual void ShowFinalEvaluation(HandResultType result) { BaseShowFinalEvaluation(result); }
  virtual void ShowWinnings(HandResultType result, int amount);
  virtual void ShowNoWinnings() {}
  virtual void BaseShowWinnings(HandResultType result, int amount);
  virtual void SetCurrentBetOnDeal(int bet) { (void)bet; }
  virtual void SetCurrentBet(int bet) { BaseSetCurrentBet(bet); }
  virtual void SetCurrentBet(int line, int bet) { (void)line, (void)bet; }
  // Flips the slot's held mark and shows or hides the card in the other bet hands; answers whether it is shown.
  virtual bool ToggleHold(int slot, const Card& card);
  virtual void SetCurrentHandIndicator(int index) { (void)index; }

  // ================================================================ plain operations
  int GetHandIndex();
  // The bet rule: a bet that rose enables the view, a bet of 0 disables it.
  void BaseSetCurrentBet(int bet);
  void SetWinningResult(int amount, HandResultType result);
  void PauseMainScreen();
  void UnpauseMainScreen();
  Engine::GameObject* GetCardButton(int slot) const;
  Engine::GameObject* GetCardSpriteTransform(int slot) const;
  Engine::Image* GetCardSprite(int slot) const;
  // Whether slot's held mark is shown.
  bool IsHeldIndicatorShown(int slot) const;

  // Open around a pass that lays several faces of a hand back to back (the end-of-frame making, an instant
  // draw's five cards): meanwhile nothing moves the rows or what is above them, so each face's walk up to the
  // root canvas (a sync at every level) is made once per row. Passes may nest; what was found is dropped when
  // the outermost one closes, so the next pass follows a row that moved.
  class FacePass {
   public:
    FacePass();
    ~FacePass();
    FacePass(const FacePass&) = delete;
    FacePass& operator=(const FacePass&) = delete;
  };

 protected:
  void Start() override { StartBase(); }
  void Update() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  virtual void Listen(bool add);

  bool HasButtons() const { return !cardButtons.empty() && static_cast<bool>(cardButtons[0]); }
  bool HasHeldMarks() const { return !heldIndicators.empty() && static_cast<bool>(heldIndicators[0]); }
  Engine::Button* ButtonAt(int slot) const;
  // The slot's face, made first when one was asked for and not made yet.
  Engine::Image* FaceAt(int slot) const;
  void SetFaceShown(int slot, bool shown);
  // Faces asked for but not needed yet are made at the end of the frame's updates.
  void LateUpdate() override;

 private:
  // A face asked for (SetCardSprite) is made when it is first needed: shown, read, or drawn at the end of the
  // frame. A many-hand deal gives every other hand the cards of hand 0 face down, and most of those are drawn
  // over before anyone sees them; laying them out and hiding them cost as much as the rest of the round.
  struct PendingFace {
    std::optional<Card> card;
    bool placed = false;  // MatchCardPositionAndScale was asked for
    bool hidden = false;
  };
  void MakePendingFace(int slot);
  void LayFace(Engine::Image& face, int slot);
  std::vector<PendingFace> pendingFaces_;
};

}  // namespace Poker
