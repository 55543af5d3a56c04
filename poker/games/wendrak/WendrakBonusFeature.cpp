/*
 * Holds the round before the draw when the dealt hand qualifies, adds extra cards to the dealer's
 * deck and shows them being spread, dealt, flipped and returned. WendrakGameStateController
 * catches the step to WaitingForDraw and calls TriggerBonusFeature, which picks the cards from the
 * result and hand 0. The show is a chain of routines, each starting the next and handing the cards
 * on, and near its end the last one lets the round continue. The pictures are only a display: the
 * deck has its cards before the first one moves. BonusDraw is true from the start of the spread
 * until the pictures are reset.
 */
#include "poker/games/wendrak/WendrakBonusFeature.h"

#include <algorithm>
#include <array>

#include "engine/anim/Tweens.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/DealingSystemInterfaceBehaviour.h"
#include "poker/games/wendrak/WendrakAudio.h"
#include "poker/games/wendrak/WendrakDealingSystem.h"

namespace Poker::Wendrak {

namespace {
using R = HandResultType;
using V = Card::Value;
using S = Card::Suit;
using P = Common::Core::PublicMessengerMessageType;

// Results that qualify by themselves. Pairs of twos and four to a royal are found from the cards
// in IsEvalBonusEligible.
constexpr R kEligible[] = {R::FourW,           R::FourOfAKind_AceKicker, R::FourOfAKind_234Kicker, R::FourOfAKind_Aces,
                           R::FourOfAKind_234, R::FourOfAKind_5ThruK,    R::FourOfAKind,           R::FullHouse,
                           R::ThreeOfAKind,    R::Wendrak_BabyRoyalFlush};
constexpr R kQuads[] = {R::FourOfAKind_AceKicker, R::FourOfAKind_234Kicker, R::FourOfAKind_Aces,
                        R::FourOfAKind_234,       R::FourOfAKind_5ThruK,    R::FourOfAKind};

template <size_t N>
bool OneOf(R result, const R (&list)[N]) {
  return std::find(std::begin(list), std::end(list), result) != std::end(list);
}

// Without an active paytable the type is None, so IsDeucesGame answers false.
GameType ActiveGameType() {
  const Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
  return paytable != nullptr ? PokerFamilies::GetGameType(paytable->family) : GameType::None;
}

// Empty slots are skipped, so an index here need not match the slot in the hand. Without a dealer
// or a hand the list is empty.
std::vector<Card> HandZeroCards() {
  std::vector<Card> cards;
  DealingSystem* dealer = DealingSystem::GetInstance();
  Hand* hand = dealer != nullptr ? dealer->GetHand(0) : nullptr;
  if (hand == nullptr) return cards;
  for (const std::optional<Card>& card : hand->Cards) {
    if (card) cards.push_back(*card);
  }
  return cards;
}

// Ends the hold set by InterceptGameState. Every path out of TriggerBonusFeature has to reach
// this, or the round would stay held.
void Release() {
  if (GameStateController* controller = GameStateController::GetInstance()) controller->Continue();
}

WendrakAudio* Audio() { return WendrakAudio::Instance(); }

}  // namespace

// ---- the rules ---------------------------------------------------------------------------------------------------

WendrakBonusFeature* WendrakBonusFeature::Instance() { return Engine::InstanceSlot<WendrakBonusFeature>::Get(); }

bool WendrakBonusFeature::IsEvalBonusWin(HandResultType result) {
  return result == R::FiveDeuces || result == R::Wendrak_FiveAces || result == R::Wendrak_BabyRoyalFlush ||
         result == R::Wendrak_Five234s || result == R::Wendrak_Five5thruK || result == R::Wendrak_BabyRoyalFlushNoDeuces;
}

// Being eligible does not promise extra cards: ChooseBonusCards may still find none, for example
// for three of a kind completed by a joker.
bool WendrakBonusFeature::IsEvalBonusEligible(HandResultType result, const std::vector<Card>& cards) {
  if (OneOf(result, kEligible)) return true;
  if (IsDeucesGame() && CountValuesInCards(cards, V::Two) > 1) return true;
  return IsHandFourToANaturalRoyal(cards) >= 0;
}

bool WendrakBonusFeature::IsDeucesGame() {
  const GameType type = ActiveGameType();
  return type == GameType::Deuces || type == GameType::DeucesWildBonus;
}

int WendrakBonusFeature::CountValuesInCards(const std::vector<Card>& cards, Card::Value value) {
  return static_cast<int>(std::count_if(cards.begin(), cards.end(), [value](const Card& c) { return c.GetValue() == value; }));
}

std::vector<Card> WendrakBonusFeature::GetCardsOfValue(const std::vector<Card>& cards, Card::Value value) {
  std::vector<Card> found;
  for (const Card& card : cards) {
    if (card.GetValue() == value) found.push_back(card);
  }
  return found;
}

// Looks for four of the five royal cards in one suit and returns the code of the fifth, or -1.
// Codes run thirteen to a suit, and places 8 to 12 are the royal's: codes 21, 22, 23 and 24 give
// held = 4 in block 13 and return 25. A complete royal has held = 5 and so does not count.
int WendrakBonusFeature::IsHandFourToANaturalRoyal(const std::vector<Card>& cards) {
  std::vector<int> codes;
  for (const Card& card : cards) codes.push_back(card.ToEval());
  for (const int block : {0, 13, 26, 39}) {
    int held = 0;
    // Overwritten by each absent rank, so it names the one missing card only when held ends at 4.
    int missing = -1;
    for (int rank = 8; rank <= 12; ++rank) {
      const int code = block + rank;
      if (std::find(codes.begin(), codes.end(), code) != codes.end()) {
        ++held;
      } else {
        missing = code;
      }
    }
    if (held == 4) return missing;
  }
  return -1;
}

// Returns the first value held at least three times, so it serves four of a kind too. When there
// is none it falls back to the ace, which a caller cannot tell from a real triplet of aces without
// counting again, as ChooseBonusCards does through GetTripletOfRank.
Card::Value WendrakBonusFeature::GetValueOfTriplet(const std::vector<Card>& cards) {
  for (const Card& card : cards) {
    // Jokers are passed over so that they are never taken for the triplet's own value.
    if (card.GetValue() == V::Joker) continue;
    if (CountValuesInCards(cards, card.GetValue()) >= 3) return card.GetValue();
  }
  return V::Ace;
}

std::vector<Card> WendrakBonusFeature::GetTripletOfRank(const std::vector<Card>& cards, Card::Value value) {
  std::vector<Card> triplet = GetCardsOfValue(cards, value);
  // Cut to three, so a size of 3 means that at least three cards of the value are held.
  if (triplet.size() > 3) triplet.resize(3);
  return triplet;
}

// Returns the first absent suit in the order clubs, diamonds, hearts, spades, so hearts and spades
// give clubs. The cards passed in must leave a suit free; ChooseBonusCards passes two or three
// cards.
Card::Suit WendrakBonusFeature::GetMissingSuit(const std::vector<Card>& cards) {
  for (const S suit : {S::Clubs, S::Diamonds, S::Hearts, S::Spades}) {
    if (std::none_of(cards.begin(), cards.end(), [suit](const Card& c) { return c.GetSuit() == suit; })) return suit;
  }
  Engine::Log::Error("Missing suit not found!");
  return S::Spades;
}

std::vector<Card> WendrakBonusFeature::GetAdditionalCards(int count, Card::Value value, Card::Suit suit) {
  // All the copies share one value and suit. A negative count becomes zero, since the cast to
  // size_t would turn it into a huge size.
  return std::vector<Card>(static_cast<size_t>(std::max(count, 0)), Card(value, suit));
}

std::vector<int> WendrakBonusFeature::GetCardRanks(const std::vector<Card>& cards) {
  std::vector<int> ranks;
  // The remainder by 13 drops the suit block: a code of 22 gives 9.
  for (const Card& card : cards) ranks.push_back(card.ToEval(true) % 13);
  return ranks;
}

// Taken by value, so the caller's own list keeps its order.
std::vector<int> WendrakBonusFeature::OrderIntArray(std::vector<int> values) {
  std::sort(values.begin(), values.end());
  return values;
}

// Picks the extra cards in two stages. A deuces game goes by the number of twos and ignores the
// result, while other games go by the result. If that gives nothing, the missing card of a
// four-card royal is tried. An empty list means that there is no show.
std::vector<Card> WendrakBonusFeature::ChooseBonusCards(HandResultType result, const std::vector<Card>& cards) {
  std::vector<Card> extra;
  const auto randomSuit = [] { return static_cast<S>(Engine::Random::Range(0, 4)); };
  if (IsDeucesGame()) {
    const int twos = CountValuesInCards(cards, V::Two);
    if (twos == 4) {
      extra = GetAdditionalCards(4, V::Two, randomSuit());
    } else if (twos >= 2) {
      // With twos of hearts and spades in hand, four twos of clubs are added. Four twos are
      // handled above because GetMissingSuit would find no free suit.
      extra = GetAdditionalCards(4, V::Two, GetMissingSuit(GetCardsOfValue(cards, V::Two)));
    }
  } else if (OneOf(result, kQuads)) {
    extra = GetAdditionalCards(5, GetValueOfTriplet(cards), randomSuit());
  } else if (result == R::FullHouse || result == R::ThreeOfAKind) {
    // Only three natural cards of one value make the triplet: one made with a joker has no fourth card to copy.
    const V value = GetValueOfTriplet(cards);
    const std::vector<Card> triplet = GetTripletOfRank(cards, value);
    if (triplet.size() == 3) {
      // The count also picks the panel in SpreadBonusCards: three copies show panel 0 and five
      // show panel 2.
      const int copies = ActiveGameType() == GameType::TripleDoubleBonus ? 3 : 5;
      extra = GetAdditionalCards(copies, value, GetMissingSuit(triplet));
    }
  } else if (result == R::Wendrak_BabyRoyalFlush && !cards.empty()) {
    // The suit comes from the first card, which is why the branch requires a hand that is not
    // empty.
    extra = GetAdditionalCards(5, V::Ace, cards.front().GetSuit());
  }
  // Also reached by a deuces hand with fewer than two twos, and by hands that qualified through
  // their cards alone.
  if (extra.empty()) {
    const int missing = IsHandFourToANaturalRoyal(cards);
    if (missing >= 0) {
      const Card royal(missing);
      extra = GetAdditionalCards(5, royal.GetValue(), royal.GetSuit());
    }
  }
  return extra;
}

void WendrakBonusFeature::TriggerBonusFeature(HandResultType result) {
  std::vector<Card> extra = ChooseBonusCards(result, HandZeroCards());
  if (extra.empty()) {
    // With no cards there is no show to end the hold, so it is ended here.
    Release();
    return;
  }
  Engine::Log::Info("Extra cards: ", extra.size());
  // The dealer must get the cards before the next line, which moves them out of extra and into the
  // routine.
  if (WendrakDealingSystem* dealer = WendrakDealingSystem::Instance()) dealer->AddBonusCardsToDeck(extra);
  StartRoutine(SpreadBonusCards(std::move(extra)));
}

// ---- the show ----------------------------------------------------------------------------------------------------

void WendrakBonusFeature::Awake() { Engine::InstanceSlot<WendrakBonusFeature>::Set(this); }
void WendrakBonusFeature::OnDestroy() { Engine::InstanceSlot<WendrakBonusFeature>::Release(this); }
void WendrakBonusFeature::OnEnable() { Listen(true); }
void WendrakBonusFeature::OnDisable() { Listen(false); }

void WendrakBonusFeature::Listen(bool add) {
  WirePublic<P::BonusBetChanges>(add, {this, [this](const bool& on) { SetBonusActive(on); }});
}

// PlacePictures has to come before ResetBonusCards. The reset moves the pictures to their start
// and gives them cardBackSprite, so the other way round the target places would be lost and the
// sprite not yet read.
void WendrakBonusFeature::Start() {
  PlacePictures();
  ResetBonusCards();
  // Shown by default and then set from the real state of the bonus bet; without a betting system
  // it stays on.
  if (Engine::GameObject* nag = betNag.Get()) nag->SetActive(true);
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets != nullptr) SetBonusActive(bets->IsBonusBetActive());
}

