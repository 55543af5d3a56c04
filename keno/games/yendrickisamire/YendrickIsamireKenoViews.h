#pragma once
// Four-card free-draws keno, the screens: the big board that records the paid round's draw (preBonusBoard) and
// shows it again after the free draws, the scarab on the last ball (big board, cards and small boards), the bonus
// background, the pay column's "BONUS WIN" label, pay rows hidden for the cards that sit out the free draws, the
// play bar's free-draw panel and its own roll-up, and the help with the doubled pays.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "keno/games/isamire/IsamireKenoViews.h"
#include "keno/games/yendrick/YendrickKenoBoard.h"
#include "keno/games/yendrick/YendrickKenoOverviewBoard.h"
#include "keno/games/yendrick/YendrickKenoPaytableBoard.h"
#include "keno/games/yendrick/YendrickKenoPaytableBoardManager.h"
#include "keno/games/yendrick/YendrickKenoPlayBar.h"
#include "keno/games/yendrickwubblet/YendrickWubbletKenoViews.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Keno::YendrickIsamire {

class YendrickIsamireKenoBoardValue;

// preBonusBoard: one entry per cell, the ball's place 1..20 in the last paid round, 0 when not drawn.
class YendrickIsamireKenoBoard : public Yendrick::YendrickKenoBoard {
 public:
  static YendrickIsamireKenoBoard* GetIsamireInstance();

  // ---- set in the scene
  Engine::Ref<Engine::Image> background;
  Isamire::Look defaultBackground, defaultBackgroundBonus;
  Engine::Ref<Engine::CanvasGroup> betNagGroup;  // the prompt area, hidden during free draws
  Engine::Prefab scarabTemplate;                 // the cards and small boards take it too

  std::vector<int> preBonusBoard;
  int drawCount = 0;

  // The last ball of a paid round plays no hit sound here (the game plays the final hit); after it every card
  // puts a scarab on its number.
  void OnChosenDrawn(int number) override;
  // The egg theme's rule, and during free draws the cards that sit them out are left out.
  bool ShowsMarksOf(int cardIndex) const override;
  virtual void OnDrawBegan();
  virtual void OnFirstAnimationEnded();
  virtual void OnFinalAnimationEnded();
  virtual void ShowPreBonusBoard();
  virtual void SpawnScarab(YendrickIsamireKenoBoardValue* cell);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle drawBegan_, firstEnded_, finalEnded_;
};

// A big-board cell: its colour follows the draw, a hit takes its scarab away; the number is never hidden by the
// cell itself (the board shows the cards' badges over it), and picking is the single-card cell's.
class YendrickIsamireKenoBoardValue : public Isamire::IsamireKenoBoardValue {
 public:
  void SetHit(bool hit) override;
  void SpawnScarab() override;
};

class YendrickIsamireKenoOverviewBoard : public Yendrick::YendrickKenoOverviewBoard {
 public:
  static YendrickIsamireKenoOverviewBoard* GetIsamireInstance();

  std::vector<Engine::Ref<Engine::GameObject>> scarabObjects;
  int drawCount = 0;

  void EraseAllHits() override;
  void ValueDrawn(int number) override;
  void ShowPreBonusBoard(const std::vector<int>& pre);

 private:
  void PlaceScarabs(int number);
};

class YendrickIsamireKenoPaytableBoard : public Yendrick::YendrickKenoPaytableBoard {
 public:
  static YendrickIsamireKenoPaytableBoard* GetIsamireInstance();

  // ---- set in the scene
  Engine::Ref<Engine::Text> bonusWinLabel;

  void OnBetChanged(int bet) override;
  void CallUpdateDisplay() override;
  // "BONUS WIN {0}" when shown.
  virtual void ShowBonusLabel(bool show, int bonusWin);
  virtual void ShowPreBonusWinnings();
};

class YendrickIsamireKenoPaytableBoardManager : public Yendrick::YendrickKenoPaytableBoardManager {
 public:
  virtual void ShowField(int fieldIndex, bool show);
};

class YendrickIsamireKenoPlayBar : public Yendrick::YendrickKenoPlayBar {
 public:
  static YendrickIsamireKenoPlayBar* GetIsamireInstance();

  // ---- set in the scene
  Engine::Ref<Engine::CanvasGroup> defaultGroup, bonusGroup;
  Engine::Ref<Engine::Text> bonusWinLabelLower, bonusCompletedLabel, bonusRemainingLabel;

  void StartButtonPressed() override;
  void EraseButtonPressed() override;
  // The base's, with the forced-draw button left as it is during free draws.
  void EnablePlayBarButtons() override;
  void SetWin(int amount) override;
  void HideWin() override;
  virtual void SetBonusWin(int amount);
  virtual void HideBonusWin();
  virtual void OnFirstAnimationEnded();
  virtual void OnFinalAnimationEnded();
  virtual void UpdateRoundCount(int completed, int remaining);
  // Counts from `current` up by `winnings` on the bonus win counter during free draws and on the win meter
  // otherwise; at the end the callback, then the engine's roll-up completion.
  using KenoPlayBar::Rollup;
  virtual void Rollup(int current, int winnings, std::function<void()> methodCallback);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle firstEnded_, finalEnded_;
};

// The help with a more-pays button that shows the free draws' doubled pays.
class YendrickIsamireKenoGameInfo : public YendrickWubblet::YendrickWubbletKenoGameInfo {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Button> morePaysButton;
  Engine::Ref<Engine::Image> morePaysImage;
  std::vector<std::string> morePaysSprites;  // 0 the normal pays, 1 the bonus pays

  bool showBonus = false;

  void Open() override;
  void UpdateDisplay(int bet) override;
  // The see-pays values doubled while the bonus pays are shown.
  int PayMultiplier() const override { return showBonus ? 2 : 1; }
  void SwitchPays();

 protected:
  void Start() override;
};

}  // namespace Keno::YendrickIsamire
