#pragma once
// The cabinet's menu strip and scene switcher. The strip shows the family's stored credits and last paid amount
// (read when it starts) and offers the family's other scenes and the way back to the hub. It stands alone in the
// family's root scene, which holds no game, and lies hidden over a game scene until the play bar's menu button
// opens it; while it is shown the app hides its adverts.
//
// Stored settings read: "<storageKey>_Credits" (10000 when absent) and "<storageKey>_LastPaid" (0).
//
// Scene switching: a game scene of the family carries the shell's stand-alone start (keno games have no catalogue
// record, so the loader's follow-up load has no game to open a scene of), and the switcher loads the registered
// scene by name; in a scene the loader opened, the loader's follow-up load serves. Choosing the scene on screen
// only closes the strip.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/catalogue/Game.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Keno::Ostrel_Classic {

class OstrelMenuManagement : public Engine::Behaviour {
 public:
  static OstrelMenuManagement* Instance();

  // ---- set in the scene
  std::string storageKey = "OstrelKClassic";
  Engine::Ref<Engine::Text> creditsText, paysText;
  Engine::Ref<Engine::CanvasGroup> canvasGroup;  // the strip's own object's when not set

  // The scene holds no keno game.
  static bool RootScene();
  // Shown or hidden (opacity, touches and controls), then the adverts told to hide or to show again.
  void Show(bool state);
  bool IsShown() const { return shown_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::CanvasGroup* Group();

  bool shown_ = true;
};

class OstrelSceneManagement : public Engine::Behaviour {
 public:
  static OstrelSceneManagement* Instance();

  // ---- set in the scene
  Common::Core::Game game = Common::Core::Game::OstrelClassicKeno;

  virtual void LoadScene(std::string sceneName);
  virtual void LoadMother();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Keno::Ostrel_Classic
