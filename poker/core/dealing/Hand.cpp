/*
 * Moves cards between a hand's five slots and its pack, keeps the view in step and turns the
 * evaluator's answers into winnings. Deal, DealSpecific and SilentDeal share one order: return the
 * slot's old card, take the new one from MyPack, store it, call CardTaken, then set the face.
 * EvaluateMe sends the card codes over the message bus with a callback, and ReceiveEvaluation runs
 * as that callback, where the round state decides between a final win, a deal win and a win that
 * is only shown. A pack must be set before cards are dealt, while the view and the dealing system
 * may be absent.
 */
#include "poker/core/dealing/Hand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/core/round/RoundServices.h"

namespace Poker {

namespace {

using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

// Without a dealing system the count is 0, so a test such as HandIndex < HandsBet() fails for
// every hand.
int HandsBet() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  return dealer != nullptr ? dealer->GetHandsBet() : 0;
}

}  // namespace

// ---- lifecycle -------------------------------------------------------------------------------------------------

void Hand::Start() {
  // Slots are cleared on the first start only; a later call keeps the cards they hold. The flag
  // set here is what lets ReturnToPack work.
  if (!CardsInitialized) Cards = {};
  CardsInitialized = true;
  NullWildcards = {nullJoker};
  DeuceWildcards = {0, 13, 26, 39};
  jokerWildcards = {joker};
}

void Hand::OnEnable() { Wire<M::EvaluateDealtHands>(true, {this, &Hand::OnEvaluateDealtHands}); }

void Hand::OnDisable() { Wire<M::EvaluateDealtHands>(false, {this, &Hand::OnEvaluateDealtHands}); }

void Hand::OnDestroy() {
  // A hand destroyed before it started has nothing to return, and the check spares the log line
  // that the return would write.
  if (CardsInitialized) ReplaceAllCardsAndShuffle();
}

HandInterfaceBehaviour* Hand::GetInterface() {
  // The view is looked up on first use and then kept; while none is found, the next call looks
  // again.
  if (!Interface && gameObject() != nullptr) Interface = gameObject()->GetComponent<HandInterfaceBehaviour>();
  return Interface.Get();
}

bool Hand::AreBacksShowing() {
  HandInterfaceBehaviour* view = GetInterface();
  return view != nullptr && view->AreBacksShowing();
}

// ---- cards -----------------------------------------------------------------------------------------------------

const HandSlots& Hand::GetCards() const {
  // An empty slot is only logged, and the slots are returned all the same, so callers must still
  // check each one.
  for (const std::optional<Card>& card : Cards) {
    if (!card) Engine::Log::Info("Cards is null", gameObject() != nullptr ? gameObject()->name() : std::string());
  }
  return Cards;
}

bool Hand::AreAllCardsHeld() const {
  for (const std::optional<Card>& card : Cards) {
    // An empty slot counts as not held, so an incomplete hand is never all held.
    if (!card || !card->IsHeld()) return false;
  }
  return true;
}

int Hand::CountHeld() const {
  int held = 0;
  for (const std::optional<Card>& card : Cards) held += card && card->IsHeld() ? 1 : 0;
  return held;
}

int Hand::CountAces() const {
  int aces = 0;
  for (const std::optional<Card>& card : Cards) aces += card && card->GetValue() == Card::Value::Ace ? 1 : 0;
  return aces;
}

int Hand::GetHighestAce() const {
  // The answer is the largest suit number among the aces, or -1 without an ace: aces with suit
  // numbers 0 and 2 give 2.
  int highest = -1;
  for (const std::optional<Card>& card : Cards) {
    if (card && card->GetValue() == Card::Value::Ace) highest = std::max(highest, static_cast<int>(card->GetSuit()));
  }
  return highest;
}

bool Hand::CanDraw(int slot) const {
  // A slot outside 0..4 is refused before the array is indexed. An empty slot may be drawn into,
  // as nothing is held there.
  if (slot < 0 || slot > 4) return false;
  const std::optional<Card>& card = Cards[static_cast<size_t>(slot)];
  return !card || !card->IsHeld();
}

