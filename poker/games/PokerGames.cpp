#include "poker/games/PokerGames.h"

#include "poker/games/draw/DrawPokerScenes.h"
#include "poker/games/halvory/HalvoryScenes.h"
#include "poker/games/morvane/MorvaneScenes.h"
#include "poker/games/ostrel/OstrelScenes.h"
#include "poker/games/tessaly/TessalyScenes.h"
#include "poker/games/vornic/VornicScenes.h"

namespace Poker::Games {

// One line a family, in the order the families were built.
void RegisterAllScenes() {
  ::Poker::Draw::RegisterScenes();
  ::Games::Poker::Halvory::RegisterScenes();
  ::Games::Poker::Morvane::RegisterScenes();
  ::Games::Poker::Tessaly::RegisterScenes();
  ::Poker::Ostrel::RegisterScenes();
  ::Poker::Vornic::RegisterScenes();
}

}  // namespace Poker::Games
