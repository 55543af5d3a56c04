/*
 * Keeps the dark overlays of grids 2 and 3 in step with the grid count that arrives on the public
 * bus while the screen listens; a count outside 1 to 3 changes nothing.
 */
#include "poker/games/nesbro/NesbroPlayInterface.h"

#include "engine/core/GameObject.h"
#include "poker/core/round/BusWiring.h"

namespace Poker::Nesbro {

namespace {
using P = Common::Core::PublicMessengerMessageType;
void Dark(const Engine::Ref<Engine::Image>& image, bool dark) {
  // An unset image is skipped, and the whole game object is switched.
  if (Engine::Image* i = image.Get()) i->gameObject()->SetActive(dark);
}
}  // namespace

void NesbroPlayInterface::Listen(bool add) {
  Yorrel::YorrelPlayScreenInterface::Listen(add);
  WirePublic<P::SpinSelectGame>(add, {this, [this](const int& n) { OnSelectGame(n); }});
}

void NesbroPlayInterface::OnSelectGame(int grids) {
  if (grids == 1) {
    Dark(GameTwoBlackout, true);
    Dark(GameThreeBlackout, true);
  } else if (grids == 2) {
    Dark(GameTwoBlackout, false);
  } else if (grids == 3) {
    Dark(GameTwoBlackout, false);
    Dark(GameThreeBlackout, false);
  }
}

}  // namespace Poker::Nesbro