// Reads the layout of the scene once. Each picture's own place becomes its target, and the first
// picture's place becomes the start that they all share.
void WendrakBonusFeature::PlacePictures() {
  if (placed_ || bonusCards.empty() || bonusCards[0].Get() == nullptr) return;
  // A later call would read places that the show has already changed, so the flag shuts it out.
  placed_ = true;
  const Engine::GameObject* first = bonusCards[0]->gameObject();
  // Without a deck marker the pictures return to the first picture's place.
  const Engine::Vector3 deck = bonusCardDeckPosition.Get() != nullptr ? bonusCardDeckPosition->transform.localPosition
                                                                      : first->transform.localPosition;
  bonusCardPositions.clear();
  for (const Engine::Ref<Engine::Image>& ref : bonusCards) {
    WendrakBonusCardPositionData place;
    place.startPosition = first->transform.localPosition;
    place.startRotation = first->transform.localEulerAngles.z;
    // A missing picture still gets an entry, so that bonusCardPositions and bonusCards keep the
    // same indices.
    if (const Engine::Image* picture = ref.Get()) {
      place.targetPosition = picture->gameObject()->transform.localPosition;
      place.targetRotation = picture->gameObject()->transform.localEulerAngles.z;
    }
    place.deckPosition = deck;
    place.deckRotation = kDeckRotation;
    bonusCardPositions.push_back(place);
  }
  // The sprite that the first picture has in the scene serves as the back of every card.
  cardBackSprite = bonusCards[0]->sprite;
}

