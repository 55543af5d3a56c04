#pragma once
// HubCatalogue: the scene data of the hub's game catalogue: one configuration entry per catalogue record, in the
// catalogue's order, each available from the start, with its cabinet artwork at "Glass/" + the scene prefix.
// The artwork is registered with the addressables as sprites, one colour per game, so every tile has a face of
// its own until drawn pictures exist.
#include <vector>

#include "foundation/catalogue/GameConfig.h"

namespace Common::Mother {

class HubCatalogue {
 public:
  static std::vector<Redesign::App::GameConfig> Entries();
  // Registers every entry's artwork sprite (idempotent).
  static void RegisterGlass();
  // The sprite name drawn for a game's artwork.
  static std::string GlassSpriteFor(Common::Core::Game game);
};

}  // namespace Common::Mother
