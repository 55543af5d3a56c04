/*
 * Decides whether a round gets the feature, builds the pack for it and drives its notifications
 * and stage indicators. The fifth card comes from a byte map with one entry for each set of four
 * cards; the map is loaded for the active paytable's family, and until a valid one is in,
 * ShallTrigger refuses the feature. CreateBonusPack or GetBonusPack puts the five chosen cards in
 * front of a shuffled rest. TriggerBonus then opens the feature's display, and FinalCardDrawn
 * closes it. Card codes, pack order and map index all share one numbering and have to change
 * together.
 */
#include "poker/games/heliorn/HeliornBonusBehaviour.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/heliorn/HeliornBonusAnimation.h"
#include "poker/games/heliorn/HeliornByteMapHandler.h"
#include "poker/games/heliorn/HeliornCustomPaytable.h"
#include "poker/games/heliorn/HeliornHand.h"
#include "poker/games/heliorn/HeliornPickScreenInterfaceBehavour.h"
#include "poker/games/heliorn/HeliornStandardSplitHandInterfaceBehaviour.h"
#include "poker/trainer/engine/StoplightBinding.h"
#include "shell/standalone/StandaloneGameCreator.h"

namespace Poker::Heliorn {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

// Kept outside the component, so the two card events can be subscribed to whether or not an
// instance exists.
struct State {
  HeliornBonusBehaviour* instance = nullptr;
  Engine::Event<> prev, next;
};
State& S() {
  static State state;
  // The static flag makes the registration happen once, on the first call; the registered function
  // drops the instance and all listeners.
  static const bool registered = (Engine::Statics::Register([] {
                                    state.instance = nullptr;
                                    state.prev.Clear();
                                    state.next.Clear();
                                  }),
                                  true);
  (void)registered;
  return state;
}

// Rank part by Card::Value (Ace 0 .. King 12) and suit part by Card::Suit (Clubs, Diamonds, Hearts, Spades).
constexpr std::array<int, 13> kRankPart = {12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// Each suit owns a block of 13 codes: spades from 0, clubs from 13, hearts from 26, diamonds from
// 39. Inside a block the two comes first and the ace last, so the ace of spades is 12 and the two
// of clubs 13.
constexpr std::array<int, 4> kSuitPart = {13, 39, 26, 0};

std::array<int, 4> CodesOf(const std::vector<Card>& cards) {
  std::array<int, 4> codes{};
  for (size_t i = 0; i < 4 && i < cards.size(); ++i) codes[i] = HeliornBonusBehaviour::GetCardIndexForByteMap(cards[i]);
  return codes;
}
}  // namespace

// ---- the silent hand -------------------------------------------------------------------------------------------

void HeliornSilentHand::SetPackAndShuffle(std::shared_ptr<Pack> p) {
  pack = std::move(p);
  if (pack) pack->Shuffle();
}

// Needs a pack, so SetPackAndShuffle has to come first.
void HeliornSilentHand::DealInitial4Cards() {
  cards.assign(4, Card());
  for (Card& card : cards) card = pack->Deal();
}

// Keeps the first four cards and puts the given one in slot 4, so a second call replaces the fifth
// card instead of adding a sixth. Unlike Deal, it does not touch the pack.
void HeliornSilentHand::SetHeliorn(const Card& card) {
  std::vector<Card> five(cards.begin(), cards.begin() + std::min<size_t>(cards.size(), 4));
  five.resize(4);
  five.push_back(card);
  cards = std::move(five);
}

void HeliornSilentHand::Deal(const Card& card, int slot) {
  if (!pack || slot < 0) return;
  // Slots skipped on the way are filled with default cards: dealing to slot 6 of a five-card hand
  // makes it seven long and leaves slot 5 as a default card.
  if (cards.size() <= static_cast<size_t>(slot)) cards.resize(static_cast<size_t>(slot) + 1);
  cards[static_cast<size_t>(slot)] = pack->FindMatchingCard(card, false);
}

void HeliornSilentHand::ResetPack() {
  if (cards.empty() || !pack) return;
  for (const Card& card : cards) pack->ReplaceCard(card);
  cards.clear();
  // Shuffled again because the returned cards would otherwise lie at known places.
  pack->Shuffle();
}

// ---- the controller's life -------------------------------------------------------------------------------------

HeliornBonusBehaviour* HeliornBonusBehaviour::Instance() { return S().instance; }
Engine::Event<>& HeliornBonusBehaviour::OnPrevCardPressed() { return S().prev; }
Engine::Event<>& HeliornBonusBehaviour::OnNextCardPressed() { return S().next; }

void HeliornBonusBehaviour::Awake() { S().instance = this; }

void HeliornBonusBehaviour::OnDestroy() {
  // A newer instance may already have registered itself, and an older one going away must not
  // erase it.
  if (S().instance == this) S().instance = nullptr;
}

void HeliornBonusBehaviour::Start() {
  for (const auto& notification : handNotifications) {
    if (notification) notification->Hide();
  }
  if (Engine::Button* button = prevCardButton.Get()) {
    // Captures nothing and raises the shared event, so it does not depend on this component's
    // lifetime.
    button->onClick.AddListener([] {
      if (!S().prev.Empty()) S().prev.Raise();
    });
  }
  if (Engine::Button* button = nextCardButton.Get()) {
    button->onClick.AddListener([] {
      if (!S().next.Empty()) S().next.Raise();
    });
  }
  SetStage(0);
}

void HeliornBonusBehaviour::OnEnable() {
  Listen(true);
  FollowMainHand(true);
}

void HeliornBonusBehaviour::OnDisable() {
  Listen(false);
  FollowMainHand(false);
}

// Adding and removing run through the same list, which keeps OnEnable and OnDisable in step; a new
// message belongs here once.
void HeliornBonusBehaviour::Listen(bool add) {
  Wire<M::UpdateBetPreviews>(add, {this, [this](const float&) { UpdateBetPreviews(); }});
  WirePublic<P::FinalCardDrawn>(add, {this, [this](const bool&) { FinalCardDrawn(); }});
  Wire<M::HideWinnings>(add, {this, [this](const int&) { HideWinnings(); }});
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& paytable) { OnPaytableLoad(paytable); }});
}

