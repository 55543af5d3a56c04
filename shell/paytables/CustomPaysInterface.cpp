/*
 * Runs the custom paytable chooser, from the catalogue to the chosen paytable. Reset compares the
 * game and hand count with those last built for and, on a change, throws the family buttons away
 * and builds new ones from the catalogue entries that fit. A family's click comes back through
 * FamilySelected and a paytable's through PaytableSelected, which either changes the table in this
 * scene or turns to the loader for another one. The buttons find the chooser through Instance, so
 * it must have woken before a click can reach it.
 */
#include "shell/paytables/CustomPaysInterface.h"

#include <algorithm>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/loading/Loader.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/paytables/PaytableConfig.h"
#include "poker/core/views/PaytableInterface.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/round/SingleSceneBehaviour.h"
#include "shell/menu/GameMenu.h"
#include "shell/paytables/PaytableChange.h"

namespace Common::Core::UI {

using M = MessengerMessageType;
using Poker::GameType;

std::function<Game()> CustomPaysInterface::CurrentGame;
std::function<void()> CustomPaysInterface::ClosePaytablesMode;

namespace {
// The reset empties both slots; from then on GameOfShell asks the menu and a choice closes no
// mode. It stands below the two definitions, so they are constructed before it is registered.
const bool registered = Engine::Statics::Register([] {
  CustomPaysInterface::CurrentGame = {};
  CustomPaysInterface::ClosePaytablesMode = {};
});

// Desktop family buttons: five to a row, 250 apart, the first row's centres 150 above the panel's centre.
constexpr float kFamilyLeft = -500;
constexpr float kFamilyTop = 150;
constexpr float kFamilyColumnWidth = 250;
constexpr float kFamilyRowHeight = 90;
constexpr int kFamiliesPerRow = 5;
}  // namespace

CustomPaysInterface* CustomPaysInterface::Instance() { return Engine::InstanceSlot<CustomPaysInterface>::Get(); }

int CustomPaysInterface::FamilyPriority(GameType type) {
  switch (type) {
    case GameType::Jacks: return 0;
    case GameType::BonusDeluxe: return 1;
    case GameType::Bonus: return 2;
    case GameType::DoubleBonus: return 3;
    case GameType::DoubleDoubleBonus: return 4;
    case GameType::TripleBonus: return 5;
    case GameType::TripleDoubleBonus: return 6;
    case GameType::Deuces: return 7;
    case GameType::DeucesWildBonus: return 8;
    case GameType::JokerPoker: return 9;
    default:
      Engine::Log::Error("PRIORITY TOO HIGH");
      return 0;
  }
}

// ---------------------------------------------------------------- lifecycle

void CustomPaysInterface::Awake() {
  Engine::InstanceSlot<CustomPaysInterface>::Set(this);
  // The call is virtual, so the phone form hides in its own way. The desktop form also broadcasts
  // CloseCustomPays here, at wake-up.
  ShowInterface(false);
}

void CustomPaysInterface::OnEnable() { Listen(true); }
void CustomPaysInterface::OnDisable() { Listen(false); }
void CustomPaysInterface::OnDestroy() { Engine::InstanceSlot<CustomPaysInterface>::Release(this); }

void CustomPaysInterface::Listen(bool add) {
  Poker::Wire<M::OnPaytableSet>(add, {this, [this](Poker::Paytable* const& paytable) { OnPaytableSet(paytable); }});
}

void CustomPaysInterface::OnPaytableSet(Poker::Paytable* paytable) {
  // Without a paytable the last description stays. A heading of "9/6" and a percentage of "99.5"
  // end the line in " 9/6 Return: 99.5%".
  if (paytable == nullptr || !currentPaytableDescription) return;
  currentPaytableDescription->text =
      "Active Paytable: " +
      Poker::PokerFamilies::GetFormattedFamilyName(paytable->GetGameType(Poker::Paytable::PaytableType::Standard), false) +
      " " + paytable->heading + " Return: " + paytable->percentage + "%";
}

// ---------------------------------------------------------------- building

int CustomPaysInterface::HandCount() {
  const Poker::DealingSystem* dealer = Poker::DealingSystem::GetInstance();
  return dealer != nullptr ? dealer->HandCount() : 0;
}

Game CustomPaysInterface::GameOfShell() {
  // The older frame's game when it frames one; the game menu's otherwise.
  if (CurrentGame)
    if (const Game game = CurrentGame(); game != Game::Null) return game;
  const GameMenu* menu = GameMenu::GetInstance();
  return menu != nullptr ? menu->gameType : Game::Null;
}

bool CustomPaysInterface::DoesRequireCustomPaysRebuild() const {
  // The hand count matters as well as the game because it decides which families are shown: going
  // from 3 hands to 10 in the same game rebuilds. Before the first build the stored values are
  // Null and 0, so nothing is built while the shell reports just those.
  return GameOfShell() != activeGame || HandCount() != activeHandCount;
}

void CustomPaysInterface::SetActiveGameVariables() {
  activeGame = GameOfShell();
  activeHandCount = HandCount();
}

void CustomPaysInterface::Reset() {
  if (!DoesRequireCustomPaysRebuild()) return;
  SetActiveGameVariables();
  // The old buttons go before new ones are made, since building clears the list and would lose
  // hold of them.
  DestroyFamilyButtons();
  CreateCustomPaysInterface();
}

void CustomPaysInterface::DestroyFamilyButtons() {
  for (const auto& button : familyButtons)
    if (button) Engine::Destroy(button->gameObject());
  familyButtons.clear();
}

bool CustomPaysInterface::ShouldBuildFamilyButton(const Poker::FamilyPaytable& family) {
  return family.ignoreHandCount || family.handCount == HandCount();
}

// The pointers lead into the catalogue's own list, so they are for use at once, not for keeping.
// Without a catalogue the result is empty.
std::vector<const Poker::FamilyPaytable*> CustomPaysInterface::ShownFamilies() {
  std::vector<const Poker::FamilyPaytable*> shown;
  if (const Poker::GamePaytableInfo* info = Poker::GamePaytableInfo::Instance())
    for (const Poker::FamilyPaytable& family : info->gameFamilyPaytables)
      if (ShouldBuildFamilyButton(family)) shown.push_back(&family);
  return shown;
}

int CustomPaysInterface::CountTotalFamiliesInGame() { return static_cast<int>(ShownFamilies().size()); }

CustomPaysFamilyButton* CustomPaysInterface::CreateFamilyButton(Engine::GameObject* parent) {
  if (!familyButtonPrefab.build) return nullptr;
  Engine::GameObject* object = Engine::Instantiate(familyButtonPrefab, parent);
  object->transform.localPosition = Engine::Vector3(0, 0, 0);
  return object->GetComponent<CustomPaysFamilyButton>();
}

void CustomPaysInterface::CreateFamily(CustomPaysFamilyButton& button, const Poker::FamilyPaytable& family) {
  button.familyPriority = FamilyPriority(family.gameType);
  // Named by the game type's scene suffix ("JB", "DW" ...), so each family reads apart in the scene tree.
  button.gameObject()->SetName(std::string(Poker::PokerFamilies::GetSceneNameFamilySuffix(family.gameType)));
  button.SetupButton(family);
}

void CustomPaysInterface::CreateCustomPaysInterface() {
  familyButtons.clear();
  familyButtons.reserve(static_cast<size_t>(CountTotalFamiliesInGame()));
  for (const Poker::FamilyPaytable* family : ShownFamilies()) {
    CustomPaysFamilyButton* button = CreateFamilyButton(panel.Get());
    if (button == nullptr) continue;
    CreateFamily(*button, *family);
    familyButtons.emplace_back(button);
  }
  SetFamilyButtonPositions();
}

// Every entry must be alive, as the comparison follows the references unchecked. Ties arise when a
// type without a priority of its own gets 0 beside Jacks.
void CustomPaysInterface::SortFamilyButtons() {
  std::stable_sort(familyButtons.begin(), familyButtons.end(), [](const auto& a, const auto& b) {
    return a->familyPriority < b->familyPriority;
  });
}

void CustomPaysInterface::SetFamilyButtonPositions() {
  SortFamilyButtons();
  // Every family sits at the panel's origin, so the paytable places of all families agree; the family buttons
  // themselves stand in priority order, five to a row.
  for (size_t i = 0; i < familyButtons.size(); ++i) {
    CustomPaysFamilyButton& family = *familyButtons[i];
    family.gameObject()->SetSiblingIndex(static_cast<int>(i));
    family.gameObject()->transform.localPosition = Engine::Vector3(0, 0, 0);
    // The eighth button, i = 7, falls in column 2 of row 1: x = -500 + 2 * 250 = 0 and y = 150 - 1
    // * 90 = 60.
    if (family.button)
      family.button->gameObject()->transform.localPosition =
          Engine::Vector3(kFamilyLeft + static_cast<float>(i % kFamiliesPerRow) * kFamilyColumnWidth,
                          kFamilyTop - static_cast<float>(i / kFamiliesPerRow) * kFamilyRowHeight, 0);
  }
}

// ---------------------------------------------------------------- showing and choosing

void CustomPaysInterface::ShowInterface(bool doShow) {
  if (doShow) {
    // Opening starts from the family list, whichever family was open last time.
    ResetFamilyButtons();
    MessengerMessage<M::OpenCustomPays>::Broadcast(0.0f);
  } else {
    MessengerMessage<M::CloseCustomPays>::Broadcast(0.0f);
  }
  if (panel) panel->SetActive(doShow);
}

void CustomPaysInterface::ResetFamilyButtons() {
  for (const auto& button : familyButtons) {
    if (!button) continue;
    button->SetPanelActive(false);
    button->SetButtonActive(true);
  }
}

// Opens the chosen panel, closes the others and takes all family buttons away, so the paytable
// buttons can use the space where those stood. ResetFamilyButtons brings the list back.
void CustomPaysInterface::FamilySelected(CustomPaysFamilyButton* chosen) {
  for (const auto& button : familyButtons)
    if (button) button->SetPanelActive(button.Get() == chosen);
  for (const auto& button : familyButtons)
    if (button) button->SetButtonActive(false);
}

void CustomPaysInterface::PaytableSelected(int handCount, const Poker::CustomPaytableInfo& ptInfo) {
  // A refused choice stops here: no request is created and the paytables mode stays open.
  if (!PaytableChange::Allowed()) return;
  Engine::Log::Info("Load Game: ", handCount, "H ", Poker::ToString(ptInfo.family), " ", ptInfo.header, " ",
                    ptInfo.percentage, "%");
  const GameMenu* menu = GameMenu::GetInstance();
  const Game game = menu != nullptr ? menu->gameType : Game::Null;
  const GameType type = Poker::PokerFamilies::GetGameType(ptInfo.family);
  const bool single = Poker::SingleSceneBehaviour::UseSingleScene();
  // A single scene is named by game and hand count alone; otherwise the family suffix is part of
  // the name, so another family means another scene.
  const std::string target =
      single ? GameData::GetSingleSceneName(game, handCount)
             : GameData::GetGameFamilySceneName(game, Poker::PokerFamilies::GetSceneNameFamilySuffix(type), handCount);
  // Created before the scenes are compared, since both ways on need it: the interface in this
  // scene takes it below, and one in a newly loaded scene when it starts.
  Poker::CustomPaytableRequest::Create(ptInfo);

  const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
  // For family scenes the menu decides whether the target is already loaded; the active scene's
  // name is compared only when there is no menu.
  const bool here = single ? active != nullptr && active->name() == target
                           : menu != nullptr ? menu->IsLoadedScene(target, handCount, type)
                                             : active != nullptr && active->name() == target;
  if (here) {
    if (single) {
      // In the single scene a new family brings no scene load, so the config switches to it first;
      // SelectPaytableInThisScene then asks the config for its active interface.
      if (Poker::PaytableConfig* config = Poker::PaytableConfig::_instance()) config->LoadFamily(type);
    }
    SelectPaytableInThisScene();
  } else if ((menu != nullptr && menu->isStreamingLevel) || Loading::New::Loader::Instance() != nullptr) {
    Loading::New::Loader::LoadGameFamily(target);
  }
  if (ClosePaytablesMode) ClosePaytablesMode();
}

void CustomPaysInterface::SelectPaytableInThisScene() {
  PaytableChange::ResetTable();
  Poker::PaytableInterface* current = Poker::PaytableInterface::GetInstance();
  // The config's active interface goes before the general instance, which is used when there is no
  // config or it has none active. The table is already cleared by now, so the reset messages come
  // before the new paytable.
  if (Poker::PaytableConfig* config = Poker::PaytableConfig::_instance())
    if (Poker::PaytableInterface* active = config->ActiveInterface()) current = active;
  if (current != nullptr) current->LoadCustomPaytableRequest();
}

}  // namespace Common::Core::UI
