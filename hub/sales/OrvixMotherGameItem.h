#pragma once
// OrvixMotherGameItem: a game tile of the sales hub; the hub's own game item, unchanged.
#include "hub/universal/MotherGameItem.h"

namespace Common::Orvix {

class OrvixMotherGameItem : public Common::Mother::Universal::App::Game::Items::MotherGameItem {};

}  // namespace Common::Orvix
