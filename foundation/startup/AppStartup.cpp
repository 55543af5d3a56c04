/*
 * Runs start-up as a routine that yields between steps, so the backend, the ads and the asset
 * system are started in a fixed order before any scene is opened. Awake comes before that routine
 * and requests the settings store, without waiting for it here. The routine ends in one of three
 * ways: the device alert, the OpenFirstScene callback or the hub.
 */
#include "foundation/startup/AppStartup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/io/Addressables.h"
#include "engine/io/EncryptedPrefs.h"
#include "engine/ui/Input.h"
#include "foundation/AppHooks.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/deeplinks/DeepLinkManager.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/App.h"
#include "foundation/startup/AppSettingsFile.h"
#include "foundation/startup/DeviceCheck.h"

namespace Common::Streaming {

using Common::Core::AppHooks;
using Common::Core::Loading::New::Loader;

std::function<void()> AppStartup::OpenFirstScene;

namespace {
// The initialiser registers the reset as a side effect; the flag itself carries no information.
const bool registered = Engine::Statics::Register([] { AppStartup::OpenFirstScene = {}; });
}  // namespace

void AppStartup::Awake() {
  Engine::DontDestroyOnLoad(gameObject());
  Engine::Input::SetMultiTouchEnabled(false);
  // Without a cipher the store is not opened here, yet start-up goes on.
  if (const auto cipher = Common::Core::AppSettingsFile::LoadOrCreate())
    Engine::EncryptedPrefs::InitInBackground(cipher->password, cipher->salt);
}

void AppStartup::Start() { StartRoutine(StartupRoutine()); }

Engine::Routine AppStartup::StartupRoutine() {
  if (!Common::Init::DeviceCheck::IsSupported()) {
    using Common::Core::AppUI::Universal::UserAlert;
    // Returning here skips the deep links, both hooks, the asset system and the scene load.
    UserAlert::Show(UserAlert::AlertType::IncompatibleDevice);
    co_return;
  }
  ::Core::DeepLinking::DeepLinkManager::Register();
  AppHooks::Call(AppHooks::backend.Initialise);
  co_await Engine::NextFrame();

  AppHooks::Call(AppHooks::ads.Initialise);
  co_await Engine::NextFrame();

  co_await InitialiseAddressables();
  co_await Engine::NextFrame();
  co_await Engine::NextFrame();

  (void)registered;
  if (OpenFirstScene) {
    OpenFirstScene();
    co_return;
  }
  Loader::LoadMotherScene(Common::Core::App::Scenes::Mother, false);
}

Engine::Routine AppStartup::InitialiseAddressables() {
  // Every location keeps its own identifier, so there is no identifier transform to install.
  const Engine::AddressableHandle<bool> initialisation = Engine::Addressables::InitializeAsync();
  // Capturing the handle by reference works because it lives in the routine's frame, which
  // persists while the routine is suspended.
  co_await Engine::Until([&initialisation] { return initialisation.isDone(); });
}

}  // namespace Common::Streaming
