/*
 * Adds a sixth card to the draw while the bonus is on, and leaves a dealt royal to
 * WinClipDealingSystem while it is off. A forced sixth card is taken from hand 0's pack in
 * BeginDealing and dealt by CheckLastCard, or put back by ReturnGaffCard when the round did not
 * use it. gaffCardSix holds the card and gaffCardTaken_ tells whether the pack gave it up, so
 * ReturnGaffCard needs gaffCardSix still set.
 */
#include "poker/games/pollandy/PollandyDealingSystem.h"

#include "engine/core/Log.h"
#include "foundation/PublicMessenger.h"
#include "foundation/startup/GaffChecker.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/core/views/DealingSystemInterfaceBehaviour.h"
#include "poker/games/pollandy/PollandyAudioManager.h"
#include "poker/games/pollandy/PollandyBonus.h"
#include "poker/games/pollandy/PollandyHand.h"

namespace Poker::Pollandy {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

// A missing bonus manager counts as bonus off, which sends the methods below down their base-class
// paths.
bool PollandyDealingSystem::IsBonusActive() const { return bonusManager && bonusManager->IsBonusActive(); }

bool PollandyDealingSystem::MayForce() {
  return Common::Core::GaffChecker::CanGaff() && !RoundServices::Get().IsTrackingPlay();
}

// Only the test-play condition is checked here; whether the round is tracked is decided in
// BeginDealing through MayForce, which may still discard the card.
void PollandyDealingSystem::SetGaffCardSix(const Card& card) {
  if (!Common::Core::GaffChecker::CanGaff()) {
    Engine::Log::Warning("PollandyDealingSystem: a forced sixth card is refused outside test play");
    return;
  }
  gaffCardSix = card;
}

// ---- the deal --------------------------------------------------------------------------------------------------

void PollandyDealingSystem::BeginDealing() {
  if (bonusManager) bonusManager->CheckBetLegend(false);
  WinClipDealingSystem::BeginDealing();
  ReturnGaffCard();
  // A forced card is for test rounds only: a round the frame tracks as the player's own draws its own.
  if (gaffCardSix && !MayForce()) gaffCardSix.reset();
  Hand* hand0 = GetHand(0);
  Pack* pack = hand0 != nullptr ? hand0->GetPack() : nullptr;
  if (!gaffCardSix || pack == nullptr) return;
  // Asked before the removal, since afterwards the answer would be lost. If the card was not in
  // the pack, for instance because it already lies in the hand, the flag stays false and
  // ReturnGaffCard adds nothing.
  gaffCardTaken_ = pack->ContainsMatchingCard(gaffCardSix->GetValue(), gaffCardSix->GetSuit());
  pack->RemoveSimilarCard(*gaffCardSix);
}

// Can be called repeatedly: the first call clears the flag, so later ones do nothing. The pack is
// searched before adding, so a card that is already back is not doubled.
void PollandyDealingSystem::ReturnGaffCard() {
  if (!gaffCardTaken_ || !gaffCardSix) {
    gaffCardTaken_ = false;
    return;
  }
  gaffCardTaken_ = false;
  Hand* hand0 = GetHand(0);
  Pack* pack = hand0 != nullptr ? hand0->GetPack() : nullptr;
  if (pack != nullptr && !pack->ContainsMatchingCard(gaffCardSix->GetValue(), gaffCardSix->GetSuit())) {
    pack->AddCard(Card(gaffCardSix->GetValue(), gaffCardSix->GetSuit()));
  }
}

// With the bonus on, both ways out lead to a draw rather than the base handling: after a pause
// when further hands are dealt to, otherwise at once through RoyalFlushDealt.
void PollandyDealingSystem::HandIsUnbeatable(bool bDeleteListeners) {
  if (!IsBonusActive()) {
    WinClipDealingSystem::HandIsUnbeatable(bDeleteListeners);
    return;
  }
  Engine::Log::Info("Hand is Unbeatable");
  if (bDeleteListeners) ListenForDealEvaluation(true, false);
  PublicMessengerMessage<P::FinalCardDealt>::Broadcast(true);
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bDealToAllHands && bets != nullptr && bets->GetHandsToDealTo() >= 1) {
    bSkipEnd = true;
    StartRoutine(PauseThenRF(kRoyalPauseSeconds));
    return;
  }
  Hand* hand0 = GetHand(0);
  RoyalFlushDealt(hand0 != nullptr ? hand0->GetResult() : HandResultType::Nothing);
}

