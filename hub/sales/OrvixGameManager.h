#pragma once
// OrvixGameManager: the sales edition's game-scene furniture (scaler, badge, boundaries, prompts, full-screen
// buttons, the about, brochure and find-in-casinos buttons, the name and description, the logo), and the
// edition's in-game background colour, which the in-game menu reads. CurrentGame is the game the scene plays:
// the in-game menu's, else the keno machine's, else none.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/catalogue/Game.h"

namespace Common::Orvix {

class OrvixGameManager : public Engine::Behaviour {
 public:
  static constexpr Engine::Color backgroundColor{30.0f / 255, 30.0f / 255, 30.0f / 255, 1};

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> gameScaler, badge, topGameBoundary, bottomGameBoundary, dealPrompt;
  Engine::Ref<Engine::Button> fullScreenButton, fullScreenExitButton, aboutThisGameButton;
  Engine::Ref<Engine::GameObject> detailBullets;
  Engine::Ref<Engine::Text> nameText, descriptionText;
  Engine::Ref<Engine::Button> brochureButton, findInCasinosButton;
  Engine::Ref<Engine::GameObject> orvixLogo;
  Engine::Ref<Engine::Button> orvixButton;
  bool hideFullScreen = false;
  std::vector<Common::Core::Game> excludeFromAutoScaling{Common::Core::Game::VornicYorrel};

  static OrvixGameManager* Instance();
  static Common::Core::Game CurrentGame();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Common::Orvix
