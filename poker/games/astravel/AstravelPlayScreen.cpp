/*
 * Holds back the base class's Jam button call while the dealt-win sound plays; without an audio
 * object the call goes straight through.
 */
#include "poker/games/astravel/AstravelPlayScreen.h"

#include "poker/games/astravel/AstravelAudio.h"

namespace Poker::Astravel {

AstravelAudio* AstravelPlayScreen::Audio() const { return AstravelAudio::Instance(); }

bool AstravelPlayScreen::DealtWinPlaying() const {
  AstravelAudio* audio = Audio();
  return audio != nullptr && audio->IsDealtWinPlaying();
}

Engine::Routine AstravelPlayScreen::JamAfterDealtWin() {
  co_await Engine::While([this] { return DealtWinPlaying(); });
  // Goes through the override again, so a sound that has started meanwhile begins another wait.
  SetJamButtonEnabled(0);
}

void AstravelPlayScreen::SetJamButtonEnabled(float ignored) {
  if (DealtWinPlaying()) {
    StartRoutine(JamAfterDealtWin());
    return;
  }
  PlayScreenInterfaceBehaviour::SetJamButtonEnabled(ignored);
}

}  // namespace Poker::Astravel
