#pragma once
// SettingsController: the settings pop-up (additive kind Settings) of the burger menus and the hub header:
// delete the downloaded games, delete the local data, the data-privacy consent, close. Both deletions ask
// first with the app-wide alert and run in the hub (loading it first when another scene shows); cancelling
// does nothing. Deleting the local data clears every stored setting and then signs the player out, with the
// hub's menu back to its signed-out view. The look is the prefab at kPrefabAddress.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "foundation/loading/AdditiveBase.h"

namespace Common::Core::AppUI {

class SettingsController : public Common::Core::AdditiveBase {
 public:
  static constexpr const char* kPrefabAddress = "Popups/Settings";

  // ---- set in the scene
  Engine::Ref<Engine::Button> deleteGamesBtn, deletePrefsBtn, dataPrivacyBtn, closeBtn;

  AdditiveSceneType GetSceneType() const override { return AdditiveSceneType::Settings; }
  static Engine::Prefab Prefab();

  void DeleteGamesPressed();
  void DeletePrefsPressed();
  void DataPrivacyPressed();
  void ClosePressed() { SetActive(false, true); }

 protected:
  void Start() override;
};

}  // namespace Common::Core::AppUI
