#pragma once
// HobrennPlayScreenInterface: the rack game's table screen: while waiting for a deal a reminder of the credits
// that light the rack ("Play N Credits", N the top bet on every hand), and a speed button of three steps, the
// last of them turbo. The speed steps at once, without waiting for the stored speed to be set.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker {
class GameState;
}

namespace Poker::Hobrenn {

class HobrennPlayScreenInterface : public PlayScreenInterfaceBehaviour {
 public:
  static constexpr int kTurboLevel = 2;

  // ---- set in the scene (may be absent)
  Engine::Ref<Engine::Text> betNagText;

  void SetSpeed(bool playClick) override;
  void GameStateBegins(GameState* state);
  // "Play <top bet x hands> Credits".
  static std::string NagText();

 protected:
  void Listen(bool add) override;
};

}  // namespace Poker::Hobrenn