void WendrakBonusFeature::SetBonusActive(bool active) {
  if (Engine::GameObject* nag = betNag.Get()) nag->SetActive(!active);
}

void WendrakBonusFeature::ResetBonusCards() {
  for (size_t i = 0; i < bonusCards.size(); ++i) {
    Engine::Image* picture = bonusCards[i].Get();
    if (picture == nullptr) continue;
    Engine::GameObject* object = picture->gameObject();
    // A tween still running would go on moving the picture after its place is set below.
    Engine::Tweens::Kill(object);
    if (i < bonusCardPositions.size()) {
      object->transform.localPosition = bonusCardPositions[i].startPosition;
      object->transform.localEulerAngles = {0, 0, bonusCardPositions[i].startRotation};
    }
    // A flip stopped halfway would leave the picture narrowed, so its scale is restored too.
    object->transform.localScale = {1, 1, 1};
    picture->sprite = cardBackSprite;
    object->SetActive(false);
  }
  for (const Engine::Ref<Engine::GameObject>& info : bonusWinInfos) {
    if (Engine::GameObject* object = info.Get()) object->SetActive(false);
  }
}

Engine::Routine WendrakBonusFeature::SpreadBonusCards(std::vector<Card> cards) {
  BonusDraw = true;
  if (WendrakAudio* audio = Audio()) audio->SpreadBonusCards();
  // Stops at the shorter of the two lists, so cards beyond the number of pictures are in the deck
  // but not shown.
  for (size_t i = 0; i < cards.size() && i < bonusCards.size(); ++i) {
    if (Engine::Image* picture = bonusCards[i].Get()) {
      Engine::GameObject* object = picture->gameObject();
      object->SetActive(true);
      if (i < bonusCardPositions.size()) {
        Engine::Tweens::LocalMove(object, bonusCardPositions[i].targetPosition, kMoveSeconds);
        Engine::Tweens::Rotate(object, {0, 0, bonusCardPositions[i].targetRotation}, kMoveSeconds);
      }
    }
    co_await Engine::Seconds(kStepSeconds);
  }
  // Panels begin at three cards: 3 gives index 0, 4 gives 1 and 5 gives 2. For fewer than three
  // the unsigned subtraction would wrap, so the list's size is used instead and the test below
  // turns it down.
  const size_t info = cards.size() >= 3 ? cards.size() - 3 : bonusWinInfos.size();
  if (info < bonusWinInfos.size()) {
    if (Engine::GameObject* object = bonusWinInfos[info].Get()) object->SetActive(true);
  }
  StartRoutine(DealAdditionalCards(std::move(cards)));
}

