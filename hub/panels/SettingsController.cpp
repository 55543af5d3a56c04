/*
 * Builds the settings pop-up as a prefab and wires its buttons, keeping no state beyond the button
 * references. Prefab fills those references while it lays the panel out, and Start later attaches
 * a handler to each one that is set. A deletion passes through the alert, then the hub load, then
 * a callback for the work that needs the hub. The clearing of games itself is shared with
 * SettingsInterface, so a failed clear is handled alike in both.
 */
#include "hub/panels/SettingsController.h"

#include "backend/UserAPI.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Text.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/App.h"
#include "hub/panels/PanelLook.h"
#include "hub/panels/SettingsInterface.h"
#include "hub/rewrite/MotherGameSetup.h"
#include "hub/universal/Mother.h"

namespace Common::Core::AppUI {

namespace {
using Common::Core::Loading::New::Loader;
using Universal::UserAlert;
}  // namespace

void SettingsController::Start() {
  if (deleteGamesBtn) deleteGamesBtn->onClick.AddListener([this] { DeleteGamesPressed(); });
  if (deletePrefsBtn) deletePrefsBtn->onClick.AddListener([this] { DeletePrefsPressed(); });
  if (dataPrivacyBtn) dataPrivacyBtn->onClick.AddListener([this] { DataPrivacyPressed(); });
  if (closeBtn) closeBtn->onClick.AddListener([this] { ClosePressed(); });
}

void SettingsController::DeleteGamesPressed() {
  // Neither nested lambda captures this: the hub load may take the pop-up away before the inner
  // one runs, so both must keep to static calls.
  UserAlert::Show(UserAlert::AlertType::ConfirmDeleteGames, [] {
    Loader::LoadMotherSceneWithCallback(App::Scenes::Mother, [] {
      if (SettingsInterface::ClearDownloadedGames()) Common::Mother::Rewrite::MotherGameSetup::GamesDeleted();
    });
  });
}

void SettingsController::DeletePrefsPressed() {
  UserAlert::Show(UserAlert::AlertType::ConfirmDeleteData, [] {
    // The stored settings go before the hub load is requested, so a hub that reads them while
    // loading finds them empty. The menu reset waits for the callback because it needs the hub's
    // root instance.
    Engine::Prefs::DeleteAll();
    Engine::Prefs::Save();
    Loader::LoadMotherSceneWithCallback(App::Scenes::Mother, [] {
      Common::Core::API::UserAPI::LogOut();
      if (auto* root = Common::Mother::Universal::App::Mother::Instance()) root->LogoutMenuReset();
    });
  });
}

void SettingsController::DataPrivacyPressed() {
  Loader::LoadAdditiveScene(Loader::AdditiveSceneType::DataPrivacy, false, {});
}

Engine::Prefab SettingsController::Prefab() {
  return {"Settings", [](Engine::GameObject& root) {
            using namespace Engine::UI;
            using namespace Common::Mother::PanelLook;
            PopupRoot(root);
            auto* settings = root.AddComponent<SettingsController>();
            Engine::GameObject* panel = Panel(&root, {620, 520});
            Heading(panel, "SETTINGS");
            NewText(panel, "Note", "Your stats stay safe on your Quendral account.", At(Anchor::Top, 0, -78, 540, 30),
                    {.size = 18, .color = kSoft, .bestFit = true});
            // The three middle rows step down by 76 (70, -6, -82) at a height of 64, which leaves
            // 12 between neighbours.
            settings->deleteGamesBtn = Entry(panel, "DeleteGamesBtn", "DELETE DOWNLOADED GAMES", At(0, 70, 480, 64));
            settings->deletePrefsBtn = Entry(panel, "DeletePrefsBtn", "DELETE LOCAL DATA", At(0, -6, 480, 64));
            settings->dataPrivacyBtn = Entry(panel, "DataPrivacyBtn", "DATA PRIVACY", At(0, -82, 480, 64), "ui_button_teal");
            settings->closeBtn = Entry(panel, "CloseBtn", "CLOSE", At(Anchor::Bottom, 0, 34, 240, 64), "ui_button_gray");
          }};
}

}  // namespace Common::Core::AppUI
