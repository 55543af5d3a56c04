#pragma once
// GrevasseBonusFeature: the card turn of the card-turn game, one per scene. With the bonus bet on, the dealt hand
// is examined while the state machine is held at waiting-for-draw: each of its five cards moved one rank down and
// one rank up in its own suit (ten candidates, slot order, down before up) is evaluated, and the best pay at 5
// coins wins, the later candidate on ties (a higher slot, and the turn up within a slot). A turn that gives the
// dealt category, a high pair or nothing is never offered. An override table on the active paytable may decide
// the hand instead (PerformOverride). The offered card turns at once; Flip and Unflip turn it back and forth until
// Draw, every turn running a highlight over the pays (the hand guides or the single-hand pays table), and the
// other hands take the same card. A turned royal flush is paid at once and ends the round.
//
// Values: Ace 0 .. King 12; a turned card's value is old - flipCardDiff, wrapping (King up is the Ace, Ace down
// the King); the suit never changes.
//
// Flipping: set while a turn's highlight runs; clearing it releases a draw pressed meanwhile. With neither
// highlight in the scene a turn ends at once.
//
// Override hand IDs: the five card indexes (SpecialCardMap, suit x 13 + value with Clubs 0, Diamonds 1, Hearts 2,
// Spades 3) sorted ascending, ranked among the C(52, 5) = 2,598,960 ascending combinations in lexicographic
// order: the number of combinations before it, sum over positions p of C(51 - x, 4 - p) for every x skipped.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "poker/core/cards/Card.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/games/grevasse/GrevasseBonusHand.h"

namespace Poker::Grevasse {

class GrevasseHand;
class GrevasseHandInterface;

class GrevasseBonusFeature : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Image> originalCard, flipCard;
  Engine::Ref<Engine::Button> flipButton, unflipButton;
  Engine::Ref<Engine::GameObject> flipBoxEnabled, flipBoxDisabled, flipBoxActive;
  Engine::Ref<Engine::GameObject> canFlipLabel, flippedToLabel;
  Engine::Sprite bonusEnabledWithBlackBox, bonusEnabled;  // may be empty
  Engine::Ref<Engine::Image> bonusEnabledBg;
  std::vector<Engine::Sprite> flipCards;  // named by the decimal evaluation code of their card

  // ---- state
  std::optional<GrevasseBonusHand> finalFlipHand;
  Card cardOriginal, cardFlip;
  int flipCardIndex = 0;
  HandResultType normalEval = HandResultType::Nothing;
  HandResultType flipEval = HandResultType::Nothing;
  bool continueGameStateOnFinishFlip = false;
  std::vector<GrevasseBonusHand> potentialFlipHands;

  static constexpr std::array<int, 52> SpecialCardMap = [] {
    constexpr int kSuitOfBlock[] = {3, 0, 2, 1};  // the code's blocks: spades, clubs, hearts, diamonds
    std::array<int, 52> map{};
    for (int code = 0; code < 52; ++code) map[static_cast<size_t>(code)] = kSuitOfBlock[code / 13] * 13 + (code % 13 + 1) % 13;
    return map;
  }();

  static GrevasseBonusFeature* Instance();

  bool Flipping() const { return isFlipping_; }
  void SetFlipping(bool flipping);
  bool LastRoundFlipped() const { return lastRoundFlipped_; }
  bool FlipFeatureActive() const;

  // ---- the round
  void AnalyseHands();
  std::optional<GrevasseBonusHand> PerformOverride();
  void AddPotentialHand(const GrevasseBonusHand& candidate);
  void ActivateFlipFeatureVisuals();
  void ActivateFlipFeature(const GrevasseBonusHand& candidate);
  void Flip();
  void Unflip();
  void FlipTopAward(const GrevasseBonusHand& candidate);
  void UpdateHandIndicator(HandResultType target);
  void MatchOtherCards(int slot, const Card& card, bool turning);
  void ScrollHandGuideHighlights(HandResultType current, HandResultType target);
  Engine::Sprite GetFlipCardSprite(const Card& card) const;
  void ContinueGameState();

  // ---- the box's looks
  void EnableFlipFeature();
  void DisableFlipFeature();
  void DeactivateFlipFeature();
  void DisableFlipButtons();

  // ---- override hand IDs
  // The rank of five ascending indexes 0..51; -1 (logged) for anything else.
  static int GetHandID(const std::array<int, 5>& sorted);
  // The slot of hand 0 whose card is at the position of the hand sorted by evaluation code; -1 when none.
  int GetUnsortedIndex(int sortedPosition) const;
  static int GetUnsortedIndex(const std::array<int, 5>& codes, int sortedPosition);
  // The hand ID of five evaluation codes in any order.
  static int HandIdOfCodes(const std::array<int, 5>& codes);

  // The card one rank away in the same suit: old value - difference, wrapping.
  static Card Turned(const Card& card, int difference);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void OnDestroy() override;

 private:
  void Listen(bool add);
  static GrevasseHand* Hand0();
  static GrevasseHandInterface* View0();
  // The pay of a category at 5 coins on the active paytable's standard rows.
  static int PayAtFive(HandResultType category);
  void ShowButton(const Engine::Ref<Engine::Button>& button, bool shown, bool usable);

  bool isFlipping_ = false;
  bool lastRoundFlipped_ = false;
};

}  // namespace Poker::Grevasse
