/*
 * Fills and shows the game information panel. Start hides the container, sets glass and titles,
 * and asks for the description, which comes from the preferences, the server or both. The static
 * methods reach the live panel through the instance slot, and the stored text is keyed by the
 * current game's identifier.
 */
#include "shell/info/GameInfoManager.h"

#include "backend/GameAPI.h"
#include "backend/PublicConstants.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Str.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "foundation/AppHooks.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/startup/App.h"
#include "foundation/startup/FullGameResponder.h"
#include "shell/menu/GameMenu.h"
#include "shell/menu/GlassManager.h"

namespace Common::Core::UI {

std::function<Game(const Engine::GameObject&)> GameInfoManager::CabinetSceneGame;

namespace {
// Runs at static initialization and registers a reset that empties the hook, so whoever installs
// CabinetSceneGame must do so again after a statics reset.
const bool registered = Engine::Statics::Register([] { GameInfoManager::CabinetSceneGame = {}; });
}  // namespace

GameInfoManager* GameInfoManager::instance() { return Engine::InstanceSlot<GameInfoManager>::Get(); }

void GameInfoManager::Awake() {
  // Set before the object may be switched off below, so static methods such as HideButtons still
  // find a panel that is inactive.
  Engine::InstanceSlot<GameInfoManager>::Set(this);
  if (App::IsQV() && Init::FullGameResponder::IsFullGame()) {
    // Show takes an empty text as a sign that no description has arrived, so placeholder text from
    // the scene must not remain.
    if (descriptionText) descriptionText->text.clear();
  } else {
    gameObject()->SetActive(false);
  }
}

void GameInfoManager::OnDestroy() { Engine::InstanceSlot<GameInfoManager>::Release(this); }

void GameInfoManager::Start() {
  Hide();
  SetupBaseValues();
  GetDescription(true);
}

void GameInfoManager::Show() {
  if (!descriptionText || descriptionText->text.empty()) GetDescription(false);
  if (container) container->SetActive(true);
}

void GameInfoManager::Hide() {
  if (container) container->SetActive(false);
}

// The chooser's game wins; the cabinet hook is asked only when there is no chooser, and an unset
// hook gives Null.
Game GameInfoManager::PanelGame() const {
  if (const GameMenu* menu = GameMenu::GetInstance()) return menu->gameType;
  return CabinetSceneGame ? CabinetSceneGame(*gameObject()) : Game::Null;
}

void GameInfoManager::SetupBaseValues() {
  if (GlassManager* glass = GlassManager::instance(); glass != nullptr && glassImage) {
    // The callback holds its own reference and checks it when the sprite arrives, so it depends
    // neither on this panel nor on the image still existing.
    Engine::Ref<Engine::Image> image = glassImage;
    glass->GetGameSprite([image](Engine::Sprite sprite) {
      if (Engine::Image* target = image.Get()) target->sprite = sprite;
    });
  }
  const Game game = PanelGame();
  const std::string title = game == Game::Null ? std::string() : GameData::GetFormattedGameName(game);
  if (gameTitle) gameTitle->text = title;
  if (altTitleText) altTitleText->text = title;
}

int GameInfoManager::GetGameIdentifier() {
  if (GameMenu::GetInstance() != nullptr) return GameMenu::GetGameIdentifier();
  const GameInfoManager* panel = instance();
  if (panel == nullptr) return 0;
  const Game cabinet = CabinetSceneGame ? CabinetSceneGame(*panel->gameObject()) : Game::Null;
  return cabinet != Game::Null ? GameData::GetGameId(cabinet) : -1;
}

// Identifier 12 gives "gameInfo12". The identifier is worked out on each call, so a description is
// stored under the game current at that moment.
std::string GameInfoManager::GetSaveKey() { return Engine::Str(kSaveKeyFormat, GetGameIdentifier()); }
bool GameInfoManager::HasSavedDescription() { return Engine::Prefs::HasKey(GetSaveKey()); }
std::string GameInfoManager::GetSavedDescription() { return Engine::Prefs::GetString(GetSaveKey()); }

// Only stores; the labels change through SetDescription, which in turn stores nothing.
void GameInfoManager::SaveDescription(const std::string& description) {
  Engine::Prefs::SetString(GetSaveKey(), description);
  (void)Engine::Prefs::Save();
}

void GameInfoManager::SetDescription(const std::string& description) {
  GameInfoManager* panel = instance();
  if (panel == nullptr) return;
  if (panel->descriptionText) panel->descriptionText->text = description;
  if (Engine::Text* alt = panel->altDescriptionText.Get()) {
    alt->text = description;
    alt->resizeTextForBestFit = true;
    alt->resizeTextMinSize = kAltDescriptionMinSize;
    alt->resizeTextMaxSize = kAltDescriptionMaxSize;
  }
}

// With a stored text, false stops after showing it, while true (from Start) shows it and still
// sends the request. Without one, both values lead to the request.
void GameInfoManager::GetDescription(bool forceUpdate) {
  if (HasSavedDescription()) {
    SetDescription(GetSavedDescription());
    if (!forceUpdate) return;
  }
  if (App::IsQV()) API::GameAPI::RequestGameInfo(GetGameIdentifier());
}

void GameInfoManager::FindGameInCasinoPressed() {
  const std::string url =
      API::PublicConstants::GetUrl(API::PublicConstants::URLType::FindInCasinos) + std::to_string(GetGameIdentifier());
  AppHooks::Call(AppHooks::community.AttemptOpenURL, url, true);
}

void GameInfoManager::HideButtons() {
  const GameInfoManager* panel = instance();
  if (panel == nullptr) return;
  // Only direct children are looked at, and a match is switched off as a whole, together with
  // everything beneath it.
  for (const auto& child : panel->gameObject()->children())
    if (child->GetComponent<Engine::Button>() != nullptr) child->SetActive(false);
}

}  // namespace Common::Core::UI
