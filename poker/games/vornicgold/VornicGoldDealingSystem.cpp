/*
 * Runs the gold game's deal and draw on top of the base dealer, adding its own pace, sounds and
 * roll-up. A deal first clears the hands, a draw may be hurried, and the totals are held back
 * while the clips before the roll-up still play. That wait ends by calling the total again, which
 * then passes through to the base. A dealt royal goes its own way, paying the bet hands in one
 * pass.
 */
#include "poker/games/vornicgold/VornicGoldDealingSystem.h"

#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/DealingSystemInterfaceBehaviour.h"
#include "poker/games/vornicgold/VornicGoldAudioManager.h"
#include "poker/games/vornicgold/VornicGoldEventListener.h"
#include "poker/games/vornicgold/VornicGoldHand.h"
#include "poker/games/vornicgold/VornicGoldNoSplitHandInterfaceBehaviour.h"
#include "poker/games/vornicgold/VornicGoldPlayScreen.h"

namespace Poker::VornicGold {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

void VornicGoldDealingSystem::BeginDealing() {
  DealingSystem::BeginDealing();
  if (VornicGoldEventListener* listener = VornicGoldEventListener::Instance()) listener->CancelFlashingBetNag();
  for (const Engine::Ref<Hand>& ref : Hands) {
    Hand* hand = ref.Get();
    if (hand == nullptr) continue;
    if (auto* gold = dynamic_cast<VornicGoldHand*>(hand)) {
      gold->Reset();
    } else {
      hand->Multiplier = 1;
      hand->Winnings = 0;
      hand->Result = HandResultType::Nothing;
    }
  }
}

float VornicGoldDealingSystem::GetTimePerCard() {
  const VornicGoldPlayScreen* screen = VornicGoldPlayScreen::GoldInstance();
  // The faster pace needs both the hurry flag and the drawing state, so a flag still set during a
  // deal does not speed that up.
  if (screen == nullptr || !screen->isJammingDraw || Manager::GetState() != GameStateType::Drawing) {
    return DealingSystem::GetTimePerCard();
  }
  const Manager* manager = Manager::GetInstance();
  const float fastest = manager != nullptr ? manager->TimePerCardSettings[2] : Manager::kDefaultTimePerCardSettings[2];
  // A fastest setting of 0.1 s gives 0.05 s per card.
  return fastest * 0.5f;
}

void VornicGoldDealingSystem::FinishDrawing() {
  // During the royal pause nothing is finished yet, so the fast-deal sound is left running too.
  if (bPausingForARoyal) return;
  DealingSystem::FinishDrawing();
  if (VornicGoldAudioManager* audio = VornicGoldAudioManager::GoldInstance()) audio->StopFastDealSound();
}

void VornicGoldDealingSystem::PlayWinSound(int hand, HandResultType result) {
  // Hands count from 0: with 3 hands bet, hand 3 is already silent.
  if (result == HandResultType::Nothing || hand >= GetHandsBet()) return;
  if (VornicGoldAudioManager* audio = VornicGoldAudioManager::GoldInstance()) audio->PlayWinSound(GetHandMultiplier(hand) > 1);
}

bool VornicGoldDealingSystem::audioManagerIsPlaying() const {
  const VornicGoldAudioManager* audio = VornicGoldAudioManager::GoldInstance();
  return audio != nullptr && audio->preRollupSoundsPlaying();
}

void VornicGoldDealingSystem::TotalWinnings(float ignored) {
  if (audioManagerIsPlaying()) {
    // The flag keeps repeated calls during one clip from starting a second wait, which would roll
    // up twice.
    if (!waiting_) StartRoutine(WaitForAudioFinishAndRollup());
    return;
  }
  // The base totals the bet hands and the game's own win and rolls up (a dealt royal's total shows at once).
  DealingSystem::TotalWinnings(ignored);
}

Engine::Routine VornicGoldDealingSystem::WaitForAudioFinishAndRollup() {
  waiting_ = true;
  while (audioManagerIsPlaying()) co_await Engine::Seconds(kPollSeconds);
  // Cleared before the call below, so that a clip started in the meantime can begin a new wait.
  waiting_ = false;
  TotalWinnings(0);
}

void VornicGoldDealingSystem::RoyalFlushDealt(HandResultType result) {
  Hand* hand0 = GetHand(0);
  BettingSystem* bets = BettingSystem::GetInstance();
  if (hand0 == nullptr || bets == nullptr) return;
  for (int slot = 0; slot < 5; ++slot) {
    // The other hands must show the same five cards, as they are paid this result too.
    if (const std::optional<Card>& card = hand0->GetCard(slot)) MatchOtherHands(slot, *card);
  }
  if (Interface) Interface->ShowAllHeldIndicators();
  // Hand 0 is paid its plain pay: a ladder multiplier it was shown with on the deal does not apply.
  hand0->SetWinnings(Manager::CollectWinnings(result, bets->GetCurrentBet(0), 0, true, bDealtRoyalAtBonusStake));
  hand0->ShowWinnings(result, true);
  int total = hand0->GetWinnings();
  PublicMessengerMessage<P::EvaluationsBegin>::Broadcast(true);
  const int handsBet = bets->GetHandsBet();
  // The broadcasts come before the exit test, so hand 0 is covered by the first turn: 3 hands bet
  // give 3 rounds of messages, and the loop leaves at h = 3.
  for (int h = 1;; ++h) {
    PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(result);
    PublicMessengerMessage<P::AltFinalEvaluationReceived>::Broadcast(result);
    if (h >= handsBet) break;
    Hand* hand = GetHand(h);
    if (hand == nullptr || bets->GetCurrentBet(h) <= 0) continue;
    int pay = Manager::CollectWinnings(result, bets->GetCurrentBet(h), h, true, bDealtRoyalAtBonusStake);
    // Hands from 1 up keep their multiplier where the betting system permits it.
    if (bets->bPermitPerHandMultipliers) pay *= hand->GetHandMultiplier();
    hand->SetWinnings(pay);
    hand->ShowWinnings(result, true);
    hand->ShowAllCards();
    total += pay + hand->GetDealWinnings();
  }
  // The credits are added once for the sum, not hand by hand.
  if (ShouldAddCashOnRF()) Manager::AddCash(total);
}

}  // namespace Poker::VornicGold
