#pragma once
// RuddevalDealingSystem: the stacked-bonus game's dealer. After a trigger the round's bonus hands take a silent
// copy of hand 0's dealt cards (each from a pack of its own), mirror the player's holds on hand 0, draw after the
// base hands and are evaluated and paid with them. A card of a sticky rank drawn into a bonus hand is copied, held,
// into the same slot of every later bonus hand before those draw; the instant finish copies it without the waits.
//
// Sticky ranks, from hand 0's holds at the draw: natural games, a rank held three or more times, else the held
// pairs of aces, jacks, queens or kings (up to two); deuces games, the Two when one is held and (below three held
// Twos) the last other rank held twice or more, else the last rank held twice or more.
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "poker/core/cards/Card.h"
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Ruddeval {

class RuddevalBonusHand;
class RuddevalHand;

class RuddevalDealingSystem : public DealingSystem {
 public:
  static constexpr float kBonusEndDelay = 0.5f;
  static constexpr float kStickyCopyStep = 0.25f;
  static constexpr float kStickyCopyEnd = 1.0f;
  static constexpr float kLightUpStep = 0.2f;  // per bonus hand, the stay at the top after an award
  using Ranks = std::array<Card::Value, 2>;
  using Cards = std::array<std::optional<Card>, 5>;  // with their held flags

  std::vector<Engine::Ref<RuddevalBonusHand>> bonusHands;
  Ranks bonusCardRank{Card::Value::None, Card::Value::None};
  bool BonusDrawPause = false;

  static RuddevalDealingSystem* Instance();
  // The sticky ranks of held cards.
  static Ranks StickyRanks(const Cards& cards, bool deuces);

  std::vector<Hand*> allHands() const;
  int BaseHandCount() const { return HandCount(); }
  void SetDrawPause(bool paused) { BonusDrawPause = paused; }
  int GetHandsToDrawTo();
  RuddevalHand* GetHandAll(int index) const;
  bool IsStickyRank(Card::Value rank) const;

  void BeginDealing() override;
  void BeginDrawing() override;
  bool ShouldDraw(int hand, int slot) override;
  int GetHandMultiplier(int hand) override;
  int GetGameWinnings(bool isRollupCheck) override;
  void HideAllCards() override;
  void OnDrawCard(const DealCardRequest& request) override;
  void AnnounceNextDrawnCard(const DealCardRequest& request) override;
  void HideOtherHands(int slot) override;
  void ShowOtherHands(int slot, const Card& card) override;
  void SetStateCollectWinnings() override;
  void OnInterfaceRegister(HandInterfaceBehaviour* view) override;

  void CheckDealtCards();
  void SetBonusHands(const std::vector<Engine::Ref<RuddevalBonusHand>>& hands);
  void SetBonusHandPacks();
  void SilentlyDealToBonusHands();
  void ResetBonusHands();
  void ResetAllCardHighlights();
  void SetBonusCardRank();
  void ProcessDrawnCard(int handIndex, int slot);
  float StackTimeDelta();
  // The bonus hands' own winnings, added to the base hands' in the round's total.
  int BonusWinnings() const;

 protected:
  int DrawHands() override { return GetHandsToDrawTo(); }
  bool HoldsDraw() override;
  void AfterHandDrawn(int hand) override;

 private:
  // The award's show: the box's award look, the hand lightning, the scroll up with the light-up and back.
  void ShowAward();
  Engine::Routine SilentDealAtEndOfFrame();
  Engine::Routine WaitForBonusDrawSound(float seconds, int handIndex, int slot, Card card);
  Engine::Routine BonusCardDrawn(int handIndex, int slot, Card card);
  // Copies the card into that slot of every later bonus hand, held and marked.
  void CopyIntoLaterHands(int handIndex, int slot, const Card& card, int onlyHand);
  Hand* BonusHandAt(int index) const;
};

}  // namespace Poker::Ruddeval
