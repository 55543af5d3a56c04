#pragma once
// The app in process as it starts against the fake backend: a fresh engine over a data folder of its own, the fake
// backend answering the connection check, and the app's own scene registry (nothing loaded yet). StoreSealedPlayer
// leaves a signed-in player in the store as an earlier run of the app does.
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "tests/support/FakeBackend.h"
#include "tests/support/StoredPlayer.h"

namespace AppTesting {

class AppWorld {
 public:
  AppWorld();

  static Common::Core::API::Testing::ScriptedReply ConnectionOk();
  // The player's login and user record, stored under this installation's own secret (the app reads it back from
  // its settings file) and saved, as the start-up finds them.
  static void StoreSealedPlayer(const Common::Core::API::Testing::StoredPlayer& player = {});

  // The hub built, the loader idle and the connection check answered (up to a minute of real time), and five
  // frames more; false when that does not come.
  bool HubReady();

  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
  Common::Core::API::Testing::FakeBackend backend;
};

}  // namespace AppTesting
