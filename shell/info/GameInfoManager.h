#pragma once
// GameInfoManager: the about-this-game panel of a game scene: the game's glass, its title and its description.
// The description comes from the server once and is then kept on the device under "gameInfo<server id>", so a
// later start shows it at once and still refreshes it; a later Show asks the server only when nothing is shown.
//
// In a game scene run by itself, and in the sales edition, the panel switches its own object off when it wakes.
//
// Lifecycle: wakes -> instance (cleared when destroyed), the description emptied; starts -> hidden, glass and
// title, the stored description and a request to the server.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/catalogue/Game.h"

namespace Common::Core::UI {

class GameInfoManager : public Engine::Behaviour {
 public:
  static constexpr const char* kSaveKeyFormat = "gameInfo";
  static constexpr int kAltDescriptionMinSize = 18;
  static constexpr int kAltDescriptionMaxSize = 28;

  // The game of a cabinet-look keno scene manager among the panel's parents; Null when none.
  static std::function<Game(const Engine::GameObject& panel)> CabinetSceneGame;

  static GameInfoManager* instance();

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> container;
  Engine::Ref<Engine::Text> gameTitle;
  Engine::Ref<Engine::Text> descriptionText;
  Engine::Ref<Engine::Image> glassImage;
  Engine::Ref<Engine::Text> altTitleText;
  Engine::Ref<Engine::Text> altDescriptionText;

  void Show();
  void Hide();
  void SetupBaseValues();
  void GetDescription(bool forceUpdate);
  void FindGameInCasinoPressed();

  // The chooser's id; else 0 without a panel; else the cabinet scene's game's id; else -1.
  static int GetGameIdentifier();
  // Hides every direct child of the panel's object that carries a button (the sales edition's chooser).
  static void HideButtons();
  static std::string GetSaveKey();
  static bool HasSavedDescription();
  static std::string GetSavedDescription();
  static void SaveDescription(const std::string& description);
  static void SetDescription(const std::string& description);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Game PanelGame() const;
};

}  // namespace Common::Core::UI
