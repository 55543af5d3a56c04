/*
 * Carries a hand's jokers from the deal to the cards that replace them. PreEvalCards links the
 * steps: OnPreEvaluateHand fills it, MapEvaluation lets the mapper overwrite its jokers, and Deal
 * later reads it slot by slot. Deal therefore needs the mapping done first, which the hand counter
 * shared by all hands and the controller's hold on the draw take care of. A royal on the deal
 * takes another path: hand 0 writes the mapped cards straight into Cards, so those slots are no
 * longer jokers afterwards.
 */
#include "poker/games/tirwell/TirwellHand.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "foundation/Messenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/tirwell/TirwellAudioManager.h"
#include "poker/games/tirwell/TirwellDealingSystem.h"
#include "poker/games/tirwell/TirwellGameStateController.h"
#include "poker/games/tirwell/TirwellManager.h"
#include "poker/games/tirwell/TirwellPlayInterface.h"

namespace Poker::Tirwell {

namespace {
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

Card NewJoker() {
  Card joker(Card::JokerCode);
  joker.Replace = false;  // made for the deal: it never goes into a pack
  return joker;
}
}  // namespace

int& TirwellHand::handCounter() {
  static int count = 0;
  // The comma expression registers the reset once, on the first call. The count is returned by
  // reference, so the increment and the reset act on the same integer.
  static const bool registered = (Engine::Statics::Register([] { count = 0; }), true);
  (void)registered;
  return count;
}

void TirwellHand::Start() {
  gameStateController = dynamic_cast<TirwellGameStateController*>(GameStateController::GetInstance());
  // A joker here means "no mapped card", so a slot that was never pre-evaluated makes Deal take
  // the pack's next card.
  PreEvalCards.fill(Card(Card::JokerCode));
  Hand::Start();
  if (!preEvalHandMap) preEvalHandMap = std::make_unique<Mapper::MapperTable>();
  DeuceWildcards = {0, 13, 26, 39, 52};
}

void TirwellHand::OnEnable() {
  Hand::OnEnable();
  Listen(true);
}

void TirwellHand::OnDisable() {
  Listen(false);
  Hand::OnDisable();
}

void TirwellHand::Listen(bool add) {
  WirePublic<P::TirwellHandleRoyalOnDeal>(add, {this, [this](const HandResultType& r) { OnHandleRoyalOnDeal(r); }});
  WirePublic<P::TirwellPreEvaluateHands>(add, {this, [this](const bool& b) { OnPreEvaluateHand(b); }});
}

// ---- the pre-evaluation and the mapping

void TirwellHand::OnPreEvaluateHand(bool) {
  if (!MyPack) return;
  // Five is the most a hand can need. The cards are only looked at and stay in the pack; next
  // moves on for replaced slots alone. With slot 0 held and a joker in slot 4, slots 1, 2 and 3
  // take peeked cards 0, 1 and 2.
  const std::vector<Card> peeked = MyPack->Peek(5);
  size_t next = 0;
  for (size_t slot = 0; slot < 5; ++slot) {
    const std::optional<Card>& card = Cards[slot];
    if (card && (card->IsHeld() || IsJoker(card))) {
      PreEvalCards[slot] = *card;
    } else {
      PreEvalCards[slot] = peeked[next++];
    }
    CardsForPreEval[slot] = PreEvalCards[slot].ToEval();
  }
  BettingSystem* bets = BettingSystem::GetInstance();
  const std::vector<int>& wilds = bets != nullptr && bets->bUseWildcards ? DeuceWildcards : jokerWildcards;
  // The evaluator's answer comes back through this callback, so the mapping starts from the
  // category found with the jokers wild.
  PreEvalHand.SetHand(CardsForPreEval, wilds, [this](HandResultType result) { MapEvaluation(result); }, HandIndex);
  MessengerMessage<M::EvaluateThisHand>::Broadcast(PreEvalHand);
}

void TirwellHand::MapEvaluation(HandResultType result) {
  if (Mapper::AbstractWinTypeMapper* mapper = preEvalHandMap ? preEvalHandMap->Find(result) : nullptr) {
    mapper->Map(PreEvalCards, result);
    // The mapped cards leave the pack, so the draw cannot deal them again; they are none of the peeked cards.
    for (size_t slot = 0; slot < 5; ++slot) {
      // Cards still shows where the jokers lie while PreEvalCards already has their replacements.
      // A joker the mapper left as it was has nothing to remove from the pack.
      if (IsJoker(Cards[slot]) && !Cards[slot]->IsHeld() && PreEvalCards[slot].GetValue() != Card::Value::Joker && MyPack) {
        MyPack->RemoveSimilarCard(PreEvalCards[slot]);
      }
    }
  } else {
    Engine::Log::Warning("Unknown result ", ToString(result), " not found");
  }
  // Counted even when no mapper was found, since the draw waits for every hand and would otherwise
  // stay held.
  ++handCounter();
  BettingSystem* bets = BettingSystem::GetInstance();
  const int hands = bets != nullptr ? bets->GetNumberOfHandsAvailable() : 1;
  if (handCounter() >= hands && gameStateController) gameStateController->Release();
}

// ---- dealing

Card TirwellHand::Deal(int slot, bool instant, bool draw) {
  std::optional<Card>& current = Cards[static_cast<size_t>(slot)];
  if (!IsJoker(current)) return Hand::Deal(slot, instant, draw);
  if (HandInterfaceBehaviour* view = GetInterface()) view->DestroyCardSprite(slot);
  current.reset();  // the joker goes into no pack
  const Card& mapped = PreEvalCards[static_cast<size_t>(slot)];
  // The mapped card already left the pack in MapEvaluation, so using it here does not deal it
  // twice.
  Card card = mapped.GetValue() != Card::Value::Joker ? mapped : MyPack->Deal();
  card.Unhold();
  // Unlike the joker it replaces, this card belongs to the pack and has to go back there.
  card.Replace = true;
  current = card;
  CardTaken(slot, card, FaceStep::Show, draw);
  FaceCard(slot, card, FaceStep::Show);
  // Frozen before the flip is requested, so that an unfreeze caused by the flip cannot come first
  // and be overridden.
  if (auto* dealer = dynamic_cast<TirwellDealingSystem*>(DealingSystem::GetInstance())) dealer->DoFreezeDraw();
  if (TirwellManager* manager = TirwellManager::GetInstance()) manager->RevealMagicCard(HandIndex, slot);
  return card;
}

Card TirwellHand::DealSpecific(int slot, const Card& card, bool instant, bool draw, bool skipSound) {
  if (card.GetValue() != Card::Value::Joker) return Hand::DealSpecific(slot, card, instant, draw, skipSound);
  if (!skipSound) playDealCardSound(slot, instant, draw);
  // Done while the slot still has its old card; the assignment below would lose it.
  ReturnSlot(slot, true);
  const Card joker = NewJoker();
  Cards[static_cast<size_t>(slot)] = joker;
  if (HandIndex == 0 && !draw) MessengerMessage<M::DealMiniCard>::Broadcast(joker);
  // Face down: its face is set under the card back and never shown.
  FaceCard(slot, joker, FaceStep::Hide);
  return joker;
}

void TirwellHand::Click(int slot) {
  if (!IsJoker(Cards[static_cast<size_t>(slot)])) {
    Hand::Click(slot);
    return;
  }
  if (HandIndex == 0) TirwellManager::MagicWordBounce(slot);
}

// ---- evaluation

bool TirwellHand::ContainsDupeCards() const {
  std::set<int> seen;
  for (const std::optional<Card>& card : Cards) {
    // Jokers are skipped because several share one code and are no duplicates of each other.
    if (!card || card->GetValue() == Card::Value::Joker) continue;
    if (!seen.insert(card->ToEval()).second) {
      Engine::Log::Error("Duplicate ", card->ToString());
      return true;
    }
  }
  return false;
}

void TirwellHand::ReceiveEvaluation(HandResultType result) {
  // Called for its log entry only; the result does not change the evaluation.
  ContainsDupeCards();
  Hand::ReceiveEvaluation(result);
}

void TirwellHand::PlayAllHeldWinSound(HandResultType) {
  if (TirwellAudioManager* audio = TirwellAudioManager::GetInstance()) audio->PlayAllHeldWinSound();
}

// ---- the royal on the deal

void TirwellHand::OnHandleRoyalOnDeal(HandResultType result) {
  if (HandIndex != 0 || !preEvalHandMap) return;
  Mapper::MapperHand cards;
  // An empty slot goes to the mapper as a joker so that it gets five cards, but the loop below
  // writes back only to slots that really hold a joker.
  for (size_t slot = 0; slot < 5; ++slot) cards[slot] = Cards[slot] ? *Cards[slot] : Card(Card::JokerCode);
  if (Mapper::AbstractWinTypeMapper* mapper = preEvalHandMap->Find(result)) mapper->Map(cards, result);
  for (size_t slot = 0; slot < 5; ++slot) {
    if (!IsJoker(Cards[slot])) continue;
    // Taken from no pack: the next deal returns it beside its twin, and the pack repair removes the twin.
    Cards[slot] = cards[slot];
    Cards[slot]->Replace = true;
  }
  if (auto* screen = dynamic_cast<TirwellPlayInterface*>(PlayScreenInterfaceBehaviour::GetInstance())) screen->RoyalFlushDealt();
}

void TirwellHand::UpdateRoyalCard() {
  HandInterfaceBehaviour* view = GetInterface();
  if (view == nullptr) return;
  // The jokers take the last positions: two of them give slots 3 and 4, and a count of 0 starts at
  // 5, so nothing is touched.
  for (int slot = 5 - TirwellManager::NumberOfMagicCards(); slot <= 4; ++slot) {
    const std::optional<Card>& card = Cards[static_cast<size_t>(slot)];
    if (!card) continue;
    view->DestroyCardSprite(slot);
    view->SetCardSprite(slot, *card);
    view->MatchCardPositionAndScale(slot);
    view->ShowCardSprite(slot);
  }
}

void TirwellHand::OnRevealComplete() {
  if (gameStateController) gameStateController->Release();
}

}  // namespace Poker::Tirwell
