#pragma once
// SettingsInterface: the settings panel the side bar shows: delete the downloaded games, delete the local save
// data, change photo (does nothing), theme, update e-mail, close. It also runs the one-time purge of the
// downloaded games ("shouldPurgeGames") at the first hub load it sees, and again after the local data has been
// deleted (which clears that key).
//
// Both deletions ask first through the game-scene alert panel (AlertPanel); without one the entry only hides the
// panel. A deletion outside the hub loads the hub first and runs once the hub has loaded. Clearing the
// downloaded content can fail: the player is then told so and the game lists are left as they are, rather than
// being told that the games were deleted.
//
// Lifecycle: enabled -> Instance, scene loads and login changes followed; disabled -> none of it; starts -> the
// buttons bound, the account rows (change photo, theme, update e-mail) set from the current user record, the panel
// shown.
#include <functional>

#include "backend/LoginWatch.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

namespace Common::Core::AppUI {

class SettingsInterface : public Engine::Behaviour {
 public:
  static constexpr const char* kPurgeKey = "shouldPurgeGames";
  static constexpr const char* kDeleteGamesText = "Are you sure you want to delete all games from the Quendral app?";
  static constexpr const char* kDeleteLocalSaveText =
      "Are you sure you want to delete all your local save data from the Quendral app? This will not affect the "
      "stats synced with your Quendral account.";
  static constexpr const char* kCacheClearFailedText =
      "The downloaded games could not be deleted. Please try again later.";
  static constexpr float kUpdateEmailDelay = 1;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> containerObject;
  Engine::Ref<Engine::GameObject> changePhotoObject, themeObject, updateEmailObject;
  Engine::Ref<Engine::Button> deleteGamesButton, deleteLocalSaveButton, changePhotoButton, gdprSettingsBtn, themeBtn,
      updateEmailBtn, closeButton;

  // Clears the engine's cache of downloaded content; true when it was cleared. A test seam; a statics reset puts
  // the engine's own back.
  static std::function<bool()>& ClearDownloadCache();

  // Whether start shows the panel (a panel loaded for the purpose); a panel that waits in a kept canvas starts
  // hidden.
  bool showOnStart = true;

  bool deleteGamesOnLoadMother = false;
  bool isOpen = false;

  // Clears the downloaded content; on failure tells the player and answers false.
  static bool ClearDownloadedGames();

  static SettingsInterface* Instance();
  static bool IsOpen();
  static bool IsMother();

  void SetActive(bool isActive);
  void CloseSettings();
  void LoadMother();
  void DeleteGamesPressed();
  void DeleteLocalSaveDataPressed();
  void ConfirmDeleteGames();
  void CancelDeleteGames();
  void ConfirmDeleteLocalSave();
  void CancelDeleteLocalSave();
  void DeleteGames();
  void PurgeGamesOnFirstUpdateOpen();
  void ThemePressed();
  void UpdateEmailPressed();
  void OpenUpdateEmailInterface();
  void ChangeLogin();
  void ChangePhotoPressed() {}
  void OnGDPRClosed() { SetActive(true); }
  void OnSceneLoaded(const Engine::Scene& scene);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  // Asks with the alert panel; the answers arrive at onConfirm / onCancel.
  void AskWithAlertPanel(const char* text, void (SettingsInterface::*onConfirm)(), void (SettingsInterface::*onCancel)());
  void RemoveAlertSubscriptions();
  Engine::EventHandle sceneLoaded_, confirmed_, cancelled_;
  Common::Core::API::LoginWatch loginWatch_;
};

}  // namespace Common::Core::AppUI
