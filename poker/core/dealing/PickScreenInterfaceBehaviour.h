#pragma once
// PickScreenInterfaceBehaviour: the pick screen, where the player chooses the cards of the next deal from a board
// of all 52 (and the joker in joker games), and the relay every deal passes: each PreDealCard of the dealing
// system is sent on as DealCard, marked with the picked card for the first card positions when picks wait. So a
// poker scene always holds a pick screen, even where its panel never opens. Picks serve one deal: the collect
// state resets them.
//
// This layout moves the picked buttons into the hand slots; UpdatedPickScreenInterfaceBehaviour leaves them in
// place, fades them out and copies their pictures into the slots.
//
// Bus contract (while enabled): OpenPickScreen -> Open, ClosePickScreen -> Close, ResetPickedCards -> Reset,
// PreDealCard -> PreDealCard, OnPaytableSet -> the wild marks of the twos; app-wide RequestGaffedCards ->
// BroadcastGaffedCards with the picks. Sends DealCard, PickScreenClosed on every close and CardsGaffed when picks
// are taken.
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "poker/core/cards/Card.h"
#include "poker/core/dealing/DealCardRequest.h"
#include "poker/core/dealing/NativeCardButtonBehaviour.h"
#include "poker/core/views/SwipeableObject.h"

namespace Poker {

class Paytable;

class PickScreenInterfaceBehaviour : public SwipeableObject {
 public:
  static constexpr int kHandCards = 5;
  static constexpr int kMiscScreensSortingOrder = 100;

  // ---- set in the scene
  std::array<Engine::Ref<NativeCardButtonBehaviour>, 13> clubs, diamonds, hearts, spades;  // Two .. King, Ace
  Engine::Ref<NativeCardButtonBehaviour> joker;
  std::vector<Engine::Ref<Engine::Image>> handCards;
  Engine::Ref<Engine::GameObject> pickScreenPanel;
  Engine::Ref<Engine::Button> returnToGameButton, clearButton;
  float clearButtonPos_Joker = -335;
  float handPos_Joker = -479;

  // ---- state
  std::vector<Engine::Ref<NativeCardButtonBehaviour>> pickedCards;  // per hand slot
  std::vector<Card> SpecificCards;
  int iCardIndex = 0;
  bool bCardsPicked = false;
  int iNumCardsPicked = 0;
  bool bOpenState = false;
  bool bButtonsConfigured = false;

  // ================================================================ virtual operations, in slot order
  void Click(int index) override;
  // (the wake-up callback, then OnStart of SwipeableObject)
  void GetSwipeZones() override;
  // (the start, enabled and disabled callbacks)
  virtual void Reset(float ignored);
  virtual void PreDealCard(const DealCardRequest& request);
  virtual void Open(float ignored);
  virtual void Close(float f);
  virtual void ConfigureButtons();
  virtual void SetupCardsNative();
  // False while the fifth card is not yet picked (or the button was picked already).
  virtual bool CardButtonClicked(NativeCardButtonBehaviour* button);
  virtual void SetProspectiveHand(int n);
  virtual Card GetPickedCard(NativeCardButtonBehaviour* button);
  virtual void ClearButtonClicked() { ClearButtonClicked(true); }
  virtual void ClearButtonClicked(bool playSound);
  virtual void SetJoker();

  // ================================================================ plain operations
  static PickScreenInterfaceBehaviour* GetInstance();
  // Whether forced cards may reach the next round: never a round the shell tracks as the player's own.
  static bool PicksReachRound();
  bool CardsPicked() const { return bCardsPicked; }
  int AmountPicked() const { return iNumCardsPicked; }
  // Whether the next deal takes the picks: some were picked and the round is not the player's own tracked play.
  bool PicksReachDeal() const;
  // Forced outcomes: the list becomes the picks of the next deal.
  void SetPickedCards(const std::vector<Card>& cards);
  // The hand slot the button was picked into, or -1.
  int GetCardButtonPickedIndex(const NativeCardButtonBehaviour* button) const;
  // A club of the royal flush: 1 Jack, 2 Queen, 3 King, 4 Ace, any other index the Ten.
  static Card GetRFCard(int index);
  void ReturnToGameButtonClicked();
  // The four suit rows' buttons, clubs first, Two .. Ace in each.
  std::vector<NativeCardButtonBehaviour*> AllCardButtons() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void OnDestroy() override;
  void Listen(bool add);
  void OnPaytableSet(Paytable* paytable);
  // The picks of this opening (the first n buttons) become the deal's cards.
  void TakePicks(int n);
  // The button fills the next hand slot; the fifth pick takes the picks and closes the screen (true).
  bool RecordPick(NativeCardButtonBehaviour* button);
  int PickedThisOpening() const;
};

// The layout that keeps the buttons in place: a picked button fades out and its picture goes to the hand slot.
class UpdatedPickScreenInterfaceBehaviour : public PickScreenInterfaceBehaviour {
 public:
  std::string backSprite = "card_back";  // the picture of an empty hand slot

  void Open(float ignored) override;
  void SetupCardsNative() override;
  bool CardButtonClicked(NativeCardButtonBehaviour* button) override;
  void ClearButtonClicked(bool playSound) override;
  using PickScreenInterfaceBehaviour::ClearButtonClicked;
};

}  // namespace Poker
