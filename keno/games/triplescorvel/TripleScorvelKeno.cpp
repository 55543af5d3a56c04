/*
 * Adds a bonus round after the draw. When the draw animations end, the game asks the board whether
 * finalBallValue is a chosen number and sets Bonus or CollectWinnings. The Bonus state starts the
 * bonus animation, whose last step calls StartFazzerin; that draws the free numbers and hands them
 * to the draw animation's Fazzerin routine, which sets CollectWinnings once the reveal is done.
 * The game's isBonus flag ties the parts together: the Bonus state raises it, the board reads it
 * as numbers land, and ClearLastGame drops it.
 */
#include "keno/games/triplescorvel/TripleScorvelKeno.h"

#include <algorithm>

#include "engine/core/InstanceSlot.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "keno/display/KenoRevealBalls.h"

namespace Keno::TripleScorvel {

using Scorvel::ScorvelKenoAudio;
using Scorvel::ScorvelKenoLabelNag;

// ---------------------------------------------------------------- the game

TripleScorvelKenoGame* TripleScorvelKenoGame::GetInstance() {
  // Null when there is no game or the current one is of another type, so callers test the result.
  return dynamic_cast<TripleScorvelKenoGame*>(KenoGame::Instance());
}

void TripleScorvelKenoGame::SetMultiplier(float value) {
  if (Classic::GameData* record = Record()) record->SetMultiplier(value);
  multiplier = value;
}

void TripleScorvelKenoGame::DrawAnimationsComplete() {
  KenoGameStateManager* manager = KenoGameStateManager::Instance();
  if (manager == nullptr) return;
  const auto* animation = TripleScorvelKenoDrawAnimation::GetInstance();
  const KenoBoard* board = KenoBoard::instance();
  // Without a draw animation or a board the answer is false, and the round goes straight to
  // CollectWinnings.
  const bool lastBallMarked = animation != nullptr && board != nullptr && board->IsChosenAHit(animation->finalBallValue);
  manager->SetState(lastBallMarked ? GameState::Bonus : GameState::CollectWinnings);
}

void TripleScorvelKenoGame::ClearLastGame() {
  ScorvelKenoGame::ClearLastGame();
  // A flag left on would send marked numbers of a later round through the bonus branch of the
  // board's OnChosenDrawn.
  isBonus = false;
}

void TripleScorvelKenoGame::StartFazzerin() {
  std::vector<int> values;
  // All free numbers are settled here, before the first one is revealed.
  for (int i = 0; i < kFreeBalls; ++i) values.push_back(DrawFromBag());
  if (auto* animation = TripleScorvelKenoDrawAnimation::GetInstance()) animation->StartRoutine(animation->Fazzerin(values));
}

// ---------------------------------------------------------------- the machine

TripleScorvelKenoGameStateManager* TripleScorvelKenoGameStateManager::GetInstance() {
  return dynamic_cast<TripleScorvelKenoGameStateManager*>(KenoGameStateManager::Instance());
}

void TripleScorvelKenoGameStateManager::Awake() {
  KenoGameStateManager::Awake();
  suppressStateLogging = true;
}

std::shared_ptr<KenoGameState> TripleScorvelKenoGameStateManager::MakeState(GameState state) {
  if (state == GameState::Bonus) return std::make_shared<BonusTripleScorvelKenoGameState>();
  return KenoGameStateManager::MakeState(state);
}

void BonusTripleScorvelKenoGameState::OnStateBegins() {
  // The animation waits 1.45 + 0.75 = 2.2 seconds before it asks for the free balls, so the flag
  // and multiplier set below are in place before the first one lands.
  if (auto* animation = TripleScorvelKenoBonusAnimation::Instance()) animation->CallStartAnimation();
  if (auto* game = TripleScorvelKenoGame::GetInstance()) {
    game->isBonus = true;
    game->SetMultiplier(kBonusMultiplier);
  }
}

// ---------------------------------------------------------------- the board

TripleScorvelKenoBoard* TripleScorvelKenoBoard::GetInstance() {
  return dynamic_cast<TripleScorvelKenoBoard*>(KenoBoard::instance());
}

void TripleScorvelKenoBoard::OnChosenDrawn(int number) {
  const auto* game = TripleScorvelKenoGame::GetInstance();
  KenoBoardValue* cell = CellOf(number);
  // The base handles everything except a marked number during the bonus.
  if (game == nullptr || !game->isBonus || cell == nullptr || !IsChosenAHit(number)) {
    ScorvelKenoBoard::OnChosenDrawn(number);
    return;
  }
  cell->SetHit(true);
  ScorvelKenoAudio::Strike();
  Hit(number);
  // This branch does not reach the base method, so it has to count the ball itself.
  ++currentBallsDrawn;
}

void TripleScorvelKenoBoard::EraseAllHits() {
  for (auto& effect : lightningObjects) {
    if (effect) Engine::Destroy(effect);
  }
  lightningObjects.clear();
  ScorvelKenoBoard::EraseAllHits();
}

void TripleScorvelKenoBoard::SpawnLightning(int value) {
  // The value is a position in the values list, not the number printed on the cell. The -1 that
  // CellIndexOf gives for an unknown number ends here, before any label is shown.
  if (value < 0 || value >= static_cast<int>(values.size()) || !values[static_cast<size_t>(value)]) return;
  if (lightningValuePrefab.build) {
    lightningObjects.emplace_back(Engine::Instantiate(lightningValuePrefab, values[static_cast<size_t>(value)]->gameObject()));
  }
  // The label is shown even when no lightning prefab is set.
  ScorvelKenoLabelNag::Lightning(true);
}

// ---------------------------------------------------------------- the draw

TripleScorvelKenoDrawAnimation* TripleScorvelKenoDrawAnimation::GetInstance() {
  return dynamic_cast<TripleScorvelKenoDrawAnimation*>(KenoDrawAnimation::Instance());
}

namespace {
// Turns a keno number into the position SpawnLightning expects, passing over empty cells; -1 when
// no cell carries the number.
int CellIndexOf(const KenoBoard& board, int number) {
  auto it = std::find_if(board.values.begin(), board.values.end(), [number](const auto& cell) { return cell && cell->number == number; });
  return it != board.values.end() ? static_cast<int>(it - board.values.begin()) : -1;
}
}  // namespace

void TripleScorvelKenoDrawAnimation::CallOnChosenDrawn(int number) {
  OnChosenDrawn.Raise(number);
  TripleScorvelKenoBoard* board = TripleScorvelKenoBoard::GetInstance();
  // A true value implies a board, which is why the block below uses the pointer without a test.
  const bool marked = board != nullptr && board->IsChosenAHit(number);
  if (marked) {
    board->SpawnLightning(CellIndexOf(*board, number));
    ScorvelKenoAudio::Strike();
  }
  ScorvelKenoLabelNag::Show(true, marked);
  finalBallDisplayed = true;
}

void TripleScorvelKenoDrawAnimation::ClearChosenInstances() {
  ScorvelKenoDrawAnimation::ClearChosenInstances();
  ResetRevealBalls(fazzerinBalls, fazzerinTexts);
  // Fazzerin leaves caught balls in the hit look, so each face is put back to its default for the
  // next bonus.
  for (auto& ball : fazzerinBalls) {
    if (auto* image = ball ? ball->GetComponent<Engine::Image>() : nullptr) {
      if (!fazzerinDefaultSprite.empty()) image->SetSprite(fazzerinDefaultSprite);
      image->color = fazzerinDefaultColor;
    }
  }
}

// The numbers come by value because the routine outlives the caller's local list.
Engine::Routine TripleScorvelKenoDrawAnimation::Fazzerin(std::vector<int> values) {
  auto shown = [this](size_t index, int number) {
    TripleScorvelKenoBoard* board = TripleScorvelKenoBoard::GetInstance();
    const bool marked = board != nullptr && board->IsChosenAHit(number);
    // A number with no ball object to show it is still announced and can still strike its cell.
    if (index < fazzerinBalls.size() && fazzerinBalls[index]) {
      // The ball's face is coloured once its turn is over.
      Engine::GameObject* ball = fazzerinBalls[index].Get();
      // The marked result is captured now, so the delayed colouring uses the answer from the
      // moment the ball was shown.
      Invoke([this, ball, marked] {
        if (auto* image = ball->GetComponent<Engine::Image>()) {
          const std::string& sprite = marked ? fazzerinHitSprite : fazzerinDefaultSprite;
          if (!sprite.empty()) image->SetSprite(sprite);
          image->color = marked ? fazzerinHitColor : fazzerinDefaultColor;
        }
      }, fazzerinRotateDuration);
    }
    OnChosenDrawn.Raise(number);
    if (marked) board->SpawnLightning(CellIndexOf(*board, number));
  };
  // The bonus leaves its state here, so winnings are collected only after the reveal reports its
  // end.
  auto done = [] {
    if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->SetState(GameState::CollectWinnings);
  };
  // Started outside the await: a callback temporary inside a co_await expression is not safe on our compiler.
  const Engine::RoutineHandle reveal =
      StartRoutine(RevealBalls(fazzerinBalls, fazzerinTexts, std::move(values), fazzerinRotateDuration, shown, done));
  co_await reveal;
}

// ---------------------------------------------------------------- the bonus animation

TripleScorvelKenoBonusAnimation* TripleScorvelKenoBonusAnimation::Instance() {
  return Engine::InstanceSlot<TripleScorvelKenoBonusAnimation>::Get();
}
void TripleScorvelKenoBonusAnimation::Awake() { Engine::InstanceSlot<TripleScorvelKenoBonusAnimation>::Set(this); }
void TripleScorvelKenoBonusAnimation::OnDestroy() { Engine::InstanceSlot<TripleScorvelKenoBonusAnimation>::Release(this); }

Engine::Routine TripleScorvelKenoBonusAnimation::BonusAnimation() {
  // A missing animator or banner is skipped, but the waits still run, so the free balls come at
  // the same moment.
  if (bonusAnimator) bonusAnimator->SetBool("doPlay", true);
  if (bonusBanner) bonusBanner->SetActive(true);
  co_await Engine::Seconds(1.45f);
  if (bonusAnimator) bonusAnimator->SetBool("doPlay", false);
  if (bonusBanner) bonusBanner->SetActive(false);
  co_await Engine::Seconds(0.75f);
  if (auto* game = TripleScorvelKenoGame::GetInstance()) game->StartFazzerin();
}

// ---------------------------------------------------------------- the help panel

void TripleScorvelKenoGameInfo::OnBetChanged(int bet) {
  // A bet of 0 is kept as 1. The value is stored even before there is a paytable to redraw.
  currentBet_ = std::max(1, bet);
  if (paytable_ != nullptr) UpdateDisplay(currentBet_);
}

}  // namespace Keno::TripleScorvel