// Removal goes by the remembered view rather than by mainHand, whose interface may have changed
// since. On adding, a handle already present means a subscription exists, and a second one would
// report each hold twice.
void HeliornBonusBehaviour::FollowMainHand(bool add) {
  if (!add) {
    auto* view = heldView_ != nullptr ? heldView_->GetComponent<HeliornStandardSplitHandInterfaceBehaviour>() : nullptr;
    if (view != nullptr && heldHandle_) view->OnHeliornHeld.Remove(heldHandle_);
    heldHandle_ = {};
    heldView_ = nullptr;
    return;
  }
  HeliornHand* hand = mainHand.Get();
  auto* view = hand != nullptr ? dynamic_cast<HeliornStandardSplitHandInterfaceBehaviour*>(hand->GetInterface()) : nullptr;
  if (view == nullptr || heldHandle_) return;
  heldHandle_ = view->OnHeliornHeld.Add([this](bool held) { OnHeliornHeld(held); });
  heldView_ = view->gameObject();
}

void HeliornBonusBehaviour::SetMainHand(HeliornHand* hand) {
  // The old hand is let go before the reference changes. While the component is disabled nothing
  // is subscribed; the next OnEnable does it.
  FollowMainHand(false);
  mainHand = hand;
  if (enabled()) FollowMainHand(true);
}

// ---- the map -------------------------------------------------------------------------------------------------

int HeliornBonusBehaviour::GetCardIndexForByteMap(const Card& card) {
  const int value = static_cast<int>(card.GetValue());
  const int suit = static_cast<int>(card.GetSuit());
  const int rank = value < 13 ? kRankPart[static_cast<size_t>(value)] : -1;
  const int block = suit < 4 ? kSuitPart[static_cast<size_t>(suit)] : -13;
  // The king of hearts has value 12 and suit 2, which gives 11 + 26 = 37. An unknown suit
  // subtracts 13, so the result is negative for every rank.
  return rank + block;
}

