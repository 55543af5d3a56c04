/*
 * Turns presses of the bet buttons into coins and bonus coins per hand, and tells the rest of the
 * game through broadcasts. A click handler first clears what the last round left on screen, then
 * checks that the game waits for a deal, then checks credits, and only then calls the model's
 * BetOne, BetAllHands or BetMax. AnyBetButtonPressed separates the first press, which starts from
 * an empty bet, from later ones, which build on it. The panel class enables buttons by credits and
 * cuts back a bet the player can no longer cover. The audio methods at the end pick clips by
 * index.
 */
#include "poker/games/tazzeri/TazzeriBettingSystem.h"

#include <algorithm>

#include "backend/APIInterface.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/tazzeri/TazzeriListener.h"

namespace Poker::Tazzeri {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
using Audio = Common::Core::Audio::AudioManagerBehaviour;

void BonusBetChanges(bool on) { PublicMessengerMessage<P::BonusBetChanges>::Broadcast(on); }
void HideWinnings() { MessengerMessage<M::HideWinnings>::Broadcast(0); }
void HideAllCards() {
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->HideAllCards();
}
void ClearGameOverFlag() {
  if (PlayScreenInterfaceBehaviour* screen = PlayScreenInterfaceBehaviour::GetInstance()) screen->showGameOver = false;
}
}  // namespace

// ---- the model --------------------------------------------------------------------------------------------------

void TazzeriBettingSystem::CreateInstance() { Engine::InstanceSlot<BettingSystem>::Set(this); }

// Bets and BonusBets must keep the same length, because the loops below index both with one hand
// number.
void TazzeriBettingSystem::SetNumberOfHandsAvailable(int count) { SizePerHand(Bets, BonusBets, count); }

int TazzeriBettingSystem::GetCurrentBet(int hand) { return PayBet(Bets, BonusBets, hand); }

int TazzeriBettingSystem::GetCurrentBetIncludingBonus(int hand) { return At(Bets, hand) + At(BonusBets, hand); }

int TazzeriBettingSystem::CountBetHands() const {
  return static_cast<int>(std::count_if(Bets.begin(), Bets.end(), [](int bet) { return bet > 0; }));
}

// Puts a single coin on the first hand and announces it; with no hands there is nothing to bet on.
void TazzeriBettingSystem::SetInitialBet() {
  if (Bets.empty()) return;
  Bets[0] = 1;
  Tell(0, 1);
  AnnounceBets();
}

void TazzeriBettingSystem::AnnounceHandsBet(float) { AnnounceHandsWithBets(Bets); }

void TazzeriBettingSystem::BetAllHandsButtonAnnounced(Engine::Button* button) {
  if (button != nullptr) WireClick(betAllHandsButton, button, &TazzeriBettingSystem::BetAllHandsClicked);
}
void TazzeriBettingSystem::BetOneButtonAnnounced(Engine::Button* button) {
  WireClick(betOneButton, button, &TazzeriBettingSystem::BetOneClicked);
}
void TazzeriBettingSystem::BetMaxButtonAnnounced(Engine::Button* button) {
  WireClick(betMaxButton, button, &TazzeriBettingSystem::BetMaxClicked);
}

// Clears coins and bonus together. Only hands that had coins are told, so a second call in a row
// sends no further per-hand messages.
void TazzeriBettingSystem::ZeroBet() {
  BonusBetChanges(false);
  for (size_t hand = 0; hand < Bets.size(); ++hand) {
    if (Bets[hand] > 0) {
      Bets[hand] = 0;
      Tell(static_cast<int>(hand), 0);
    }
    if (BonusBets[hand] > 0) BonusBets[hand] = 0;
  }
  HideAllCards();
}

// Adds the smallest next step. With three hands the bets go 1,0,0 then 1,1,0 then 1,1,1; once no
// hand is empty the step passes to BetAllHands, giving 2,2,2 and so on up to the maximum, and then
// the bonus. It does not look at credits, so callers check them first.
void TazzeriBettingSystem::BetOne() {
  if (Bets.empty()) return;
  int index = 0;
  if (!LastAtMaximum()) {
    int lowest = 9999;
    for (size_t hand = 0; hand < Bets.size(); ++hand) {
      // The strict comparison keeps the first of equal bets, so empty hands fill from the left.
      if (Bets[hand] < lowest) lowest = Bets[hand], index = static_cast<int>(hand);
    }
    if (lowest != 0) {
      BetAllHands();
      return;
    }
    Bets[index] = 1;
    Tell(index, 1);
  } else {
    if (BonusBets[0] <= 0) {
      BetAllHands();
      return;
    }
    ZeroBet();
    Bets[0] = 1;
    Tell(0, 1);
  }
  StartRoutine(PlayLowBetSounds(index));
}

