#pragma once
// Morvane_PlayScreenBehaviour: the hundred-hand table screen: two speeds on the turbo button (speed 1 or turbo)
// and the credits prompt, shown from the round's first bet press until Deal.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Games::Poker::Morvane {

class Morvane_PlayScreenBehaviour : public ::Poker::PlayScreenInterfaceBehaviour {
 public:
  Engine::Ref<Engine::Text> Play500CreditsLabel;  // set in the scene

  void OnStart() override;
  void Enable() override { ListenForBets(true); }
  void Disable() override { ListenForBets(false); }
  void ToggleTurbo() override { ToggleTwoSpeedTurbo(); }
  void SetInitialSpeed() override { SetInitialTwoSpeed(); }
  void Deal() override;
  void BetButtonPressed(bool ignored);

 private:
  void ListenForBets(bool add);
};

}  // namespace Games::Poker::Morvane
