/*
 * Shows and hides the prompt for a waiting spin, and holds back the draw after a dealt win until
 * its sound is over.
 */
#include "poker/games/vornicwheel/VornicWheelPlayScreen.h"

#include "engine/core/GameObject.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::VornicWheel {

namespace {
using Audio = Common::Core::Audio::AudioManagerBehaviour;
}

VornicWheelPlayScreen* VornicWheelPlayScreen::GetInstance() {
  // The cast gives null when the current play screen is of another kind.
  return dynamic_cast<VornicWheelPlayScreen*>(Fendrix::FendrixPlayScreen::Instance());
}

void VornicWheelPlayScreen::ActivatePressToSpin(bool active) {
  for (const Engine::Ref<Engine::Image>& image : pressToSpinSprites) {
    if (Engine::Image* prompt = image.Get()) prompt->gameObject()->SetActive(active);
  }
  if (Engine::Animator* animation = PressToSpinAnimation.Get()) animation->SetBool("Animating", active);
}

Engine::Routine VornicWheelPlayScreen::WaitForDealtWinnerSoundAndDraw() {
  // The sound has to be started before the loop asks about it; if none is playing, the state
  // changes without a frame's wait.
  Audio::PlayDealWinSound();
  while (Audio::IsDealWinSoundPlaying()) co_await Engine::NextFrame();
  GameStateManagerBehaviour::SetState(GameStateType::Drawing);
}

}  // namespace Poker::VornicWheel
