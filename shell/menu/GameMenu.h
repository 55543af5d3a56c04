#pragma once
// GameMenu: the in-game game chooser of a game scene and the scene's authority on which game it plays. Every game
// scene carries one; its gameType is set in the scene and GetGameIdentifier turns it into the catalogue's server
// id, which keys per-game settings and backend calls.
//
// The chooser lists the variants of the game: tabs by hand count (GameMenuTab), buttons by poker game type
// (GameMenuButton). Beside it on its object sit GameMenuReturnToGameBehaviour (the remembered choice), GlassManager
// (the cabinet artwork) and, on phones, GameMenuPageScroller (tabs as pages). A choice ends in one of three ways:
//   - the variant is the one loaded: the chooser closes and the game resumes;
//   - a single-scene game of the same hand count: the paytable family is swapped in place;
//   - otherwise another scene of the game is loaded through the loader (one load at a time).
//
// States: setting up (clicks refused, IsInitialising) -> ready 0.1 s after start -> a choice: 0.5 s wait, then the
// connection poll (clicks refused, PollingNetwork) -> ready again, or loading (isLoading until the scene goes).
//
// Mends: a load the loader refuses ("Already loading", or no loader at all) clears isLoading and accepts clicks
// again, so the chooser is not left dead; and a game whose one variant lives in its root scene (the catalogue's
// "<prefix>_ROOT") counts that variant as loaded, so choosing it only closes the chooser instead of asking for a
// family scene that does not exist.
//
// Lifecycle: wakes -> Instance, performingSetupTasks, its canvas over the table; enabled -> the four in-game
// listeners; starts -> volume, logo, glass, numbering, buttons unclickable, isStatic, and the set-up 0.1 s later;
// disabled -> listeners removed; destroyed -> Instance cleared. A subclass that overrides a hook calls the base.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/catalogue/Game.h"
#include "shell/menu/GameMenuButton.h"
#include "shell/menu/GameMenuTab.h"

namespace Common::Core::UI {

class GameMenuPageScroller;

class GameMenu : public Engine::Behaviour {
 public:
  static constexpr float kSetupDelay = 0.1f;
  static constexpr float kPollDelay = 0.5f;
  static constexpr float kOrvixLogoDelay = 0.1f;
  static constexpr const char* kVolumeKey = "AudioVolume";
  static constexpr int kDefaultVolume = 2;

  // Raised with true when the chooser opens and false when it closes. Cleared by a statics reset.
  static Engine::Event<bool> onGameMenuStateChanged;
  // The phone side bar of the hub (MobileSideBarInterface::OnGameMenuOpened / OnGameMenuClosed), when one exists.
  static std::function<void(bool open)> SideBarMenuState;
  // The sales edition's look: its background colour and its logo (OrvixGameManager::orvixLogo; an empty slot is a
  // scene without the sales-edition manager).
  static Engine::Color OrvixBackgroundColor;
  static std::function<std::string()> OrvixLogo;  // the logo's sprite name; empty without a sales-edition manager

  // ---- set in the scene
  Game gameType = Game::Null;
  Engine::Ref<Engine::GameObject> panelMenuInterface;
  std::vector<Engine::Ref<GameMenuTab>> gameTypeTabs;
  Engine::Ref<Engine::GameObject> panelGameType;
  Engine::Ref<Engine::Button> qvLogo;
  Engine::Ref<Engine::Image> gameMenuGlass;
  bool hideGlass = false;
  bool isStreamingLevel = false;

  // ---- state
  bool isLoading = false;
  bool isStatic = false;
  bool buttonClicksAccepted = false;
  bool performingSetupTasks = false;
  int activeTabIndex = 0;

  static GameMenu* GetInstance();
  static GameMenu* Instance() { return GetInstance(); }
  // The catalogue's server id of the scene's game; -1 without a chooser or a catalogue record.
  static int GetGameIdentifier();

  bool IsOpen() const { return isOpen_; }
  bool PollingNetwork() const { return pollingNetwork_; }
  bool IsInitialising() const { return pollingNetwork_ || performingSetupTasks; }
  bool IsScrollingGameMenu() const;

  void Open(float unused = 0);
  void Close(float unused = 0);
  void ReturnToGame();
  void ReturnToGameButtonClicked();
  void MenuButtonClicked(GameMenuButton* button);
  void ButtonClicked(int tab, int button);
  void ButtonClicked(GameMenuButton* button);
  virtual void OnHandsTabPressed(GameMenuTab* tab);
  void ActivatePanel(int index);
  void ToggleHandsButtons(Poker::CoreButtonState* button);
  void SetupButtons();
  void OnGameMenuInitialised() { performingSetupTasks = false; }
  Engine::Routine WaitAndLoadScene(GameMenuButton* button, float delay);
  void QVLogoClicked();

  // The target scene is the active one, or the active scene is the game's root scene and plays that hand count
  // and game type (a game whose one variant lives in its root scene).
  bool IsLoadedScene(const std::string& targetScene, int handCount, Poker::GameType family) const;
  // The tabs that are set, in order.
  std::vector<GameMenuTab*> Tabs() const;
  // The button at a position, or nullptr.
  GameMenuButton* ButtonAt(int tab, int button) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Listen(bool add);
  void NumberTabsAndButtons();
  void StaticSetup();
  void InGameSetup();
  void SetButtonsInteractable(bool interactable);
  void RestoreSelection();
  void ShowTabButtons(int tab);
  void SelectInTab(GameMenuTab* tab, int button);
  void SelectAcrossTabs(int tab, int button);
  void ShowOnlyTab(const GameMenuTab* tab);
  GameMenuPageScroller* Scroller() const;
  void PollConnectionAndLoadGame(GameMenuButton* button);
  void PollNetwork();
  void OnPollConnectionComplete(bool ok);
  void LoadScene(GameMenuButton* button);
  void SetupGlass();
  void SetOrvixUI();
  void SetOrvixLogo();

  bool isOpen_ = false;
  bool pollingNetwork_ = false;
  Engine::Ref<GameMenuButton> pendingButton_;
};

}  // namespace Common::Core::UI
