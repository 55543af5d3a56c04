#pragma once
// GameMenu: the in-game game chooser of a game scene and the scene's authority on which game it plays. Every game
// scene carries one; its gameType is set in the scene and GetGameIdentifier turns it into the catalogue's server
// id, which keys per-game settings and backend calls.
//
// This holds what the frame, the loader and the standalone start need of the chooser: the game, the identifier,
// the open/close event and the short set-up during which the loader treats the scene as still setting up. The
// variant lists, tabs and scene switching extend it.
//
// Lifecycle: wakes -> Instance, performingSetupTasks; starts -> the set-up ends 0.1 s later; destroyed -> Instance
// cleared.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "foundation/catalogue/Game.h"

namespace Common::Core::UI {

class GameMenu : public Engine::Behaviour {
 public:
  static constexpr float kSetupDelay = 0.1f;

  // Raised with true when the chooser opens and false when it closes. Cleared by a statics reset.
  static Engine::Event<bool> onGameMenuStateChanged;

  // ---- set in the scene
  Game gameType = Game::Null;

  static GameMenu* GetInstance();
  // The catalogue's server id of the scene's game; -1 without a chooser or a catalogue record.
  static int GetGameIdentifier();

  bool IsOpen() const { return isOpen_; }
  bool PollingNetwork() const { return pollingNetwork_; }
  bool IsInitialising() const { return pollingNetwork_ || performingSetupTasks_; }

  void Open(float unused = 0);
  void Close(float unused = 0);
  void OnGameMenuInitialised() { performingSetupTasks_ = false; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool isOpen_ = false;
  bool pollingNetwork_ = false;
  bool performingSetupTasks_ = false;
};

}  // namespace Common::Core::UI
