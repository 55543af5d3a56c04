#pragma once
// OrvixGameLink: a button inside a game scene that leads to another game. A link to the game the scene already
// plays is grey and cannot be pressed. A press stores the game's server id under "OrvixGameLink" and loads the
// hub (build index 1) directly, without the loader.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "foundation/catalogue/Game.h"

namespace Common::Orvix {

class OrvixGameLink : public Engine::Behaviour {
 public:
  static constexpr const char* kLinkKey = "OrvixGameLink";
  static constexpr Engine::Color kGreyedText{0.5f, 0.5f, 0.5f, 1};

  // ---- set in the scene
  Common::Core::Game game = Common::Core::Game::Null;

  void OnPressed();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Common::Orvix
