#pragma once
// MotherGameItem: one game's tile in the hub (grid, list or your-games row): its cabinet artwork, name, developer
// badge, a progress fill while it downloads, and the button that goes to the play rules. Its object name is the
// game's display name followed by its search terms, joined by single blanks: the groups sort by it and the search
// matches against it.
//
// Virtual operations in slot order: the enable hook (binds the button), Initialise, OnLoadStart, OnLoadComplete
// (a hook for items whose labels follow a download). Destroying the item releases the artwork sprite it received;
// an item that never woke (in a closed view) gets no destroy hook, so the list builder releases the artwork of its
// items when it goes.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/catalogue/GameConfig.h"

namespace Common::Mother::Universal::App::Game {
class MotherGameData;
}

namespace Common::Mother::Universal::App::Game::Items {

class MotherGameItem : public Engine::Behaviour {
 public:
  using GameConfig = Redesign::App::GameConfig;

  // ---- set in the scene
  Engine::Ref<Engine::Image> glassImg;
  Engine::Ref<Engine::Text> gameNameLabel;
  Engine::Ref<Engine::GameObject> devBadge;  // optional
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::GameObject> loadingWidgetGroup;
  Engine::Ref<Engine::Image> loadingWidget;
  Engine::Ref<Engine::CanvasGroup> glassCanvasGrp;  // optional

  int GameID = 0;

  // The game's data; nullptr once the hub that owns it is gone.
  MotherGameData* DataController() const { return data_.lock().get(); }

  // "Halvory Poker Halvory" for a game with the search term "Halvory"; the display name alone without terms.
  static std::string ObjectNameFor(const GameConfig& config);

  virtual void Initialise(const GameConfig& config, const std::shared_ptr<MotherGameData>& data);
  // Progress fill 0, progress shown, button off.
  virtual void OnLoadStart();
  // Progress hidden, button on: the download ended, whether or not it succeeded.
  virtual void OnLoadComplete();
  void OnLoadProgressUpdated(float progress);
  void ShowDevBadge(bool show);
  void SetGlassVisible(bool visible);
  void DestroyItem();
  // Gives back the artwork this item received (once; nothing when it has none).
  void ReleaseGlass();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  std::weak_ptr<MotherGameData> data_;

 private:
  void OnPressed();
  Engine::EventHandle pressed_;
  Engine::Sprite glass_;  // the artwork this item received
};

}  // namespace Common::Mother::Universal::App::Game::Items
