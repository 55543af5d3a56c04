#pragma once
// Hand: one poker hand of a game scene, a component next to its view (HandInterfaceBehaviour); the hand decides,
// the view only shows. Five card slots, the hand's own pack, the hold flags, the pay multiplier, the pay category
// of the last evaluation and the credits won (the dealt win and the drawn win apart). DummyHand (the extra rows
// of line games) is a hand with no pay and no pack of its own. Variants derive their hands from this class and
// override its virtual operations, which keep the order and names the round engine knows them by.
//
// Cards and packs. Every card in a slot was taken out of the hand's own pack (Pack::Deal or FindMatchingCard);
// whenever a slot is emptied or overwritten its card goes back to the bottom of that same pack (ReplaceCard, which
// drops the made-up stand-ins). A hand never moves a card into another hand: other hands take their own copies
// out of their own packs by value and suit. With line betting a dummy hand shares the pack of its line hand, so
// the pack is held by shared pointer.
//
// Evaluation. While enabled the hand hears EvaluateDealtHands; for its own index and with slot 4 filled it sends
// its codes (EvaluateThisHand, or EvaluateThisHand_Deal for a paid deal) and the evaluator answers at once through
// ReceiveEvaluation, so the result is in when EvaluateMe returns. Nothing is added to the credits here: the round's
// total is added when the roll-up ends.
//
// Index: state, the virtual operations in slot order, the plain operations.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "poker/core/cards/Card.h"
#include "poker/core/cards/EvaluationHand.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/cards/Pack.h"
#include "poker/core/round/StopLightScenario.h"

namespace Poker {

class HandInterfaceBehaviour;

class Hand : public Engine::Behaviour {
 public:
  static constexpr int joker = 52;      // the joker's evaluation code
  static constexpr int nullJoker = -1;  // the no-wild-card code

  // ---- set in the scene
  int HandIndex = 0;  // position in the dealing system's hand list; hand 0 is dealt visibly and held on
  Engine::Ref<HandInterfaceBehaviour> Interface;  // looked up on the same object when not set
  HandResultType TopResult = HandResultType::RoyalFlush;  // shown on every bet hand by HandleTopAward

  // ---- state
  HandSlots Cards;
  std::shared_ptr<Pack> MyPack;
  std::vector<int> NullWildcards{nullJoker};
  std::vector<int> DeuceWildcards{0, 13, 26, 39};
  std::vector<int> jokerWildcards{joker};
  int Multiplier = 1;
  int Winnings = 0;      // won by the final (drawn) hand
  int DealWinnings = 0;  // won by the dealt hand in games that pay on the deal
  HandResultType Result = HandResultType::Nothing;
  bool CardsInitialized = false;
  HandResultType SpecificResult = HandResultType::Nothing;
  EvaluationHand CurrentHand;
  std::array<int, 5> MyCards{};
  int TopWinnings = 0;  // for variants; the base hand never reads or writes it
  bool TopAwardAchieved = false;

  // ================================================================ virtual operations, in slot order
  virtual bool AreBacksShowing();
  // (the destroy handler: OnDestroy)
  virtual bool AreAllCardsHeld() const;
  // (the start, enable and disable handlers: Start, OnEnable, OnDisable)
  virtual void EvaluateMe(int handIndex);
  virtual void HandleTopAward();
  virtual bool CanHandleTopAwardImmediately() { return true; }
  virtual void ReceiveEvaluation(HandResultType result);
  // Whether a dealt result ends the round at once, paid on every hand without a draw (plain: a royal flush).
  virtual bool EndsRoundOnDeal(HandResultType result) const { return IsRoyalFlush(result); }
  virtual void SetResult(HandResultType result) { Result = result; }
  // Clears DealWinnings whatever the amount; variants that move deal wins between hands store it.
  virtual void SetDealWinnings(int amount);
  // Winnings for line 0, 0 for any other line.
  virtual int GetWinnings(int line) { return line == 0 ? Winnings : 0; }
  virtual int GetDrawWinnings() { return Winnings; }
  virtual int GetDealWinnings() { return DealWinnings; }
  // Winnings + DealWinnings.
  virtual int GetWinnings() { return Winnings + DealWinnings; }
  virtual void SetHandBet(int line, int bet);
  virtual HandResultType GetResult() { return Result; }
  virtual HandResultType GetResult(int line) { return (void)line, Result; }
  virtual void SetLineHandWin(int line, int win) { (void)line, (void)win; }
  virtual void ShowWinnings(HandResultType result, bool bIgnoreDealWinnings);
  virtual Common::Stoplight::StopLightScenario GetStopLightScenario();
  // Holds the slot's card and shows its face (a copy of a card held in hand 0).
  virtual void ShowCard(int slot);
  // Releases the slot's card and hides its face and held mark.
  virtual void HideCard(int slot);
  // Takes the card's copy out of this hand's pack when the slot is empty or RF is set (returning the old card),
  // then shows it held.
  virtual void MatchCard(int slot, const Card& card, bool RF);
  virtual void ReplaceAllUnheldCardsAndShuffle();
  virtual void ReplaceAllCardsAndShuffle();
  virtual void SilentDeal(int slot, const Card& card, bool instant) { SilentDeal(slot, card, instant, false); }
  // A copy of the card from this hand's pack, no sound, face hidden; with invisible the view is not touched.
  virtual void SilentDeal(int slot, const Card& card, bool instant, bool invisible);
  virtual bool IsDummy() { return false; }
  // Stores the pack and shuffles it.
  virtual void SetPack(std::shared_ptr<Pack> pack);
  // Deals into the slot when it is empty or its card is not held.
  virtual void Draw(int slot, bool instant);
  // The pack's card of that value and suit (or a stand-in) into the slot; its face is set but not shown here.
  virtual Card DealSpecific(int slot, const Card& card, bool instant, bool draw, bool skipSound);
  // The pack's top card into the slot, shown.
  virtual Card Deal(int slot, bool instant, bool draw);
  // The deal-card sound with turbo off; with turbo on only for hand 0's last slot.
  virtual void playDealCardSound(int slot, bool instant, bool draw);
  // The player's tap on a card: toggles its hold.
  virtual void Click(int slot);
  virtual void SendDealResult(HandResultType result) { (void)result; }
  // A royal flush evaluated while dealing: marks it dealt (the dealing system then pays it at once) and, in a game
  // that pays on the deal, pays the dealt hand. A variant that leaves the royal to the deal's own ending skips it.
  virtual void HandleDealtRoyal(HandResultType result);
  // The sound of hand 0's paying result when the player held all five cards and drew: the dealer's win sound of
  // hand 0 (a variant gives such a hand a clip of its own).
  virtual void PlayAllHeldWinSound(HandResultType result);
  // A judged hand that pays nothing: the view's no-win display (a variant that shows nothing there skips it).
  virtual void ShowNoWin();
  // The sound of a paying dealt result when not every card is held: the dealer's deal win sound of this hand, none
  // for a dealt royal (its own sequence sounds it). A variant that sounds every dealt win from hand 0 says so here.
  virtual void PlayDealtWinSound(HandResultType result);

