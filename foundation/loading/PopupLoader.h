#pragma once
// PopupLoader: places pop-ups (settings, alerts, players-club screens ...) into its own canvas, each instantiated
// from the addressable prefab listed for its type, and shows an input blocker behind them while any is open.
// Kept alive across scene loads from its wake; the one instance is Instance.
//
// Each pop-up prefab carries a companion component that calls OnClosePopup when its object is destroyed, so the
// blocker hides with the last pop-up. Nothing stops two pop-ups of one type from being open together.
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
  void UpdatePopupCanvasState();
  std::optional<std::string> GetAssetReferenceForPopup(AdditiveSceneType type) const;
  const std::vector<Engine::Ref<Engine::GameObject>>& ActivePopups() const { return activePopups_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<Engine::Ref<Engine::GameObject>> activePopups_;
};

}  // namespace Common::Core::Loading::New
