/*
 * Plays a keno round that can grow into a run of free draws, and pays both as one sum. The state
 * machine starts draws and collects wins, the draw animation reports the last ball's cell, and the
 * curtain announces its end through static events that the game subscribes to in OnEnable. The
 * free draws run in a coroutine that asks for a draw, then waits on continueBonusDraws until the
 * collect state ends. The parts share isBonusRound, the round counters and hasBonusStarted, which
 * tells the curtain which way to play.
 */
#include "keno/games/isamire/IsamireKeno.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/anim/Animator.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Statics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "keno/games/isamire/IsamireKenoViews.h"

// Index: the game; the machine and its states; the draw; the curtain.

namespace Keno::Isamire {

IsamireKenoDrawAnimation::DrawAction IsamireKenoDrawAnimation::OnDrawComplete;
IsamireKenoBonusAnimation::AnimationAction IsamireKenoBonusAnimation::OnFirstAnimationBegan;
IsamireKenoBonusAnimation::AnimationAction IsamireKenoBonusAnimation::OnFirstAnimationEnded;
IsamireKenoBonusAnimation::AnimationAction IsamireKenoBonusAnimation::OnFinalAnimationBegan;
IsamireKenoBonusAnimation::AnimationAction IsamireKenoBonusAnimation::OnFinalAnimationEnded;
bool IsamireKenoBonusAnimation::hasBonusStarted = false;
bool IsamireKenoBonusAnimation::hasBonusJustEnded = false;

namespace {

// The events and flags are static, so they outlive the scene objects that use them. This reset
// drops old subscribers and puts both flags back to false; a hasBonusStarted left true would make
// the next bonus open with the closing curtain.
const bool registered = Engine::Statics::Register([] {
  IsamireKenoDrawAnimation::OnDrawComplete.Clear();
  IsamireKenoBonusAnimation::OnFirstAnimationBegan.Clear();
  IsamireKenoBonusAnimation::OnFirstAnimationEnded.Clear();
  IsamireKenoBonusAnimation::OnFinalAnimationBegan.Clear();
  IsamireKenoBonusAnimation::OnFinalAnimationEnded.Clear();
  IsamireKenoBonusAnimation::hasBonusStarted = false;
  IsamireKenoBonusAnimation::hasBonusJustEnded = false;
});

// Each pair is the time the panels take to close and the length of the whole run, counted from the
// same moment. The panels stand shut for 2.9 - 1.1 = 1.8 s at the opening and 4.4 - 0.6 = 3.8 s at
// the closing.
constexpr float kOpeningClose = 1.1f, kOpeningLength = 2.9f;
constexpr float kClosingClose = 0.6f, kClosingLength = 4.4f;
constexpr float kBetweenFreeDraws = 3;

void ToState(GameState state) {
  if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->SetState(state);
}

bool InFreeDraws() {
  const IsamireKenoGame* game = IsamireKenoGame::GetInstance();
  return game != nullptr && game->isBonusRound;
}

}  // namespace

// ---------------------------------------------------------------- the game

IsamireKenoGame* IsamireKenoGame::GetInstance() { return dynamic_cast<IsamireKenoGame*>(KenoGame::Instance()); }

int IsamireKenoGame::RoundWinnings() const { return Record() != nullptr ? Record()->RoundPayout : roundWinnings; }

void IsamireKenoGame::SetRoundWinnings(int value) {
  if (Classic::GameData* record = Record()) record->SetRoundPayout(value);
  roundWinnings = value;
}

int IsamireKenoGame::BonusWinnings() const { return Record() != nullptr ? Record()->BonusPayout : bonusWinnings; }

void IsamireKenoGame::SetBonusWinnings(int value) {
  if (Classic::GameData* record = Record()) record->SetBonusPayout(value);
  bonusWinnings = value;
}

int IsamireKenoGame::BonusRoundsRemaining() const {
  return Record() != nullptr ? Record()->RoundsRemaining : roundsRemaining;
}

void IsamireKenoGame::SetBonusRoundsRemaining(int value) {
  if (Classic::GameData* record = Record()) record->SetRoundsRemaining(value);
  roundsRemaining = value;
}

int IsamireKenoGame::Winnings() const { return RoundWinnings() + BonusWinnings(); }

void IsamireKenoGame::Start() {
  KenoGame::Start();
  SetBonusRoundsRemaining(numberBonusRounds);
}

void IsamireKenoGame::OnEnable() {
  // The engine's subscriptions stay (hits, marks, roll-up end); the end of a draw comes from this game's own
  // draw animation, which never raises the engine's.
  KenoGame::OnEnable();
  // The lambdas hold a bare pointer to this game while the events are static, so the handles are
  // kept for OnDisable to remove. A subscription left behind would call into a dead game.
  drawComplete_ = IsamireKenoDrawAnimation::OnDrawComplete.Add([this](IsamireKenoBoardValue* cell) { OnDrawComplete(cell); });
  firstEnded_ = IsamireKenoBonusAnimation::OnFirstAnimationEnded.Add([this] { OnFirstAnimationEnded(); });
  finalEnded_ = IsamireKenoBonusAnimation::OnFinalAnimationEnded.Add([this] { OnFinalAnimationEnded(); });
}

void IsamireKenoGame::OnDisable() {
  IsamireKenoDrawAnimation::OnDrawComplete.Remove(drawComplete_);
  IsamireKenoBonusAnimation::OnFirstAnimationEnded.Remove(firstEnded_);
  IsamireKenoBonusAnimation::OnFinalAnimationEnded.Remove(finalEnded_);
  KenoGame::OnDisable();
}

void IsamireKenoGame::StartDraw() {
  // The flag is read first and the multiplier set last, so nothing the engine's StartDraw does to
  // either can change this draw's pay rate.
  const bool bonus = isBonusRound;
  KenoGame::StartDraw();
  SetMultiplier(bonus ? kFreeDrawMultiplier : 1.0f);
}

void IsamireKenoGame::OnDrawComplete(IsamireKenoBoardValue* finalBoardValue) {
  if (isBonusRound) {
    // After the first of 12 free draws the counter goes from 12 to 11, and the bar is told 1
    // played and 11 left. The new value is what ends the loop in StartBonusDraws.
    SetBonusRoundsRemaining(std::clamp(BonusRoundsRemaining() - 1, 0, numberBonusRounds));
    if (IsamireKenoPlayBar* playBar = IsamireKenoPlayBar::GetInstance()) {
      playBar->UpdateRoundCount(numberBonusRounds - BonusRoundsRemaining(), BonusRoundsRemaining());
    }
    ToState(GameState::CollectWinnings);
    return;
  }
  KenoGameStateManager* manager = KenoGameStateManager::Instance();
  const int win = manager != nullptr ? manager->CalculateWinnings(GetStored_Picks(), GetStored_Hits(), GetStored_Bet()) : 0;
  SetRoundWinnings(win);
  SetBonusWinnings(0);
  // A null cell counts as a miss. The cell must be both hit and picked, and the win at least 1: a
  // last ball on a spot in a round that pays 0 gives no bonus.
  const bool lastBallOnASpot = finalBoardValue != nullptr && finalBoardValue->isHit && finalBoardValue->isPicked;
  if (lastBallOnASpot && RoundWinnings() >= 1) {
    IsamireKenoAudio::HitFinal();
    ToState(GameState::Bonus);
  } else {
    ToState(GameState::CollectWinnings);
  }
  if (IsamireKenoBoard* board = IsamireKenoBoard::GetInstance()) board->SpawnScarab(finalBoardValue);
}

void IsamireKenoGame::SetBonusRound(bool bonus) {
  if (!bonus) SetMultiplier(1);
  isBonusRound = bonus;
  if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->PlayBonusRound(bonus);
}

void IsamireKenoGame::OnFirstAnimationEnded() {
  ToState(GameState::Pick);
  StartRoutine(StartBonusDraws());
}

Engine::Routine IsamireKenoGame::StartBonusDraws() {
  while (BonusRoundsRemaining() >= 1) {
    // Must be cleared before Draw is requested: a flag still true from the previous free draw
    // would let the Until pass at once and start the next draw on top of this one.
    continueBonusDraws = false;
    co_await Engine::Seconds(BonusRoundsRemaining() == numberBonusRounds ? 0.0f : kBetweenFreeDraws);
    ToState(GameState::Draw);
    co_await Engine::Until([this] { return continueBonusDraws; });
  }
  co_await Engine::Seconds(kBetweenFreeDraws);
  if (IsamireKenoBonusAnimation* curtain = IsamireKenoBonusAnimation::Instance()) curtain->PlayBonusAnimation();
}

void IsamireKenoGame::IncrementBonusWinnings(int amount) { SetBonusWinnings(BonusWinnings() + amount); }

// In the free draws, Pick ends the collect state, which releases the loop. After the closing
// roll-up isBonusRound is already false, so the same handler sends the whole round to
// ServerConnection.
void IsamireKenoGame::OnRollupComplete() {
  ToState(isBonusRound ? GameState::Pick : GameState::ServerConnection);
}

void IsamireKenoGame::OnFinalAnimationEnded() {
  // Comes first, since OnRollupComplete reads isBonusRound: left true, the closing roll-up would
  // lead to Pick and the round would not be sent on.
  SetBonusRound(false);
  if (IsamireKenoBoard* board = IsamireKenoBoard::GetInstance()) board->ShowPreBonusBoard();
  IsamireKenoPlayBar* playBar = IsamireKenoPlayBar::GetInstance();
  if (playBar != nullptr) playBar->DisablePlayBarButtons();
  if (IsamireKenoPaytableBoard* column = IsamireKenoPaytableBoard::GetInstance()) {
    column->ShowPreBonusWinnings();
    column->ShowBonusLabel(true, BonusWinnings());
  }
  recentlyPlayedBonusRound = true;
  if (playBar == nullptr) {
    // Without the bar nothing would roll up: pay and report the round at once.
    if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->AddCredits(Winnings());
    recentlyPlayedBonusRound = false;
    SetBonusRoundsRemaining(numberBonusRounds);
    ToState(GameState::ServerConnection);
    return;
  }
  playBar->RollupCredits(Winnings());
  const Engine::Ref<IsamireKenoGame> self(this);
  // Counts up from 0 to the base and free wins together, for example 10 + 34 = 44. The callback
  // may run after the game is destroyed, so it tests self before it refills the counter and lets
  // ClearLastGame work again.
  playBar->Rollup(0, Winnings(), [self] {
    if (!self) return;
    if (IsamireKenoPlayBar* bar = IsamireKenoPlayBar::GetInstance()) bar->EnablePlayBarButtons();
    self->SetBonusRoundsRemaining(self->numberBonusRounds);
    self->recentlyPlayedBonusRound = false;
  });
}

void IsamireKenoGame::ClearLastGame() {
  // Through the closing roll-up and the round's report the triggering board and the bonus label stay up.
  if (recentlyPlayedBonusRound) return;
  KenoGame::ClearLastGame();
  if (IsamireKenoPlayBar* playBar = IsamireKenoPlayBar::GetInstance()) {
    if (playBar->scarabNotification) playBar->scarabNotification->SetActive(false);
  }
  if (IsamireKenoPaytableBoard* column = IsamireKenoPaytableBoard::GetInstance()) column->ShowBonusLabel(false, 0);
}

// ---------------------------------------------------------------- the machine and its states

IsamireKenoGameStateManager* IsamireKenoGameStateManager::GetInstance() {
  return dynamic_cast<IsamireKenoGameStateManager*>(KenoGameStateManager::Instance());
}

void IsamireKenoGameStateManager::SetState(GameState state) {
  if (state == GetState()) return;
  KenoGameStateManager::SetState(state);
}

std::shared_ptr<KenoGameState> IsamireKenoGameStateManager::MakeState(GameState state) {
  switch (state) {
    case GameState::Draw: return std::make_shared<DrawIsamireKenoGameState>();
    case GameState::CollectWinnings: return std::make_shared<CollectWinsIsamireKenoGameState>();
    case GameState::Bonus: return std::make_shared<BonusIsamireKenoGameState>();
    default: return KenoGameStateManager::MakeState(state);
  }
}

// Bet, then StartDraw, then the animation: the game's StartDraw settles the multiplier, which has
// to be in place before the animation's end leads to the payout.
void DrawIsamireKenoGameState::OnStateBegins() {
  if (!InFreeDraws()) {
    if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->CollectBet();
  }
  if (KenoGame* game = KenoGame::Instance()) game->StartDraw();
  if (KenoDrawAnimation* animation = KenoDrawAnimation::Instance()) animation->BeginAnimation();
}

void CollectWinsIsamireKenoGameState::OnStateBegins() {
  IsamireKenoGame* game = IsamireKenoGame::GetInstance();
  KenoGameStateManager* manager = KenoGameStateManager::Instance();
  IsamireKenoPlayBar* playBar = IsamireKenoPlayBar::GetInstance();
  if (game == nullptr || manager == nullptr || !game->isBonusRound) {
    CollectWinsKenoGameState::OnStateBegins();
    return;
  }
  const int win = manager->CalculateWinnings(game->GetStored_Picks(), game->GetStored_Hits(), game->GetStored_Bet());
  // With nothing to count up there is no roll-up whose end would move the machine on, so Pick is
  // requested here. That ends this state and lets the loop continue.
  if (win < 1 || playBar == nullptr) {
    // Without a bar to count it up on, a win still joins the bonus total.
    if (win > 0) game->IncrementBonusWinnings(win);
    manager->SetState(GameState::Pick);
    return;
  }
  // The bar must get the total as it was before this win: with 20 so far and a win of 6 it
  // receives 20 and 6, and the total then becomes 26. In the other order the count would start at
  // 26.
  playBar->Rollup(game->BonusWinnings(), win, nullptr);
  game->IncrementBonusWinnings(win);
}

void CollectWinsIsamireKenoGameState::OnStateEnds() {
  CollectWinsKenoGameState::OnStateEnds();
  if (IsamireKenoGame* game = IsamireKenoGame::GetInstance(); game != nullptr && game->isBonusRound) {
    game->continueBonusDraws = true;
  }
}

// The curtain starts while hasBonusStarted is still false, so it plays the opening. isBonusRound
// has to be true before that curtain ends, because the first free draw reads it to skip the bet.
void BonusIsamireKenoGameState::OnStateBegins() {
  if (IsamireKenoBonusAnimation* curtain = IsamireKenoBonusAnimation::Instance()) curtain->PlayBonusAnimation();
  if (IsamireKenoGame* game = IsamireKenoGame::GetInstance()) game->SetBonusRound(true);
}

// ---------------------------------------------------------------- the draw

IsamireKenoDrawAnimation* IsamireKenoDrawAnimation::GetInstance() {
  return dynamic_cast<IsamireKenoDrawAnimation*>(KenoDrawAnimation::Instance());
}

void IsamireKenoDrawAnimation::BeginAnimation() {
  // Forgets the previous round's cell only when no draw is running, so a second call during a draw
  // does not lose the cell noted so far.
  if (!isDrawing_) shownLast_ = {};
  KenoDrawAnimation::BeginAnimation();
}

void IsamireKenoDrawAnimation::DrawChosen(int index, int number) {
  KenoDrawAnimation::DrawChosen(index, number);
  // The cells are numbered 1 to 80 in board order.
  const KenoBoard* board = KenoBoard::instance();
  // Ball 80 is element 79. A number outside the board leaves the last noted cell in place; a cell
  // of another type stores null.
  if (board != nullptr && number >= 1 && number <= static_cast<int>(board->values.size())) {
    shownLast_ = dynamic_cast<IsamireKenoBoardValue*>(board->values[static_cast<size_t>(number - 1)].Get());
  }
}

// The engine's version is not called, so the animator's flag is lowered here. The event carries
// null if no cell was noted.
void IsamireKenoDrawAnimation::AnimationComplete() {
  if (drawAnimator) drawAnimator->SetBool("doPlay", false);
  OnDrawComplete.Raise(shownLast_.Get());
}

// ---------------------------------------------------------------- the curtain

IsamireKenoBonusAnimation* IsamireKenoBonusAnimation::Instance() {
  return Engine::InstanceSlot<IsamireKenoBonusAnimation>::Get();
}

void IsamireKenoBonusAnimation::Awake() { Engine::InstanceSlot<IsamireKenoBonusAnimation>::Set(this); }

void IsamireKenoBonusAnimation::OnDestroy() { Engine::InstanceSlot<IsamireKenoBonusAnimation>::Release(this); }

void IsamireKenoBonusAnimation::ShowSplash(const Splash& left, const Splash& right) {
  if (panelLeftImage) panelLeftImage->SetSprite(left.sprite);
  if (panelLeftCaption) panelLeftCaption->text = left.caption;
  if (panelRightImage) panelRightImage->SetSprite(right.sprite);
  if (panelRightCaption) panelRightCaption->text = right.caption;
}

Engine::Routine IsamireKenoBonusAnimation::BonusAnimation() {
  const bool closing = hasBonusStarted;
  const int bonusWin = BonusWin();
  if (!closing) {
    OnFirstAnimationBegan.Raise();
    ShowSplash(panelLeftFirstSplash, panelRightFirstSplash);
    IsamireKenoAudio::BonusDoorClose();
  } else {
    OnFinalAnimationBegan.Raise();
    if (bonusWin > 0) {
      ShowSplash(panelLeftFinalSplash, panelRightFinalSplash);
    } else {
      ShowSplash(panelLeftFinalZeroSplash, panelRightFinalZeroSplash);
    }
    IsamireKenoAudio::BonusDoorOpen();
  }
  const float closeTime = closing ? kClosingClose : kOpeningClose;
  if (panelLeft) Engine::Tweens::AnchorPosX(panelLeft.Get(), 0, closeTime);
  if (panelRight) {
    const Engine::Ref<IsamireKenoBonusAnimation> self(this);
    Engine::Tweens::AnchorPosX(panelRight.Get(), 0, closeTime).OnComplete([self, bonusWin] {
      // During the opening hasBonusStarted is still false when the panels meet, so digits appear
      // on the closing curtain alone, and not for a win of 0, which has its own splash.
      if (self && hasBonusStarted && bonusWin > 0) self->ShowNumericWinnings(bonusWin);
    });
  }
  co_await Engine::Seconds(closing ? kClosingLength : kOpeningLength);
  if (panelLeft) panelLeft->SetAnchoredPosition({-kOpenX, panelLeft->anchoredPosition().y});
  if (panelRight) panelRight->SetAnchoredPosition({kOpenX, panelRight->anchoredPosition().y});
  if (closing) {
    if (panelWinningsGroup) panelWinningsGroup->SetActive(false);
    hasBonusJustEnded = true;
    OnFinalAnimationEnded.Raise();
  } else {
    OnFirstAnimationEnded.Raise();
  }
  // Flipped after the end has been raised, so handlers called directly by the event still see the
  // old value. True marks a bonus under way; going back to false makes the next curtain an opening
  // one.
  hasBonusStarted = !hasBonusStarted;
}

int IsamireKenoBonusAnimation::BonusWin() const {
  const IsamireKenoGame* game = IsamireKenoGame::GetInstance();
  return game != nullptr ? game->BonusWinnings() : 0;
}

// Builds the number anew at each call. A win of 120 makes three objects, for the digits 1, 2 and
// 0, and the group is shown when all are in place.
void IsamireKenoBonusAnimation::ShowNumericWinnings(int winnings) {
  if (!panelWinningsGroup) return;
  for (const auto& child : panelWinningsGroup->children()) {
    // Hidden at once so the row lays out without them; the destruction itself waits for the end of the frame.
    child->SetActive(false);
    Engine::Destroy(child.get());
  }
  for (const char digit : std::to_string(winnings)) {
    const auto d = static_cast<size_t>(digit - '0');
    Engine::GameObject* numeric = panelWinningsGroup->CreateChild(std::string("Numeric_") + digit);
    Engine::RectTransform::On(*numeric).sizeDelta = numericSize;
    auto* image = numeric->AddComponent<Engine::Image>();
    if (d < panelNumericSprites.size()) image->SetSprite(panelNumericSprites[d]);
    image->preserveAspect = true;
    image->raycastTarget = false;
  }
  panelWinningsGroup->SetActive(true);
}

}  // namespace Keno::Isamire