void Hand::ReturnSlot(int slot, bool destroyFace) {
  std::optional<Card>& card = Cards[static_cast<size_t>(slot)];
  // An already empty slot is left alone, so calling this twice cannot put the same card into the
  // pack twice.
  if (!card) return;
  if (destroyFace) {
    if (HandInterfaceBehaviour* view = GetInterface()) view->DestroyCardSprite(slot);
  }
  if (MyPack) MyPack->ReplaceCard(*card);
  // The slot is emptied last because ReplaceCard is handed the card inside it. Without a pack the
  // slot is still emptied.
  card.reset();
}

void Hand::SetPack(std::shared_ptr<Pack> pack) {
  MyPack = std::move(pack);
  if (MyPack) MyPack->Shuffle();
}

void Hand::PlayAllHeldWinSound(HandResultType result) {
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->PlayWinSound(0, result);
}

void Hand::ShowNoWin() {
  if (HandInterfaceBehaviour* view = GetInterface()) view->ShowNoWinnings();
}

void Hand::playDealCardSound(int slot, bool instant, bool draw) {
  (void)instant, (void)draw;
  // At turbo speed only the last card of hand 0 sounds, so a whole five-card deal gives one sound
  // there instead of five.
  if (!Manager::IsTurboSpeed() || (HandIndex == 0 && slot == 4)) RoundServices::Get().PlayDealCardSound();
}

Card Hand::Deal(int slot, bool instant, bool draw) {
  if (!instant) playDealCardSound(slot, false, draw);
  ReturnSlot(slot, true);
  Card card = MyPack->Deal();
  Cards[static_cast<size_t>(slot)] = card;
  // Only cards dealt to hand 0 are announced; Draw passes draw = true, so drawn cards are not.
  if (HandIndex == 0 && !draw) MessengerMessage<M::DealMiniCard>::Broadcast(card);
  CardTaken(slot, card, FaceStep::Show, draw);
  FaceCard(slot, card, FaceStep::Show);
  return card;
}

void Hand::FaceCard(int slot, const Card& card, FaceStep step) {
  HandInterfaceBehaviour* view = GetInterface();
  if (view == nullptr) return;
  view->SetCardSprite(slot, card);
  view->MatchCardPositionAndScale(slot);
  // FaceStep::Place matches neither test: the face is set and positioned, but its visibility is
  // left as it was.
  if (step == FaceStep::Show) view->ShowCardSprite(slot);
  if (step == FaceStep::Hide) view->HideCardSprite(slot);
}

Card Hand::DealSpecific(int slot, const Card& wanted, bool instant, bool draw, bool skipSound) {
  if (!skipSound) playDealCardSound(slot, instant, draw);
  ReturnSlot(slot, true);
  // Returning the old card first matters here: if it is the wanted card, the pack can only find it
  // once it is back.
  Card card = MyPack->FindMatchingCard(wanted, false);
  Cards[static_cast<size_t>(slot)] = card;
  if (HandIndex == 0 && !draw) MessengerMessage<M::DealMiniCard>::Broadcast(card);
  CardTaken(slot, card, FaceStep::Place, draw);
  FaceCard(slot, card, FaceStep::Place);
  return card;
}

void Hand::Draw(int slot, bool instant) {
  // A held card stays, and so does its face. The last argument marks the deal as a draw, which
  // keeps it out of the DealMiniCard message.
  if (CanDraw(slot)) Deal(slot, instant, true);
}

void Hand::SilentDeal(int slot, const Card& card, bool instant, bool invisible) {
  (void)instant;
  // With invisible set, the view is not touched at all: the old face is not destroyed here and no
  // new one is made below. The pack and the slot change in the same way either way.
  ReturnSlot(slot, !invisible);
  Card copy = MyPack->FindMatchingCard(card, false);
  Cards[static_cast<size_t>(slot)] = copy;
  CardTaken(slot, copy, FaceStep::Hide, false);
  if (!invisible) FaceCard(slot, copy, FaceStep::Hide);
}

