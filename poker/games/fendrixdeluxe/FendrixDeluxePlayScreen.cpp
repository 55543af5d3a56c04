/*
 * Keeps the round's win and, after a bonus, counts it up on the win label and the credits
 * together. ShowStartWin records the win that BonusRollup starts from, and the rollup runs as a
 * routine over several frames before it lets the round go on.
 */
#include "poker/games/fendrixdeluxe/FendrixDeluxePlayScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/CreditMath.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::FendrixDeluxe {

namespace {
using Manager = GameStateManagerBehaviour;
using Audio = Common::Core::Audio::AudioManagerBehaviour;
}  // namespace

FendrixDeluxePlayScreen* FendrixDeluxePlayScreen::Instance() {
  return dynamic_cast<FendrixDeluxePlayScreen*>(PlayScreenInterfaceBehaviour::GetInstance());
}

void FendrixDeluxePlayScreen::ShowStartWin(int win) { currentWins = win; }

void FendrixDeluxePlayScreen::Deal() {
  BettingSystem* bets = BettingSystem::GetInstance();
  // Too little cash refuses the deal before currentWins is cleared, so the last win is kept.
  if (bets != nullptr && Manager::GetState() == GameStateType::WaitingForDeal && Manager::GetCash() < bets->GetTotalBet()) {
    return;
  }
  // A round whose hands win nothing never announces its win: the bonus then counts up from 0.
  if (Manager::GetState() == GameStateType::WaitingForDeal) currentWins = 0;
  PlayScreenInterfaceBehaviour::Deal();
}

void FendrixDeluxePlayScreen::BonusRollup(int32_t bonus) {
  // With a win of 20 and a bonus of 100 the label runs from 20 to 120, while cash of 500 runs to
  // 600.
  const int32_t finish = CreditMath::Add(currentWins, bonus);
  StartRoutine(ManualRollup(currentWins, finish, DealingSystem::CalculateRollupDuration(finish)));
}

Engine::Routine FendrixDeluxePlayScreen::ManualRollup(int32_t start, int32_t finish, float duration) {
  ShowWinDisplay(true);
  SetJamButtonEnabled(0);
  Audio::PlayCreditsRollupSound(duration);
  const int32_t startCredits = Manager::GetCash();
  // Only the difference is paid here, as the start win is not part of the bonus; widening to 64
  // bits keeps the subtraction from overflowing.
  const int32_t endCredits = CreditMath::Add(startCredits, int64_t{finish} - start);
  RollingUp = true;
  float elapsed = 0;
  // Clearing RollingUp from elsewhere ends the count early, and a duration of 0 skips the loop.
  while (RollingUp && elapsed < duration) {
    elapsed += Engine::Time::deltaTime();
    const double t = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0;
    ShowWinMoneyLabel(std::min(CreditMath::FromReal(start + (static_cast<double>(finish) - start) * t), finish));
    SetCash(std::min(CreditMath::FromReal(startCredits + (static_cast<double>(endCredits) - startCredits) * t), endCredits));
    co_await Engine::NextFrame();
  }
  RollingUp = false;
  Audio::SkipRollUpSound();
  // The exact end values are set here, so a skipped rollup still pays in full.
  ShowWinMoneyLabel(finish);
  Manager::SetCash(endCredits);
  SetJamButtonDisabled(0);
  // Continue comes last, so the held change to waiting-for-deal goes on with the final credits in
  // place.
  if (GameStateController* controller = GameStateController::GetInstance()) controller->Continue();
}

}  // namespace Poker::FendrixDeluxe
