/*
 * Looks for one card of the first hand that, moved one value up or down, makes a better hand, then
 * turns it and lets the player turn it back. AnalyseHands asks PerformOverride for a listed answer
 * and otherwise tries ten candidates. A find goes to ActivateFlipFeature, which stores the slot
 * and both cards that Flip and Unflip work with. Each turn is copied to the other hands and holds
 * isFlipping_ until the highlight run ends. The game state waits for ContinueGameState after the
 * examination.
 */
#include "poker/games/grevasse/GrevasseBonusFeature.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/grevasse/GrevasseAudio.h"
#include "poker/games/grevasse/GrevasseDealingSystem.h"
#include "poker/games/grevasse/GrevasseGameStateController.h"
#include "poker/games/grevasse/GrevasseHand.h"
#include "poker/games/grevasse/GrevasseHandGuideInterface.h"
#include "poker/games/grevasse/GrevasseHandInterface.h"
#include "poker/games/grevasse/GrevasseOverrides.h"
#include "poker/games/grevasse/GrevasseSingleHandSeePays.h"

namespace Poker::Grevasse {

namespace {
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
using R = HandResultType;

struct State {
  GrevasseBonusFeature* instance = nullptr;
};
State& S() {
  static State state;
  // Registers once, on the first use of S(); the callback empties the state, so no stale instance
  // pointer survives it.
  static const bool registered = (Engine::Statics::Register([] { state = {}; }), true);
  (void)registered;
  return state;
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// C(n, k) for the small n of a five-card hand ID.
constexpr int Choose(int n, int k) {
  if (k < 0 || n < k) return 0;
  long long result = 1;
  // Each division is exact because the running result is itself a binomial. For C(5, 2) it goes 1
  // * 4 / 1 = 4, then 4 * 5 / 2 = 10.
  for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return static_cast<int>(result);
}

std::array<int, 5> CodesOf(const Hand& hand) {
  std::array<int, 5> codes{};
  for (int slot = 0; slot < 5; ++slot) {
    const std::optional<Card>& card = hand.GetCard(slot);
    // An empty slot becomes -1, which HandIdOfCodes refuses.
    codes[static_cast<size_t>(slot)] = card ? card->ToEval() : -1;
  }
  return codes;
}
}  // namespace

GrevasseBonusFeature* GrevasseBonusFeature::Instance() { return S().instance; }

void GrevasseBonusFeature::Awake() { S().instance = this; }

void GrevasseBonusFeature::OnDestroy() {
  // An object destroyed after another has taken its place must not clear the newer pointer.
  if (S().instance == this) S().instance = nullptr;
}

void GrevasseBonusFeature::Start() {
  if (Engine::Button* button = flipButton.Get()) button->onClick.AddListener([this] { Flip(); });
  if (Engine::Button* button = unflipButton.Get()) button->onClick.AddListener([this] { Unflip(); });
  DisableFlipFeature();
}

void GrevasseBonusFeature::Listen(bool add) {
  WirePublic<P::BonusBetChanges>(add, {this, [this](const bool& on) {
                                         if (on) {
                                           EnableFlipFeature();
                                         } else {
                                           DisableFlipFeature();
                                         }
                                       }});
}

// Null without a dealer or when hand 0 is of another type; callers have to check.
GrevasseHand* GrevasseBonusFeature::Hand0() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  return dealer != nullptr ? dynamic_cast<GrevasseHand*>(dealer->GetHand(0)) : nullptr;
}

GrevasseHandInterface* GrevasseBonusFeature::View0() {
  GrevasseHand* hand = Hand0();
  return hand != nullptr ? dynamic_cast<GrevasseHandInterface*>(hand->GetInterface()) : nullptr;
}

// Categories are compared at a fixed 5, whatever the player bet. Without a paytable every category
// pays 0.
int GrevasseBonusFeature::PayAtFive(HandResultType category) {
  Paytable* paytable = Manager::GetActivePaytable();
  return paytable != nullptr ? paytable->CalculateWinnings(category, 5, Paytable::PaytableType::Standard) : 0;
}

Card GrevasseBonusFeature::Turned(const Card& card, int difference) {
  // The difference is subtracted, so -1 raises the card. Adding 13 keeps the remainder positive:
  // value 0 with difference 1 gives -1, then 12, and value 12 with difference -1 wraps to 0.
  const int value = ((static_cast<int>(card.GetValue()) - difference) % 13 + 13) % 13;
  return Card(static_cast<Card::Value>(value), card.GetSuit());
}

// ---- Flipping --------------------------------------------------------------------------------------------------

void GrevasseBonusFeature::SetFlipping(bool flipping) {
  isFlipping_ = flipping;
  if (flipping || !continueGameStateOnFinishFlip) return;
  // Cleared before the state goes on, so a request made during a turn is served once.
  continueGameStateOnFinishFlip = false;
  if (GrevasseGameStateController* controller = GrevasseGameStateController::Instance()) controller->ResetLastGame();
  ContinueGameState();
}

bool GrevasseBonusFeature::FlipFeatureActive() const { return flipBoxActive && flipBoxActive->activeSelf(); }

void GrevasseBonusFeature::ContinueGameState() {
  if (GameStateController* controller = GameStateController::GetInstance()) controller->Continue();
}

// ---- the examination -------------------------------------------------------------------------------------------

void GrevasseBonusFeature::AnalyseHands() {
  GrevasseHand* hand = Hand0();
  // Three answers are possible: none means search the hand, a record without flipFound means
  // neither turn nor search, and a record with flipFound names the card.
  finalFlipHand = PerformOverride();
  potentialFlipHands.clear();
  normalEval = hand != nullptr ? hand->GetResult() : R::Nothing;
  // Starting from the dealt hand's own pay rules out turns that would pay less.
  int best = normalEval == R::Nothing ? 0 : PayAtFive(normalEval);
  if (hand != nullptr && !finalFlipHand) {
    std::array<GrevasseBonusHand, 10> candidates;
    for (int slot = 0; slot < 5; ++slot) {
      // Slot 0 fills places 0 and 1, slot 4 places 8 and 9; each slot gets both directions.
      candidates[static_cast<size_t>(2 * slot)] = GrevasseBonusHand(slot, 1);
      candidates[static_cast<size_t>(2 * slot + 1)] = GrevasseBonusHand(slot, -1);
    }
    // The results are not read from this array: the next loop goes through potentialFlipHands,
    // which AddPotentialHand fills.
    for (GrevasseBonusHand& candidate : candidates) hand->EvaluatePotentialHand(candidate, false);
    std::vector<GrevasseBonusHand> kept;
    for (GrevasseBonusHand candidate : potentialFlipHands) {
      const int pay = PayAtFive(candidate.eval);
      // An equal pay passes, so the later of two equals wins. From a dealt pay of 15, candidates
      // of 20, 15, 20 and 40 keep 20, 20 and 40, and 40 becomes final.
      if (pay < best) continue;
      candidate.win = pay;
      best = pay;
      finalFlipHand = candidate;
      kept.push_back(candidate);
    }
    potentialFlipHands = std::move(kept);
  } else if (hand != nullptr && finalFlipHand->flipFound) {
    // The record from PerformOverride carries RoyalFlush as its starting category, so it is
    // evaluated before its category is compared with the dealt one.
    hand->EvaluatePotentialHand(*finalFlipHand, false);
    Engine::Log::Info("GrevasseBonusFeature: override turns into ", ToString(finalFlipHand->eval));
  }
  // A turn that leaves the category unchanged is not offered.
  if (finalFlipHand && finalFlipHand->flipFound && finalFlipHand->eval != normalEval) {
    flipEval = finalFlipHand->eval;
    // The kept list still holds earlier, lower steps of the climb; of 20, 20 and 40 just 40
    // remains.
    std::erase_if(potentialFlipHands, [best](const GrevasseBonusHand& c) { return c.win < best; });
    // Has to come first: it makes the flip button usable and the unflip button not, and the Flip
    // inside ActivateFlipFeature then swaps them.
    ActivateFlipFeatureVisuals();
    ActivateFlipFeature(*finalFlipHand);
    return;
  }
  // With no turn the round still has to go on, and DeactivateFlipFeature will later show the
  // enabled box.
  lastRoundFlipped_ = false;
  ContinueGameState();
}

void GrevasseBonusFeature::AddPotentialHand(const GrevasseBonusHand& candidate) {
  // High pairs and losing hands are dropped here, so they never compete in the search.
  if (candidate.eval == R::JacksOrBetter || candidate.eval == R::Nothing) return;
  potentialFlipHands.push_back(candidate);
}

std::optional<GrevasseBonusHand> GrevasseBonusFeature::PerformOverride() {
  GrevasseHand* hand = Hand0();
  if (hand == nullptr) return std::nullopt;
  const std::array<int, 5> codes = CodesOf(*hand);
  Paytable* paytable = Manager::GetActivePaytable();
  auto* overrides = paytable != nullptr ? paytable->gameObject()->GetComponent<GrevasseOverrides>() : nullptr;
  const GrevasseOverrideTable* table = overrides != nullptr ? overrides->OverrideTable() : nullptr;
  if (table == nullptr) {
    Engine::Log::Info("GrevasseBonusFeature: no override table loaded; the hand is searched");
    return std::nullopt;
  }
  const int id = HandIdOfCodes(codes);
  if (id < 0) return std::nullopt;
  const GrevasseOverrideTable::Entry* entry = table->Find(id);
  if (entry == nullptr) return std::nullopt;
  GrevasseBonusHand record(R::RoyalFlush);
  record.flipFound = entry->flipFound;
  // Returned as a record, not as none, because none would make AnalyseHands search a hand the
  // table has already settled.
  if (!record.flipFound) return record;
  // The table counts positions in the sorted hand, while the game needs the slot as dealt.
  const int slot = GetUnsortedIndex(codes, entry->index);
  if (slot < 0 || (entry->delta != 1 && entry->delta != -1)) {
    Engine::Log::Warning("GrevasseBonusFeature: override of hand ", id, " out of range (index ", static_cast<int>(entry->index),
                         ", delta ", static_cast<int>(entry->delta), "); the hand is searched");
    return std::nullopt;
  }
  record.flipCard = slot;
  // The sign turns round because Turned subtracts: a delta of 1 becomes -1 and raises the card by
  // one.
  record.flipCardDiff = -entry->delta;
  const int turned = Turned(*hand->GetCard(slot), record.flipCardDiff).ToEval();
  // A turn onto a card already held in the hand would show the same card twice, so the entry is
  // dropped and the hand searched.
  if (std::find(codes.begin(), codes.end(), turned) != codes.end()) {
    Engine::Log::Warning("GrevasseBonusFeature: override of hand ", id, " turns onto a card of the hand; the hand is searched");
    return std::nullopt;
  }
  return record;
}

// ---- the turn --------------------------------------------------------------------------------------------------

void GrevasseBonusFeature::ShowButton(const Engine::Ref<Engine::Button>& button, bool shown, bool usable) {
  // Shown and usable are separate: a button can stay in view while it takes no clicks.
  if (Engine::Button* b = button.Get()) {
    b->gameObject()->SetActive(shown);
    b->interactable = usable;
  }
}

void GrevasseBonusFeature::ActivateFlipFeatureVisuals() {
  SetActive(flipBoxActive, true);
  SetActive(flipBoxEnabled, false);
  SetActive(flipBoxDisabled, false);
  if (bonusEnabled && bonusEnabledBg) bonusEnabledBg->sprite = bonusEnabled;
  ShowButton(flipButton, true, true);
  ShowButton(unflipButton, true, false);
  SetActive(canFlipLabel, true);
  SetActive(flippedToLabel, false);
}

void GrevasseBonusFeature::ActivateFlipFeature(const GrevasseBonusHand& candidate) {
  GrevasseHand* hand = Hand0();
  if (hand == nullptr || !hand->GetCard(candidate.flipCard)) return;
  lastRoundFlipped_ = true;
  // Kept for Unflip, which puts this card back.
  cardOriginal = *hand->GetCard(candidate.flipCard);
  cardFlip = Turned(cardOriginal, candidate.flipCardDiff);
  flipCardIndex = candidate.flipCard;
  if (Engine::Image* image = flipCard.Get()) image->sprite = GetFlipCardSprite(cardFlip);
  if (Engine::Image* image = originalCard.Get()) image->sprite = GetFlipCardSprite(cardOriginal);
  // The view learns the slot before Flip asks it to show the fold.
  if (GrevasseHandInterface* view = View0()) view->SetFlipCard(flipCardIndex);
  // The first turn happens by itself; the buttons then let the player go back and forth.
  Flip();
  ContinueGameState();
  // Comes after ContinueGameState, so the draw button is switched off as the last step here.
  if (IsRoyalFlush(candidate.eval)) FlipTopAward(candidate);
}

void GrevasseBonusFeature::Flip() {
  // Clicks during a highlight run are ignored, so two turns cannot overlap.
  if (isFlipping_) return;
  // Passing the button's current activeSelf leaves its visibility alone and changes just whether
  // it can be pressed.
  ShowButton(flipButton, flipButton && flipButton->gameObject()->activeSelf(), false);
  ShowButton(unflipButton, unflipButton && unflipButton->gameObject()->activeSelf(), true);
  SetActive(canFlipLabel, false);
  SetActive(flippedToLabel, true);
  if (GrevasseAudio* audio = GrevasseAudio::Instance()) audio->PlayFlipFromTargetEval(flipEval);
  if (GrevasseHand* hand = Hand0()) hand->FlipCard(flipCardIndex, cardFlip, true, false);
  if (GrevasseHandInterface* view = View0()) view->ShowCardFold(true);
  MatchOtherCards(flipCardIndex, cardFlip, true);
  // Run from the dealt category to the turned one; Unflip passes the same two the other way round.
  ScrollHandGuideHighlights(normalEval, flipEval);
}

void GrevasseBonusFeature::Unflip() {
  if (isFlipping_) return;
  ShowButton(flipButton, flipButton && flipButton->gameObject()->activeSelf(), true);
  ShowButton(unflipButton, unflipButton && unflipButton->gameObject()->activeSelf(), false);
  SetActive(canFlipLabel, true);
  SetActive(flippedToLabel, false);
  if (GrevasseAudio* audio = GrevasseAudio::Instance()) audio->PlayUnflip();
  // Restores the stored card with the turning flag off, so turning back needs no new calculation.
  if (GrevasseHand* hand = Hand0()) hand->FlipCard(flipCardIndex, cardOriginal, false, false);
  if (GrevasseHandInterface* view = View0()) view->ShowCardFold(false);
  MatchOtherCards(flipCardIndex, cardOriginal, false);
  ScrollHandGuideHighlights(flipEval, normalEval);
}

void GrevasseBonusFeature::MatchOtherCards(int slot, const Card& card, bool turning) {
  DealingSystem* dealer = DealingSystem::GetInstance();
  GrevasseHand* main = Hand0();
  if (dealer == nullptr || main == nullptr) return;
  // Whether the card is held is read from the first hand and applied to all the others, which get
  // the opposite as FlipCard's last argument.
  const bool held = main->GetCard(slot) && main->GetCard(slot)->IsHeld();
  for (int h = 1; h < dealer->HandCount(); ++h) {
    // Hands of another type or without a pack are passed over.
    if (auto* hand = dynamic_cast<GrevasseHand*>(dealer->GetHand(h)); hand != nullptr && hand->GetPack() != nullptr) {
      hand->FlipCard(slot, card, turning, !held);
    }
  }
}

void GrevasseBonusFeature::ScrollHandGuideHighlights(HandResultType current, HandResultType target) {
  // Set before the run starts; set afterwards, it would stay on if the run ended within the call.
  SetFlipping(true);
  bool running = false;
  // The hand guides take precedence, and the single-hand pay table is tried when there are none.
  if (GrevasseHandGuideInterface* guides = GrevasseHandGuideInterface::Instance()) {
    guides->ScrollHandGuideHighlights(current, target);
    running = true;
  } else if (GrevasseSingleHandSeePays* table = GrevasseSingleHandSeePays::Instance()) {
    table->ScrollFlipHighlights(current, target);
    running = true;
  }
  UpdateHandIndicator(target);
  // Only the end of a highlight clears Flipping: without one the turn is over at once, or a draw would wait forever.
  if (!running) SetFlipping(false);
}

void GrevasseBonusFeature::UpdateHandIndicator(HandResultType target) {
  GrevasseHandInterface* view = View0();
  if (view == nullptr) return;
  if (target == R::Nothing) {
    view->HideHandIndicator();
    return;
  }
  // A hidden indicator stays hidden, and the view's Winnings keep their value.
  if (view->handIndicatorHidden) return;
  BettingSystem* bets = BettingSystem::GetInstance();
  // The prospective win counts the bonus coins of hand 0 as part of the bet.
  const int bet = bets != nullptr ? bets->GetCurrentBetIncludingBonus(0) : 0;
  const int win = Manager::CollectWinnings(target, bet, 0, true, true);
  view->ShowHandIndicator();
  view->ShowStandardEvaluation(target);
  view->Winnings = win;
  view->ShowProspectiveEvaluation(win);
}

void GrevasseBonusFeature::FlipTopAward(const GrevasseBonusHand& candidate) {
  if (PlayScreenInterfaceBehaviour* screen = PlayScreenInterfaceBehaviour::GetInstance()) {
    // A turned royal flush cannot be improved, so drawing is closed off and the dealer is told
    // below.
    if (Engine::Button* draw = screen->buttonDraw.Get()) draw->interactable = false;
  }
  UpdateHandIndicator(candidate.eval);
  if (GrevasseDealingSystem* dealer = GrevasseDealingSystem::Instance()) dealer->FlippedHandIsUnbeatable(candidate.eval);
}

Engine::Sprite GrevasseBonusFeature::GetFlipCardSprite(const Card& card) const {
  // Sprites are found by the card's code as decimal text, so code 37 needs a sprite named "37";
  // without a match an empty sprite is returned.
  const std::string name = std::to_string(card.ToEval());
  for (const Engine::Sprite& sprite : flipCards) {
    if (sprite.name == name) return sprite;
  }
  return {};
}

// ---- the box's looks -------------------------------------------------------------------------------------------

void GrevasseBonusFeature::EnableFlipFeature() {
  // The box has three looks, active, enabled and disabled, and each function that changes them
  // leaves one on.
  SetActive(flipBoxActive, false);
  SetActive(flipBoxEnabled, true);
  SetActive(flipBoxDisabled, false);
}

void GrevasseBonusFeature::DisableFlipFeature() {
  SetActive(flipBoxActive, false);
  SetActive(flipBoxEnabled, false);
  SetActive(flipBoxDisabled, true);
}

void GrevasseBonusFeature::DeactivateFlipFeature() {
  // After a round with a turn the active look stays, so the turned card remains in view.
  SetActive(flipBoxActive, lastRoundFlipped_);
  SetActive(flipBoxEnabled, !lastRoundFlipped_);
  SetActive(flipBoxDisabled, false);
}

void GrevasseBonusFeature::DisableFlipButtons() {
  ShowButton(flipButton, false, false);
  ShowButton(unflipButton, false, false);
  if (bonusEnabledWithBlackBox && bonusEnabledBg) bonusEnabledBg->sprite = bonusEnabledWithBlackBox;
}

// ---- override hand IDs -----------------------------------------------------------------------------------------

int GrevasseBonusFeature::GetHandID(const std::array<int, 5>& sorted) {
  // Numbers the five-card hands in dictionary order: 0 1 2 3 4 is 0, 0 1 2 3 5 is 1 and 47 48 49
  // 50 51 is 2598959.
  int id = 0, previous = -1;
  for (int p = 0; p < 5; ++p) {
    const int c = sorted[static_cast<size_t>(p)];
    // Cards must rise strictly and leave room for those after them, so position 0 ends at 47 and
    // position 4 at 51. A duplicate or unsorted hand gives -1.
    if (c <= previous || c > 47 + p) {
      Engine::Log::Error("Something has broken for hand combination:", sorted[0], " ", sorted[1], " ", sorted[2], " ",
                         sorted[3], " ", sorted[4]);
      return -1;
    }
    // Each skipped card x counts the hands that have it in this place. For 0 1 2 4 5, skipping 3
    // at position 3 adds C(48, 1) = 48, which is the ID.
    for (int x = previous + 1; x < c; ++x) id += Choose(51 - x, 4 - p);
    previous = c;
  }
  return id;
}

int GrevasseBonusFeature::HandIdOfCodes(const std::array<int, 5>& codes) {
  std::array<int, 5> indexes{};
  for (size_t i = 0; i < 5; ++i) {
    // Checked before the code is used as an index into SpecialCardMap.
    if (codes[i] < 0 || codes[i] >= 52) return -1;
    indexes[i] = SpecialCardMap[static_cast<size_t>(codes[i])];
  }
  // Sorted after the mapping, because GetHandID needs the mapped indexes in order.
  std::sort(indexes.begin(), indexes.end());
  return GetHandID(indexes);
}

int GrevasseBonusFeature::GetUnsortedIndex(const std::array<int, 5>& codes, int sortedPosition) {
  if (sortedPosition < 0 || sortedPosition > 4) return -1;
  std::array<int, 5> sorted = codes;
  // Orders the codes themselves, not their SpecialCardMap indexes. For 30 4 17 51 8, position 1 is
  // card 8, which lies in slot 4.
  std::sort(sorted.begin(), sorted.end());
  const auto at = std::find(codes.begin(), codes.end(), sorted[static_cast<size_t>(sortedPosition)]);
  return at != codes.end() ? static_cast<int>(at - codes.begin()) : -1;
}

int GrevasseBonusFeature::GetUnsortedIndex(int sortedPosition) const {
  GrevasseHand* hand = Hand0();
  return hand != nullptr ? GetUnsortedIndex(CodesOf(*hand), sortedPosition) : -1;
}

}  // namespace Poker::Grevasse