// The inverse of GetCardIndexForByteMap: a card's position equals its code. The suits stand in the
// order of the blocks in kSuitPart, and RankLookup has to run from the two up to the ace as
// kRankPart does.
std::shared_ptr<Pack> HeliornBonusBehaviour::OrderedPack() {
  static constexpr std::array<Card::Suit, 4> kBlocks = {Card::Suit::Spades, Card::Suit::Clubs, Card::Suit::Hearts,
                                                        Card::Suit::Diamonds};
  auto pack = std::make_shared<Pack>();
  pack->Cards.reserve(52);
  for (Card::Suit suit : kBlocks) {
    for (Card::Value value : Card::RankLookup) pack->Cards.emplace_back(value, suit);
  }
  return pack;
}

std::vector<int> HeliornBonusBehaviour::OrderCardsByAscending(std::vector<int> codes) {
  std::ranges::sort(codes);
  return codes;
}

// Counts the sets that come before this one in lexicographic order: first those with a smaller
// lowest card, then those with a smaller second and third, and last the distance to the fourth.
// {0, 1, 2, 3} gives 0; {0, 1, 3, 4} gives 51 - 2 = 49, after the 49 sets that begin 0, 1, 2; {48,
// 49, 50, 51} gives 270724. The codes must be distinct and ascending.
int32_t HeliornBonusBehaviour::Get4CardHandIndex(const std::vector<int>& c) {
  if (c.size() < 4) return -1;
  int32_t index = 0;
  for (int32_t i = 0; i < c[0]; ++i) index += (51 - i) * (50 - i) * (49 - i) / 6;
  for (int32_t j = c[0] + 1; j < c[1]; ++j) index += (51 - j) * (50 - j) / 2;
  for (int32_t k = c[1] + 1; k < c[2]; ++k) index += 51 - k;
  return index + (c[3] - c[2] - 1);
}

std::optional<Card> HeliornBonusBehaviour::GetCardFromByteMapIndex(int code) {
  if (code >= 0 && code < 52) {
    // The ordered pack holds code p at position p.
    return OrderedPack()->Cards[static_cast<size_t>(code)];
  }
  Engine::Log::Error("Card not found ", code);
  return std::nullopt;
}

bool HeliornBonusBehaviour::ValidByteMap(const std::vector<uint8_t>& bytes) {
  // Tested first, because the loops read one byte for each of the 270725 sets without a bounds
  // check.
  if (bytes.size() != static_cast<size_t>(kByteMapSize)) return false;
  // The sets in index order are the ascending quadruples in lexicographic order.
  size_t index = 0;
  for (int a = 0; a < 49; ++a) {
    for (int b = a + 1; b < 50; ++b) {
      for (int c = b + 1; c < 51; ++c) {
        for (int d = c + 1; d < 52; ++d, ++index) {
          const int fifth = bytes[index];
          // The fifth card must be a real code and differ from the four it completes, or the deal
          // would hold the same card twice.
          if (fifth >= 52 || fifth == a || fifth == b || fifth == c || fifth == d) return false;
        }
      }
    }
  }
  return true;
}

void HeliornBonusBehaviour::SetCachedByteMap(std::shared_ptr<const std::vector<uint8_t>> map) {
  if (map && !ValidByteMap(*map)) {
    Engine::Log::Warning("HeliornBonusBehaviour: a byte map of ", map->size(), " bytes does not validate; the feature stays off");
    map.reset();
  }
  // A null or rejected map also replaces an earlier one, so no map of another family stays in use.
  cachedByteMap_ = std::move(map);
}

std::optional<Card> HeliornBonusBehaviour::FifthCardFor(const std::array<int, 4>& codes) const {
  if (!cachedByteMap_) return std::nullopt;
  // Sorting makes the order of the deal irrelevant: codes 4, 0, 3, 1 become 0, 1, 3, 4 and read
  // entry 49.
  const int32_t index = Get4CardHandIndex(OrderCardsByAscending({codes.begin(), codes.end()}));
  if (index < 0 || static_cast<size_t>(index) >= cachedByteMap_->size()) return std::nullopt;
  return GetCardFromByteMapIndex((*cachedByteMap_)[static_cast<size_t>(index)]);
}

