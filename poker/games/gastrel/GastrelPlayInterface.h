#pragma once
// GastrelPlayInterface: the peek game's play screen: the engine's, with a message that names the full bet. While
// the total bet is below the full bet ((maximum + bonus per hand) x hands) it reads "Play <full bet> CREDITS"
// and shows with its nag and the peek prompt, and the peek window's film is hidden: no card will be peeled, and
// the prompt stands in the card's place; at the full bet the three hide and the film shows. Absent parts are
// skipped.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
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
  Engine::Ref<Engine::CanvasGroup> peekFilm;

  void NewTotalBet(int total);

 protected:
  void Listen(bool add) override;
};

}  // namespace Poker::Gastrel
