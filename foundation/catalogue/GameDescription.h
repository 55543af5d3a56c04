#pragma once
// GameDescription: a server game id with the game's description text.
#include <string>

namespace Common::Core {

struct GameDescription {
  int id = 0;
  std::string description;
};

}  // namespace Common::Core
