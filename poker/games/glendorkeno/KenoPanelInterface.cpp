/*
 * Turns the messages of the round and of the keno game into calls on the panel's parts, and keeps
 * the little state those parts share: the hits since the last clear, the two winnings and whether
 * the keno screen is open. Balls arrive one by one and update the board, the ball row, the counts
 * and the pay column together. The winnings are stored when their own messages come and are read
 * only when the winnings are to be shown, so they have to arrive first. ClearKenoBoard ends the
 * display of a round and starts the hit count again.
 */
#include "poker/games/glendorkeno/KenoPanelInterface.h"

#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/WinningsInfo.h"
#include "poker/games/glendorkeno/KenoShowPart.h"
#include "poker/games/glendorkeno/KenoBallController.h"
#include "poker/games/glendorkeno/KenoBoardMini.h"
#include "poker/games/glendorkeno/KenoMarkHit.h"
#include "poker/games/glendorkeno/KenoPayTable.h"
#include "poker/games/glendorkeno/KenoWinIndicator.h"

namespace Poker::GlendorKeno {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

}  // namespace

void KenoPanelInterface::Start() { HideWinBox(); }

void KenoPanelInterface::HideWinBox() {
  if (KenoWinIndicator* box = kenoWinIndicator.Get()) box->gameObject()->SetActive(false);
}

// Called with true on enable and false on disable, with the same list of messages both times. A
// handler added here is thereby covered in both directions, and the panel's state follows the
// messages only between the two calls.
void KenoPanelInterface::Listen(bool add) {
  WirePublic<P::KenoClearBoard>(add, {this, [this](const float&) { ClearKenoBoard(); }});
  WirePublic<P::KenoScreenOpen>(add, {this, [this](const float&) { ScreenOpened(); }});
  WirePublic<P::KenoScreenClose>(add, {this, [this](const float&) { ScreenClosed(); }});
  WirePublic<P::KenoSetBet>(add, {this, [this](const int& bet) {
                                    if (KenoPayTable* pays = kenoPayTable.Get()) pays->SetBet(bet);
                                  }});
  // The mark count goes to two parts: the counter shows it, and the pay column picks its table by
  // it.
  WirePublic<P::KenoNumberSpotsMarked>(add, {this, [this](const int& count) {
                                               if (KenoMarkHit* counts = kenoMarkHit.Get()) counts->SetMarked(count);
                                               if (KenoPayTable* pays = kenoPayTable.Get()) pays->SetMarked(count);
                                             }});
  WirePublic<P::KenoMarkBall>(add, {this, [this](const int& spot) {
                                      if (KenoBoardMini* board = kenoBoardMini.Get()) board->SetMarked(spot, true);
                                    }});
  WirePublic<P::KenoUnMarkBall>(add, {this, [this](const int& spot) {
                                        if (KenoBoardMini* board = kenoBoardMini.Get()) board->SetMarked(spot, false);
                                      }});
  WirePublic<P::KenoBallHit>(add, {this, [this](const int& ball) { BallHit(ball); }});
  WirePublic<P::KenoBallDrawn>(add, {this, [this](const int& ball) { BallDrawn(ball); }});
  WirePublic<P::KenoSetKenoWinnings>(add, {this, [this](const int& credits) { kenoWinnings = credits; }});
  WirePublic<P::KenoSetPokerWinnings>(add, {this, [this](const int& credits) { pokerWinnings = credits; }});
  Wire<M::NewTotalBet>(add, {this, [this](const int& credits) { NewTotalBet(credits); }});
  // Zeroing the winnings here keeps an amount from the previous round out of the next win box,
  // since a round need not overwrite both values.
  Wire<M::ResetAnyBetButtonPressed>(add, {this, [this](const float&) {
                                            pokerWinnings = kenoWinnings = 0;
                                            if (Engine::Text* text = kenoPressToShow.Get()) text->SetEnabled(true);
                                          }});
  Wire<M::ZeroDealWinnings>(add, {this, [this](const bool&) {
                                    if (Engine::Text* text = kenoPressToShow.Get()) text->SetEnabled(false);
                                  }});
  // The amounts carried by these two messages are ignored; both lead to the stored winnings.
  // Handling both in one round is harmless, because the second call sets the same box and the same
  // highlight again.
  Wire<M::RollUpWinnings>(add, {this, [this](const WinningsInfo&) { ShowWinnings(); }});
  Wire<M::ShowWinnings>(add, {this, [this](const int&) { ShowWinnings(); }});
  Wire<M::HideWinnings>(add, {this, [this](const int&) {
                                Engine::Log::Info("Hide Winnings");
                                HideWinBox();
                              }});
}