void Hand::MatchCard(int slot, const Card& card, bool RF) {
  std::optional<Card>& mine = Cards[static_cast<size_t>(slot)];
  HandInterfaceBehaviour* view = GetInterface();
  // A slot that already has a card keeps it, even if it differs from the given one, and is just
  // shown and held. RF forces the replacement.
  if (!mine || RF) {
    ReturnSlot(slot, true);
    // This refills the slot that ReturnSlot has just emptied, since mine refers to the slot
    // itself.
    mine = MyPack->FindMatchingCard(card, false);
    if (view != nullptr) {
      view->SetCardSprite(slot, *mine);
      view->MatchCardPositionAndScale(slot);
    }
  }
  if (view != nullptr) {
    view->ShowCardSprite(slot);
    view->ShowHeldIndicators(slot);
  }
  // The slot has a card on both paths: it kept its own or was given one above.
  mine->Hold();
}

// ---- holding ---------------------------------------------------------------------------------------------------

void Hand::Click(int slot) {
  RoundServices::Get().PlayCardClick();
  std::optional<Card>& card = Cards[static_cast<size_t>(slot)];
  if (!card) return;  // nothing dealt into the slot yet: nothing to hold
  HandInterfaceBehaviour* view = GetInterface();
  // This plain flip is the result only for a hand without a view; otherwise the answer of
  // ToggleHold replaces it.
  bool held = !card->IsHeld();
  if (view != nullptr) {
    view->HideHandIndicator();
    held = view->ToggleHold(slot, *card);
  } else if (DealingSystem* dealer = DealingSystem::GetInstance(); dealer != nullptr && HandIndex == 0) {
    // A hand without a view still carries its hold to the other bet hands, as the view would.
    if (held) {
      dealer->ShowOtherHands(slot, *card);
    } else {
      dealer->HideOtherHands(slot);
    }
  }
  // The card's flag is written after the view or the other hands were told, so ShowOtherHands
  // above receives a card not yet marked as held.
  if (held) {
    card->Hold();
  } else {
    card->Unhold();
  }
  if (PlayScreenInterfaceBehaviour* screen = PlayScreenInterfaceBehaviour::GetInstance()) {
    screen->CardClicked();
  } else {
    Engine::Log::Warning("PlayScreen is null");
  }
}

void Hand::ShowCard(int slot) {
  // Showing a card also holds it, and HideCard releases it again. With an empty slot only the view
  // is called.
  if (std::optional<Card>& card = Cards[static_cast<size_t>(slot)]) card->Hold();
  if (HandInterfaceBehaviour* view = GetInterface()) view->ShowCard(slot);
}

void Hand::HideCard(int slot) {
  if (std::optional<Card>& card = Cards[static_cast<size_t>(slot)]) card->Unhold();
  if (HandInterfaceBehaviour* view = GetInterface()) view->HideCard(slot);
}

void Hand::HideAllUnheldCards() {
  HandInterfaceBehaviour* view = GetInterface();
  if (view == nullptr) return;
  for (int slot = 0; slot < 5; ++slot) {
    const std::optional<Card>& card = Cards[static_cast<size_t>(slot)];
    // Only a held card is skipped, so an empty slot also gets its face hidden and its button
    // shown.
    if (card && card->IsHeld()) continue;
    view->HideCardSprite(slot);
    view->ShowCardButton(slot);
  }
}

void Hand::ShowAllCards() {
  if (HandInterfaceBehaviour* view = GetInterface()) {
    for (int slot = 0; slot < 5; ++slot) view->ShowCard(slot);
  }
}

// ---- returning cards -------------------------------------------------------------------------------------------

bool Hand::ReturnToPack(bool unheldOnly) {
  // The answer tells the callers whether there is a pack to work with: they use MyPack to shuffle
  // only after true.
  if (!CardsInitialized) {
    Engine::Log::Info("Cards is Null!");
    return false;
  }
  if (!MyPack) return false;
  for (int slot = 0; slot < 5; ++slot) {
    const std::optional<Card>& card = Cards[static_cast<size_t>(slot)];
    // With unheldOnly, held cards keep their slots and faces; otherwise every slot is passed on,
    // and ReturnSlot itself ignores the empty ones.
    if (!unheldOnly || (card && !card->IsHeld())) ReturnSlot(slot, true);
  }
  return true;
}

