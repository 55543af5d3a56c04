/*
 * Runs the six-card game's bets: a bet for each hand and a bonus bet that goes on all hands
 * together once they are at the maximum. The click handlers check the round's state and the
 * credits, then call the step methods, which change Bets and BonusBets, tell the hands and pass
 * the bonus state to SetHasBetMax. That method broadcasts the change, to which the audio manager
 * listens. AnyBetButtonPressed separates a round's first press, which deals with the previous
 * round's bet, from later ones.
 */
#include "poker/games/pollandy/PollandyBettingSystem.h"

#include <algorithm>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/pollandy/PollandyAudioManager.h"

namespace Poker::Pollandy {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

void HideWinningsAndCards() {
  MessengerMessage<M::HideWinnings>::Broadcast(0);
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->HideAllCards();
}
}  // namespace

PollandyBettingSystem* PollandyBettingSystem::GetInstance() {
  return dynamic_cast<PollandyBettingSystem*>(BettingSystem::GetInstance());
}

void PollandyBettingSystem::CreateInstance() { Engine::InstanceSlot<BettingSystem>::Set(this); }

// Both lists are sized together because the steps walk Bets and use the same index in BonusBets.
void PollandyBettingSystem::SetNumberOfHandsAvailable(int count) {
  SizePerHand(Bets, BonusBets, count);
  Engine::Log::Info("Bets length = ", count);
}

int PollandyBettingSystem::GetCurrentBet(int hand) { return PayBet(Bets, BonusBets, hand); }

int PollandyBettingSystem::GetCurrentBetIncludingBonus(int hand) { return At(Bets, hand) + At(BonusBets, hand); }

int PollandyBettingSystem::CountBetHands() const {
  return static_cast<int>(std::count_if(Bets.begin(), Bets.end(), [](int bet) { return bet > 0; }));
}

// Puts one credit on hand 0 and marks a bet button as pressed, so the next Bet One raises this bet
// as a later press would.
void PollandyBettingSystem::SetInitialBet() {
  if (Bets.empty()) return;
  Bets[0] = 1;
  Tell(0, 1);
  AnnounceBets();
  SetAnyBetButtonPressed(true);
}

void PollandyBettingSystem::AnnounceHandsBet(float) { AnnounceHandsWithBets(Bets); }

void PollandyBettingSystem::BetAllHandsButtonAnnounced(Engine::Button* button) {
  WireClick(betAllHandsButton, button, &PollandyBettingSystem::BetAllHandsClicked);
}

void PollandyBettingSystem::BetOneButtonAnnounced(Engine::Button* button) {
  WireClick(betOneButton, button, &PollandyBettingSystem::BetOneClicked);
}

void PollandyBettingSystem::BetMaxButtonAnnounced(Engine::Button* button) {
  WireClick(betMaxButton, button, &PollandyBettingSystem::BetMaxClicked);
}

// ---- the bonus -------------------------------------------------------------------------------------------------

void PollandyBettingSystem::AnnounceBonus(bool on) { PublicMessengerMessage<P::PollandyBonusEnabled>::Broadcast(on); }

// Acts only on a change, so repeated full bets do not replay the stop light or the bonus sound.
// The flags are set before the broadcast, so a listener that asks for them sees the new state.
void PollandyBettingSystem::SetHasBetMax(bool on) {
  if (on == isCurrentlyBetMax) return;
  if (on) {
    MessengerMessage<M::EnableStopLight>::Broadcast(true);
  } else {
    MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
  }
  isCurrentlyBetMax = on;
  bBonusBetActive = on;
  AnnounceBonus(on);
}

// Every hand's bets are written before SetHasBetMax announces the bonus, so listeners find the
// full bet in place.
void PollandyBettingSystem::BonusOnStep() {
  PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true);
  for (size_t hand = 0; hand < Bets.size(); ++hand) {
    BonusBets[hand] = BonusBetPerHand;
    Bets[hand] = MaximumBetPerHand;
    Tell(static_cast<int>(hand), MaximumBetPerHand);
  }
  SetHasBetMax(true);
}

