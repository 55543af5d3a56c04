#pragma once
// KenoGameInfo: the game-information panel of a keno game, a pop-over with two pages: the see-pays page (every
// spot count's pays at the panel's own bet, under "BET <n>") and the help page (the rules). The play bar's info
// button opens it, its close button hides it. While hidden it follows the game's bet and pay table, so it opens on
// the current values; paging its bet changes only the panel until the game's bet changes again. Variants
// subclass it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "keno/display/KenoSeePaysColumn.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Keno {
class KenoPaytable;
}

namespace Keno::Classic {

class KenoGameInfo : public Engine::Behaviour {
 public:
  enum class GameInfoMode : int { SeePays = 0, Help = 1 };

  static KenoGameInfo* Instance();

  // ---- set in the scene
  GameInfoMode currentMode = GameInfoMode::SeePays;  // the page shown first
  Engine::Ref<Engine::GameObject> container, seePaysContainer, helpContainer;
  Engine::Ref<Engine::Text> betLabel;
  Engine::Ref<Engine::Button> betDownButton, betUpButton, helpButton, seePaysButton, closeButton;
  bool canChangeBet = true;
  std::vector<KenoSeePaysColumn> columns;  // column i: the pays of i + 1 spots

  int CurrentBet() const { return currentBet_; }
  bool IsOpen() const { return container && container->activeSelf(); }

  virtual void UpdateMode(GameInfoMode newMode);
  virtual void SetSeePaysMode();
  virtual void SetHelpMode();
  // Shows the panel, silently.
  virtual void Open();
  virtual void Close(bool playSound);
  virtual void OnUpdatePaytable(const KenoPaytable* table);
  virtual void OnBetChanged(int bet);
  virtual void BetUp();
  virtual void BetDown();
  // Writes bet x pay into every slot of a paying catch (zero pays keep the scene's text), sets the bet buttons
  // and the label.
  virtual void UpdateDisplay(int bet);
  // What the see-pays values are multiplied by besides the bet (a game that shows the doubled free-draw pays).
  virtual int PayMultiplier() const { return 1; }
  void SetBetLabel(int bet);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // One page up: the bet controls with the see-pays page, the page buttons switched; with `sound` the button
  // sound, with `helpPage` the help page object shown or hidden too.
  void ShowPage(GameInfoMode mode, bool sound, bool helpPage);

  const KenoPaytable* paytable_ = nullptr;
  int currentBet_ = 1;

 private:
  Engine::EventHandle paytableChanged_, betChanged_;
};

}  // namespace Keno::Classic