int HeliornBonusBehaviour::BestCandidate(const std::vector<double>& values) {
  int best = 0;
  for (size_t i = 1; i < values.size(); ++i) {
    // Strictly greater, so a tie keeps the earlier candidate: 1.2, 1.5, 1.5 gives 1. An empty list
    // gives 0, which callers must not use as an index.
    if (values[i] > values[static_cast<size_t>(best)]) best = static_cast<int>(i);
  }
  return best;
}

int64_t HeliornBonusBehaviour::Factorial(int n) {
  int64_t product = 1;
  for (int i = 2; i <= n; ++i) product *= i;
  return product;
}

int64_t HeliornBonusBehaviour::NChooseR(int n, int r) {
  if (r <= 1) return n;
  int64_t product = 1;
  for (int i = 0; i < r; ++i) product *= n - i;
  // Divided once at the end, where the division is exact: 52 over 4 is 6497400 / 24 = 270725, the
  // number of four-card sets.
  return product / Factorial(r);
}

// ---- the trigger and the hand ----------------------------------------------------------------------------------

bool HeliornBonusBehaviour::IsBonusBetActive() const {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr && bets->IsBonusBetActive();
}

GameFamily HeliornBonusBehaviour::ActiveFamily() const {
  Paytable* paytable = Manager::GetActivePaytable();
  return paytable != nullptr ? paytable->family : GameFamily::F0SF1;
}

// The tests run from conditions to chance: bet, map, the player's picks, the standalone setting,
// and last the paytable's odds. The first one that decides ends the search.
bool HeliornBonusBehaviour::ShallTrigger() {
  if (!IsBonusBetActive()) return false;
  // Without the active family's usable map there is no fifth card to deal.
  if (!cachedByteMap_) return false;
  HeliornPickScreenInterfaceBehavour* pick = HeliornPickScreenInterfaceBehavour::Instance();
  // Forced rounds never reach a round tracked as the player's own; no pick screen means no picks.
  if (pick != nullptr && PickScreenInterfaceBehaviour::PicksReachRound()) {
    if (pick->HeliornPicked()) {
      Engine::Log::Info("Heliorn Picked!");
      return true;
    }
    // Five picked cards without the feature pick already fix the whole hand, which leaves no room
    // for a fifth card from the map.
    if (pick->CardsPicked() && pick->SpecificCards.size() >= 5) return false;
  }
  if (auto* standalone = Common::Core::UI::StandaloneGameCreator::GetInstance()) {
    // While a standalone creator exists the paytable's odds are not consulted: the feature comes
    // in about half the deals, or not at all when doSetStandalone is off.
    return standalone->doSetStandalone && Engine::Random::Range(0, 100) < 50;
  }
  auto* paytable = dynamic_cast<HeliornCustomPaytable*>(Manager::GetActivePaytable());
  // Without the feature's own paytable type there are no odds to read, and a maximum of 0 or less
  // would leave an empty range to draw from.
  if (paytable == nullptr || paytable->bonusMaximum <= 0) return false;
  return Engine::Random::Range(0, paytable->bonusMaximum) < paytable->bonusTrigger;
}

HeliornSilentHand HeliornBonusBehaviour::GetRandomHand() const {
  HeliornSilentHand hand;
  hand.SetPackAndShuffle(CreatePack());
  hand.DealInitial4Cards();
  return hand;
}

// Deals three candidate hands, completes each with the map's fifth card and keeps the one with the
// highest expected value. Each comes from a pack of its own, so the candidates may share cards.
// With values 0.8, 2.1 and 1.4 the second is dealt.
std::vector<Card> HeliornBonusBehaviour::GetDealCards() const {
  std::vector<HeliornSilentHand> candidates;
  std::vector<double> values;
  const GameFamily family = ActiveFamily();
  for (int i = 0; i < 3; ++i) {
    HeliornSilentHand hand = GetRandomHand();
    const std::optional<Card> fifth = FifthCardFor(CodesOf(hand.cards));
    // An empty result means no feature hand; CreateBonusPack turns it into a null pack, which its
    // caller has to expect.
    if (!fifth) return {};
    hand.SetHeliorn(*fifth);
    std::array<int, 5> codes{};
    for (size_t s = 0; s < 5; ++s) codes[s] = hand.cards[s].ToEval();
    values.push_back(Common::Stoplight::StoplightBinding::GetEV(family, codes[0], codes[1], codes[2], codes[3], codes[4]));
    candidates.push_back(std::move(hand));
  }
  return candidates[static_cast<size_t>(BestCandidate(values))].cards;
}

