/*
 * Picks the picture of a won segment and blinks it from a coroutine. ShowWin sets the picture
 * first, then Flash toggles the shared Indicator and calls back at the end; with the default
 * values that is three passes of two seconds, so about six seconds.
 */
#include "poker/games/vornicwheel/VornicWheelWheelWinIndicator.h"

#include <algorithm>

#include "poker/games/vornicwheel/VornicWheelDealingSystem.h"

namespace Poker::VornicWheel {

void VornicWheelWheelWinIndicator::Hide(bool force) {
  forceHide = force;
  if (Engine::GameObject* indicator = Indicator.Get()) indicator->SetActive(false);
}

void VornicWheelWheelWinIndicator::Show() {
  if (Engine::GameObject* indicator = Indicator.Get()) indicator->SetActive(true);
}

void VornicWheelWheelWinIndicator::SetUpAward(int32_t award) {
  const auto& order = VornicWheelDealingSystem::AwardOrder;
  const auto found = std::ranges::find(order, award);
  // An award not found in the order gets an index one past the last picture, so no picture matches
  // and all go off.
  const size_t segment = found != order.end() ? static_cast<size_t>(found - order.begin()) : AwardIamges.size();
  for (size_t k = 0; k < AwardIamges.size(); ++k) {
    if (Engine::Image* image = AwardIamges[k].Get()) image->gameObject()->SetActive(k == segment);
  }
}

void VornicWheelWheelWinIndicator::ShowWin(int32_t award, Callback callback) {
  SetUpAward(award);
  StartRoutine(Flash(std::move(callback)));
}

// The callback is taken by value so that the coroutine keeps its own copy across the waits.
Engine::Routine VornicWheelWheelWinIndicator::Flash(Callback callback) {
  for (int count = 0; count < FlashNum || forceHide; ++count) {
    Show();
    co_await Engine::Seconds(FlashInterval);
    Hide(false);
    co_await Engine::Seconds(FlashInterval);
  }
  Hide(false);
  OnFlashFinish(callback);
}

}  // namespace Poker::VornicWheel