void KenoPanelInterface::ScreenOpened() {
  if (KenoBoardMini* board = kenoBoardMini.Get()) board->Hide();
  if (KenoBallController* balls = kenoBallController.Get()) balls->Hide();
  if (KenoMarkHit* counts = kenoMarkHit.Get()) counts->Hide();
  if (KenoPayTable* pays = kenoPayTable.Get()) pays->Hide();
  ShowPart(kenoPressToShow, false);
  HideWinBox();
  ShowPart(initialDisplay, false);
  // While this is true, NewTotalBet keeps the prompt hidden and KenoMarkHit keeps its mark count
  // hidden, although both go on taking new values.
  kenoScreenOpen = true;
}

void KenoPanelInterface::ScreenClosed() {
  kenoScreenOpen = false;
  ShowPart(kenoPressToShow, true);
  if (KenoPayTable* pays = kenoPayTable.Get()) pays->Show();
  if (KenoMarkHit* counts = kenoMarkHit.Get()) counts->Show();
  if (KenoBoardMini* board = kenoBoardMini.Get()) board->Show();
  if (KenoBallController* balls = kenoBallController.Get()) balls->Show();
}

// The bet must equal the full maximum over all hands. With a maximum of 5 per hand and 3 hands, 15
// credits set canOpenKeno and hide the prompt, while 14 clear it and show the prompt if the keno
// screen is closed. Without a betting system the panel counts as below the maximum.
void KenoPanelInterface::NewTotalBet(int credits) {
  const BettingSystem* bets = BettingSystem::GetInstance();
  canOpenKeno = bets != nullptr && credits == bets->GetMaximumBetPerHand(false) * bets->GetNumberOfHandsAvailable();
  ShowPart(initialDisplay, !canOpenKeno && !kenoScreenOpen);
}

void KenoPanelInterface::BallHit(int ball) {
  ++_hits;
  ShowPart(initialDisplay, false);
  // Marks the board as used, so that the next ClearKenoBoard does its work instead of returning at
  // once.
  _boardCleared = false;
  if (KenoBoardMini* board = kenoBoardMini.Get()) board->SetHit(ball);
  if (KenoMarkHit* counts = kenoMarkHit.Get()) counts->IncrementHit();
  if (KenoBallController* balls = kenoBallController.Get()) balls->AddHit(ball);
  // The highlight moves with each hit. With five spots marked at a bet of 5, the first two hits
  // light nothing, and the third lights the line for 3 hits.
  if (KenoPayTable* pays = kenoPayTable.Get()) pays->HighlightHitPay(_hits);
}

void KenoPanelInterface::BallDrawn(int ball) {
  ShowPart(initialDisplay, false);
  _boardCleared = false;
  if (KenoBoardMini* board = kenoBoardMini.Get()) board->SetDrawn(ball);
  if (KenoBallController* balls = kenoBallController.Get()) balls->AddDrawn(ball);
}

void KenoPanelInterface::ClearKenoBoard() {
  if (_boardCleared) return;
  if (KenoMarkHit* counts = kenoMarkHit.Get()) counts->ClearHits();
  if (KenoBoardMini* board = kenoBoardMini.Get()) board->ClearDrawnHit();
  if (KenoBallController* balls = kenoBallController.Get()) balls->ClearBalls();
  if (KenoPayTable* pays = kenoPayTable.Get()) pays->HighlightClear();
  HideWinBox();
  _boardCleared = true;
  // The count has to go back with the board: BallHit and ShowWinnings choose the pay line by it,
  // so a leftover count would light a line too high in the next round.
  _hits = 0;
}

// The win box gets both amounts even when keno paid nothing; only the highlight needs a keno win.
// This call also lights the line for 0 hits, which BallHit can never do because it runs only after
// a hit.
void KenoPanelInterface::ShowWinnings() {
  if (KenoWinIndicator* box = kenoWinIndicator.Get()) box->SetWin(pokerWinnings, kenoWinnings);
  if (kenoWinnings <= 0) return;
  if (KenoPayTable* pays = kenoPayTable.Get()) {
    // Without a poker win the multiplier had nothing to multiply, so only the hits and the pay
    // blink.
    if (pokerWinnings < 1) {
      pays->HighlightHitPay(_hits);
    } else {
      pays->HighlightAll(_hits);
    }
  }
}

}  // namespace Poker::GlendorKeno
