/*
 * Runs the game chooser from scene start to the load of the chosen variant. Start numbers the tabs
 * and buttons and defers the rest of the set-up, after which clicks are accepted. A click goes
 * through PollConnectionAndLoadGame, a short wait and PollNetwork to OnPollConnectionComplete,
 * which resumes the game, swaps the paytable or calls LoadScene. The flags buttonClicksAccepted
 * and isLoading hold back further choices on the way. The remembered choice in
 * GameMenuReturnToGameBehaviour decides what is highlighted when the chooser opens and which
 * button the poll's answer applies to.
 */
#include "shell/menu/GameMenu.h"

#include "backend/GameAPI.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Canvas.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/App.h"
#include "foundation/startup/FullGameResponder.h"
#include "shell/ShellLook.h"
#include "foundation/ui/GridLayoutGroupContentFitter.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/SingleSceneBehaviour.h"
#include "shell/info/GameInfoManager.h"
#include "shell/menu/GameMenuPageScroller.h"
#include "shell/menu/GameMenuReturnToGameBehaviour.h"
#include "shell/menu/GlassManager.h"
#include "shell/standalone/StandaloneGameCreator.h"

namespace Common::Core::UI {

using M = MessengerMessageType;
using P = PublicMessengerMessageType;
using Audio::AudioManagerBehaviour;
using Loading::New::Loader;
using Poker::SingleSceneBehaviour;

Engine::Event<bool> GameMenu::onGameMenuStateChanged;
std::function<void(bool)> GameMenu::SideBarMenuState;
Engine::Color GameMenu::OrvixBackgroundColor = Engine::Color::FromBytes(20, 20, 20);
std::function<std::string()> GameMenu::OrvixLogo;

namespace {
// The reset drops the listeners and both callbacks, while OrvixBackgroundColor is left out and
// keeps the value it has.
const bool registered = Engine::Statics::Register([] {
  GameMenu::onGameMenuStateChanged.Clear();
  GameMenu::SideBarMenuState = {};
  GameMenu::OrvixLogo = {};
});

void ShowObject(const Engine::Ref<Engine::GameObject>& object, bool show) {
  if (object) object->SetActive(show);
}
}  // namespace

// ---------------------------------------------------------------- instance and identity

GameMenu* GameMenu::GetInstance() { return Engine::InstanceSlot<GameMenu>::Get(); }

int GameMenu::GetGameIdentifier() {
  const GameMenu* menu = GetInstance();
  return menu != nullptr ? GameData::GetGameId(menu->gameType) : -1;
}

// Unset entries are skipped, so a tab's index is its position in this result and not in
// gameTypeTabs: with a first tab, an empty entry and another tab, the last one has index 1.
// Numbering and lookup both go through here and therefore agree.
std::vector<GameMenuTab*> GameMenu::Tabs() const {
  std::vector<GameMenuTab*> tabs;
  for (const auto& tab : gameTypeTabs)
    if (tab) tabs.push_back(tab.Get());
  return tabs;
}

GameMenuButton* GameMenu::ButtonAt(int tab, int button) const {
  const std::vector<GameMenuTab*> tabs = Tabs();
  if (tab < 0 || tab >= static_cast<int>(tabs.size())) return nullptr;
  const std::vector<GameMenuButton*> buttons = tabs[static_cast<size_t>(tab)]->Buttons();
  if (button < 0 || button >= static_cast<int>(buttons.size())) return nullptr;
  return buttons[static_cast<size_t>(button)];
}

GameMenuPageScroller* GameMenu::Scroller() const { return gameObject()->GetComponent<GameMenuPageScroller>(); }
bool GameMenu::IsScrollingGameMenu() const { return Scroller() != nullptr; }

// ---------------------------------------------------------------- lifecycle

void GameMenu::Awake() {
  Engine::InstanceSlot<GameMenu>::Set(this);
  // Stays true until the delayed set-up has run, so IsInitialising covers the gap between waking
  // and being ready.
  performingSetupTasks = true;
  // The engine has no sorting layers: the chooser's panel sorts with the shell's covers, over the table and over
  // the side bar's menu button (which would otherwise stay bright and take presses over the chooser).
  if (panelMenuInterface) {
    if (auto* canvas = panelMenuInterface->GetComponent<Engine::Canvas>()) {
      canvas->overrideSorting = true;
      canvas->sortingOrder = Common::Mother::Universal::Game::ShellLook::kCoverSortingOrder;
    }
  }
}

void GameMenu::OnEnable() { Listen(true); }
void GameMenu::OnDisable() { Listen(false); }
void GameMenu::OnDestroy() { Engine::InstanceSlot<GameMenu>::Release(this); }

void GameMenu::Listen(bool add) {
  Poker::Wire<M::OpenInGameMenu>(add, {this, &GameMenu::Open});
  Poker::Wire<M::CloseInGameMenu>(add, {this, &GameMenu::Close});
  Poker::Wire<M::GameMenuButtonClicked>(add, {this, &GameMenu::MenuButtonClicked});
  Poker::Wire<M::GameMenuTabButtonClicked>(add, {this, &GameMenu::OnHandsTabPressed});
}

void GameMenu::Start() {
  AudioManagerBehaviour::SetVolume(Engine::Prefs::GetInt(kVolumeKey, kDefaultVolume));
  if (qvLogo) qvLogo->onClick.AddListener([this] { QVLogoClicked(); });
  SetupGlass();
  // The numbers must be in place before the delayed set-up, because restoring the selection
  // compares them with the remembered choice.
  NumberTabsAndButtons();
  for (auto* fitter : gameObject()->GetComponentsInChildren<Common::UI::GridLayoutGroupContentFitter>(true))
    fitter->SetCellSizes();
  // Until SetupButtons runs, buttons can be neither pressed nor seen as selected.
  SetButtonsInteractable(false);
  for (GameMenuTab* tab : Tabs())
    for (GameMenuButton* button : tab->Buttons()) button->SetButtonActive(false);
  // A scene without a dealing system has no running game behind the chooser. This is decided once
  // here and later selects the set-up path and whether opening and closing are broadcast.
  isStatic = Poker::DealingSystem::GetInstance() == nullptr;
  Invoke([this] { isStatic ? StaticSetup() : InGameSetup(); }, kSetupDelay);
  if (App::IsQuendral() && isStatic) API::GameAPI::RequestStoplightStatus(GetGameIdentifier());
}

void GameMenu::NumberTabsAndButtons() {
  int tabIndex = 0;
  for (GameMenuTab* tab : Tabs()) {
    tab->WireTabButton();
    tab->SetIndex(tabIndex);
    // Button numbers restart in each tab, so the third button of the second tab is (1, 2).
    int buttonIndex = 0;
    for (GameMenuButton* button : tab->Buttons()) button->SetIndices(tabIndex, buttonIndex++);
    ++tabIndex;
  }
}

void GameMenu::SetButtonsInteractable(bool interactable) {
  for (GameMenuTab* tab : Tabs())
    for (GameMenuButton* button : tab->Buttons())
      if (Engine::Button* ui = button->UIButton()) ui->interactable = interactable;
}

void GameMenu::SetupButtons() {
  // The selection is restored before clicks are let in, so the first press already meets a settled
  // highlight.
  RestoreSelection();
  SetButtonsInteractable(true);
  buttonClicksAccepted = true;
}

void GameMenu::StaticSetup() {
  SetupButtons();
  if (!App::IsQV()) SetOrvixUI();
  performingSetupTasks = false;
}

void GameMenu::InGameSetup() {
  SetupButtons();
  // A single scene keeps the panels as the scene gave them: it closes the chooser itself once it has loaded a
  // preset game type.
  // A player who opened the chooser while it was still setting up keeps it open (closing it here would leave
  // the paused game under a closed chooser).
  if (SingleSceneBehaviour::UseSingleScene()) {
    // Only the flag is set: no panel is touched and no message goes out.
    isOpen_ = true;
  } else if (!isOpen_) {
    // This also runs for a chooser that was never opened, so listeners receive a closed notice at
    // the end of set-up.
    Close();
  }
  performingSetupTasks = false;
  if (!App::IsQV()) SetOrvixUI();
}

// ---------------------------------------------------------------- open and close

void GameMenu::Open(float) {
  if (SideBarMenuState) SideBarMenuState(true);
  if (!isStatic) PublicMessengerMessage<P::InGameMenuOpened>::Broadcast(0.0f);
  isOpen_ = true;
  ShowObject(panelMenuInterface, true);
  ShowObject(panelGameType, true);
  // The highlight is rebuilt on each opening, which discards a tab the player merely looked at
  // last time without choosing from it.
  RestoreSelection();
  PublicMessengerMessage<P::SollarinHideAds>::Broadcast(0);
  onGameMenuStateChanged.Raise(true);
}

void GameMenu::Close(float) {
  isOpen_ = false;
  if (SideBarMenuState) SideBarMenuState(false);
  if (!isStatic) PublicMessengerMessage<P::InGameMenuClosed>::Broadcast(0.0f);
  ShowObject(panelGameType, false);
  ShowObject(panelMenuInterface, false);
  onGameMenuStateChanged.Raise(false);
}

// Close on its own neither unpauses the game nor sends the message that brings the ads back, so a
// path that resumes play must come through here.
void GameMenu::ReturnToGame() {
  Close();
  Poker::GameStateManagerBehaviour::Unpause();
  PublicMessengerMessage<P::SollarinShowAds>::Broadcast(0);
}

void GameMenu::ReturnToGameButtonClicked() {
  AudioManagerBehaviour::PlayButtonClick();
  ReturnToGame();
}

void GameMenu::QVLogoClicked() { Loader::LoadMotherScene(App::Scenes::Mother, false); }

// ---------------------------------------------------------------- selection

void GameMenu::ShowOnlyTab(const GameMenuTab* shown) {
  // Passing nullptr hides every tab.
  for (GameMenuTab* tab : Tabs()) tab->gameObject()->SetActive(tab == shown);
}

// With a scroller the active page stands for the chosen tab and the tab buttons are left alone.
// Otherwise state 0 marks the chosen tab button and state 1 the others.
void GameMenu::ShowTabButtons(int chosen) {
  if (GameMenuPageScroller* scroller = Scroller()) {
    scroller->SetActivePage(chosen);
    return;
  }
  for (GameMenuTab* tab : Tabs())
    if (tab->buttonTab) tab->buttonTab->SetState(tab->GetIndex() == chosen ? 0 : 1);
}

// Touches this tab only, so highlights in other tabs stay as they were. A negative position leaves
// no button of the tab selected.
void GameMenu::SelectInTab(GameMenuTab* tab, int chosen) {
  if (tab == nullptr) return;
  const std::vector<GameMenuButton*> buttons = tab->Buttons();
  for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->SetButtonActive(static_cast<int>(i) == chosen);
  // A remembered position past this tab's buttons (a tab with fewer variants) selects its first one.
  if (!buttons.empty() && chosen >= static_cast<int>(buttons.size())) buttons.front()->SetButtonActive(true);
}

// Pages of a scrolling chooser are not hidden by ShowOnlyTab, so the highlight is set over all
// tabs at once, and a button must match both numbers to get it.
void GameMenu::SelectAcrossTabs(int chosenTab, int chosenButton) {
  for (GameMenuTab* tab : Tabs())
    for (GameMenuButton* button : tab->Buttons())
      button->SetButtonActive(button->GetTabIndex() == chosenTab && button->GetButtonIndex() == chosenButton);
}

void GameMenu::RestoreSelection() {
  const auto& info = GameMenuReturnToGameBehaviour::ReturnGameInfo;
  // With nothing remembered, the first button of the first tab is selected.
  const int tab = info ? info->GetTab() : 0;
  const int button = info ? info->GetButton() : 0;
  ShowTabButtons(tab);
  if (IsScrollingGameMenu()) {
    SelectAcrossTabs(tab, button);
    return;
  }
  const std::vector<GameMenuTab*> tabs = Tabs();
  // A remembered tab that is out of range becomes nullptr, which hides all tabs and selects
  // nothing.
  GameMenuTab* chosen = tab >= 0 && tab < static_cast<int>(tabs.size()) ? tabs[static_cast<size_t>(tab)] : nullptr;
  ShowOnlyTab(chosen);
  SelectInTab(chosen, button);
}

void GameMenu::OnHandsTabPressed(GameMenuTab* tab) {
  if (tab == nullptr) return;
  AudioManagerBehaviour::PlayButtonClick();
  if (!IsScrollingGameMenu()) ShowOnlyTab(tab);
  ShowTabButtons(tab->GetIndex());
  const auto& info = GameMenuReturnToGameBehaviour::ReturnGameInfo;
  // The remembered button position is applied to whichever tab was pressed: if (0, 2) was chosen
  // earlier, opening tab 1 highlights its third button. This is only a highlight, and the
  // remembered choice stays unchanged.
  SelectInTab(tab, info ? info->GetButton() : 0);
}

void GameMenu::ActivatePanel(int index) {
  // The index is stored before it is checked, so activeTabIndex can hold a value for which no tab
  // is shown.
  activeTabIndex = index;
  if (GameMenuPageScroller* scroller = Scroller()) {
    scroller->SetActivePage(index);
    return;
  }
  const std::vector<GameMenuTab*> tabs = Tabs();
  GameMenuTab* chosen = index >= 0 && index < static_cast<int>(tabs.size()) ? tabs[static_cast<size_t>(index)] : nullptr;
  ShowOnlyTab(chosen);
  const auto& info = GameMenuReturnToGameBehaviour::ReturnGameInfo;
  SelectInTab(chosen, info ? info->GetButton() : 0);
}

// Makes the tab buttons act as a group with one chosen: the given one goes from 1 to 0 and the
// others from 0 to 1. A button in another state is left as it is, and passing one that belongs to
// no tab releases them all.
void GameMenu::ToggleHandsButtons(Poker::CoreButtonState* button) {
  for (GameMenuTab* tab : Tabs()) {
    if (!tab->buttonTab) continue;
    if (tab->buttonTab.Get() == button) {
      if (tab->buttonTab->GetState() == 1) tab->buttonTab->SetState(0);
    } else if (tab->buttonTab->GetState() == 0) {
      tab->buttonTab->SetState(1);
    }
  }
}

// ---------------------------------------------------------------- a choice

void GameMenu::MenuButtonClicked(GameMenuButton* button) {
  if (button != nullptr) ButtonClicked(button->GetTabIndex(), button->GetButtonIndex());
}

void GameMenu::ButtonClicked(int tab, int button) {
  if (!buttonClicksAccepted) {
    Engine::Log::Info("Button clicks not accepted");
    return;
  }
  if (GameMenuButton* chosen = ButtonAt(tab, button)) PollConnectionAndLoadGame(chosen);
}

void GameMenu::ButtonClicked(GameMenuButton* button) {
  if (!buttonClicksAccepted || isLoading || button == nullptr) return;
  PollConnectionAndLoadGame(button);
}

void GameMenu::PollConnectionAndLoadGame(GameMenuButton* button) {
  // Clicks are refused from here until the poll has answered, so a second press during the wait
  // cannot start another choice.
  buttonClicksAccepted = false;
  AudioManagerBehaviour::StopAll();
  AudioManagerBehaviour::PlayButtonClick();
  // Kept because the answer arrives later, when the button is needed again if no remembered choice
  // can be found.
  pendingButton_ = button;
  if (!gameTypeTabs.empty()) {
    // Sent before the wait, since OnPollConnectionComplete asks the memory first when it works out
    // which button was meant.
    MessengerMessage<M::SetReturnToGame>::Broadcast(ReturnToGameInfo(button->GetTabIndex(), button->GetButtonIndex()));
    if (IsScrollingGameMenu()) {
      SelectAcrossTabs(button->GetTabIndex(), button->GetButtonIndex());
    } else {
      SelectInTab(Tabs()[static_cast<size_t>(button->GetTabIndex())], button->GetButtonIndex());
    }
  }
  PublicMessengerMessage<P::SollarinHideAds>::Broadcast(0);
  Invoke([this] { PollNetwork(); }, kPollDelay);
}

void GameMenu::PollNetwork() {
  pollingNetwork_ = true;
  Loader* loader = Loader::Instance();
  // In these cases no connection is needed or none can be polled, so the choice counts as
  // confirmed at once, within this same call.
  if (!Init::FullGameResponder::IsFullGame() || App::IsOrvix() || loader == nullptr) {
    OnPollConnectionComplete(true);
    return;
  }
  // The answer may come after the scene has gone. The callback therefore holds a Ref and tests it
  // instead of capturing this.
  Engine::Ref<GameMenu> self(this);
  loader->PollConnection([self](bool ok) {
    if (GameMenu* menu = self.Get()) menu->OnPollConnectionComplete(ok);
  });
}

void GameMenu::OnPollConnectionComplete(bool ok) {
  pollingNetwork_ = false;
  buttonClicksAccepted = true;
  if (!ok) {
    // A failed poll loads nothing. Once the alert calls back, the player is taken to the Mother
    // scene, and the chooser is looked up anew because it may have gone in the meantime.
    AppUI::Universal::UserAlert::Show(AppUI::Universal::UserAlert::AlertType::NetworkIssue, [] {
      if (GameMenu* menu = GetInstance()) menu->QVLogoClicked();
    });
    return;
  }
  // The remembered choice names the button; a chooser without tabs or memory falls back on the button pressed.
  GameMenuButton* button = nullptr;
  if (const GameMenuReturnToGameBehaviour* memory = GameMenuReturnToGameBehaviour::Instance();
      memory != nullptr && memory->CanReturnToGame())
    button = ButtonAt(memory->GetTab(), memory->GetButton());
  if (button == nullptr) button = pendingButton_.Get();
  if (button == nullptr) return;

  if (SingleSceneBehaviour* single = SingleSceneBehaviour::_instance()) {
    // The paytable can be swapped in place only if the hand count stays the same. A button for
    // another hand count falls through to a scene load.
    if (button->handCount == SingleSceneBehaviour::ActiveHandCount) {
      if (Loader* loader = Loader::Instance()) {
        loader->ShowLoadingScreen(true);
        ReturnToGame();
        // The loading screen stays up until the paytable reports back. The loader is fetched again
        // at that point because it may no longer be there.
        single->LoadPaytable(button->family, [] {
          if (Loader* current = Loader::Instance()) current->ShowLoadingScreen(false);
        });
        return;
      }
      // Without a loader there is no loading screen to show, so the swap runs bare. If there is no
      // standalone creator either, the scene is loaded instead.
      if (StandaloneGameCreator::Exists()) {
        ReturnToGame();
        single->LoadPaytable(button->family, [] {});
        return;
      }
    }
    // The family has to be stored before the load, because the name of a single scene is built
    // from game and hand count and does not carry it.
    SingleSceneBehaviour::SetNextGameType(button->family);
    isLoading = true;
    LoadScene(button);
    return;
  }
  if (IsLoadedScene(button->GetLevelToLoad(), button->handCount, button->family)) {
    ReturnToGame();
    return;
  }
  // Must be set before LoadScene, which clears it again when the load is refused. Set afterwards,
  // it would stay true with no load running.
  isLoading = true;
  LoadScene(button);
}

bool GameMenu::IsLoadedScene(const std::string& targetScene, int handCount, Poker::GameType family) const {
  const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
  if (active == nullptr) return false;
  // A matching name is enough. For any other name, the active scene must be the root scene and
  // both the dealer's hand count and the standard paytable's family must fit, so a root scene
  // dealing one hand does not match a button for ten.
  if (active->name() == targetScene) return true;
  if (active->name() != GameData::GetRootSceneName(gameType)) return false;
  const Poker::DealingSystem* dealer = Poker::DealingSystem::GetInstance();
  const Poker::Paytable* paytable = Poker::GameStateManagerBehaviour::GetActivePaytable();
  return dealer != nullptr && paytable != nullptr && dealer->HandCount() == handCount &&
         paytable->GetGameType(Poker::Paytable::PaytableType::Standard) == family;
}

Engine::Routine GameMenu::WaitAndLoadScene(GameMenuButton* button, float delay) {
  // The button is held through a Ref over the wait. If it has gone by then, LoadScene receives
  // nullptr and returns.
  Engine::Ref<GameMenuButton> target(button);
  co_await Engine::Seconds(delay);
  LoadScene(target.Get());
}

void GameMenu::LoadScene(GameMenuButton* button) {
  if (button == nullptr) return;
  const bool single = SingleSceneBehaviour::UseSingleScene();
  const std::string singleScene = GameData::GetSingleSceneName(gameType, button->handCount);
  const std::string familyScene = button->GetLevelToLoad();
  Loader* loader = Loader::Instance();
  // With neither the full game nor a loader, the engine loads the scene directly, and the code
  // below is not reached.
  if (!Init::FullGameResponder::IsFullGame() && loader == nullptr) {
    Engine::SceneManager::LoadScene(single ? singleScene : familyScene);
    return;
  }
  // Through the loader, the single scene is used only in the full game. With a loader but without
  // the full game, the button's own scene is loaded even if single scenes are in use.
  const std::string target = Init::FullGameResponder::IsFullGame() && single ? singleScene : familyScene;
  // The loader refuses while another load runs ("Already loading") and without a loader; the chooser then stays
  // usable instead of waiting for a load that never comes.
  const bool refused = loader == nullptr || loader->IsLoadSlotTaken();
  Loader::LoadGameFamily(target);
  if (refused) {
    isLoading = false;
    buttonClicksAccepted = true;
  }
}

// ---------------------------------------------------------------- glass and the sales edition

void GameMenu::SetupGlass() {
  if (!gameMenuGlass) return;
  if (hideGlass) {
    gameMenuGlass->gameObject()->SetActive(false);
    return;
  }
  GlassManager* glass = GlassManager::instance();
  if (glass != nullptr && glass->HasAnimatedGlass()) {
    glass->SetGlass(gameMenuGlass.Get(), GlassManager::GlassType::Animated);
  } else if (glass != nullptr && glass->HasAlphaGlass()) {
    glass->SetGlass(gameMenuGlass.Get(), GlassManager::GlassType::Alpha);
  } else if (glass != nullptr) {
    Engine::Ref<Engine::Image> image = gameMenuGlass;
    // The sprite is delivered through a callback, so the image is held by a Ref and tested in case
    // it has gone by then.
    glass->GetGameSprite([image](Engine::Sprite sprite) {
      Engine::Image* target = image.Get();
      if (target == nullptr) return;
      if (sprite) {
        target->sprite = sprite;
      } else {
        target->gameObject()->SetActive(false);
      }
    });
  } else {
    gameMenuGlass->gameObject()->SetActive(false);
  }
}

void GameMenu::SetOrvixUI() {
  if (panelMenuInterface) {
    if (auto* image = panelMenuInterface->GetComponent<Engine::Image>()) {
      image->color = OrvixBackgroundColor;
      // The sprite is removed so that the panel shows as a plain area of the background colour.
      image->sprite = {};
    }
  }
  Invoke([this] { SetOrvixLogo(); }, kOrvixLogoDelay);
  GameInfoManager::HideButtons();
}

void GameMenu::SetOrvixLogo() {
  // An empty name: no sales-edition game manager in the scene (or it carries no logo).
  const std::string logo = OrvixLogo ? OrvixLogo() : std::string();
  if (logo.empty()) {
    Engine::Log::Info("OrvixManager is null");
    return;
  }
  if (qvLogo) {
    if (Engine::Image* image = qvLogo->image()) image->SetSprite(logo);
  }
}

}  // namespace Common::Core::UI
