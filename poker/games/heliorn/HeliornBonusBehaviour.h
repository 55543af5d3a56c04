#pragma once
// HeliornBonusBehaviour: the fifth-card feature of Heliorn Poker, one per scene. With the bonus bet active a deal
// may be a feature round (the active HeliornCustomPaytable's trigger numbers, or a pick of the feature button):
// hand 0 is then dealt a prepared hand. Three random four-card hands are each completed with the fifth card the
// family's byte map names for their four cards, and the one with the highest expected value (ties to the earlier)
// goes on top of hand 0's bonus pack. Before the fifth card shows, hand 0's notification plays its animation; the
// other hands' notifications and the indicator's active stage follow. While the round waits for the draw the
// player may step the fifth card through the rest of the pack (HeliornDealingSystem).
//
// Evaluation codes: rank Two..Ace 0..12 plus 0 spades, 13 clubs, 26 hearts, 39 diamonds. The ordered pack holds
// the 52 cards in that code order, so the card at position p has code p.
//
// The byte map of a family is usable only once it holds a byte for every four-card set (kByteMapSize) and every
// byte is a card code that is not one of its own set's four cards; until then (and after a paytable change, until
// the new family's map arrives) no feature round is dealt. A map that arrives for a family no longer active is
// dropped.
//
// Stages of the indicator: 0 hand 0 below the full bet, 1 full bet (feature possible), 2 feature active.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Sprite.h"
#include "poker/core/cards/Card.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/cards/Pack.h"

namespace Poker {
class Paytable;
}

namespace Poker::Heliorn {

class HeliornHand;
class HeliornBonusAnimationBehaviour;

// A four-card candidate of the feature, never shown: its own shuffled pack and the cards dealt from it.
class HeliornSilentHand {
 public:
  std::vector<Card> cards;
  std::shared_ptr<Pack> pack;

  void SetPackAndShuffle(std::shared_ptr<Pack> p);
  void DealInitial4Cards();
  void SetHeliorn(const Card& card);
  void Deal(const Card& card, int slot);
  void ResetPack();
};

// Declared by the family for its scenes; the round neither reads nor writes it.
class HeliornSecretHands : public Engine::Behaviour {
 public:
  std::vector<Card> Cards;
  std::shared_ptr<Poker::Pack> Pack;
};

class HeliornBonusBehaviour : public Engine::Behaviour {
 public:
  static constexpr int kByteMapSize = 270'725;  // C(52, 4): one byte per set of four cards

  static HeliornBonusBehaviour* Instance();
  static Engine::Event<>& OnPrevCardPressed();
  static Engine::Event<>& OnNextCardPressed();

  // ---- set in the scene
  std::vector<Engine::Ref<Engine::CanvasGroup>> indicatorStages;
  Engine::Ref<HeliornHand> mainHand;
  std::vector<Engine::Ref<HeliornBonusAnimationBehaviour>> handNotifications;  // hand 0's first
  Engine::Ref<Engine::Button> prevCardButton, nextCardButton;
  std::vector<Engine::Sprite> cardSprites;  // named by value then suit ("QueenHearts")
  std::vector<HandResultType> unbeatableHandsNormal{HandResultType::RoyalFlush, HandResultType::RoyalFlush_NoWild};
  std::vector<HandResultType> unbeatableHands{HandResultType::RoyalFlush, HandResultType::RoyalFlush_NoWild};

  // ---- state
  bool bonusActive = false;
  bool BonusActive() const { return bonusActive; }
  // The active family's validated map; empty while none has arrived (or the last one did not validate).
  const std::shared_ptr<const std::vector<uint8_t>>& CachedByteMap() const { return cachedByteMap_; }
  void SetCachedByteMap(std::shared_ptr<const std::vector<uint8_t>> map);
  int Stage() const { return stage_; }

  // ---- the round
  bool ShallTrigger();
  std::shared_ptr<Pack> GetBonusPack();
  virtual void TriggerBonus(std::function<void()> callback);
  bool HandIsUnbeatable(HandResultType result);
  void SetStage(int stage);
  void ForceHideStaticHeliornBackgrounds();
  virtual Engine::Sprite GetCardSprite(const Card& card) const;
  bool IsBonusBetActive() const;
  // Hand 0, whose view's fifth-card holds the other hands' notices follow.
  void SetMainHand(HeliornHand* hand);

  // ---- candidates and packs
  virtual std::shared_ptr<Pack> CreatePack() const { return OrderedPack(); }
  HeliornSilentHand GetRandomHand() const;
  std::vector<Card> GetDealCards() const;
  std::shared_ptr<Pack> CreateBonusPack() const;
  std::shared_ptr<Pack> GetPackExcludingCards(const std::vector<Card>& cards) const;
  void GetDealCardsWithPicked(std::array<Card, 5>& cards, Pack& pack) const;
  // The fifth card the cached map names for four cards in any order; none without a usable map.
  std::optional<Card> FifthCardFor(const std::array<int, 4>& codes) const;

  // ---- message handlers
  void UpdateBetPreviews();
  void FinalCardDrawn();
  void HideWinnings();
  void OnPaytableLoad(Paytable* paytable);
  void OnHeliornHeld(bool held);

  // ---- the map's arithmetic
  static int GetCardIndexForByteMap(const Card& card);
  static std::shared_ptr<Pack> OrderedPack();
  static std::vector<int> OrderCardsByAscending(std::vector<int> codes);
  static int32_t Get4CardHandIndex(const std::vector<int>& ascending);
  static std::optional<Card> GetCardFromByteMapIndex(int code);
  // Whether the bytes can serve as a family's map: the full size, every byte a card outside its own set.
  static bool ValidByteMap(const std::vector<uint8_t>& bytes);
  // The index of the highest value, the earlier on ties (strictly greater replaces).
  static int BestCandidate(const std::vector<double>& values);
  static int64_t Factorial(int n);
  static int64_t NChooseR(int n, int r);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Listen(bool add);
  void FollowMainHand(bool add);
  GameFamily ActiveFamily() const;

  std::shared_ptr<const std::vector<uint8_t>> cachedByteMap_;
  std::optional<GameFamily> wantedFamily_;  // the family whose map is awaited or held
  int stage_ = 0;
  Engine::EventHandle heldHandle_;
  Engine::GameObject* heldView_ = nullptr;
};

}  // namespace Poker::Heliorn