void Hand::ReplaceCardsInPack() { ReturnToPack(false); }

void Hand::ReplaceAllCardsAndShuffle() {
  if (ReturnToPack(false)) MyPack->Shuffle();
}

void Hand::ReplaceAllUnheldCardsAndShuffle() {
  if (ReturnToPack(true)) MyPack->Shuffle();
}

// ---- bets and wins ---------------------------------------------------------------------------------------------

void Hand::SetHandBet(int bet) {
  if (HandInterfaceBehaviour* view = GetInterface()) view->SetCurrentBet(bet);
}

void Hand::SetHandBet(int line, int bet) {
  if (HandInterfaceBehaviour* view = GetInterface()) view->SetCurrentBet(line, bet);
}

void Hand::SetHandBetOnDeal(int bet) {
  if (HandInterfaceBehaviour* view = GetInterface()) view->SetCurrentBetOnDeal(bet);
}

void Hand::SetDealWinnings(int amount) {
  (void)amount;
  DealWinnings = 0;
}

void Hand::ShowWinnings(HandResultType result, bool bIgnoreDealWinnings) {
  if (HandInterfaceBehaviour* view = GetInterface()) {
    // The pay from the deal is added unless the caller leaves it out: Winnings 20 and DealWinnings
    // 5 show 25, or 20 with bIgnoreDealWinnings.
    view->ShowWinnings(result, bIgnoreDealWinnings ? Winnings : Winnings + DealWinnings);
  }
}

int Hand::ProspectiveWin(HandResultType result) const {
  BettingSystem* bets = BettingSystem::GetInstance();
  // Without a betting system the win is worked out for a bet of 0. Nothing is stored here; callers
  // decide whether the amount becomes Winnings.
  const int bet = bets != nullptr ? bets->GetCurrentBet(HandIndex) : 0;
  return Manager::CollectWinnings(result, bet, HandIndex, true, true);
}

int Hand::CurrentDealBet() const {
  BettingSystem* bets = BettingSystem::GetInstance();
  // The 0 returned without a betting system reads as no deal bet, so the callers' tests for at
  // least 1 take the ordinary path.
  return bets != nullptr ? bets->GetCurrentDealBet(HandIndex) : 0;
}

int Hand::DealWin(HandResultType result) const { return Manager::CollectDealWinnings(result, CurrentDealBet()); }

void Hand::PayDealtHand(HandResultType result) {
  int amount = 0;
  // A deal bet puts the pay into DealWinnings and leaves Winnings alone; without one, the pay on
  // the ordinary bet becomes Winnings. The view gets whichever amount was set.
  if (CurrentDealBet() >= 1) {
    DealWinnings = DealWin(result);
    amount = DealWinnings;
  } else {
    Winnings = ProspectiveWin(result);
    amount = Winnings;
  }
  if (HandInterfaceBehaviour* view = GetInterface()) view->ShowProspectiveEvaluation(amount);
}

Common::Stoplight::StopLightScenario Hand::GetStopLightScenario() {
  std::array<int, 5> codes{};
  std::array<bool, 5> held{};
  for (size_t slot = 0; slot < 5; ++slot) {
    const std::optional<Card>& card = Cards[slot];
    // An empty slot is passed as nullJoker and not held, so the scenario always has five entries.
    codes[slot] = card ? card->ToEval() : nullJoker;
    held[slot] = card && card->IsHeld();
  }
  return Common::Stoplight::StopLightScenario(codes, held);
}

// ---- evaluation ------------------------------------------------------------------------------------------------

void Hand::FillMyCards() {
  for (size_t slot = 0; slot < 5; ++slot) MyCards[slot] = Cards[slot] ? Cards[slot]->ToEval() : nullJoker;
}

