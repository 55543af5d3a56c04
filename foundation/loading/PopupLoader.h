#pragma once
// PopupLoader: places pop-ups (settings, alerts, players-club screens ...) into its own canvas, each instantiated
// from the addressable prefab listed for its type, and shows an input blocker behind them while any is open.
// Kept alive across scene loads from its wake; the one instance is Instance.
//
// Each pop-up carries a companion component (PopupClose, added when the prefab lacks it) that calls OnClosePopup
// when its object is destroyed, so the blocker stands exactly while at least one pop-up is open.
//
// One pop-up per type: a request for a type that is already open, or still being instantiated, waits for that
// one and places no second copy (a double tap or two alerts asked for in one frame would otherwise stack two
// identical pop-ups, the lower one never closing).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/loading/StreamingSceneController.h"

namespace Common::Core::Loading::New {

class PopupLoader : public Engine::Behaviour {
 public:
  using AdditiveSceneType = Common::Streaming::StreamingSceneController::AdditiveSceneType;

  struct PopupAssetReference {
    AdditiveSceneType type = AdditiveSceneType::Settings;
    std::string reference;  // the pop-up prefab's address
    AdditiveSceneType Type() const { return type; }
    const std::string& AssetReference() const { return reference; }
  };

  // Set in the scene.
  Engine::Ref<Engine::GameObject> contentParent;
  Engine::Ref<Engine::GameObject> raycastBlocker;
  std::vector<PopupAssetReference> popupRefs;

  static PopupLoader* Instance();

  // Settings and every type from WatchRewardedAdPrompt to PlayersClub.
  static bool IsPopup(AdditiveSceneType type);
  // Opens a pop-up of the type; ends once it is placed or the error is logged.
  static Engine::Routine LoadPopup(AdditiveSceneType type);
  // Forgets a pop-up whose object is being destroyed.
  static void OnClosePopup(Engine::GameObject* popup);

  void PlacePopupInScene(Engine::GameObject* popup);
  // The open pop-up of the type, or nullptr.
  Engine::GameObject* OpenPopupOf(AdditiveSceneType type) const;
  void UpdatePopupCanvasState();
  std::optional<std::string> GetAssetReferenceForPopup(AdditiveSceneType type) const;
  const std::vector<Engine::Ref<Engine::GameObject>>& ActivePopups() const { return activePopups_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Place(Engine::GameObject* popup, std::optional<AdditiveSceneType> type);

  std::vector<Engine::Ref<Engine::GameObject>> activePopups_;
  std::vector<std::optional<AdditiveSceneType>> activeTypes_;  // beside activePopups_, one per entry
  std::vector<AdditiveSceneType> loading_;                     // types being instantiated
};

}  // namespace Common::Core::Loading::New
