/*
 * Compares each announced total bet with the full bet and switches the prompts and the film to
 * opposite states.
 */
#include "poker/games/gastrel/GastrelPlayInterface.h"

#include <string>

#include "poker/core/round/BusWiring.h"
#include "poker/games/gastrel/GastrelBetNag.h"

namespace Poker::Gastrel {

namespace {
using M = Common::Core::MessengerMessageType;
}

void GastrelPlayInterface::Listen(bool add) {
  PlayScreenInterfaceBehaviour::Listen(add);
  Wire<M::NewTotalBet>(add, {this, [this](const int& total) { NewTotalBet(total); }});
}

void GastrelPlayInterface::NewTotalBet(int total) {
  const int full = GastrelBetNag::FullBet();
  // With 3 hands at 5 plus a bonus of 2, the full bet is 21: a total of 15 shows the prompts, 21
  // hides them.
  const bool shown = total != full;
  if (shown) {
    if (Engine::Text* message = betMaxMessage.Get()) message->text = "Play " + std::to_string(full) + " CREDITS";
  }
  if (Engine::GameObject* nag = betMaxNag.Get()) nag->SetActive(shown);
  if (Engine::Image* prompt = betMaxToPeek.Get()) prompt->gameObject()->SetActive(shown);
  // Only the alpha changes, so the film's object stays active while hidden.
  if (Engine::CanvasGroup* film = peekFilm.Get()) film->alpha = shown ? 0.0f : 1.0f;
}

}  // namespace Poker::Gastrel
