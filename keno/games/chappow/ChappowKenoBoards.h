#pragma once
// Eight-board keno, the boards: the main board (the engine's board) and its seven further boards, each with its
// own marks, catch and board multiplier ("X" until a bonus ball lands, then "2X" .. "5X"). Balls reach a board
// only through DrawValue. A further board is marked once it is chosen (its dashboard open): the chosen board is
// brought forward and enlarged, and a touch on one of its spots marks or unmarks it.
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
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoBoards.h"

namespace Keno::Chappow {

class ChappowKenoSlaveBoard;
class ChappowKenoBoardPays;

// On a board's win overlay: once shown it plays its animation runAmount times (the animation raises
// OnAnimationComplete at the end of each play) and then hides itself, which is what the win cycle waits for.
class ChappowKenoWinAnimation : public Engine::Behaviour {
 public:
  static constexpr const char* kPlayFlag = "doPlay";
  static constexpr const char* kCompleteEvent = "OnAnimationComplete";

  int runAmount = 3;
  int runCount = 0;

  void OnAnimationComplete();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle listener_{};
};

// A board's dashboard (the big board's or a small one's): while it is shown the board's spots can be marked, a
// small board is enlarged and drawn above the rest, and the dashboard's own buttons clear that board, quick-pick
// it (ten spots) or close it. The board's expand button, which opened it, stands aside meanwhile so that touches
// reach the spots.
class ChappowKenoDashboard : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Button> clearButton, autopickButton, exitButton;
  Engine::Ref<Engine::GameObject> panel;  // the buttons, shown with the dashboard
  Engine::Ref<Engine::CanvasGroup> canvasGroup;  // the buttons' fade group
  Engine::Ref<Engine::GameObject> boardTransform;  // the board view enlarged while open (none: it keeps its size)
  Engine::Ref<Engine::Button> expandButton;

  int boardIndex = -1;  // -1 until first shown
  bool isVisible = false;

  virtual void OnClearPressed();
  virtual void OnAutopickPressed();
  virtual void OnExitPressed();
  virtual void Show(int index, std::function<void()> callback);
  virtual void Hide(std::function<void()> callback);

 protected:
  void Start() override;

 private:
  ChappowKenoSlaveBoard* Board() const;
  void SetPicking(bool on) const;
  void SetOpen(bool open) const;
};

// Shows `overlay` and waits until it has hidden itself.
Engine::Routine PlayWinOverlay(Engine::Ref<Engine::GameObject> overlay);
// A board's two flashes, timed by its frames rather than by routines: a busy draw flashes a board on every
// caught ball, and every routine started is an allocation.
class ChappowKenoFlashes {
 public:
  static constexpr float kHitSeconds = 0.1f;  // the border lit for a caught spot
  static constexpr float kMultiplierSeconds = 1.0f;

  // The border shown for kHitSeconds (a flash running is cut short first).
  void FlashBorder(Engine::GameObject* border);
  void StopBorder() { borderLeft_ = -1; }
  // A revealed multiplier: yellow, its highlight blinking three times, then back to its own colour.
  void FlashMultiplier(Engine::Text* text, Engine::Color color, Engine::GameObject* highlight);
  void StopMultiplier() { multiplierAt_ = -1; }
  void Step(float dt);

 private:
  Engine::Ref<Engine::GameObject> border_, highlight_;
  Engine::Ref<Engine::Text> text_;
  Engine::Color color_;
  float borderLeft_ = -1, multiplierAt_ = -1;
};

class ChappowKenoMainBoard : public Ostrel_Classic::OstrelGlendorKenoBoard {
 public:
  static ChappowKenoMainBoard* GetInstance();
  static constexpr float kOpenScale = 0.85f / 0.6f;  // an open dashboard against a closed one
  static constexpr int kOpenSortOrder = 10, kClosedSortOrder = 2;

  // ---- set in the scene
  std::vector<std::string> ballSprites, bonusBallSprites;  // by board index
  Engine::Ref<Engine::Text> multiplierText;
  Engine::Color multiplierColor = Engine::Color::white();
  Engine::Ref<Engine::GameObject> multiplierHighlight;
  Engine::Ref<ChappowKenoBoardPays> boardPaysInfo;
  Engine::Ref<ChappowKenoDashboard> myDashboard;
  std::vector<Engine::Ref<Engine::Button>> boardButtons;  // by board index: each opens that board's dashboard