void Hand::EvaluateMe(int handIndex) {
  // A request for another hand's index is ignored, and so is one that comes before the last slot
  // is filled.
  if (handIndex != HandIndex || !Cards[4]) return;
  FillMyCards();
  BettingSystem* bets = BettingSystem::GetInstance();
  // The order of the tests matters: bUseWildcards wins over the joker, and a missing betting
  // system counts as a joker game. The empty-handed default remains only when a betting system is
  // present and uses neither.
  const std::vector<int>* wilds = &NullWildcards;
  if (bets != nullptr && bets->bUseWildcards) {
    wilds = &DeuceWildcards;
  } else if (bets == nullptr || bets->doesUseJoker()) {
    wilds = &jokerWildcards;
  }
  // The callback holds a plain pointer to this hand, so the hand must still exist when the
  // evaluator answers.
  CurrentHand.SetHand(MyCards, *wilds, [this](HandResultType result) { ReceiveEvaluation(result); }, HandIndex);
  // All three conditions are needed for the deal message: with win on deal switched on but a deal
  // bet of 0, the hand goes out as an ordinary evaluation.
  if (Manager::GetWinOnDeal() && Manager::GetState() == GameStateType::Dealing && CurrentDealBet() >= 1) {
    MessengerMessage<M::EvaluateThisHand_Deal>::Broadcast(CurrentHand);
  } else {
    MessengerMessage<M::EvaluateThisHand>::Broadcast(CurrentHand);
  }
}

bool Hand::EvaluateSpecific(HandResultType category) {
  FillMyCards();
  SpecificEvaluationHand request(MyCards, NullWildcards, [this](HandResultType r) { CollectSpecificResult(r); },
                                 HandIndex, category);
  MessengerMessage<M::EvaluateSpecificPaycat>::Broadcast(request);
  // SpecificResult is compared as soon as Broadcast returns, so the callback must have run during
  // it. The request uses NullWildcards whatever the betting system says.
  return SpecificResult == category;
}

void Hand::ReceiveEvaluation(HandResultType result) {
  DealingSystem* dealer = DealingSystem::GetInstance();
  // The state is read once, so every branch below and the closing messages agree even if a
  // listener changes it meanwhile.
  const GameStateType state = Manager::GetState();
  const bool dealing = state == GameStateType::Dealing;
  const bool drawing = state == GameStateType::Drawing;
  // The answer for hand 0 clears the flag, and this must come before HandleDealtRoyal, which may
  // set it again further down. Other hands leave it alone, so a royal already found is not lost.
  if (HandIndex == 0 && dealer != nullptr) dealer->SetRoyalFlushesDealt(false);
  // The Alt messages go out before Winnings and Result change, so their listeners still see the
  // previous values; the messages at the end come after the update.
  if (drawing) PublicMessengerMessage<P::AltFinalEvaluationReceived>::Broadcast(result);
  if (dealing) PublicMessengerMessage<P::AltDealEvaluationReceived>::Broadcast(result);

  const bool winSounds = Manager::CanWePlayWinSounds();
  // Only Winnings starts again from 0; DealWinnings stays, so pay earned on the deal survives the
  // evaluation after the draw.
  Winnings = 0;
  Result = result;
  const bool allHeld = AreAllCardsHeld();
  HandInterfaceBehaviour* view = GetInterface();

  if (result == HandResultType::Nothing) {
    ShowNoWin();
    // The count of hands bet walks every hand's bet, so it is asked last, only when a sound may play.
    if (drawing && winSounds && (!allHeld || HandIndex == 0) && dealer != nullptr && HandIndex < HandsBet()) {
      dealer->PlayWinSound(HandIndex, HandResultType::Nothing);
    }
  } else {
    if (dealer != nullptr) {
      // The all-held cases come first. Outside the deal only hand 0 sounds for them, so ten hands
      // with all five cards held ask for one win sound, not ten.
      if (allHeld && dealing) {
        dealer->PlayDealWinSound(0, result);
      } else if (allHeld) {
        if (HandIndex == 0) PlayAllHeldWinSound(result);
      } else if (drawing) {
        if (winSounds) dealer->PlayWinSound(HandIndex, result);
      } else {
        PlayDealtWinSound(result);
      }
    }
    if (view != nullptr) view->ShowStandardEvaluation(result);
    bool finalWin = false;
    // A result that does not end the round is final only when drawing; on the deal it is stored as
    // DealWinnings if a deal bet is on, or just shown.
    if (!EndsRoundOnDeal(result)) {
      if (drawing) {
        if (view != nullptr) view->ShowFinalEvaluation(result);
        finalWin = true;
      } else if (Manager::GetWinOnDeal() && CurrentDealBet() >= 1) {
        Engine::Log::Info("Win On Deal");
        DealWinnings = DealWin(result);
        if (view != nullptr) view->ShowProspectiveEvaluation(DealWinnings);
      } else {
        if (Manager::GetWinOnDeal()) Engine::Log::Info("Win On Deal");
        // Nothing is won before the draw: the prospective win is only shown.
        const int prospective = ProspectiveWin(result);
        if (prospective >= 1 && view != nullptr) view->ShowProspectiveEvaluation(prospective);
      }
    } else if (dealing) {
      HandleDealtRoyal(result);
    } else {
      // A result that would end the round on the deal but arrives in another state, such as a
      // royal completed by the draw, is paid like any final win.
      if (view != nullptr) view->ShowFinalEvaluation(result);
      finalWin = true;
    }
    if (finalWin) {
      Winnings = ProspectiveWin(result);
      BettingSystem* bets = BettingSystem::GetInstance();
      // The multiplier applies to final wins only, not to DealWinnings: a win of 50 with
      // Multiplier 3 becomes 150.
      if (bets != nullptr && bets->bPermitPerHandMultipliers) Winnings *= Multiplier;
    }
  }

  if (drawing) PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(result);
  if (dealing) PublicMessengerMessage<P::DealEvaluationReceived>::Broadcast(result);
}