// Raises the whole row by one of three steps: fill the hands to 1 each, add a coin to each hand
// below the maximum, or, once the last hand is at the maximum, add the bonus and ask for an
// automatic deal. Credits are the caller's concern here too.
void TazzeriBettingSystem::BetAllHands() {
  if (Bets.empty()) return;
  if (LastAtMaximum()) {
    for (size_t hand = 0; hand < Bets.size(); ++hand) {
      BonusBets[hand] = BonusBetPerHand;
      Tell(static_cast<int>(hand), Bets[hand]);
    }
    Audio::PlayBetMaxSound();
    BonusBetChanges(true);
    MessengerMessage<M::AutomaticallyDeal>::Broadcast(0.0f);
    return;
  }
  // Hands fill from the first, so an empty last hand means the row is incomplete: 1,0,0 becomes
  // 1,1,1 rather than 2,1,1.
  if (LastBet() == 0) {
    for (size_t hand = 0; hand < Bets.size(); ++hand) {
      Bets[hand] = 1;
      Tell(static_cast<int>(hand), 1);
    }
    TazzeriAudioManager::PlayLowBetSound(2);
    return;
  }
  for (size_t hand = 0; hand < Bets.size(); ++hand) {
    if (Bets[hand] < MaximumBetPerHand) {
      ++Bets[hand];
      Tell(static_cast<int>(hand), Bets[hand]);
    }
    TazzeriAudioManager::PlayHighBetSound(Bets[0] - 1);
  }
}

// Jumps straight to the maximum on each hand, whatever was bet before. A game with no bonus stake
// leaves BonusBets alone.
void TazzeriBettingSystem::BetMax() {
  Audio::PlayBetMaxSound();
  BonusBetChanges(true);
  for (size_t hand = 0; hand < Bets.size(); ++hand) {
    Bets[hand] = MaximumBetPerHand;
    if (BonusBetPerHand > 0) BonusBets[hand] = BonusBetPerHand;
    Tell(static_cast<int>(hand), MaximumBetPerHand);
  }
}

Engine::Routine TazzeriBettingSystem::PlayLowBetSounds(int index) {
  TazzeriAudioManager::PlayLowBetSound(index);
  co_await Engine::NextFrame();
}

// ---- the buttons ------------------------------------------------------------------------------------------------

void TazzeriBettingSystem::OpenAnyPress(bool clearGameOverFlag) {
  // The callers run this before they test WaitingForDeal, so a press in another state still hides
  // the multipliers and the game-over sign, though it changes no bet. The listener is looked up
  // once and then kept.
  if (!listener) listener = TazzeriListener::GetInstance();
  if (TazzeriListener* found = listener.Get()) found->hideMultipliers();
  MessengerMessage<M::HideGameOver>::Broadcast(false);
  if (clearGameOverFlag) ClearGameOverFlag();
}

void TazzeriBettingSystem::BetOneClicked() {
  OpenAnyPress(true);
  Engine::Log::Warning("Bet 1 clicked");
  if (!WaitingForDeal()) return;
  MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
  HideAllCards();
  const int cash = Manager::GetCash();
  // The first press replaces the last round's bet. With no credits it only clears that bet, and
  // the flag is set either way, so the next press takes the path below.
  if (!AnyBetButtonPressed) {
    Engine::Log::Warning("Any Bet Button Not pressed");
    MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f);
    if (cash < 1) {
      Click();
      ZeroBet();
      HideWinnings();
    } else {
      HideWinnings();
      ZeroBet();
      BetOne();
    }
    AnnounceBets();
    SetAnyBetButtonPressed(true);
    return;
  }
  // With the bonus on, the bet is at its top and this button has nothing to add.
  if (!BonusBets.empty() && BonusBets.back() > 0) return;
  const int total = Manager::GetTotalBet();
  const int hands = static_cast<int>(Bets.size());
  // Until each of the hands has a coin, a step adds one coin; after that it raises them all. With
  // three hands, a total of 2 costs 1 more and a total of 3 costs 3 more.
  const int cost = total >= hands ? hands : 1;
  // Credits are measured against the whole new bet, not just the added coins: with 5 credits and a
  // total of 3, the next bet would be 6, so betting starts again from one coin.
  if (cash < total + cost) {
    ZeroBet();
    BetOne();
    HideWinnings();
  } else {
    BetOne();
  }
  AnnounceBets();
}

void TazzeriBettingSystem::BetAllHandsClicked() {
  OpenAnyPress(true);
  if (!WaitingForDeal()) return;
  MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
  const int cash = Manager::GetCash();
  const int maximumHands = Manager::GetHandsAvailable();
  if (!AnyBetButtonPressed) {
    MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f);
    Click();
    ZeroBet();
    HideWinnings();
    // ZeroBet has just emptied the row, so this call puts one coin on each hand. With fewer
    // credits than hands the bet stays empty.
    if (cash >= maximumHands) BetAllHands();
    AnnounceBets();
    SetAnyBetButtonPressed(true);
    return;
  }
  const int total = Manager::GetTotalBet();
  const int withoutBet = static_cast<int>(std::count(Bets.begin(), Bets.end(), 0));
  // The bonus is charged only for hands that carry a bet. Below the maximum a raise needs a coin
  // per hand: a total of 6 on three hands needs 9 credits. A player short of that keeps the
  // standing bet.
  const int needed = LastAtMaximum() ? total + BonusBetPerHand * (maximumHands - withoutBet) : total + maximumHands;
  if (cash < needed) return;
  Click();
  BetAllHands();
  AnnounceBets();
}

