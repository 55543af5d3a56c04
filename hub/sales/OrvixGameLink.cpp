/*
 * Start compares the link's own game with the one the in-game menu reports and may grey the link
 * out; OnPressed hands the choice to the hub through Prefs.
 */
#include "hub/sales/OrvixGameLink.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/startup/App.h"
#include "hub/panels/PanelServices.h"

namespace Common::Orvix {

void OrvixGameLink::Awake() {
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.AddListener([this] { OnPressed(); });
}

void OrvixGameLink::Start() {
  using Common::Mother::PanelServices;
  // The service may be unset, so it is tested before the call; an unset service counts as no
  // current game and leaves the link pressable.
  const std::optional<Common::Core::Game> current =
      PanelServices::GameMenuGame ? PanelServices::GameMenuGame() : std::nullopt;
  if (!current || *current != game) return;
  if (auto* button = GetComponent<Engine::Button>()) button->interactable = false;
  if (auto* label = gameObject()->GetComponentInChildren<Engine::Text>(true)) label->color = kGreyedText;
}

void OrvixGameLink::OnPressed() {
  // Stored before the load, so the id is already there when the hub starts.
  Engine::Prefs::SetInt(kLinkKey, Common::Core::GameData::GetGameId(game));
  Engine::SceneManager::LoadScene(static_cast<int>(Common::Core::App::Scenes::Mother));
}

}  // namespace Common::Orvix