// ---- the bet steps ---------------------------------------------------------------------------------------------

void PollandyBettingSystem::ZeroBet() {
  PublicMessengerMessage<P::BonusBetChanges>::Broadcast(false);
  for (size_t hand = 0; hand < Bets.size(); ++hand) {
    if (Bets[hand] > 0) {
      Bets[hand] = 0;
      Tell(static_cast<int>(hand), 0);
    }
  }
  std::fill(BonusBets.begin(), BonusBets.end(), 0);
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->HideAllCards();
}

// min_element answers the first of equal bets, so hands fill from hand 0 upwards. With three hands
// the bets go 1,0,0 then 1,1,0 then 1,1,1, and from there all rise together to 2,2,2. At the
// maximum the next step clears them and starts again at 1,0,0.
void PollandyBettingSystem::BetOne() {
  if (Bets.empty()) return;
  if (LastBet() < MaximumBetPerHand) {
    const auto lowest = std::min_element(Bets.begin(), Bets.end());
    if (*lowest != 0) {
      BetAllHands();
      return;
    }
    *lowest = 1;
    Tell(static_cast<int>(lowest - Bets.begin()), 1);
  } else {
    ZeroBet();
    Bets[0] = 1;
    Tell(0, 1);
  }
  SetHasBetMax(false);
}

// From nothing every hand gets 1; from 2,2,2 every hand goes to 3. The maximum is never passed. At
// the maximum with the bonus on, the bets are only cleared, so a caller who wants a new bet must
// call again, or call ZeroBet first as BetAllHandsClicked does.
void PollandyBettingSystem::BetAllHands() {
  if (LastBet() != MaximumBetPerHand) {
    const bool started = LastBet() > 0;
    for (size_t hand = 0; hand < Bets.size(); ++hand) {
      if (started && Bets[hand] >= MaximumBetPerHand) continue;
      Bets[hand] = started ? Bets[hand] + 1 : 1;
      Tell(static_cast<int>(hand), Bets[hand]);
    }
  } else if (At(BonusBets, 0) == BonusBetPerHand) {
    ZeroBet();
  }
  SetHasBetMax(false);
}

// Places the full bet without looking at the credits; the caller must have checked them.
void PollandyBettingSystem::BetMax() {
  PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true);
  for (size_t hand = 0; hand < Bets.size(); ++hand) {
    Bets[hand] = MaximumBetPerHand;
    if (BonusBetPerHand > 0) BonusBets[hand] = BonusBetPerHand;
    Tell(static_cast<int>(hand), MaximumBetPerHand);
  }
  SetHasBetMax(true);
}

// The ladder clip is optional, the click is not; with an audio manager of another class only the
// click is heard.
void PollandyBettingSystem::BetUpSounds() {
  Click();
  if (!playsBetUpSound) return;
  if (PollandyAudioManager* audio = PollandyAudioManager::GetInstance()) audio->PlayBetUpSound();
}

void PollandyBettingSystem::RaiseBetOne() {
  const int total = Manager::GetTotalBet();
  if (total == NumberOfHandsAvailable * MaximumBetPerHand && BonusBetPerHand > 0) {
    // The bonus costs a bonus bet on every hand; when the credits do not cover it the bet starts again at one.
    if (CashCovers(total + BonusCost())) {
      BonusOnStep();
    } else {
      ZeroBet();
      BetOne();
    }
    return;
  }
  // The next step costs one credit while hands are still being filled and one per hand afterwards.
  // With three hands, a total of 2 needs 3 credits in all and a total of 6 needs 9. The credits
  // are held against the whole new bet, not just the raise; if they fall short, the bet is cleared
  // and BetOne starts it again.
  const int raise = total < NumberOfHandsAvailable ? 1 : NumberOfHandsAvailable;
  if (Manager::GetCash() < total + raise) ZeroBet();
  BetOne();
}

// ---- the buttons -----------------------------------------------------------------------------------------------