  int ActiveDashboard = 0;
  bool hasInitialized = false;

  void OnChosenDrawn(int number) override;
  void EraseAllHits() override;
  void GetSavedBoard() override;
  void OnGameStateBegins(GameState state) override;
  void SetHits(int numHits) override;
  // The board's win at its revealed multiplier.
  void SetWins() override;
  // A touch on a further board opens it (only in Pick).
  void FocusSlaveBoard(int index) override;
  void OnPickPressed(KenoBoardValue* cell) override;
  // Every board's marks.
  void EraseAllPicks() override;
  // Every board: ten new marks at random (the play bar's quick pick), then the callback.
  Engine::Routine QuickPick(std::function<void()> onComplete) override;

  virtual void OnBoardButtonPressed(int boardIndex);
  virtual void DrawValue(int value, bool drawSilent);
  virtual ChappowKenoSlaveBoard* GetSlaveAtIndex(int index) const;
  virtual std::string GetBallSpriteAtIndex(int index, bool bonus) const;
  virtual void EraseMyPicks();
  virtual void DisableAllPicking();
  void NotifyUpdatedPicks();
  void DrawMultiplier(int value);
  void ClearMultiplier();
  virtual void FlashHitBorder();
  // The border stays lit when the board's catch pays.
  virtual void ShowWin();
  // The win marks in turn: the main board (when it won), then the next winning further board, and again, until
  // the hits are cleared (at most kWinCycleTurns turns).
  static constexpr int kWinCycleTurns = 10000;
  Engine::Routine CycleWinAnimations();
  // Every board: its marks erased and ten new ones at random.
  void QuickPickAll();
  // Ten random marks on this board alone.
  void QuickPickMine();
  // Closes every board's dashboard (their picking off).
  void HideAllBoards();
  // The board of `index` (0: this one) drawn above the others, every other one at the closed order.
  void RaiseBoard(int index);

 protected:
  void Start() override;
  void Update() override;

 private:
  Engine::RoutineHandle winCycle_;
  ChappowKenoFlashes flashes_;
};

class ChappowKenoSlaveBoard : public Ostrel_Classic::OstrelGlendorKenoSlaveBoard {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Text> multiplierText;
  Engine::Color multiplierColor = Engine::Color::white();
  Engine::Ref<Engine::GameObject> multiplierHighlight;
  Engine::Ref<ChappowKenoBoardPays> boardPaysInfo;
  Engine::Ref<ChappowKenoDashboard> myDashboard;

  int numPicked = 0;
  bool pickingEnabled = false;

  int myWinnings() const override;
  void OnValuePicked(int number, bool picked) override;
  void OnBetChanged(int bet) override;
  void DrawValue(int number, bool drawSilent) override;
  void ResetHits() override;
  void SetHits(int hits) override;
  void SetWins() override;
  void SetActive(bool active) override;
  void Focus(bool focus) override;
  // Whether the board's spots take touches: only while it is open (closed, its own button covers them, and
  // the input step and the controls' looks then pass over its eighty spots).
  void SetSpotsTouchable(bool touchable);
  void SetSortOrder(int order);
  void Shade(bool shade) override;
  Engine::Routine StartSparkleAnimation(std::function<void()> callback) override;

  bool IsPickValid() const;
  bool IsUnpickValid() const { return pickingEnabled; }
  virtual void EraseAllPicks();
  virtual void QuickPick();
  virtual void EnablePicking();
  virtual void DisablePicking();
  // A touch on spot `number`.
  virtual void OnSpotPressed(int number);
  void NotifyPickChange();
  void DrawMultiplier(int value);
  void ClearMultiplier();
  // The lowest paying catch of this board's own marks, or 0.
  int MinHitsForWin() const;
  virtual void FlashHitBorder();
  virtual void ShowWin();

 protected:
  void Update() override;

 private:
  ChappowKenoFlashes flashes_;
};

}  // namespace Keno::Chappow
