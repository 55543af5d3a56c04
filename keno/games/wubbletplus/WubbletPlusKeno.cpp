/*
 * Carries a round from the end of the main draw, through the bonus, to its payout. The game picks
 * Bonus or CollectWinnings; Bonus plays the banner, takes the extra numbers from the bag and has
 * the draw animation reveal them, and the end of that reveal asks for CollectWinnings. The win is
 * not stored between these steps: it is worked out from the board once to choose the state and
 * again to pay.
 */
#include "keno/games/wubbletplus/WubbletPlusKeno.h"

#include "engine/core/InstanceSlot.h"
#include "engine/ui/Image.h"
#include "keno/core/KenoBettingSystem.h"
#include "keno/display/KenoBoard.h"
#include "keno/display/KenoRevealBalls.h"
#include "keno/ui/KenoPlayBar.h"

// Index: the game; the machine and its states; the bonus animation; the draw; the cells, prompt and sounds.

namespace Keno::WubbletPlus {

namespace {

// The board's catch at the current multiplier.
int BoardWinnings() {
  KenoGameStateManager* manager = KenoGameStateManager::Instance();
  const KenoBoard* board = KenoBoard::instance();
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  if (manager == nullptr || board == nullptr) return 0;
  // The hits are read at the time of the call, and a missing betting system counts as a bet of 0.
  return manager->CalculateWinnings(board->numPicked, board->Hits(), betting != nullptr ? betting->GetCurrentBet() : 0);
}

void ToState(GameState state) {
  if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->SetState(state);
}

}  // namespace

// ---------------------------------------------------------------- the game

WubbletPlusKenoGame* WubbletPlusKenoGame::Instance() { return dynamic_cast<WubbletPlusKenoGame*>(KenoGame::Instance()); }

void WubbletPlusKenoGame::DrawAnimationsComplete() {
  // Both a win and two hatched eggs are needed: three eggs with a win of 0 go to CollectWinnings,
  // two eggs with a win of 5 go to Bonus.
  ToState(BoardWinnings() < 1 || numEggsHit < 2 ? GameState::CollectWinnings : GameState::Bonus);
}

void WubbletPlusKenoGame::StartFazzerin() {
  std::vector<int> values;
  // The numbers all leave the bag before the first ball turns. The scene lays out kExtraBalls
  // balls too, so each number has one to show it.
  for (int i = 0; i < kExtraBalls; ++i) values.push_back(DrawFromBag());
  if (WubbletPlusKenoDrawAnimation* animation = WubbletPlusKenoDrawAnimation::Instance()) {
    animation->StartRoutine(animation->Fazzerin(std::move(values)));
  }
}

// ---------------------------------------------------------------- the machine and its states

WubbletPlusKenoGameStateManager* WubbletPlusKenoGameStateManager::GetInstance() {
  return dynamic_cast<WubbletPlusKenoGameStateManager*>(KenoGameStateManager::Instance());
}

void WubbletPlusKenoGameStateManager::Awake() {
  KenoGameStateManager::Awake();
  suppressStateLogging = true;
}

void WubbletPlusKenoGameStateManager::SetState(GameState state) {
  // Compares with the current state, not a queued one, so a request for Draw still reaches the
  // base class during Pick.
  if (state == GetState()) return;
  KenoGameStateManager::SetState(state);
}

std::shared_ptr<KenoGameState> WubbletPlusKenoGameStateManager::MakeState(GameState state) {
  switch (state) {
    case GameState::CollectWinnings: return std::make_shared<CollectWinsWubbletPlusKenoGameState>();
    case GameState::Bonus: return std::make_shared<BonusWubbletPlusKenoGameState>();
    default: return KenoGameStateManager::MakeState(state);
  }
}

void CollectWinsWubbletPlusKenoGameState::OnStateBegins() {
  const int win = BoardWinnings();
  KenoPlayBar* playBar = KenoPlayBar::Instance();
  // With nothing to count up, no rollup starts, so the state has to be finished here or the round
  // would stay in it.
  if (win < 1 || playBar == nullptr) {
    if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->FinishCollectWinningsGameState();
    return;
  }
  playBar->Rollup(win);
  playBar->RollupCredits(win);
}

void BonusWubbletPlusKenoGameState::OnStateBegins() {
  // Without a bonus animation in the scene the balls come at once, so the round can still reach
  // its payout.
  if (WubbletPlusKenoBonusAnimation* animation = WubbletPlusKenoBonusAnimation::Instance()) {
    animation->CallStartAnimation();
  } else if (WubbletPlusKenoGame* game = WubbletPlusKenoGame::Instance()) {
    game->StartFazzerin();
  }
}

// ---------------------------------------------------------------- the bonus animation

WubbletPlusKenoBonusAnimation* WubbletPlusKenoBonusAnimation::Instance() {
  return Engine::InstanceSlot<WubbletPlusKenoBonusAnimation>::Get();
}

void WubbletPlusKenoBonusAnimation::Awake() { Engine::InstanceSlot<WubbletPlusKenoBonusAnimation>::Set(this); }

void WubbletPlusKenoBonusAnimation::OnDestroy() { Engine::InstanceSlot<WubbletPlusKenoBonusAnimation>::Release(this); }

Engine::Routine WubbletPlusKenoBonusAnimation::BonusAnimation() {
  WubbletPlusKenoAudio::PlayBonusYell();
  if (bonusAnimator) {
    bonusAnimator->gameObject()->SetActive(true);
    bonusAnimator->SetBool("doPlay", true);
  }
  // The wait uses the same constant as the length of the banner's Yell state; no animation event
  // ends it.
  co_await Engine::Seconds(kBonusAnimationLength);
  if (bonusAnimator) {
    bonusAnimator->gameObject()->SetActive(false);
    bonusAnimator->SetBool("doPlay", false);
  }
  if (WubbletPlusKenoGame* game = WubbletPlusKenoGame::Instance()) game->StartFazzerin();
}

// ---------------------------------------------------------------- the draw

WubbletPlusKenoDrawAnimation* WubbletPlusKenoDrawAnimation::Instance() {
  return dynamic_cast<WubbletPlusKenoDrawAnimation*>(KenoDrawAnimation::Instance());
}

void WubbletPlusKenoDrawAnimation::ClearChosenInstances() {
  WubbletKenoDrawAnimation::ClearChosenInstances();
  ResetRevealBalls(fazzerinBalls, fazzerinTexts);
  for (const auto& ball : fazzerinBalls) ShowBallFace(ball.Get(), fazzerinDefaultSprite, fazzerinDefaultColor);
}

Engine::Routine WubbletPlusKenoDrawAnimation::Fazzerin(std::vector<int> values) {
  auto shown = [this](size_t index, int number) {
    const KenoBoard* board = KenoBoard::instance();
    const bool marked = board != nullptr && board->IsChosenAHit(number);
    if (index < fazzerinBalls.size() && fazzerinBalls[index]) {
      // The face changes once the ball has turned.
      const Engine::Ref<Engine::GameObject> ball = fazzerinBalls[index];
      // With the default turn of 0.4 s and balls 0.5 s apart, the third ball starts at 1.0 s and
      // shows its face at 1.4 s, ahead of CollectWinnings at 2.0 s. A longer turn eats into that
      // margin.
      Invoke([this, ball, marked] {
        ShowBallFace(ball.Get(), marked ? fazzerinHitSprite : fazzerinDefaultSprite, marked ? fazzerinHitColor : fazzerinDefaultColor);
      }, fazzerinRotateDuration);
    }
    OnChosenDrawn.Raise(number);
  };
  // Bypasses DrawAnimationsComplete on purpose of order: with a win and two eggs hatched, its test
  // would choose Bonus a second time.
  auto done = [] { ToState(GameState::CollectWinnings); };
  // Started outside the await: a callback temporary inside a co_await expression is not safe on our compiler.
  const Engine::RoutineHandle reveal =
      StartRoutine(RevealBalls(fazzerinBalls, fazzerinTexts, std::move(values), fazzerinRotateDuration, shown, done));
  co_await reveal;
}

// ---------------------------------------------------------------- the cells, prompt and sounds

void WubbletPlusKenoBoardValue::ActivateDinoEgg() {
  WubbletKenoBoardValue::ActivateDinoEgg();
  if (numberObject_) numberObject_->SetActive(false);
}

void WubbletPlusKenoBoardValue::DeactivateDinoEgg() {
  WubbletKenoBoardValue::DeactivateDinoEgg();
  if (numberObject_) numberObject_->SetActive(true);
}

void WubbletPlusKenoBetNag::NextBannerPicture() {
  // The cast comes before the subtraction, so an empty list gives -1 and takes the early return
  // below.
  const int last = static_cast<int>(topBetNagSprites.size()) - 1;
  if (last < 1) {
    currentBetNagSpriteIndex = 0;
    return;
  }
  if (!decreaseSpriteIndex) {
    // At an end the index turns and moves off in the same call, so an end picture is not shown
    // twice running. With three pictures, 2 goes to 1 and sets the flag, then 0, then 1 with the
    // flag cleared; two pictures simply alternate.
    if (currentBetNagSpriteIndex >= last) {
      --currentBetNagSpriteIndex;
      decreaseSpriteIndex = true;
    } else {
      ++currentBetNagSpriteIndex;
    }
  } else if (currentBetNagSpriteIndex <= 0) {
    ++currentBetNagSpriteIndex;
    decreaseSpriteIndex = false;
  } else {
    --currentBetNagSpriteIndex;
  }
}

WubbletPlusKenoAudio* WubbletPlusKenoAudio::Instance() { return dynamic_cast<WubbletPlusKenoAudio*>(KenoAudio::Instance()); }

void WubbletPlusKenoAudio::PlayBonusYell() {
  if (WubbletPlusKenoAudio* audio = Instance()) PlaySoundOnce(audio->yellBonus);
}

}  // namespace Keno::WubbletPlus