// Puts the faces on the spread pictures one at a time. When a face cannot be found the picture
// keeps its back, but the sound and the wait still run, so the rhythm stays the same.
Engine::Routine WendrakBonusFeature::DealAdditionalCards(std::vector<Card> cards) {
  co_await Engine::Seconds(1.0f);
  DealingSystemInterfaceBehaviour* view = DealingSystemInterfaceBehaviour::GetInstance();
  for (size_t i = 0; i < cards.size() && i < bonusCards.size(); ++i) {
    if (WendrakAudio* audio = Audio()) audio->DealBonusCard();
    Engine::Image* picture = bonusCards[i].Get();
    const int face = DealingSystemInterfaceBehaviour::FaceIndex(cards[i], IsDeucesGame() && cards[i].GetValue() == V::Two);
    // A negative index has no face and must not reach the cast to size_t below.
    if (picture != nullptr && view != nullptr && face >= 0) {
      const Engine::GameObject* faceTemplate = view->Faces[static_cast<size_t>(face)].Get();
      const Engine::Image* image = faceTemplate != nullptr ? faceTemplate->GetComponent<Engine::Image>() : nullptr;
      if (image != nullptr) picture->sprite = image->sprite;
    }
    co_await Engine::Seconds(kStepSeconds);
  }
  StartRoutine(FlipCards(std::move(cards)));
}

