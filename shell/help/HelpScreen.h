#pragma once
// HelpScreen: the paged help of a game scene. The play screen's help button sends OpenHelpInterface; while the
// round waits for a deal help opens on page 0 (and, with bPauseOnOpening, pauses the game), in the middle of a
// hand it shows the single in-game help page instead (never a pause). Next and previous turn pages (looping with
// loopPages), the paytable buttons leave for the see-pays table, and the exit button of the current page flashes
// while help is open (unless buttonsBlankExit is empty). Closing resumes the game when it paused it or with
// bResumeOnClosing (Unpause does nothing to a game that is not paused).
//
// Lifecycle: wakes -> Instance (cleared when destroyed), its canvas over the table, the flash option; enabled ->
// listens to OpenHelpInterface; starts -> closed, buttons wired, pages hidden; disabled -> stops listening.
// Variants override the virtuals and call the base.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Common::Core::UI {

class HelpScreen : public Engine::Behaviour {
 public:
  static HelpScreen* Instance();

  // ---- set in the scene
  std::vector<Engine::Ref<Engine::GameObject>> helpPages;
  std::vector<Engine::Ref<Engine::Button>> buttonsNext;
  std::vector<Engine::Ref<Engine::Button>> buttonsPrev;
  std::vector<Engine::Ref<Engine::Button>> buttonsExitHelp;
  std::vector<Engine::Ref<Engine::Button>> buttonsPaytable;
  std::vector<Engine::Ref<Engine::Button>> buttonsBlankExit;
  Engine::Ref<Engine::GameObject> inGameHelpPage;
  std::vector<bool> stoplightPages;
  bool bPauseOnOpening = false;
  bool bResumeOnClosing = false;
  bool exitToSeePays = false;
  bool loopPages = false;
  bool bFlashExitButton = true;
  float fHelpFlashInterval = 0.8f;

  // ---- state
  int iPage = 0;
  float fNextFlashInterval = 0;
  bool bIsOpen = false;
  bool bFlashState = true;

  bool isOpen() const { return bIsOpen; }

  virtual void Open(float unused = 0);
  virtual void NextPage();
  virtual void PreviousPage();
  virtual void ExitHelp();
  virtual void HideAllPages();
  void Paytable();
  void ShowPage(int index);
  void HidePage(int index);
  void DisableStoplightPages();

 protected:
  virtual void OnEnableHook();
  virtual void OnDisableHook();
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  int PageCount() const { return static_cast<int>(helpPages.size()); }
  void Listen(bool add);
};

}  // namespace Common::Core::UI
