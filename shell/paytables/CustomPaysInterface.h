#pragma once
// CustomPaysInterface: the custom paytable chooser of the in-game shell. It lists the game types the game offers
// for the scene's hand count (the game's GamePaytableInfo), each with its custom paytables. A choice is carried by
// a CustomPaytableRequest: applied at once when the current scene already plays it (after the table-reset
// messages), otherwise by the scene the loader opens for it, whose paytable interface takes the request when it
// starts; then the shell's paytables mode closes.
//
// Mend: a choice is made only between hands, as the paytable list does (the frame's CanChangeGameMode; otherwise
// the finish-hand notice and nothing else): a paytable never changes under a hand in play.
//
// The older in-game frame owns the paytables mode and the current game; it fills the two slots below. Without
// them the chooser reads the game menu's game and closing the mode does nothing.
//
// Lifecycle: wakes -> Instance, hidden; enabled -> listens to OnPaytableSet; disabled -> stops; destroyed ->
// Instance cleared. Subclasses that override a virtual call the base where its steps are shared.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/catalogue/Game.h"
#include "poker/core/paytables/CustomPaytableRequest.h"
#include "poker/core/paytables/Paytable.h"
#include "shell/paytables/CustomPaysFamilyButton.h"

namespace Common::Core::UI {

class CustomPaysInterface : public Engine::Behaviour {
 public:
  // InGameUIManager: its current game, and ClosePaytablesMode.
  static std::function<Game()> CurrentGame;
  static std::function<void()> ClosePaytablesMode;

  static CustomPaysInterface* Instance();
  // The family buttons' order by game type, lowest first; None and other values log "PRIORITY TOO HIGH" and give 0.
  static int FamilyPriority(Poker::GameType type);

  // ---- set in the scene
  Engine::Prefab familyButtonPrefab;  // its root carries a CustomPaysFamilyButton
  Engine::Ref<Engine::GameObject> panel;
  Engine::Ref<Engine::Text> currentPaytableDescription;

  int activeHandCount = 0;
  Game activeGame = Game::Null;
  std::vector<Engine::Ref<CustomPaysFamilyButton>> familyButtons;

  virtual void ShowInterface(bool doShow);
  virtual void CreateCustomPaysInterface();
  virtual void PaytableSelected(int handCount, const Poker::CustomPaytableInfo& ptInfo);

  void OnPaytableSet(Poker::Paytable* paytable);
  // The dealing system's hands; 0 without one.
  static int HandCount();
  // The shell's scene reset: rebuilt only when the game or the hand count changed.
  void Reset();
  bool DoesRequireCustomPaysRebuild() const;
  void ResetFamilyButtons();
  void FamilySelected(CustomPaysFamilyButton* chosen);
  void SelectPaytableInThisScene();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The families shown for this hand count, in catalogue order.
  static std::vector<const Poker::FamilyPaytable*> ShownFamilies();
  static bool ShouldBuildFamilyButton(const Poker::FamilyPaytable& family);
  static int CountTotalFamiliesInGame();
  CustomPaysFamilyButton* CreateFamilyButton(Engine::GameObject* parent);
  void CreateFamily(CustomPaysFamilyButton& button, const Poker::FamilyPaytable& family);
  // familyButtons ordered by ascending priority; equal priorities keep catalogue order.
  void SortFamilyButtons();
  virtual void SetFamilyButtonPositions();

 private:
  void SetActiveGameVariables();
  void DestroyFamilyButtons();
  void Listen(bool add);
  static Game GameOfShell();
};

}  // namespace Common::Core::UI
