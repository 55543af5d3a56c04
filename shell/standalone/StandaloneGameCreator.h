#pragma once
// StandaloneGameCreator: lets a game scene start by itself, without the hub and the loader that normally prepare
// it. It loads the card atlases the game needs, puts the play screen into training play without the strategy
// light and makes the older frame's header buttons inert; in the full app it removes itself at once.
//
// Lifecycle: enabled -> the registered instance (Exists is true from here, during the set-up too); starts ->
// nothing without doSetStandalone, destroyed in the full app, else the set-up routine; disabled -> unregistered.
// The atlases load through the foundation's card-atlas hooks, as the loader's do (the app's hook makes the atlas
// keeper when the scene has none). The set-up waits for each without a time limit: one that never completes
// leaves initialised false.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace Common::Core::UI {

class StandaloneGameCreator : public Engine::Behaviour {
 public:
  static constexpr int kResetCredits = 10000;

  // ---- set in the scene
  bool doSetStandalone = true;

  bool initialised = false;

  static StandaloneGameCreator* GetInstance();
  static bool Exists() { return GetInstance() != nullptr; }
  static bool Initialised();

  // Adds 10,000 credits to the running game: a keno game through AddKenoCredits (the keno round's machine, which
  // the app fills; it answers false without a keno round), else the poker game (capped by the round engine), whose
  // bet buttons then look again.
  static void ResetCredits();
  static std::function<bool(int credits)> AddKenoCredits;

  Engine::Routine SetupStandaloneGame();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
};

}  // namespace Common::Core::UI