std::shared_ptr<Pack> HeliornBonusBehaviour::GetPackExcludingCards(const std::vector<Card>& cards) const {
  std::shared_ptr<Pack> pack = CreatePack();
  for (const Card& card : cards) pack->RemoveSimilarCard(card);
  return pack;
}

std::shared_ptr<Pack> HeliornBonusBehaviour::CreateBonusPack() const {
  const std::vector<Card> five = GetDealCards();
  if (five.size() != 5) return nullptr;
  std::shared_ptr<Pack> pack = GetPackExcludingCards(five);
  // Shuffled before the five go in. Shuffling afterwards would scatter them, while now they hold
  // positions 0 to 4 with the fifth card at 4.
  pack->Shuffle();
  pack->Cards.insert(pack->Cards.begin(), five.begin(), five.end());
  return pack;
}

void HeliornBonusBehaviour::GetDealCardsWithPicked(std::array<Card, 5>& cards, Pack& pack) const {
  std::array<int, 4> codes{};
  for (size_t s = 0; s < 4; ++s) codes[s] = GetCardIndexForByteMap(cards[s]);
  const std::optional<Card> fifth = FifthCardFor(codes);
  // Slot 4 stays as the caller left it when the map has no answer.
  if (!fifth) return;
  // A card the pack no longer holds is a stand-in that never goes back to a pack.
  cards[4] = pack.FindMatchingCard(*fifth, false);
}

std::shared_ptr<Pack> HeliornBonusBehaviour::GetBonusPack() {
  HeliornPickScreenInterfaceBehavour* pick = HeliornPickScreenInterfaceBehavour::Instance();
  // Without picks that reach the deal, the hand comes from the three-candidate draw.
  if (pick == nullptr || !pick->PicksReachDeal() || pick->SpecificCards.empty()) {
    return CreateBonusPack();
  }
  std::vector<Card> picked(pick->SpecificCards.begin(),
                           pick->SpecificCards.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(4, pick->SpecificCards.size())));
  // Picked cards are taken out before any card is drawn, so a drawn card cannot repeat one of
  // them.
  std::shared_ptr<Pack> pack = GetPackExcludingCards(picked);
  std::array<Card, 5> five{};
  for (size_t s = 0; s < picked.size(); ++s) five[s] = picked[s];
  pack->Shuffle();
  // Fills up to four: with two picks, slots 2 and 3 come from the shuffled pack. The fifth can be
  // looked up only after that, since it depends on all four.
  for (size_t s = picked.size(); s < 4; ++s) five[s] = pack->Deal();
  GetDealCardsWithPicked(five, *pack);
  pack->Cards.insert(pack->Cards.begin(), five.begin(), five.end());
  return pack;
}

// ---- the display -------------------------------------------------------------------------------------------

void HeliornBonusBehaviour::TriggerBonus(std::function<void()> callback) {
  // Set before anything is shown, because OnHeliornHeld and FinalCardDrawn ignore their events
  // without it.
  bonusActive = true;
  const auto ended = [this, callback = std::move(callback)] {
    // Starts at 1, as hand 0 has its own animated notification.
    for (size_t i = 1; i < handNotifications.size(); ++i) {
      if (handNotifications[i]) handNotifications[i]->Show();
    }
    // The callback runs before the dealer is asked about royal flushes, so the indicator reflects
    // the state the callback leaves behind.
    if (callback) callback();
    DealingSystem* dealer = DealingSystem::GetInstance();
    if (dealer == nullptr || !dealer->GetRoyalFlushesDealt()) SetStage(2);
  };
  HeliornBonusAnimationBehaviour* first = handNotifications.empty() ? nullptr : handNotifications.front().Get();
  // A notification that cannot play its animation would hold the deal for ever: the card comes at once instead.
  if (first == nullptr || !first->CanPlay()) {
    ended();
    return;
  }
  first->Play(nullptr, ended);
}