void Hand::PlayDealtWinSound(HandResultType result) {
  DealingSystem* dealer = DealingSystem::GetInstance();
  // A royal flush gets no sound on this path; any other result is passed on with this hand's own
  // index.
  if (dealer != nullptr && result != HandResultType::RoyalFlush) dealer->PlayDealWinSound(HandIndex, result);
}

void Hand::HandleDealtRoyal(HandResultType result) {
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->SetRoyalFlushesDealt(true);
  // Without pay on the deal the dealing system pays a dealt royal itself.
  if (Manager::GetWinOnDeal()) PayDealtHand(result);
}

void Hand::HandleTopAward() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  if (dealer != nullptr) dealer->SetRoyalFlushesDealt(true);
  TopAwardAchieved = false;
  if (dealer != nullptr) {
    const int handsBet = dealer->GetHandsBet();
    for (int i = 0; i < handsBet; ++i) {
      Hand* hand = dealer->GetHand(i);
      // Missing hands and hands without a view are passed over; the rest show TopResult.
      HandInterfaceBehaviour* view = hand != nullptr ? hand->GetInterface() : nullptr;
      if (view != nullptr) view->ShowFinalEvaluation(TopResult);
    }
  }
  // The pay is for this hand alone and follows its own Result, not the TopResult shown on the
  // views.
  if (Manager::GetWinOnDeal()) PayDealtHand(Result);
}

// ---- look-ahead ------------------------------------------------------------------------------------------------

void Hand::PeekDeal() {
  // The cards are only looked at for the message, and the slots stay unchanged; without a pack no
  // message is sent.
  if (MyPack) PublicMessengerMessage<P::PeekDealReceived>::Broadcast(MyPack->Peek(5));
}

void Hand::PeekDraw() {
  if (MyPack) PublicMessengerMessage<P::PeekDrawReceived>::Broadcast(MyPack->Peek(5));
}

void Hand::LinePeekDraw(int handAbove, int handBelow) {
  (void)handAbove, (void)handBelow;
  // One message carries 15 cards, three times what PeekDraw sends, all from this hand's pack; the
  // two neighbouring indices are not used.
  if (MyPack) PublicMessengerMessage<P::PeekDrawReceived>::Broadcast(MyPack->Peek(15));
}

}  // namespace Poker
