/*
 * Both draw entry points reach the base class only once the box manager reports it has finished;
 * with no manager instance, drawing is not held back.
 */
#include "poker/games/quoravel/QuoravelPlayInterface.h"

#include "poker/games/quoravel/QuoravelMultiplyManager.h"

namespace Poker::Quoravel {

bool QuoravelPlayInterface::BoxesFinished() {
  const QuoravelMultiplyManager* manager = QuoravelMultiplyManager::Instance();
  return manager == nullptr || manager->IsFinished();
}

void QuoravelPlayInterface::Draw() {
  if (BoxesFinished()) PlayScreenInterfaceBehaviour::Draw();
}

void QuoravelPlayInterface::ReallyDraw(float ignored) {
  if (BoxesFinished()) PlayScreenInterfaceBehaviour::ReallyDraw(ignored);
}

}  // namespace Poker::Quoravel
