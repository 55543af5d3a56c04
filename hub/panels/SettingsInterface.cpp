/*
 * Runs the settings panel and carries its deletions across the alert and, where needed, a hub
 * load. A press subscribes a confirm and a cancel handler to the shared alert events, and the
 * answer removes both and brings the panel back. Outside the hub, a confirmed games deletion is
 * parked in deleteGamesOnLoadMother, which OnSceneLoaded picks up when a scene arrives. The same
 * scene hook starts the one-time purge, so both routes end in DeleteGames. Login changes only
 * switch the account rows.
 */
#include "hub/panels/SettingsInterface.h"

#include "backend/APIInterface.h"
#include "backend/UserAPI.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Addressables.h"
#include "engine/io/Prefs.h"
#include "foundation/alerts/AlertPanel.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/catalogue/AppSetup.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/App.h"
#include "hub/rewrite/Mother.h"
#include "hub/panels/PopupExit.h"
#include "hub/rewrite/MotherGameSetup.h"

namespace Common::Core::AppUI {

namespace {

using Common::Core::API::APIInterface;
using Common::Core::API::UserAPI;
using Common::Core::Loading::New::Loader;
using Instances = Engine::InstanceSlot<SettingsInterface>;

std::function<bool()> EngineClear() {
  return [] { return Engine::Addressables::ClearCache(); };
}

}  // namespace

std::function<bool()>& SettingsInterface::ClearDownloadCache() {
  static std::function<bool()> clear = EngineClear();
  // Registered once, on the first call. A statics reset assigns through the same reference, so
  // callers that kept the reference see the engine's own function again.
  static const bool registered = Engine::Statics::Register([] { ClearDownloadCache() = EngineClear(); });
  (void)registered;
  return clear;
}

SettingsInterface* SettingsInterface::Instance() { return Instances::Get(); }

bool SettingsInterface::IsOpen() { return Instance() && Instance()->isOpen; }

bool SettingsInterface::IsMother() {
  // A substring match: any active scene whose name contains the hub's name counts as the hub here,
  // while the side bar's IsMother asks for the exact name.
  const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
  return active && active->name().find(App::kMotherSceneName) != std::string::npos;
}

// ---- lifecycle

void SettingsInterface::OnEnable() {
  Instances::Set(this);
  sceneLoaded_ = Engine::SceneManager::sceneLoaded().Add([this](Engine::Scene* scene, Engine::LoadSceneMode) {
    if (scene) OnSceneLoaded(*scene);
  });
  loginWatch_.Start([this] { ChangeLogin(); });
}

void SettingsInterface::OnDisable() {
  Instances::Release(this);
  Engine::SceneManager::sceneLoaded().Remove(sceneLoaded_);
  loginWatch_.Stop();
  // A pending alert answer would otherwise still call into this panel after it has been disabled,
  // since the handlers hold this.
  RemoveAlertSubscriptions();
}

void SettingsInterface::Start() {
  auto bind = [](const Engine::Ref<Engine::Button>& button, std::function<void()> handler) {
    if (button) button->onClick.AddListener(std::move(handler));
  };
  bind(deleteGamesButton, [this] { DeleteGamesPressed(); });
  bind(deleteLocalSaveButton, [this] { DeleteLocalSaveDataPressed(); });
  bind(changePhotoButton, [this] { ChangePhotoPressed(); });
  bind(themeBtn, [this] { ThemePressed(); });
  bind(updateEmailBtn, [this] { UpdateEmailPressed(); });
  bind(closeButton, [this] { CloseSettings(); });
  // The account rows show what the current user record allows from the start: the hub replays a stored login
  // before the panel starts, and a reload of the hub raises no login event at all, so waiting for the next one
  // left a signed-in player without THEME and UPDATE E-MAIL.
  ChangeLogin();
  SetActive(showOnStart);
}

// ---- showing

void SettingsInterface::SetActive(bool isActive) {
  if (containerObject) containerObject->SetActive(isActive);
  // Set even without a container, so IsOpen reports what was last asked for rather than what is
  // visible.
  isOpen = isActive;
}

void SettingsInterface::CloseSettings() {
  SetActive(false);
  Common::Mother::UnloadAdditiveKind(Loader::AdditiveSceneType::Settings);
}

void SettingsInterface::LoadMother() { Loader::LoadMotherScene(App::Scenes::Mother, false); }

void SettingsInterface::ChangeLogin() {
  const bool loggedIn = APIInterface::IsUserLoggedIn();
  if (changePhotoObject) changePhotoObject->SetActive(loggedIn);
  if (themeObject) themeObject->SetActive(loggedIn);
  if (updateEmailObject) updateEmailObject->SetActive(loggedIn);
}

// ---- the two deletions

void SettingsInterface::AskWithAlertPanel(const char* text, void (SettingsInterface::*onConfirm)(),
                                          void (SettingsInterface::*onCancel)()) {
  Common::Core::AppUI::AlertPanel* alert = Common::Core::AppUI::AlertPanel::Instance();
  if (!alert) {
    SetActive(false);
    return;
  }
  // The alert events are shared, so handlers of an unanswered earlier question must go first.
  // Otherwise asking about games and then about local data would leave both confirm handlers
  // attached, and one yes would run both deletions.
  RemoveAlertSubscriptions();
  confirmed_ = Common::Core::AppUI::AlertPanel::OnAlertConfirmed.Add([this, onConfirm] { (this->*onConfirm)(); });
  cancelled_ = Common::Core::AppUI::AlertPanel::OnAlertCancelled.Add([this, onCancel] { (this->*onCancel)(); });
  // Opened only after both handlers are attached, so an answer cannot arrive unheard.
  alert->OpenAlert(text, true, true);
  SetActive(false);
}

void SettingsInterface::RemoveAlertSubscriptions() {
  Common::Core::AppUI::AlertPanel::OnAlertConfirmed.Remove(confirmed_);
  Common::Core::AppUI::AlertPanel::OnAlertCancelled.Remove(cancelled_);
  confirmed_ = {};
  cancelled_ = {};
}

void SettingsInterface::DeleteGamesPressed() {
  AskWithAlertPanel(kDeleteGamesText, &SettingsInterface::ConfirmDeleteGames, &SettingsInterface::CancelDeleteGames);
}

void SettingsInterface::DeleteLocalSaveDataPressed() {
  AskWithAlertPanel(kDeleteLocalSaveText, &SettingsInterface::ConfirmDeleteLocalSave,
                    &SettingsInterface::CancelDeleteLocalSave);
}

void SettingsInterface::ConfirmDeleteGames() {
  SetActive(true);
  RemoveAlertSubscriptions();
  if (IsMother()) {
    DeleteGames();
  } else {
    // Raised before the load is requested, so OnSceneLoaded finds it however soon the hub arrives.
    deleteGamesOnLoadMother = true;
    SetActive(false);
    LoadMother();
  }
}

void SettingsInterface::CancelDeleteGames() {
  SetActive(true);
  RemoveAlertSubscriptions();
}

void SettingsInterface::ConfirmDeleteLocalSave() {
  RemoveAlertSubscriptions();
  SetActive(true);
  // Clearing the settings also removes kPurgeKey, so a later hub load that reaches the purge check
  // runs the purge again.
  Engine::Prefs::DeleteAll();
  Engine::Prefs::Save();
  if (IsMother()) {
    UserAPI::LogOut();
  } else {
    APIInterface::AttemptLogout();
    LoadMother();
  }
  Engine::Log::Info("Confirm Delete Local Save!");
}

void SettingsInterface::CancelDeleteLocalSave() {
  RemoveAlertSubscriptions();
  SetActive(true);
}

void SettingsInterface::DeleteGames() {
  // Checked again here because OnSceneLoaded calls this for whichever scene arrives first. If that
  // is not the hub, the request is parked once more and the hub is loaded again.
  if (!IsMother()) {
    deleteGamesOnLoadMother = true;
    LoadMother();
    return;
  }
  // A failed clear stops here, before the setup is reset and the hub is told, so neither claims
  // that games still on the device are gone.
  if (!ClearDownloadedGames()) return;
  if (Common::Core::AppSetup* setup = Common::Core::AppSetup::Instance()) setup->ResetToDefaults();
  Common::Mother::Rewrite::MotherGameSetup::GamesDeleted();
}

bool SettingsInterface::ClearDownloadedGames() {
  const std::function<bool()>& clear = ClearDownloadCache();
  // An empty function counts as a failed clear, just like one that answers false.
  if (!(clear && clear())) {
    // The games are still on the device: say so, and leave the lists showing them as they are.
    Engine::Log::Info("Cache clean failed");
    Universal::UserAlert::Show(Universal::UserAlert::LabelType::Default, kCacheClearFailedText, true, false, {}, {},
                               "Dismiss");
    return false;
  }
  Engine::Log::Info("Cache Clean success");
  return true;
}

void SettingsInterface::OnSceneLoaded(const Engine::Scene&) {
  if (deleteGamesOnLoadMother) {
    // Lowered before DeleteGames, which may raise it again when the scene is not the hub; lowering
    // it afterwards would lose that request.
    deleteGamesOnLoadMother = false;
    DeleteGames();
  } else if (IsMother()) {
    PurgeGamesOnFirstUpdateOpen();
  }
}

void SettingsInterface::PurgeGamesOnFirstUpdateOpen() {
  // A missing key reads as 0, meaning not purged yet; after the 1 below is stored, later hub loads
  // return here.
  if (Engine::Prefs::GetInt(kPurgeKey, 0) != 0) return;
  DeleteGames();
  Engine::Prefs::SetInt(kPurgeKey, 1);
  Engine::Prefs::Save();
}

// ---- doors to the other screens

void SettingsInterface::ThemePressed() {
  Loader::LoadAdditiveScene(Loader::AdditiveSceneType::Theme, false, [this] { CloseSettings(); });
}

void SettingsInterface::UpdateEmailPressed() {
  if (IsMother()) {
    OpenUpdateEmailInterface();
    return;
  }
  // The callback and the delayed call both use this, so the panel has to outlive the hub load. The
  // login interface opens kUpdateEmailDelay after the hub has arrived, not at once.
  Loader::LoadMotherSceneWithCallback(App::Scenes::Mother, [this] {
    Invoke([this] { OpenUpdateEmailInterface(); }, kUpdateEmailDelay);
  });
}

void SettingsInterface::OpenUpdateEmailInterface() {
  using Rewrite = Common::Mother::Rewrite::Mother;
  // Without a hub root nothing opens, but the panel is still hidden and its additive scene
  // unloaded.
  if (Rewrite* root = Rewrite::Instance()) root->OpenLoginInterface(Rewrite::LoginInterfaceType::UpdateEmail);
  SetActive(false);
  Common::Mother::UnloadAdditiveKind(Loader::AdditiveSceneType::Settings);
}

}  // namespace Common::Core::AppUI
