#pragma once
// AstravelPlayScreen: the play screen whose Jam button waits for the all-held dealt-win sound to end before it
// shows.
#include "engine/core/Routine.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::Astravel {

class AstravelAudio;

class AstravelPlayScreen : public PlayScreenInterfaceBehaviour {
 public:
  AstravelAudio* Audio() const;
  void SetJamButtonEnabled(float ignored) override;

 private:
  bool DealtWinPlaying() const;
  Engine::Routine JamAfterDealtWin();
};

}  // namespace Poker::Astravel
