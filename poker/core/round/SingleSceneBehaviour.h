#pragma once
// SingleSceneBehaviour: a poker scene that offers several game types for one hand count. The game type in play
// is process-wide, so it survives the load of the scene for another hand count; within the scene the type
// changes in place: the chooser of the new type is switched on, the hands and bets are reset, and GameLoaded tells
// the shell that the game is loaded.
//
// The load routine, one step a frame: (1) previous type := active, active := the new type, the config loads its
// chooser; (2) a frame for the chooser to set its paytable; (3) the reset, then GameLoaded; (4), (5) a frame each;
// (6) the callback. So the reset comes two frames after the start and the callback three frames after that.
// The reset: the held, hand and win indicators hidden; then, for the same type loaded again (every scene start
// with a preset type), every hand view enabled, its button states stored and its cards hidden; for a new type the
// bets set anew (hands available, the initial bet, each hand's bet) and only the views of hands with a bet enabled.
//
// Scene start: ActiveHandCount := the dealing system's hands; with a preset type it loads it and closes the game
// menu (AppHooks::shell.CloseGameMenu); with None nothing more happens and the menu stays open.
#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "poker/core/cards/GameType.h"

namespace Poker {

class SingleSceneBehaviour : public Engine::Behaviour {
 public:
  // The behaviour of the loaded scene; nullptr once its object is gone.
  static SingleSceneBehaviour* _instance();
  static bool UseSingleScene() { return _instance() != nullptr; }
  static Engine::Event<> GameLoaded;
  static int32_t ActiveHandCount;
  static GameType ActiveGameType();
  static GameType PreviousGameType();

  void LoadPaytable(GameType gameType, std::function<void()> callback);
  // The type the next single scene loads; nothing is loaded now.
  static void SetNextGameType(GameType gameType);
  // Both types back to None (the hub does this when it starts).
  static void SetDefaultGameType();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine LoadGameType(GameType gameType, std::function<void()> callback);
  void ResetGame();
};

}  // namespace Poker
