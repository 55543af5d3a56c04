#pragma once
// DrawTableDesign: the designer values of one multi-play draw poker table: the game's name, its hand count, its
// paytables and the look of its table. Each game's scene builder fills one; DrawPokerTable builds the scene.
#include <vector>

#include "engine/core/Color.h"
#include "foundation/catalogue/Game.h"
#include "poker/core/GameFamily.h"

namespace Poker::Draw {

struct DrawTableDesign {
  Common::Core::Game game = Common::Core::Game::Null;  // the catalogue game the scene plays
  const char* title = "";   // shown in the top bar
  int hands = 3;            // hand 0 is dealt; the others copy it
  std::vector<GameFamily> paytables;  // selectable, in display order; the highest return is the default
  int maximumBetPerHand = 5;
  Engine::Color felt = Engine::Color::white();  // tint of the baize
  Engine::Color accent = Engine::Color::FromBytes(255, 215, 90);  // titles, wins, the lit pay column
  float speedSeconds[3] = {0.3f, 0.1f, 0.05f};  // seconds per card at speeds 1, 2, 3
};

}  // namespace Poker::Draw
