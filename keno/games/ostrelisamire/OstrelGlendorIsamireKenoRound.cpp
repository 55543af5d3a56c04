/*
 * Runs a keno round from the paid draw through extra draws on the slave boards to a run of free
 * draws, and counts what was won. The game, the state machine and the draw animation drive each
 * other: the Draw state starts the balls, the end of a draw picks the next state, and the Bonus
 * state shuts the doors. The end of the doors' opening run starts a routine that asks for one free
 * draw at a time and waits for the flag raised when CollectWinnings is left. When no free draws
 * remain, the doors run again and their end brings back the main draw and the total. IsBonusRound,
 * the remaining and completed counts and hasBonusStarted are the state these parts share.
 */
#include "keno/games/ostrelisamire/OstrelGlendorIsamireKenoRound.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Application.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "keno/display/KenoUtilities.h"
#include "keno/games/ostrelisamire/OstrelGlendorIsamireKenoBoards.h"
#include "keno/games/ostrelisamire/OstrelGlendorIsamireKenoScreens.h"

// Index: the game (payouts, the draw, the end of a draw, the additional draws, the free draws); the machine; the
// states; the draw and the doors; the sounds; the banner sequences.

namespace Keno::Ostrel_Isamire {

using Ostrel_Classic::OstrelGlendorKenoSlaveBoard;

Engine::Event<> OstrelGlendorIsamireKenoDrawAnimation::OnFirstAnimationBegan;
Engine::Event<> OstrelGlendorIsamireKenoDrawAnimation::OnFirstAnimationEnded;
Engine::Event<> OstrelGlendorIsamireKenoDrawAnimation::OnFinalAnimationBegan;
Engine::Event<> OstrelGlendorIsamireKenoDrawAnimation::OnFinalAnimationEnded;

namespace {

// The events are static and so outlive the objects that listen to them; this reset drops whatever
// handlers are still attached.
const bool registered = Engine::Statics::Register([] {
  OstrelGlendorIsamireKenoDrawAnimation::OnFirstAnimationBegan.Clear();
  OstrelGlendorIsamireKenoDrawAnimation::OnFirstAnimationEnded.Clear();
  OstrelGlendorIsamireKenoDrawAnimation::OnFinalAnimationBegan.Clear();
  OstrelGlendorIsamireKenoDrawAnimation::OnFinalAnimationEnded.Clear();
});

// The doors: closing and held for the opening run, closing and held for the closing run.
constexpr float kDoorsCloseFirst = 1.1f, kDoorsHoldFirst = 2.9f, kDoorsCloseFinal = 0.6f, kDoorsHoldFinal = 4.4f;
constexpr float kBonusDelay = 1.0f;       // from the last sparkle of a triggered round to the Bonus state
constexpr float kAfterFreeDraws = 3.0f;   // from the last free draw to the doors' closing run
constexpr float kBetweenFreeDraws = 0.1f;
constexpr float kAfterFreeRollup = 0.4f;
// Measured from the start of one run to the start of the next, not as a pause between them: the
// pulses take 1.2 s, so the banner is hidden for about 3 s.
constexpr float kBannerEvery = 4.2f;
constexpr int kBannerRuns = 99;

// Does nothing without a manager, which lets the delayed callbacks below call it unconditionally.
void SetManagerState(GameState state) {
  if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->SetState(state);
}

OstrelGlendorIsamireKenoBoard* Main() { return OstrelGlendorIsamireKenoBoard::GetInstance(); }

}  // namespace

// Null when there is no game or when the running game is of another kind, so callers test the
// result.
OstrelGlendorIsamireKenoGame* OstrelGlendorIsamireKenoGame::GetInstance() {
  return dynamic_cast<OstrelGlendorIsamireKenoGame*>(KenoGame::Instance());
}

// ---------------------------------------------------------------- the game: payouts

int OstrelGlendorIsamireKenoGame::Winnings() const {
  // The record wins over the live fields when there is one, so a change to RoundWinnings or
  // BonusWinnings must be written to the record too before it shows here.
  if (const Classic::GameData* record = Record()) return record->RoundPayout + record->BonusPayout;
  return RoundWinnings + BonusWinnings;
}

// Writes the record alone; the live fields are the caller's to keep in step, as ClearLastGame
// does.
void OstrelGlendorIsamireKenoGame::SetPayouts(int round, int bonus) {
  if (Classic::GameData* record = Record()) {
    record->SetRoundPayout(round);
    record->SetBonusPayout(bonus);
  }
}

// The record gets the running total, not the amount: after wins of 10 and 15 it is given 25.
void OstrelGlendorIsamireKenoGame::IncrementBonusWinnings(int amount) {
  BonusWinnings += amount;
  if (Classic::GameData* record = Record()) record->SetBonusPayout(BonusWinnings);
}

void OstrelGlendorIsamireKenoGame::OnRollupComplete() {
  // A free draw skips the ordinary finish and the saved last payment. Going to Pick leaves
  // CollectWinnings, and that releases the next free draw. With too few hits for a win the delay
  // is 0, otherwise 0.4 s, so that the amount can be read.
  if (IsBonusRound) {
    const OstrelGlendorIsamireKenoBoard* board = Main();
    const int minimum = Ostrel_Classic::OstrelGlendorKenoBoard::MinHitsForWin();
    const float delay = board != nullptr && board->Hits() < minimum ? 0.0f : kAfterFreeRollup;
    StartRoutine(KenoUtilities::DelayAction(delay, [] { SetManagerState(GameState::Pick); }));
    return;
  }
  if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->FinishCollectWinningsGameState();
  Engine::Prefs::SetInt(std::string(kLastPaidKey), Winnings());
}

void OstrelGlendorIsamireKenoGame::ClearLastGame() {
  // Raised after the free draws and lowered when the final roll-up ends. Clearing in between would
  // wipe the payouts that are being counted and the main draw shown again.
  if (recentlyPlayedBonusRound) return;
  // During the free draws the board is still cleared by the base class, but the totals stay, since
  // they add up over the whole run.
  if (!IsBonusRound) {
    SetPayouts(0, 0);
    RoundWinnings = BonusWinnings = 0;
  }
  OstrelGlendorKenoGame::ClearLastGame();
}

// ---------------------------------------------------------------- the game: the draw

void OstrelGlendorIsamireKenoGame::StartDraw() {
  OstrelGlendorKenoGame::StartDraw();
  // Set on every draw, so the free-draw multiplier cannot carry over into a paid one.
  SetMultiplier(IsBonusRound ? kFreeDrawMultiplier : 1.0f);
}

// Tells three kinds of draw apart, free draws first, then slave-board draws, then the main draw,
// and chooses the state that follows.
void OstrelGlendorIsamireKenoGame::DrawAnimationsComplete() {
  OstrelGlendorIsamireKenoBoard* board = Main();
  const OstrelGlendorIsamireKenoDrawAnimation* animation = OstrelGlendorIsamireKenoDrawAnimation::GetInstance();
  const int lastBall = animation != nullptr ? animation->LastDrawnValue : 0;
  if (IsBonusRound) {
    // Counted before the state changes, because StartBonusDraws tests the remaining count as soon
    // as it is released. From 12 left and 0 done the play bar is given 1 completed and 11
    // remaining.
    BonusRoundsRemaining = std::max(0, BonusRoundsRemaining - 1);
    ++BonusRoundsCompleted;
    if (auto* playBar = OstrelGlendorIsamireKenoPlayBar::GetInstance()) playBar->UpdateRoundCount(BonusRoundsCompleted, BonusRoundsRemaining);
    SetManagerState(GameState::CollectWinnings);
  } else if (IsPerformingAdditionalDraws()) {
    // Slave wins are gathered here draw by draw; they join RoundWinnings after the last extra
    // draw.
    const OstrelGlendorKenoSlaveBoard* slave = board != nullptr ? board->SlaveAt(CurrentSlaveIndex()) : nullptr;
    slaveWinnings += slave != nullptr ? slave->myWinnings() : 0;
    if (board != nullptr) board->DisplayScarab(CurrentSlaveIndex(), lastBall);
    SetManagerState(GameState::CollectWinnings);
  } else {
    if (board != nullptr) board->DisplayScarab(-1, lastBall);
    RecordMainDraw();
    // Assigned afresh on each main draw, so a trigger from the round before does not linger. Slave
    // boards may still raise it later in the same round.
    eligibleForBonus = board != nullptr && board->EligibleForBonus();
    // The sparkle calls back later, when the game may be gone, hence the reference and the test on
    // it instead of a bare this.
    const Engine::Ref<OstrelGlendorIsamireKenoGame> self(this);
    SparkleMainBoard([self] {
      if (!self) return;
      OstrelGlendorIsamireKenoBoard* main = Main();
      if (self->eligibleForBonus && main != nullptr) main->ShowBonusEligible(true);
      self->RoundWinnings = self->boardWinnings;
      if (Classic::GameData* record = self->Record()) record->SetRoundPayout(self->boardWinnings);
      // With no slave boards in play the free draws can start now. Otherwise the trigger waits in
      // eligibleForBonus until the extra draws are over, since they may add more free draws.
      if ((main == nullptr || !main->HasActiveSlaveBoard()) && self->eligibleForBonus) {
        self->BonusRoundsRemaining = self->numberBonusRounds;
        self->BonusRoundsCompleted = 0;
        self->BonusSoon();
      } else {
        SetManagerState(GameState::CollectWinnings);
      }
    });
  }
  // Does not wait for the sparkle's callback, so after a main draw a listener cannot count on
  // RoundWinnings being up to date yet.
  OnDrawComplete.Raise();
}

void OstrelGlendorIsamireKenoGame::BonusSoon() {
  StartRoutine(KenoUtilities::DelayAction(kBonusDelay, [] { SetManagerState(GameState::Bonus); }));
}

// ---------------------------------------------------------------- the game: the additional draws

void OstrelGlendorIsamireKenoGame::CommenceAdditionalAnims(Callback callbackValue) {
  // Moves on to the next slave board and sparkles it. The callback is told true while more extra
  // draws follow and false after the last one. A slave board of another kind casts to null and
  // cannot trigger.
  auto* slave = dynamic_cast<OstrelGlendorIsamireKenoSlaveBoard*>(AdvanceSlave());
  const Engine::Ref<OstrelGlendorIsamireKenoGame> self(this);
  const Engine::Ref<OstrelGlendorIsamireKenoSlaveBoard> drawn(slave);
  RunSlaveSparkle(slave, [self, drawn, callbackValue] {
    if (!self) return;
    if (drawn && drawn->EligibleForBonus()) {
      // The first trigger of the round takes the twelve that rest there; each further one adds twelve.
      if (self->eligibleForBonus) {
        // The main board and two slave boards all triggering give 12 + 12 + 12 = 36 free draws.
        self->BonusRoundsRemaining += self->numberBonusRounds;
      } else {
        self->eligibleForBonus = true;
      }
      drawn->ShowBonusEligible(true);
    }
    if (self->additionalDrawsRemaining > 0) {
      if (callbackValue) callbackValue(true);
      SetManagerState(GameState::Pick);
      return;
    }
    // Reached after the last extra draw only: 20 on the main board and slave wins of 0 and 15 make
    // a round payout of 35.
    self->RoundWinnings = self->boardWinnings + self->slaveWinnings;
    if (Classic::GameData* record = self->Record()) record->SetRoundPayout(self->RoundWinnings);
    // Both flags must be down before the free draws. With the second still up, the CollectWinnings
    // state would take its ordinary path, never raise continueBonusDraws, and leave
    // StartBonusDraws waiting.
    self->SetHasCommencedAdditionalDraws(false);
    self->SetIsPerformingAdditionalDraws(false);
    if (callbackValue) callbackValue(false);
    if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->PlayAdditionalRounds(false);
    if (self->eligibleForBonus) {
      self->BonusSoon();
    } else if (auto* manager = Ostrel_Classic::OstrelGlendorKenoGameStateManager::GetInstance()) {
      manager->SetState(GameState::CollectWinnings, true);
    }
    if (self->focusAdditionalDraws) {
      if (OstrelGlendorIsamireKenoBoard* main = Main()) main->UnFocusBoards({});
    }
  });
}

// ---------------------------------------------------------------- the game: the free draws

void OstrelGlendorIsamireKenoGame::SetBonusRound(bool isBonusRound) {
  // Leaving the free draws restores the multiplier at once, without waiting for the next
  // StartDraw.
  if (!isBonusRound) SetMultiplier(1);
  IsBonusRound = isBonusRound;
  if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->PlayBonusRound(isBonusRound);
}

void OstrelGlendorIsamireKenoGame::OnFirstAnimationEnded() {
  // Runs when the doors' opening run has ended. The slave boards go first, then the machine leaves
  // Bonus for Pick, and from there the routine asks for the draws.
  if (OstrelGlendorIsamireKenoBoard* board = Main()) board->ShowSlaves(false);
  SetManagerState(GameState::Pick);
  StartRoutine(StartBonusDraws());
}

Engine::Routine OstrelGlendorIsamireKenoGame::StartBonusDraws() {
  while (BonusRoundsRemaining >= 1) {
    // Lowered before the draw is asked for. Lowering it afterwards could erase a release that had
    // already come, and the wait below would not end.
    continueBonusDraws = false;
    // The first free draw follows the doors directly; later ones pause for 0.1 s.
    co_await Engine::Seconds(BonusRoundsCompleted == 0 ? 0.0f : kBetweenFreeDraws);
    SetManagerState(GameState::Draw);
    // Released by the CollectWinnings state as it ends, whether the draw won or not.
    // DrawAnimationsComplete has lowered the remaining count by then, which is what ends the loop.
    co_await Engine::Until([this] { return continueBonusDraws; });
  }
  co_await Engine::Seconds(kAfterFreeDraws);
  if (OstrelGlendorIsamireKenoDrawAnimation* animation = OstrelGlendorIsamireKenoDrawAnimation::GetInstance()) {
    // The same call as in the Bonus state; hasBonusStarted is now true, so it plays the closing
    // run.
    animation->PlayBonusAnimation();
  }
}

void OstrelGlendorIsamireKenoGame::ShowBonusComplete(bool animate) {
  OstrelGlendorIsamireKenoBoard* board = Main();
  if (board == nullptr) return;
  // The main board has been through the free draws since its trigger, so its remembered flag is
  // asked. The slave boards sat them out and can still answer from their own last ball and win.
  board->ShowBonusComplete(board->WasEligibleBonus, animate);
  for (const auto& slave : board->slaveBoards) {
    if (auto* themed = dynamic_cast<OstrelGlendorIsamireKenoSlaveBoard*>(slave.Get())) themed->ShowBonusComplete(themed->EligibleForBonus(), animate);
  }
}

void OstrelGlendorIsamireKenoGame::OnFinalAnimationEnded() {
  // Comes first, so that the roll-up below finishes as an ordinary one and not as that of a free
  // draw.
  SetBonusRound(false);
  OstrelGlendorIsamireKenoBoard* board = Main();
  const Engine::Ref<OstrelGlendorIsamireKenoGame> self(this);
  if (board != nullptr) {
    board->ShowSlaves(true, [self] {
      if (self) self->ShowBonusComplete(false);
    });
    board->ShowPreBonusBoard();
  }
  auto* playBar = OstrelGlendorIsamireKenoPlayBar::GetInstance();
  recentlyPlayedBonusRound = true;
  if (playBar == nullptr) return;
  playBar->DisablePlayBarButtons();
  playBar->RollupCredits(Winnings());
  // Counts from 0 to the round and bonus payouts together. The buttons stay off until the
  // callback, so no new round can be started from them during the count.
  playBar->Rollup(0, Winnings(), [self] {
    if (!self) return;
    self->ShowBonusComplete(true);
    if (OstrelGlendorIsamireKenoBoard* main = Main()) main->StartPulseHits();
    if (auto* bar = OstrelGlendorIsamireKenoPlayBar::GetInstance()) bar->EnablePlayBarButtons();
    self->recentlyPlayedBonusRound = false;
    // Back to the resting values: a slave board that triggers first in the next round relies on a
    // full count being there.
    self->BonusRoundsRemaining = self->numberBonusRounds;
    self->BonusRoundsCompleted = 0;
  });
}

// ---------------------------------------------------------------- the game: lifecycle

void OstrelGlendorIsamireKenoGame::Awake() {
  OstrelGlendorKenoGame::Awake();
  // The count rests at its full value between bonus runs, not at 0.
  BonusRoundsRemaining = numberBonusRounds;
  BonusRoundsCompleted = 0;
}

void OstrelGlendorIsamireKenoGame::OnEnable() {
  OstrelGlendorKenoGame::OnEnable();
  // The handlers capture this and the events are static, so the handles are kept for OnDisable; a
  // handler left behind would call into a destroyed game.
  firstEnded_ = OstrelGlendorIsamireKenoDrawAnimation::OnFirstAnimationEnded.Add([this] { OnFirstAnimationEnded(); });
  finalEnded_ = OstrelGlendorIsamireKenoDrawAnimation::OnFinalAnimationEnded.Add([this] { OnFinalAnimationEnded(); });
}

void OstrelGlendorIsamireKenoGame::OnDisable() {
  OstrelGlendorKenoGame::OnDisable();
  OstrelGlendorIsamireKenoDrawAnimation::OnFirstAnimationEnded.Remove(firstEnded_);
  OstrelGlendorIsamireKenoDrawAnimation::OnFinalAnimationEnded.Remove(finalEnded_);
}

// ---------------------------------------------------------------- the machine

void OstrelGlendorIsamireKenoGameStateManager::SetState(GameState state) { OstrelGlendorKenoGameStateManager::SetState(state); }

std::string OstrelGlendorIsamireKenoGameStateManager::CreditsKey() const { return std::string(kCreditsKey); }

bool OstrelGlendorIsamireKenoGameStateManager::LogsStateChanges() const { return Engine::Application::isDebugBuild(); }

// Replaces the four states whose behaviour differs here.
std::shared_ptr<KenoGameState> OstrelGlendorIsamireKenoGameStateManager::MakeState(GameState state) {
  switch (state) {
    case GameState::Pick: return std::make_shared<PickOstrelGlendorIsamireKenoGameState>();
    case GameState::Draw: return std::make_shared<DrawOstrelGlendorIsamireKenoGameState>();
    case GameState::CollectWinnings: return std::make_shared<CollectWinsOstrelGlendorIsamireKenoGameState>();
    case GameState::Bonus: return std::make_shared<BonusOstrelGlendorIsamireKenoGameState>();
    // The qualified call goes straight to KenoGameStateManager, passing over any version in the
    // classic machine between them.
    default: return KenoGameStateManager::MakeState(state);
  }
}

// ---------------------------------------------------------------- the states

void DrawOstrelGlendorIsamireKenoGameState::OnStateBegins() {
  const OstrelGlendorIsamireKenoGame* game = OstrelGlendorIsamireKenoGame::GetInstance();
  // Extra draws and free draws take no bet. Without a game of this kind the draw counts as a paid
  // one.
  const bool free = game != nullptr && (game->IsPerformingAdditionalDraws() || game->IsBonusRound);
  if (!free) {
    if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->CollectBet();
  }
  // The draw must be started before the animation, which takes its balls from the game's current
  // draw.
  if (KenoGame* any = KenoGame::Instance()) any->StartDraw();
  if (KenoDrawAnimation* animation = KenoDrawAnimation::Instance()) animation->BeginAnimation();
}

void CollectWinsOstrelGlendorIsamireKenoGameState::OnStateBegins() {
  OstrelGlendorIsamireKenoGame* game = OstrelGlendorIsamireKenoGame::GetInstance();
  // Everything but a free draw is left to the classic state, including the slave-board draws.
  if (game == nullptr || !game->IsBonusRound || game->IsPerformingAdditionalDraws()) {
    CollectWinsOstrelGlendorKenoGameState::OnStateBegins();
    return;
  }
  const OstrelGlendorIsamireKenoBoard* board = Main();
  const int won = board != nullptr ? board->myWinnings() : 0;
  auto* playBar = OstrelGlendorIsamireKenoPlayBar::GetInstance();
  // With nothing to count, the state moves on by itself; its end still releases the next free
  // draw.
  if (won < 1 || playBar == nullptr) {
    SetManagerState(GameState::Pick);
    return;
  }
  // Must come before the increment, as it starts from the old total: with 30 won so far and 15 now
  // it is given 30 and 15, and BonusWinnings then becomes 45.
  playBar->Rollup(game->BonusWinnings, won, {});
  game->IncrementBonusWinnings(won);
}

void CollectWinsOstrelGlendorIsamireKenoGameState::OnStateEnds() {
  OstrelGlendorIsamireKenoGame* game = OstrelGlendorIsamireKenoGame::GetInstance();
  if (game != nullptr && game->IsBonusRound && !game->IsPerformingAdditionalDraws()) {
    // The one place that lets StartBonusDraws go on. The classic ending is skipped during the free
    // draws.
    game->continueBonusDraws = true;
    return;
  }
  CollectWinsOstrelGlendorKenoGameState::OnStateEnds();
}

// Starts the doors and marks the round as a bonus. The way out of this state is
// OnFirstAnimationEnded, raised when the doors have been held for 2.9 s.
void BonusOstrelGlendorIsamireKenoGameState::OnStateBegins() {
  if (OstrelGlendorIsamireKenoDrawAnimation* animation = OstrelGlendorIsamireKenoDrawAnimation::GetInstance()) {
    animation->PlayBonusAnimation();
  }
  if (OstrelGlendorIsamireKenoGame* game = OstrelGlendorIsamireKenoGame::GetInstance()) game->SetBonusRound(true);
}

// ---------------------------------------------------------------- the draw and the doors

OstrelGlendorIsamireKenoDrawAnimation* OstrelGlendorIsamireKenoDrawAnimation::GetInstance() {
  return dynamic_cast<OstrelGlendorIsamireKenoDrawAnimation*>(KenoDrawAnimation::Instance());
}

Engine::Routine OstrelGlendorIsamireKenoDrawAnimation::DrawChosenLoop() {
  co_await Engine::Seconds(delayBetweenDrawAnimationAndChosenRelease);
  const KenoGame* game = KenoGame::Instance();
  // A copy, so the loop is not disturbed if the game's current draw changes during a wait.
  const std::vector<int> chosen = game != nullptr && game->CurrentChosen() ? game->CurrentChosen()->chosen : std::vector<int>{};
  for (size_t i = 0; i < chosen.size(); ++i) {
    // Asked again for each ball, so skipping in the middle of a draw releases the rest without a
    // pause.
    if (!IsSkippingAnimations()) co_await Engine::Seconds(KenoGameStateManager::GetGameSpeed());
    // Set before the ball is released. After the loop it holds the final ball, which
    // DrawAnimationsComplete uses to place the scarab.
    LastDrawnValue = chosen[i];
    DrawChosen(static_cast<int>(i), chosen[i]);
  }
  AnimationComplete();
  isDrawing_ = false;
}

void OstrelGlendorIsamireKenoDrawAnimation::PlayBonusAnimation() { StartRoutine(BonusAnimation()); }

// An empty sprite name keeps the door's present picture, while the caption is replaced even by an
// empty one.
void OstrelGlendorIsamireKenoDrawAnimation::ShowSplash(const DoorSplash& left, const DoorSplash& right) {
  if (panelLeftImage && !left.sprite.empty()) panelLeftImage->SetSprite(left.sprite);
  if (panelRightImage && !right.sprite.empty()) panelRightImage->SetSprite(right.sprite);
  if (panelLeftCaption) panelLeftCaption->text = left.caption;
  if (panelRightCaption) panelRightCaption->text = right.caption;
}

void OstrelGlendorIsamireKenoDrawAnimation::ShowDoors(bool shown) {
  // At rest off the table the doors are put away: a wide window would show them beside it.
  if (panelLeft) panelLeft->gameObject()->SetActive(shown);
  if (panelRight) panelRight->gameObject()->SetActive(shown);
}

// Slides from wherever the door stands now, so it has to be back at rest before a new run. The
// height is left alone.
Engine::TweenHandle OstrelGlendorIsamireKenoDrawAnimation::SlideDoor(const Engine::Ref<Engine::RectTransform>& door, float to, float seconds) {
  if (!door) return {};
  const float from = door->anchoredPosition().x;
  const Engine::Ref<Engine::RectTransform> rect = door;
  return Engine::Tweens::Value(from, to, seconds, [rect](float x) {
           // Whole units, so the doors meet without a seam.
           if (rect) rect->SetAnchoredPosition({std::round(x), rect->anchoredPosition().y});
         }, this);
}

Engine::Routine OstrelGlendorIsamireKenoDrawAnimation::BonusAnimation() {
  // A bare pointer, used only before the first wait of either run; it must not be used after a
  // co_await, when the game may be gone.
  const OstrelGlendorIsamireKenoGame* game = OstrelGlendorIsamireKenoGame::GetInstance();
  ShowDoors(true);
  // One routine serves both runs: the flag is false before the free draws and true after them.
  if (!hasBonusStarted) {
    if (playGroup) {
      CreateNumerics(game != nullptr ? game->BonusRoundsRemaining : 0, playGroup.Get(), 100, -32);
      playGroup->SetActive(true);
    }
    ShowSplash(panelLeftSplashPre, panelRightSplashPre);
    OstrelGlendorIsamireKenoAudio::PlayDoorShut();
    OnFirstAnimationBegan.Raise();
    SlideDoor(panelLeft, 0, kDoorsCloseFirst);
    SlideDoor(panelRight, 0, kDoorsCloseFirst);
    // The slides are not awaited but run inside this hold: 1.1 s of closing leaves the doors shut
    // for 1.8 s.
    co_await Engine::Seconds(kDoorsHoldFirst);
    if (panelLeft) panelLeft->SetAnchoredPosition({-kRestX, panelLeft->anchoredPosition().y});
    if (panelRight) panelRight->SetAnchoredPosition({kRestX, panelRight->anchoredPosition().y});
    ShowDoors(false);
    if (playGroup) playGroup->SetActive(false);
    // Raised before the flag is set. That works because the routine it starts waits at least 3 s
    // before it plays the doors again, and by then the flag is true.
    OnFirstAnimationEnded.Raise();
    hasBonusStarted = true;
    co_return;
  }
  const int bonus = game != nullptr ? game->BonusWinnings : 0;
  if (bonus >= 1) {
    ShowSplash(panelLeftSplashWin, panelRightSplashWin);
  } else {
    ShowSplash(panelLeftSplashLose, panelRightSplashLose);
  }
  OstrelGlendorIsamireKenoAudio::PlayDoorOpen();
  OnFinalAnimationBegan.Raise();
  SlideDoor(panelLeft, 0, kDoorsCloseFinal);
  const Engine::Ref<OstrelGlendorIsamireKenoDrawAnimation> self(this);
  // The amount appears once the right door has closed, and not at all when nothing was won. The
  // doors then stay shut for the remaining 3.8 s of the hold.
  SlideDoor(panelRight, 0, kDoorsCloseFinal).OnComplete([self, bonus] {
    if (!self || bonus <= 0 || !self->winsGroup) return;
    self->CreateNumerics(bonus, self->winsGroup.Get(), 128, -16);
    self->winsGroup->SetActive(true);
  });
  co_await Engine::Seconds(kDoorsHoldFinal);
  // Put back at rest by a jump, not a slide, and hidden in the same step.
  if (panelLeft) panelLeft->SetAnchoredPosition({-kRestX, panelLeft->anchoredPosition().y});
  if (panelRight) panelRight->SetAnchoredPosition({kRestX, panelRight->anchoredPosition().y});
  ShowDoors(false);
  if (winsGroup) winsGroup->SetActive(false);
  OnFinalAnimationEnded.Raise();
  hasBonusStarted = false;
}

// Rebuilds the row with one picture per digit, so the earlier number is removed first.
void OstrelGlendorIsamireKenoDrawAnimation::CreateNumerics(int value, Engine::GameObject* parent, float width, float spacing,
                                                           std::function<void()> callback) {
  if (parent == nullptr) return;
  // Counting upwards visits all the children because destroyed ones stay in the list until the
  // frame ends.
  for (int i = 0; i < parent->childCount(); ++i) {
    Engine::GameObject* child = parent->GetChild(i);
    // Out of the row at once; gone at the end of the frame.
    child->SetActive(false);
    Engine::Destroy(child);
  }
  // A negative value shows as 0. A value of 305 makes three children, for 3, 0 and 5.
  const std::string digits = std::to_string(std::max(0, value));
  for (const char c : digits) {
    const int d = c - '0';
    Engine::GameObject* object = parent->CreateChild("IMG_Digit_" + std::string(1, c));
    auto& rect = Engine::RectTransform::On(*object);
    rect.sizeDelta = {width, 100};
    auto* image = object->AddComponent<Engine::Image>();
    // The digit is the index into numerics; a digit beyond a short list gets an image with no
    // sprite set.
    if (d >= 0 && d < static_cast<int>(numerics.size())) image->SetSprite(numerics[static_cast<size_t>(d)]);
    image->preserveAspect = true;
    image->raycastTarget = false;
  }
  // Negative spacing makes the digits overlap: width 100 with spacing -32 places them 68 apart,
  // width 128 with -16 places them 112 apart.
  if (auto* row = parent->GetComponent<Engine::HorizontalLayoutGroup>()) row->spacing = spacing;
  if (callback) callback();
}

// ---------------------------------------------------------------- the sounds

OstrelGlendorIsamireKenoAudio* OstrelGlendorIsamireKenoAudio::GetInstance() {
  // Null under another kind of audio, in which case the static players below stay silent.
  return dynamic_cast<OstrelGlendorIsamireKenoAudio*>(KenoAudio::Instance());
}

void OstrelGlendorIsamireKenoAudio::PlayDoorOpen() {
  if (auto* audio = GetInstance()) PlaySoundOnce(audio->doorOpenClip);
}
void OstrelGlendorIsamireKenoAudio::PlayDoorShut() {
  if (auto* audio = GetInstance()) PlaySoundOnce(audio->doorShutClip);
}
void OstrelGlendorIsamireKenoAudio::PlayHitBonus() {
  if (auto* audio = GetInstance()) PlaySoundOnce(audio->hitBonus);
}
void OstrelGlendorIsamireKenoAudio::PlayMissBonus() {
  if (auto* audio = GetInstance()) PlaySoundOnce(audio->missBonus);
}

// ---------------------------------------------------------------- the banner sequences

Engine::SequenceHandle OstrelGlendorIsamireKenoSequences::BonusCompleteSequence(Engine::GameObject* object) {
  Engine::SequenceHandle sequence = Engine::Tweens::NewSequence();
  for (int pulse = 0; pulse < 3; ++pulse) {
    // Each pulse takes 0.4 s, so the three last 1.2 s and end at the normal size.
    sequence.Append(Engine::Tweens::Scale(object, 1.25f, 0.2f)).Append(Engine::Tweens::Scale(object, 1.0f, 0.2f));
  }
  return sequence;
}

// Shows, pulses and hides the banner over and over. The runs counter belongs to the caller and is
// written after waits, so it must outlive the routine.
Engine::Routine OstrelGlendorIsamireKenoSequences::RepeatBanner(Engine::Ref<Engine::GameObject> banner, int* runs) {
  // The counting is the routine's, so it ends with the board that runs it.
  while (banner) {
    // After 99 runs, about seven minutes at 4.2 s each, the routine stops by itself and leaves the
    // counter at 0 for a new start.
    if (*runs >= kBannerRuns) {
      *runs = 0;
      co_return;
    }
    banner->SetActive(true);
    // A sequence cut short earlier may have left the banner enlarged.
    banner->transform.localScale = {1, 1, 1};
    const Engine::SequenceHandle pulses = BonusCompleteSequence(banner.Get());
    const double started = Engine::Time::time();
    co_await Engine::Until([&pulses] { return !pulses.IsActive(); });
    // Tested again because the banner may have been destroyed while its pulses ran.
    if (banner) banner->SetActive(false);
    ++*runs;
    // Pulses of 1.2 s leave 3.0 s to wait. If they took longer than 4.2 s, the next run starts at
    // once.
    const double left = kBannerEvery - (Engine::Time::time() - started);
    if (left > 0) co_await Engine::Seconds(static_cast<float>(left));
  }
}

void OstrelGlendorIsamireKenoSequences::PopBanner(Engine::GameObject* banner) {
  if (banner == nullptr) return;
  // Tweens still running on the banner would go on writing its scale and fight the new ones.
  Engine::Tweens::Kill(banner);
  // Starts from nothing, overshoots to 1.25 after 0.25 s and settles at the normal size after 0.5
  // s.
  banner->transform.localScale = {0, 0, 1};
  Engine::Tweens::NewSequence().Append(Engine::Tweens::Scale(banner, 1.25f, 0.25f)).Append(Engine::Tweens::Scale(banner, 1.0f, 0.25f));
}

}  // namespace Keno::Ostrel_Isamire
