#pragma once
// A world for the start-up and loader tests: a fresh engine with its own data folder, the foundation's scenes,
// a stand-in hub ("Mother_Universal", build index 1), a stand-in shell scene ("GameUI_Poker") whose frame keeps
// itself alive like the real one, game root scenes by address, and hooks that write what the app asked of the
// areas above the foundation into one journal, in order.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "foundation/catalogue/GameConfig.h"
#include "foundation/catalogue/GameInformation.h"

namespace FoundationTesting {

// The in-game frame of the stand-in shell: keeps its object alive across scene loads, as the shell's root does.
class StandInGameFrame : public Engine::Behaviour {
 protected:
  void Awake() override { Engine::DontDestroyOnLoad(gameObject()); }
};

class AppWorld {
 public:
  AppWorld();

  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
  std::vector<std::string> journal;

  // Card atlases call back this many frames after they are asked (0: at once).
  int atlasFrames = 2;
  // The hub stand-in reports itself setting up for this many frames after it wakes.
  int hubSetUpFrames = 0;

  // A scene with only the loader (and its loading screen); returns once it is loaded.
  void LoadLoaderOnly();
  // A game root scene registered by address, with one root object named after it.
  static void RegisterRootScene(const std::string& address);
  // A hub configuration joined to a catalogue-like record of its own.
  Common::Mother::Redesign::App::GameConfig MakeConfig(const std::string& rootScene, bool spin = false,
                                                       bool wilds = false);

  // Steps frames until the journal holds the entry; false after maxFrames.
  bool StepUntilJournal(const std::string& entry, int maxFrames = 200);
  int IndexOf(const std::string& entry) const;
  bool Has(const std::string& entry) const { return IndexOf(entry) >= 0; }
  void Write(const std::string& entry) { journal.push_back(entry); }
  // The journal without the frame numbers of the scene loads.
  std::vector<std::string> Plain() const;
  // The entries that begin with the prefix, in order.
  std::vector<std::string> Entries(const std::string& prefix) const;

 private:
  std::deque<Common::Core::GameInformation> records_;  // stable addresses: configurations point at them
  void InstallHooks();
  void WatchEvents();
};

}  // namespace FoundationTesting
