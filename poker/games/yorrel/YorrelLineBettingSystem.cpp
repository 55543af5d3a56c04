/*
 * Runs each bet button through one sequence: OpenPress can refuse the press outright, RaiseOrWrap
 * changes one count, a successful change is set and announced, and AfterPress closes the press.
 */
#include "poker/games/yorrel/YorrelLineBettingSystem.h"

#include "foundation/PublicMessenger.h"
#include "poker/core/lines/LineAudioManager.h"

namespace Poker::Yorrel {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

void YorrelLineBettingSystem::AfterPress() {
  FirstPress(true, true);
  PublicMessengerMessage<P::SpinStopBetIndicatorFlash>::Broadcast(true);
}

void YorrelLineBettingSystem::SelectLinesClicked() {
  if (!OpenPress(false)) return;
  // The third argument is what one more line adds to the total bet: 2 hands at 3 per line make it
  // 6.
  if (RaiseOrWrap(LinesBet, MaximumLinesPerHand, HandsBet * BetPerLine, false)) {
    LineAudioManager::PlaySelectLineSound(LinesBet);
    SetBet();
    AnnounceBets();
  }
  AfterPress();
}

void YorrelLineBettingSystem::BetPerLineClicked() {
  if (!OpenPress(false)) return;
  if (RaiseOrWrap(BetPerLine, MaximumBetPerHand, LinesBet * HandsBet, false)) {
    LineAudioManager::PlayBetPerLineSound(BetPerLine);
    SetBet();
    AnnounceBets();
  }
  AfterPress();
}

void YorrelLineBettingSystem::SelectHandsClicked() {
  if (!OpenPress(false)) return;
  // The click comes before the change, even when the raise is refused.
  if (RaiseOrWrap(HandsBet, NumberOfHandsAvailable, LinesBet * BetPerLine, true)) {
    SetBet();
    AnnounceBets();
  }
  // Sent outside the if, so listeners get the current count even when the raise was refused.
  PublicMessengerMessage<P::SpinSelectGame>::Broadcast(HandsBet);
  AfterPress();
}

}  // namespace Poker::Yorrel
