#pragma once
// WendrakBonusFeature: the deck-stacking game's extra cards. With the bonus bet on, a dealt hand close to a big
// win (a four of a kind, a full house, a three of a kind, the nine-to-king straight flush, two or more Twos in a
// deuces game, four to a natural royal) adds copies of the cards that would complete a bigger hand to every
// hand's pack. The cards are spread face down, turned up, turned back and returned to the deck while the
// controller holds the change to WaitingForDraw: 2.5 + 0.3 n seconds for n cards.
//
// WendrakGameStateController holds that change; WendrakDealingSystem puts the cards into the packs and takes them
// out at the next deal.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "poker/core/cards/Card.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/round/GameStateController.h"

namespace Poker::Wendrak {

struct WendrakBonusCardPositionData {
  Engine::Vector3 startPosition;
  float startRotation = 0;  // degrees about the axis facing the player
  Engine::Vector3 targetPosition;
  float targetRotation = 0;
  Engine::Vector3 deckPosition;
  float deckRotation = 0;
};

class WendrakBonusFeature : public Engine::Behaviour {
 public:
  static constexpr float kMoveSeconds = 0.5f;
  static constexpr float kStepSeconds = 0.1f;
  static constexpr float kDeckRotation = 10;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> betNag;  // shown while the bonus bet is off
  std::vector<Engine::Ref<Engine::Image>> bonusCards;         // five pictures
  std::vector<Engine::Ref<Engine::GameObject>> bonusWinInfos;  // for 3, 4 and 5 extra cards
  Engine::Ref<Engine::GameObject> bonusCardDeckPosition;

  // ---- state
  std::vector<WendrakBonusCardPositionData> bonusCardPositions;
  Engine::Sprite cardBackSprite;
  bool BonusDraw = false;

  static WendrakBonusFeature* Instance();

  static bool IsEvalBonusWin(HandResultType result);
  static bool IsEvalBonusEligible(HandResultType result, const std::vector<Card>& cards);
  // Chooses the extra cards for hand 0's dealt result and starts the show, or releases the held round.
  void TriggerBonusFeature(HandResultType result);
  // The extra cards for a dealt hand (empty: none), without touching packs or pictures.
  static std::vector<Card> ChooseBonusCards(HandResultType result, const std::vector<Card>& cards);

  static bool IsDeucesGame();
  static int CountValuesInCards(const std::vector<Card>& cards, Card::Value value);
  static std::vector<Card> GetCardsOfValue(const std::vector<Card>& cards, Card::Value value);
  static int IsHandFourToANaturalRoyal(const std::vector<Card>& cards);
  static Card::Value GetValueOfTriplet(const std::vector<Card>& cards);
  static std::vector<Card> GetTripletOfRank(const std::vector<Card>& cards, Card::Value value);
  static Card::Suit GetMissingSuit(const std::vector<Card>& cards);
  static std::vector<Card> GetAdditionalCards(int count, Card::Value value, Card::Suit suit);
  static std::vector<int> GetCardRanks(const std::vector<Card>& cards);
  static std::vector<int> OrderIntArray(std::vector<int> values);

  void SetBonusActive(bool active);
  void ResetBonusCards();
  Engine::Routine SpreadBonusCards(std::vector<Card> cards);
  Engine::Routine DealAdditionalCards(std::vector<Card> cards);
  Engine::Routine FlipCards(std::vector<Card> cards);
  Engine::Routine ReturnAdditionalCardsToDeck(std::vector<Card> cards);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Listen(bool add);
  void PlacePictures();
  bool placed_ = false;
};

class WendrakGameStateController : public GameStateController {
 public:
  bool InterceptGameState(GameStateType NextState) override;
};

}  // namespace Poker::Wendrak