Engine::Routine WendrakBonusFeature::FlipCards(std::vector<Card> cards) {
  co_await Engine::Seconds(0.5f);
  for (const Engine::Ref<Engine::Image>& ref : bonusCards) {
    if (WendrakAudio* audio = Audio()) audio->FlipBonusCard();
    if (Engine::Image* picture = ref.Get()) {
      Engine::GameObject* object = picture->gameObject();
      // Read before the tween starts, because the second half of the flip has to grow back to this
      // width.
      const Engine::Vector3 full = object->transform.localScale;
      Engine::Ref<Engine::Image> keep(picture);
      // The turn is made of two scalings: the width shrinks to zero, the sprite changes while
      // nothing can be seen, and the width grows back. The picture is looked up again through keep
      // because it may be gone by the time the first half ends.
      Engine::Tweens::Scale(object, {0, full.y, full.z}, kStepSeconds).OnComplete([this, keep, full] {
        Engine::Image* p = keep.Get();
        if (p == nullptr) return;
        p->sprite = cardBackSprite;
        Engine::Tweens::Scale(p->gameObject(), full, kStepSeconds);
      });
    }
    co_await Engine::Seconds(kStepSeconds);
  }
  StartRoutine(ReturnAdditionalCardsToDeck(std::move(cards)));
}

// Sends the pictures to the deck place and ends the hold. The cards serve only for their number
// here, since the dealer already has them.
Engine::Routine WendrakBonusFeature::ReturnAdditionalCardsToDeck(std::vector<Card> cards) {
  co_await Engine::Seconds(0.5f);
  if (WendrakAudio* audio = Audio()) audio->ReturnPackToDeck();
  for (size_t i = 0; i < cards.size() && i < bonusCards.size(); ++i) {
    if (Engine::Image* picture = bonusCards[i].Get()) {
      Engine::GameObject* object = picture->gameObject();
      if (i < bonusCardPositions.size()) {
        Engine::Tweens::LocalMove(object, bonusCardPositions[i].deckPosition, kMoveSeconds);
        Engine::Tweens::Rotate(object, {0, 0, bonusCardPositions[i].deckRotation}, kMoveSeconds);
      }
    }
    co_await Engine::Seconds(kStepSeconds);
  }
  // The round goes on before the pictures are cleared, so for another half second they are still
  // on screen and BonusDraw is still true.
  Release();
  co_await Engine::Seconds(0.5f);
  ResetBonusCards();
  BonusDraw = false;
}

// ---- the hold ----------------------------------------------------------------------------------------------------

bool WendrakGameStateController::InterceptGameState(GameStateType NextState) {
  // Every other state passes through untouched, and each false below lets the draw begin without a
  // show.
  if (NextState != GameStateType::WaitingForDraw) return false;
  BettingSystem* bets = BettingSystem::GetInstance();
  WendrakBonusFeature* feature = WendrakBonusFeature::Instance();
  if (bets == nullptr || !bets->IsBonusBetActive() || feature == nullptr) return false;
  DealingSystem* dealer = DealingSystem::GetInstance();
  Hand* hand = dealer != nullptr ? dealer->GetHand(0) : nullptr;
  if (hand == nullptr) return false;
  if (!WendrakBonusFeature::IsEvalBonusEligible(hand->GetResult(), HandZeroCards())) return false;
  feature->TriggerBonusFeature(hand->GetResult());
  // True keeps the round waiting; ending the wait is now up to the feature, through Release.
  return true;
}

}  // namespace Poker::Wendrak