bool HeliornBonusBehaviour::HandIsUnbeatable(HandResultType result) {
  BettingSystem* bets = BettingSystem::GetInstance();
  const int bet = bets != nullptr ? bets->GetCurrentBet(0) : 0;
  // A bet of 6 uses unbeatableHands, a bet of 5 the normal list; without a betting system the bet
  // counts as 0 and the normal list applies.
  const std::vector<HandResultType>& list = bet > 5 ? unbeatableHands : unbeatableHandsNormal;
  return std::ranges::find(list, result) != list.end();
}

void HeliornBonusBehaviour::SetStage(int stage) {
  stage_ = stage;
  for (size_t i = 0; i < indicatorStages.size(); ++i) {
    Engine::CanvasGroup* group = indicatorStages[i].Get();
    if (group == nullptr) continue;
    // At most one indicator is visible, and a stage beyond the list hides them all.
    group->alpha = static_cast<int>(i) == stage ? 1.f : 0.f;
    // Input does not follow the visible stage: the last group alone takes clicks, even while
    // transparent.
    const bool last = i + 1 == indicatorStages.size();
    group->blocksRaycasts = last;
    group->interactable = last;
  }
}

void HeliornBonusBehaviour::ForceHideStaticHeliornBackgrounds() {
  for (const auto& notification : handNotifications) {
    if (notification) notification->ForceHideStaticBackground();
  }
}

Engine::Sprite HeliornBonusBehaviour::GetCardSprite(const Card& card) const {
  // Sprites are matched by name, rank text followed by suit text, so renaming one makes its lookup
  // return an empty sprite.
  const std::string name = Card::ToString(card.GetValue()) + Card::ToString(card.GetSuit());
  for (const Engine::Sprite& sprite : cardSprites) {
    if (sprite && sprite.name == name) return sprite;
  }
  return {};
}

// ---- message handlers ------------------------------------------------------------------------------------------

void HeliornBonusBehaviour::UpdateBetPreviews() {
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets == nullptr) return;
  // Stage 1 marks the maximum bet per hand, stage 0 any other bet.
  SetStage(bets->GetCurrentBet(0) == bets->GetMaximumBetPerHand(false) ? 1 : 0);
}

void HeliornBonusBehaviour::FinalCardDrawn() {
  // Ordinary rounds leave the indicator alone. Clearing the flag also ends the reaction to holds
  // until the next feature.
  if (!bonusActive) return;
  bonusActive = false;
  SetStage(1);
}

void HeliornBonusBehaviour::HideWinnings() {
  for (const auto& notification : handNotifications) {
    if (notification) notification->Hide();
  }
}

void HeliornBonusBehaviour::OnPaytableLoad(Paytable* paytable) {
  if (paytable == nullptr) return;
  const GameFamily family = paytable->family;
  // The same family is loaded again if its map is still absent, so a failed load gets another try
  // with the next paytable message.
  if (wantedFamily_ == family && cachedByteMap_) return;
  // The old family's fifth cards are not this family's best: no feature until the new map is in.
  wantedFamily_ = family;
  cachedByteMap_.reset();
  // The load may finish after this component is gone, so the callback looks it up through the
  // reference.
  Engine::Ref<HeliornBonusBehaviour> self(this);
  HeliornByteMapHandler::LoadByteMap(family, [self, family](std::shared_ptr<const std::vector<uint8_t>> bytes) {
    HeliornBonusBehaviour* feature = self.Get();
    if (feature == nullptr || feature->wantedFamily_ != family) return;  // a late load for a family left behind
    feature->SetCachedByteMap(std::move(bytes));
  });
}

void HeliornBonusBehaviour::OnHeliornHeld(bool held) {
  if (!bonusActive || handNotifications.size() < 2) return;
  // Passes the hold to the other hands' still notices; index 0 is the animated one.
  for (size_t i = 1; i < handNotifications.size(); ++i) {
    if (handNotifications[i]) handNotifications[i]->Hold(held);
  }
}

}  // namespace Poker::Heliorn
