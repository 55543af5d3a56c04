#pragma once
// BrondelGameStateController: the side category's timing in the round. The roll-up waits a second when a side
// four was shown within the last two seconds, so the voice is heard before the credits count; holding all five
// cards of a dealt side four plays the all-held clip as the draw starts, mutes the voice for the round and lets
// the collect go on without that wait.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "poker/core/round/GameStateController.h"

namespace Engine {
class AudioSource;
}

namespace Poker::Brondel {

class BrondelGameStateController : public GameStateController {
 public:
  static constexpr float kRecentSide = 2;  // seconds since the last side result that hold the collect
  static constexpr float kCollectHold = 1;

  Engine::Ref<Engine::GameObject> Hand0;
  Engine::Ref<Engine::GameObject> BrondelGameManager;  // holds the listening post
  float brondelSoundTime = 0;  // engine time of the last side result, 0 for none
  bool BrondelAllHeld = false;
  Engine::AudioClip BrondelAllHeldClip;
  Engine::Ref<Engine::AudioSource> BrondelAudioSource;

  bool InterceptGameState(GameStateType next) override;
  void CloseCustomState();

 protected:
  void Start() override;
};

}  // namespace Poker::Brondel