void PollandyBettingSystem::BetOneClicked() {
  if (!WaitingForDeal()) return;
  MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
  HideWinningsAndCards();
  if (AnyBetButtonPressed) {
    // The bonus is the top of the ladder, so the press after it returns to a single credit.
    if (At(BonusBets, LastHand()) > 0) {
      ZeroBet();
      BetOne();
      BetUpSounds();
    } else {
      // The sound comes before the raise because a raise into the bonus resets the clip ladder.
      // The other way round, this press would use up the first clip meant for the next bet.
      BetUpSounds();
      RaiseBetOne();
    }
    AnnounceBets();
    return;
  }
  Engine::Log::Warning("Any Bet Button Not pressed");
  MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f);
  const bool broke = Manager::GetCash() < 1;
  // StepLastBet goes straight to BetOne, so a first press under this rule does not reach the
  // bonus; a last bet at the maximum starts again at one. The other rule raises through
  // RaiseBetOne, which can add it.
  if (firstPressRule == FirstPressRule::StepLastBet) {
    Click();
    if (broke) ZeroBet();
    MessengerMessage<M::HideWinnings>::Broadcast(0);
    if (!broke) BetOne();
  } else if (broke) {
    BetUpSounds();
    ZeroBet();
    MessengerMessage<M::HideWinnings>::Broadcast(0);
  } else {
    // The previous round's bet stays and is raised.
    BetUpSounds();
    RaiseBetOne();
  }
  AnnounceBets();
  SetAnyBetButtonPressed(true);
}

// A first press drops the previous round's bet, unlike Bet One. Later presses raise all hands,
// then add the bonus, then start again at one each.
void PollandyBettingSystem::BetAllHandsClicked() {
  if (!WaitingForDeal()) return;
  MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
  HideWinningsAndCards();
  const int hands = Manager::GetHandsAvailable();
  if (AnyBetButtonPressed) {
    const int total = Manager::GetTotalBet();
    if (LastBet() == MaximumBetPerHand) {
      if (At(BonusBets, LastHand()) == BonusBetPerHand) {
        ZeroBet();
        BetAllHands();
      } else if (CashCovers(total + BonusCost())) {
        BonusOnStep();
      } else {
        return;  // the bonus the credits do not cover is refused, like any raise
      }
      Click();
    } else {
      // With three hands and a total of 6, the raise needs 9 credits. A refused raise returns
      // before the click sound and the announcement, and the bet stands as it was.
      if (Manager::GetCash() < hands + total) return;
      Click();
      BetAllHands();
    }
    AnnounceBets();
    return;
  }
  MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f);
  Click();
  ZeroBet();
  MessengerMessage<M::HideWinnings>::Broadcast(0);
  // With fewer credits than hands the bet stays at zero, but it is still announced and the press
  // still counts as the round's first.
  if (Manager::GetCash() >= hands) BetAllHands();
  AnnounceBets();
  SetAnyBetButtonPressed(true);
}

// Deals at once when the credits cover the full bet. Otherwise a first press leaves the bet
// cleared, while a later one keeps the bet already placed.
void PollandyBettingSystem::BetMaxClicked() {
  if (!bInitialized || !WaitingForDeal()) return;
  HideWinningsAndCards();
  // The full bet: the maximum and the bonus bet on every hand.
  const bool enough = CashCovers(GetMaximumBetPerHand(true) * Manager::GetHandsAvailable());
  if (!AnyBetButtonPressed) {
    Click();
    ZeroBet();
    MessengerMessage<M::HideWinnings>::Broadcast(0);
    if (enough) {
      BetMax();
      OnAutoDeal(0);
    }
    AnnounceBets();
    SetAnyBetButtonPressed(true);
  } else if (enough) {
    Click();
    BetMax();
    // The deal is asked for only after BetMax has filled every hand's bets, so that it starts on
    // the full bet.
    OnAutoDeal(0);
    AnnounceBets();
  }
}

}  // namespace Poker::Pollandy