  // ================================================================ plain operations
  HandInterfaceBehaviour* GetInterface();
  // The five slots; logs "Cards is null" followed by the object's name once for every empty slot.
  const HandSlots& GetCards() const;
  const std::optional<Card>& GetCard(int i) const { return Cards.at(static_cast<size_t>(i)); }
  Pack* GetPack() const { return MyPack.get(); }
  const std::shared_ptr<Pack>& GetSharedPack() const { return MyPack; }
  int CountHeld() const;
  int CountAces() const;
  // The highest suit among the aces, Clubs 0 < Diamonds 1 < Hearts 2 < Spades 3; -1 without an ace.
  int GetHighestAce() const;
  // Slots 0..4: empty or not held; slot 5 and above: false.
  bool CanDraw(int slot) const;
  void SetHandBet(int bet);
  void SetHandBetOnDeal(int bet);
  void SetHandMultiplier(int m) { Multiplier = m; }
  int GetHandMultiplier() const { return Multiplier; }
  int GetMultiplier() const { return Multiplier; }
  void SetWinnings(int w) { Winnings = w; }
  void ShowWinnings(HandResultType result) { ShowWinnings(result, false); }
  // Whether the five cards make the category (the evaluator answers during the call).
  bool EvaluateSpecific(HandResultType category);
  void CollectSpecificResult(HandResultType result) { SpecificResult = result; }
  void PeekDeal();
  void PeekDraw();
  // The three rows of a line group share one pack: fifteen cards (the hand arguments are not read).
  void LinePeekDraw(int handAbove, int handBelow);
  bool WasTopAwardAchieved() const { return TopAwardAchieved; }
  void HideAllUnheldCards();
  void ShowAllCards();
  // ReplaceAllCardsAndShuffle without the shuffle.
  void ReplaceCardsInPack();
  Card Deal(int slot, bool instant) { return Deal(slot, instant, false); }
  Card DealSpecific(int slot, const Card& card, bool instant, bool skipSound) {
    return DealSpecific(slot, card, instant, false, skipSound);
  }
  void MatchCard(int slot, const Card& card) { MatchCard(slot, card, false); }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // How the three dealing steps face a card they put into a slot: Deal shows it, DealSpecific places it (the new
  // face is visible as made), SilentDeal hides it until hand 0's hold shows it.
  enum class FaceStep { Show, Place, Hide };
  // A card has just been put into the slot (before its face, also for an invisible SilentDeal): a variant that
  // attaches something to a dealt card decides it here. Plain: nothing.
  virtual void CardTaken(int slot, const Card& card, FaceStep step, bool draw) {
    (void)slot, (void)card, (void)step, (void)draw;
  }
  // The slot's face for the card, set, placed and shown or hidden as the step says.
  virtual void FaceCard(int slot, const Card& card, FaceStep step);

  // The cards' evaluation codes into MyCards.
  void FillMyCards();
  // Empties the slot: its face destroyed (unless invisible) and its card back into the pack.
  void ReturnSlot(int slot, bool destroyFace);
  // The prospective win of a result at this hand's bet (also its final pay before the multiplier), and its deal
  // win at the deal bet. A variant that pays at another stake answers its own.
  virtual int ProspectiveWin(HandResultType result) const;
  int DealWin(HandResultType result) const;
  int CurrentDealBet() const;
  // The pay in DealWinnings (with a deal bet) or Winnings, shown as the prospective win.
  void PayDealtHand(HandResultType result);

 private:
  void OnEvaluateDealtHands(const int& handIndex) { EvaluateMe(handIndex); }
  // Every card, or every unheld one, back into the pack; false (and nothing moved) before the hand has its cards
  // or a pack.
  bool ReturnToPack(bool unheldOnly);
};

}  // namespace Poker
