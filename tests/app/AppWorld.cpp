#include "tests/app/AppWorld.h"

#include <gtest/gtest.h>

#include "app/SceneRegistry.h"
#include "engine/io/EncryptedPrefs.h"
#include "engine/io/Prefs.h"
#include "engine/platform/FakeVendorDependencies.h"
#include "foundation/startup/AppSettingsFile.h"

namespace AppTesting {

AppWorld::AppWorld() {
  Engine::FakeVendorDependencies::Use();
  backend.Reply(Common::Core::API::Endpoint::ConnectionTest, ConnectionOk());
  SceneRegistry::RegisterAll();
}

Common::Core::API::Testing::ScriptedReply AppWorld::ConnectionOk() {
  return Common::Core::API::Testing::ScriptedReply::Json(R"({"success":true})");
}

void AppWorld::StoreSealedPlayer(const Common::Core::API::Testing::StoredPlayer& player) {
  const auto cipher = Common::Core::AppSettingsFile::LoadOrCreate();
  ASSERT_TRUE(cipher);
  ASSERT_TRUE(Engine::EncryptedPrefs::Init(cipher->password, cipher->salt));
  Common::Core::API::Testing::StorePlayer(player);
  Engine::Prefs::Save();
}

}  // namespace AppTesting
