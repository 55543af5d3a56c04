#pragma once
// GastrelPlayInterface: the peek game's play screen: the engine's, with a message that names the full bet. While
// the total bet is below the full bet ((maximum + bonus per hand) x hands) it reads "Play <full bet> CREDITS"
// and shows with its nag and the peek prompt; at the full bet all three hide. Absent parts are skipped.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::Gastrel {

class GastrelPlayInterface : public PlayScreenInterfaceBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Image> betMaxToPeek;
  Engine::Ref<Engine::GameObject> betMaxNag;
  Engine::Ref<Engine::Text> betMaxMessage;

  void NewTotalBet(int total);

 protected:
  void Listen(bool add) override;
};

}  // namespace Poker::Gastrel
