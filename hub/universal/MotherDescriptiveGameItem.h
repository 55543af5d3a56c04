#pragma once
// MotherDescriptiveGameItem: the list form of a game item, with the game's description and a button labelled for
// its cache state: "Play" on the device, "Add to Library" not yet, "Adding..." from the start of a download.
// The description is read from the stored settings ("gameInfo" + server id) and asked of the server when none is
// stored; its button opens it in an alert. A description the server did not send in time (a slow server's, whose
// request ran out of time in the queue) is asked again when the item is shown again or its button is pressed, and
// one pressed for comes into the alert while it is open.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "hub/universal/MotherGameItem.h"

namespace Common::Mother::Universal::App::Game::Items {

class MotherDescriptiveGameItem : public MotherGameItem {
 public:
  static constexpr const char* kPlayLabel = "Play";
  static constexpr const char* kAddLabel = "Add to Library";
  static constexpr const char* kAddingLabel = "Adding...";
  // What the description's alert says while the description is still asked for.
  static constexpr const char* kDescriptionComing = "The description is on its way.";

  // ---- set in the scene
  Engine::Ref<Engine::Text> buttonLabel;
  Engine::Ref<Engine::Text> descriptionLabel;
  Engine::Ref<Engine::Button> descriptionBtn;

  std::string description;

  static std::string DescriptionKey(int serverGameId);

  void Initialise(const GameConfig& config, const std::shared_ptr<MotherGameData>& data) override;
  void OnLoadStart() override;
  // The button reads the cache state again: a failed download offers the game again, not "Adding...".
  void OnLoadComplete() override;
  virtual void LoadSavedDescription();
  virtual void OnDescriptionReceived(const std::string& text);
  void OpenDescription();
  // The description the player opened before it came, into the alert opened for it (unless it was closed).
  void ShowIfAwaited();

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void SetLabel();
  void SetButtonLabel(bool cached);
  // Offline the description is asked for once the connection is back, not at every visit of the hub.
  void RequestDescriptionWhenOnline();
  void StopWaitingForConnection();
  Engine::EventHandle cacheListener_;
  Engine::EventHandle connectionListener_;
  bool showWhenReceived_ = false;
};

}  // namespace Common::Mother::Universal::App::Game::Items
