/*
 * Runs the bonus half of a round. When the draw ends, the game flags the cards that earned extra
 * balls and asks the state machine for Bonus, or for CollectWinnings when no card did. The Bonus
 * state starts the yell animation, which ends by calling StartFazzerin; that takes the numbers
 * from the bag and hands them, with the flags, to the draw animation. The end of the reveal moves
 * the machine on to CollectWinnings. The flags in cardsWithBonusWin are the shared state, so
 * DrawAnimationsComplete has to run before StartFazzerin.
 */
#include "keno/games/yendrickwubbletplus/YendrickWubbletPlusKeno.h"

#include <algorithm>

#include "keno/display/KenoBoard.h"
#include "keno/display/KenoRevealBalls.h"
#include "keno/games/yendrick/YendrickKenoBoard.h"
#include "keno/games/yendrick/YendrickKenoOverviewBoard.h"

// Index: the cards; the game; the extra balls; the bonus and the machine.

namespace Keno::YendrickWubbletPlus {

namespace {

void ToState(GameState state) {
  if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->SetState(state);
}

}  // namespace

// ---------------------------------------------------------------- the cards

YendrickWubbletPlusKenoCardManager* YendrickWubbletPlusKenoCardManager::GetPlusInstance() {
  // Null when the current manager belongs to another game or there is none, so callers test the
  // result.
  return dynamic_cast<YendrickWubbletPlusKenoCardManager*>(Instance());
}

int YendrickWubbletPlusKenoCardManager::GetEggHitsAtIndex(int index) const {
  // A card of another kind, or no card, counts as no hatched eggs and so can't earn the bonus.
  const auto* card = dynamic_cast<const YendrickWubblet::YendrickWubbletKenoCard*>(CardAt(index));
  return card != nullptr ? card->numEggsHit : 0;
}

// ---------------------------------------------------------------- the game

YendrickWubbletPlusKenoGame* YendrickWubbletPlusKenoGame::GetInstance() {
  return dynamic_cast<YendrickWubbletPlusKenoGame*>(KenoGame::Instance());
}

void YendrickWubbletPlusKenoGame::DrawAnimationsComplete() {
  const YendrickWubbletPlusKenoCardManager* cards = YendrickWubbletPlusKenoCardManager::GetPlusInstance();
  // Replaces the flags of the round before. Without a card manager the list comes out empty, so
  // the loop never touches the null pointer and the round goes to CollectWinnings.
  cardsWithBonusWin.assign(static_cast<size_t>(cards != nullptr ? cards->GetAvailableCardCount() : 0), false);
  for (size_t i = 0; i < cardsWithBonusWin.size(); ++i) {
    const int index = static_cast<int>(i);
    // Both halves are needed: a card paying 4 with one hatched egg stays out, and so does one with
    // two hatched eggs that pays 0.
    cardsWithBonusWin[i] = cards->GetWinningsAtIndex(index) > 0 && cards->GetEggHitsAtIndex(index) > 1;
  }
  // One flagged card is enough to send the whole round to Bonus; the other cards keep false and
  // are passed over in the reveal.
  const bool bonus = std::find(cardsWithBonusWin.begin(), cardsWithBonusWin.end(), true) != cardsWithBonusWin.end();
  ToState(bonus ? GameState::Bonus : GameState::CollectWinnings);
}

void YendrickWubbletPlusKenoGame::StartFazzerin() {
  std::vector<int> values;
  for (int i = 0; i < kExtraBalls; ++i) values.push_back(DrawFromBag());
  if (YendrickWubbletPlusKenoDrawAnimation* animation = YendrickWubbletPlusKenoDrawAnimation::GetInstance()) {
    // The numbers are moved but the flags are copied, so the game still has its own list while the
    // routine runs.
    animation->StartRoutine(animation->Fazzerin(std::move(values), cardsWithBonusWin));
  }
}

// ---------------------------------------------------------------- the extra balls

YendrickWubbletPlusKenoDrawAnimation* YendrickWubbletPlusKenoDrawAnimation::GetInstance() {
  return dynamic_cast<YendrickWubbletPlusKenoDrawAnimation*>(KenoDrawAnimation::Instance());
}

void YendrickWubbletPlusKenoDrawAnimation::ClearChosenInstances() {
  YendrickWubbletKenoDrawAnimation::ClearChosenInstances();
  ResetRevealBalls(fazzerinBalls, fazzerinTexts);
  // A ball that ended the last reveal on the hit face would otherwise start the next round with
  // it.
  for (const auto& ball : fazzerinBalls) ShowBallFace(ball.Get(), fazzerinDefaultSprite, fazzerinDefaultColor);
}

// Both lists are taken by value because the routine outlives the call that starts it. The callback
// keeps its own copy of the flags for the same reason.
Engine::Routine YendrickWubbletPlusKenoDrawAnimation::Fazzerin(std::vector<int> vals, std::vector<bool> cardsWithBonus) {
  auto shown = [this, cardsWithBonus](size_t index, int number) {
    const KenoBoard* board = KenoBoard::instance();
    const bool marked = board != nullptr && board->IsChosenAHit(number);
    // A missing ball costs just the change of face; the cards and boards below still get the
    // number.
    if (index < fazzerinBalls.size() && fazzerinBalls[index]) {
      // The face changes once the ball has turned.
      const Engine::Ref<Engine::GameObject> ball = fazzerinBalls[index];
      // The hit test was made above, when the number came up, and travels with the call. At the
      // default duration the face follows 0.4 s later, while the cards get the number at once.
      Invoke([this, ball, marked] {
        ShowBallFace(ball.Get(), marked ? fazzerinHitSprite : fazzerinDefaultSprite, marked ? fazzerinHitColor : fazzerinDefaultColor);
      }, fazzerinRotateDuration);
    }
    // Only the bonus cards see the ball; the big board sounds it once.
    const Yendrick::YendrickKenoCardManager* cards = Yendrick::YendrickKenoCardManager::Instance();
    Yendrick::YendrickKenoOverviewBoard* small = Yendrick::YendrickKenoOverviewBoard::Instance();
    for (size_t b = 0; b < cardsWithBonus.size(); ++b) {
      // The position in the list is the card index: flags true, false, true, false give the ball
      // to cards 0 and 2.
      if (!cardsWithBonus[b]) continue;
      if (Yendrick::YendrickKenoCard* card = cards != nullptr ? cards->CardAt(static_cast<int>(b)) : nullptr) card->ValueDrawn(number);
      if (small != nullptr) small->ValueDrawnForBoard(static_cast<int>(b), number);
    }
    if (Yendrick::YendrickKenoBoard* big = Yendrick::YendrickKenoBoard::GetInstance()) big->ValueDrawn(number);
  };
  auto done = [] { ToState(GameState::CollectWinnings); };
  // Started outside the await: a callback temporary inside a co_await expression is not safe on our compiler.
  const Engine::RoutineHandle reveal =
      StartRoutine(RevealBalls(fazzerinBalls, fazzerinTexts, std::move(vals), fazzerinRotateDuration, shown, done));
  co_await reveal;
}

// ---------------------------------------------------------------- the bonus and the machine

Engine::Routine YendrickWubbletPlusKenoBonusAnimation::BonusAnimation() {
  WubbletPlus::WubbletPlusKenoAudio::PlayBonusYell();
  if (bonusAnimator) {
    bonusAnimator->gameObject()->SetActive(true);
    bonusAnimator->SetBool("doPlay", true);
  }
  // The wait is kept even without a banner, so the yell has its second before the first ball.
  co_await Engine::Seconds(kYellLength);
  if (bonusAnimator) {
    bonusAnimator->gameObject()->SetActive(false);
    bonusAnimator->SetBool("doPlay", false);
  }
  if (YendrickWubbletPlusKenoGame* game = YendrickWubbletPlusKenoGame::GetInstance()) game->StartFazzerin();
}

void BonusYendrickWubbletPlusKenoGameState::OnStateBegins() {
  // Without the animation the extra balls start at once, with no yell or wait. Skipping them would
  // leave the round in Bonus, as the step to CollectWinnings comes at the end of the reveal.
  if (WubbletPlus::WubbletPlusKenoBonusAnimation* animation = WubbletPlus::WubbletPlusKenoBonusAnimation::Instance()) {
    animation->CallStartAnimation();
  } else if (YendrickWubbletPlusKenoGame* game = YendrickWubbletPlusKenoGame::GetInstance()) {
    game->StartFazzerin();
  }
}

void YendrickWubbletPlusKenoGameStateManager::SetState(GameState state) {
  if (state == GetState()) return;
  YendrickKenoGameStateManager::SetState(state);
}

std::shared_ptr<KenoGameState> YendrickWubbletPlusKenoGameStateManager::MakeState(GameState state) {
  // Only Bonus gets its own state object here, a new one for each call; the several-card machine
  // makes the others.
  if (state == GameState::Bonus) return std::make_shared<BonusYendrickWubbletPlusKenoGameState>();
  return YendrickKenoGameStateManager::MakeState(state);
}

}  // namespace Keno::YendrickWubbletPlus
