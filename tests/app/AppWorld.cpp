/*
 * Sets up the app's surroundings for a test and tells when its hub can be used. The constructor
 * prepares the vendor fakes, the connection reply and the scenes but loads none, so a test can
 * still store a player before it starts the app. HubReady then steps the engine until start-up has
 * settled.
 */
#include "tests/app/AppWorld.h"

#include <gtest/gtest.h>

#include "app/SceneRegistry.h"
#include "backend/Connection.h"
#include "engine/core/SceneManager.h"
#include "engine/io/EncryptedPrefs.h"
#include "engine/io/Prefs.h"
#include "engine/platform/FakeVendorDependencies.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/App.h"
#include "foundation/startup/AppSettingsFile.h"
#include "hub/universal/Mother.h"

namespace AppTesting {

AppWorld::AppWorld() {
  Engine::FakeVendorDependencies::Use();
  backend.Reply(Common::Core::API::Endpoint::ConnectionTest, ConnectionOk());
  SceneRegistry::RegisterAll();
}

bool AppWorld::HubReady() {
  using Common::Core::Loading::New::Loader;
  // Null checks come first, as the hub, loader and scene may not exist in early frames.
  return engine.StepUntilReal([] {
    const auto* hub = Common::Mother::Universal::App::Mother::Instance();
    const Loader* loader = Loader::Instance();
    const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    // The five frames run only after the wait succeeds; the comma then yields true whatever Step
    // returns.
    return hub != nullptr && hub->InitialisedGameItems && loader != nullptr && !loader->IsLoadSlotTaken() &&
           !Loader::IsActive() && active != nullptr && active->name() == Common::Core::App::kMotherSceneName &&
           Common::Core::API::Connection::IsConnected();
  }, 60) && (engine.Step(5), true);
}

Common::Core::API::Testing::ScriptedReply AppWorld::ConnectionOk() {
  return Common::Core::API::Testing::ScriptedReply::Json(R"({"success":true})");
}

void AppWorld::StoreSealedPlayer(const Common::Core::API::Testing::StoredPlayer& player) {
  const auto cipher = Common::Core::AppSettingsFile::LoadOrCreate();
  // A failed ASSERT leaves only this function, so the caller runs on with no player stored.
  ASSERT_TRUE(cipher);
  // The cipher must be set before StorePlayer writes, so the record is sealed with this
  // installation's secret.
  ASSERT_TRUE(Engine::EncryptedPrefs::Init(cipher->password, cipher->salt));
  Common::Core::API::Testing::StorePlayer(player);
  Engine::Prefs::Save();
}

}  // namespace AppTesting