// With the bonus on, the result passed in is not used. Every card is held and matched to the other
// hands before the state moves to Drawing, so the draw starts with the five already kept.
void PollandyDealingSystem::RoyalFlushDealt(HandResultType result) {
  if (!IsBonusActive()) {
    WinClipDealingSystem::RoyalFlushDealt(result);
    return;
  }
  // With the bonus a dealt royal is drawn to: the five stay, the sixth card comes, the best reading is paid.
  Hand* hand0 = GetHand(0);
  if (hand0 == nullptr) return;
  for (int slot = 0; slot < 5; ++slot) {
    std::optional<Card>& card = hand0->Cards[static_cast<size_t>(slot)];
    if (!card) continue;
    card->Hold();
    MatchOtherHands(slot, *card);
  }
  if (Interface) Interface->ShowAllHeldIndicators();
  Manager::SetState(GameStateType::Drawing);
}

// ---- the draw --------------------------------------------------------------------------------------------------

bool PollandyDealingSystem::CheckLastCard(int nextCard, int handIndex) {
  // False means the hand still has places among the first five to go through. From the sixth slot
  // on the answer is true, and with the bonus on the sixth card is dealt on the way.
  if (nextCard < kSixthSlot) return false;
  if (!IsBonusActive()) return true;
  auto* hand = dynamic_cast<PollandyHand*>(GetHand(handIndex));
  if (hand == nullptr) return true;
  // The forced card is for hand 0 alone; the other hands take theirs through the ordinary Deal.
  if (handIndex == 0 && gaffCardSix) {
    if (Pack* pack = hand->GetPack()) pack->AddCard(Card(gaffCardSix->GetValue(), gaffCardSix->GetSuit()));
    // With the flag cleared, the ReturnGaffCard in FinishDrawing does not put a second copy into
    // the pack while the card lies in the hand.
    gaffCardTaken_ = false;  // it goes out again as the sixth card
    hand->DealSpecificSixthCard(kSixthSlot, *gaffCardSix, true, true, true);
  } else {
    hand->Deal(kSixthSlot, false, true);
  }
  return true;
}

float PollandyDealingSystem::GetTimePerCard() { return drawJammed ? 0 : WinClipDealingSystem::GetTimePerCard(); }

void PollandyDealingSystem::FinishDrawingInstantly() {
  WinClipDealingSystem::FinishDrawingInstantly();
  // Emptied after the base call, so that any sixth card dealt during it can still be the forced
  // one.
  gaffCardSix.reset();
}

// Works once per round: drawJammed makes GetTimePerCard return 0 and blocks further calls, so the
// sound cannot repeat, until SetStateCollectWinnings clears it. A winning draw is sped up too, but
// silently.
void PollandyDealingSystem::JamDraw(bool didWin) {
  if (drawJammed) return;
  drawJammed = true;
  if (PollandyAudioManager* audio = PollandyAudioManager::GetInstance(); !didWin && audio != nullptr) {
    audio->PlayJamDrawSound();
  }
}

void PollandyDealingSystem::FinishDrawing() {
  if (bonusManager) bonusManager->CheckBetLegend(true);
  if (!bPausingForARoyal) MessengerMessage<M::ResetStopLightAttempts>::Broadcast(0.0f);
  // The order matters: ReturnGaffCard reads the card's value and suit from gaffCardSix, and with
  // that emptied first the pack would stay one card short.
  ReturnGaffCard();
  gaffCardSix.reset();
}

// ---- collecting ------------------------------------------------------------------------------------------------

void PollandyDealingSystem::SetStateCollectWinnings() {
  WinClipDealingSystem::SetStateCollectWinnings();
  drawJammed = false;
}

// After a drawn round the two clean-up steps find nothing left to do, because FinishDrawing has
// emptied gaffCardSix, so they can run for both kinds of round.
void PollandyDealingSystem::TotalWinnings(float) {
  // A round without a draw (a royal paid on the deal) never reached FinishDrawing.
  ReturnGaffCard();
  gaffCardSix.reset();
  WinClipDealingSystem::TotalWinnings(0);
}

}  // namespace Poker::Pollandy