void TazzeriBettingSystem::BetMaxClicked() {
  if (!bInitialized) return;
  // Unlike the other two buttons, this one leaves the screen's showGameOver flag as it is.
  OpenAnyPress(false);
  if (!WaitingForDeal()) return;
  const bool shortOfCredits = Manager::GetCash() < MaximumBetPerHand * Manager::GetHandsAvailable();
  if (!AnyBetButtonPressed) {
    Click();
    ZeroBet();
    HideWinnings();
    if (!shortOfCredits) {
      BetMax();
      // The bets have to be in place before the deal is asked for.
      OnAutoDeal(0);
    }
    AnnounceBets();
    SetAnyBetButtonPressed(true);
    return;
  }
  // Too few credits on a later press leave the standing bet untouched, whereas on the first press
  // the old bet has already been cleared.
  if (shortOfCredits) return;
  Click();
  BetMax();
  OnAutoDeal(0);
  AnnounceBets();
}

// ---- the panel --------------------------------------------------------------------------------------------------

bool TazzeriBettingSystemInterface::TestBetButtons() {
  // The result tells whether a deal is possible: false outside WaitingForDeal or without credits,
  // true once the deal button has been enabled.
  if (Manager::GetState() != GameStateType::WaitingForDeal) return false;
  const int credits = Manager::GetCash();
  Engine::Log::Info("Cash:", credits);
  if (credits < 1) Engine::Log::Info("Cannot bet 1");
  const int hands = Manager::GetHandsAvailable();
  BettingSystem* bets = BettingSystem::GetInstance();
  const int full = bets != nullptr ? bets->GetMaximumBetPerHand(true) : 0;
  SetUsable(betOneButton.Get(), credits >= 1);
  SetUsable(betAllHandsButton.Get(), credits >= hands);
  SetUsable(betMaxButton.Get(), credits >= hands * full);
  MessengerMessage<M::CreditsAreZero>::Broadcast(credits < 1);
  if (credits <= 0) {
    MessengerMessage<M::SetDealButtonDisabled>::Broadcast(0.0f);
    return false;
  }
  // Credits can have dropped below the bet carried over from the last round. The return above
  // ensures at least one credit here, so the single coin that replaces the bet is covered. A model
  // of another class keeps its bet, but the previews are refreshed all the same.
  if (credits < Manager::GetTotalBet()) {
    if (auto* model = dynamic_cast<TazzeriBettingSystem*>(bets)) {
      model->ZeroBet();
      model->BetOne();
    }
    MessengerMessage<M::UpdateBetPreviews>::Broadcast(0.0f);
  }
  MessengerMessage<M::SetDealButtonEnabled>::Broadcast(0.0f);
  return true;
}

void TazzeriBettingSystemInterface::ActivateAllBetButtons(float ignored) {
  // A posted round keeps the bet buttons off until the server has answered.
  if (Common::Core::API::APIInterface::AwaitingScoreResponse()) return;
  NoSplitBettingSystemInterfaceBehaviour::ActivateAllBetButtons(ignored);
}

// ---- the voice clips --------------------------------------------------------------------------------------------

namespace {
// The member pointer chooses which clip list to read. An index outside the list, or an audio
// manager of another class, plays nothing, so callers may pass an index without checking how many
// clips are loaded.
void PlayFrom(const std::vector<Engine::AudioClip> TazzeriAudioManager::*table, int i) {
  auto* manager = dynamic_cast<TazzeriAudioManager*>(Common::Core::Audio::AudioManagerBehaviour::Instance());
  if (manager == nullptr) return;
  const std::vector<Engine::AudioClip>& clips = manager->*table;
  if (i >= 0 && i < static_cast<int>(clips.size())) manager->PlayClip(clips[static_cast<size_t>(i)]);
}
}  // namespace

// BetOne passes the number of the hand that got the coin, and filling the whole row passes 2.
void TazzeriAudioManager::PlayLowBetSound(int i) { PlayFrom(&TazzeriAudioManager::LowBetSounds, i); }
// The index is the first hand's new bet less one: a raise from 1 to 2 asks for clip 1.
void TazzeriAudioManager::PlayHighBetSound(int i) { PlayFrom(&TazzeriAudioManager::HighBetSounds, i); }

}  // namespace Poker::Tazzeri
