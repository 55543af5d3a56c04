#pragma once
// Cabinet multi-board keno, the boards: the main board of 80 spots on which the player marks, and the slave boards,
// small copies that mirror its marks while they carry a bet. Every board counts the balls of its own draw (the main
// board hands each ball of a slave draw to that slave), shows its bet, catch and win on its dashboard, lights a
// border by catch count, sparkles for big catches and can be shaded; a slave board can be brought to the front
// (focused) for 2.5 s. After a paying round the caught spots of the winning boards pulse.
//
// Scene paths read when a board starts: the main board's dashboard "GRP_Boards/GRP_Main/GRP_Board/GRP_Dashboard/
// TXT_Bet" (and TXT_Hits, TXT_Win) under the main board's object, a slave's "GRP_Dashboard/TXT_*" under its own,
// "GRP_Blocker/IMG_Masked" (optional) under a slave's bet overlay, "PickBadge" under every spot and "Text" under
// every numbered one (a slave board's spots, too small for numbers, have none).
//
// Tables (index [marks - 1][catches - 1]): the border table picks the element of borderOverlayColors that lights
// the border (0: not lit on the main board; a slave board always shows its border, in element 0 then); the sparkle
// table says which catches sparkle. A board has a win when its catch reaches the lowest paying catch of the main
// board's marks; a row that pays nothing gives no board a win.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoGameState.h"
#include "keno/display/KenoBoard.h"
#include "keno/display/KenoBoardValue.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoPays.h"

namespace Engine {
class Canvas;
class Image;
class Outline;
class Shadow;
class Text;
}  // namespace Engine

namespace Keno::Ostrel_Classic {

// [marks - 1][catches - 1]; catches beyond the marks read as 0.
using BoardTable = std::array<std::array<int, 10>, 10>;

// The four sprites of a spot: unmarked, marked, drawn (marked or not) and caught.
struct SpotSprites {
  std::string spriteDefault, spritePicked, spriteDrawn, spriteHit;
};

// A main-board spot. Its picture follows its mark and the draw; a caught spot shows its badge and a black number.
class OstrelGlendorKenoBoardValue : public KenoBoardValue {
 public:
  // ---- set in the scene
  std::string spriteDefault, spritePicked, spriteDrawn, spriteHit;
  Engine::Color defaultTextColor = Engine::Color::white();

  // The first touch after a round clears that round (the game's ClearLastGame) before the mark changes.
  void OnButtonPressed() override;
  void Pick(bool doPick, bool silent) override;
  void ClearPick() override;
  void SetHit(bool hit) override;

  Engine::Text* NumberText() const { return numberText_.Get(); }
  // The badge's pulse (nullptr when the badge has none).
  Engine::Animator* BadgeAnimator() const;
  void SetSprites(const SpotSprites& sprites);

 protected:
  void Awake() override;

  Engine::Ref<Engine::Text> numberText_;
};

// A slave-board spot: the mark copied from the main board, and the look of the slave's own draw.
class OstrelGlendorKenoSlaveBoardValue : public Engine::Behaviour {
 public:
  // ---- set in the scene
  int number = 0;
  Engine::Ref<Engine::GameObject> pickBadge;
  std::string spriteDefault, spritePicked, spriteDrawn, spriteHit;
  Engine::Ref<Engine::Text> valueText;
  Engine::Color defaultTextColor = Engine::Color::white();

  bool isHit = false;
  bool isPicked = false;

  virtual void Pick(bool isPick);
  virtual void SetHit(bool hit);
  virtual void SetPulse(bool shouldPulse) { (void)shouldPulse; }

  Engine::Image* SpotImage() const { return image_.Get(); }
  Engine::Animator* BadgeAnimator() const;
  void SetSprites(const SpotSprites& sprites);

 protected:
  void Awake() override;

  Engine::Ref<Engine::Image> image_;
};

class OstrelGlendorKenoSlaveBoard;

class OstrelGlendorKenoBoard : public KenoBoard {
 public:
  using OnPickedAction = std::function<void(int number, bool isPicked)>;
  static constexpr float kFocusScale = 1.25f;

  static OstrelGlendorKenoBoard* GetInstance();
  // Raised after every change of a main-board mark.
  static Engine::Event<int, bool> OnValuePicked;

  // ---- set in the scene
  int boardIndex = 0;
  std::vector<Engine::Ref<OstrelGlendorKenoSlaveBoard>> slaveBoards;  // in board order; slave draw k plays on k
  Engine::Ref<Engine::GameObject> hitOverlay, winOverlay, betOverlay;
  bool enableBoardShade = true;
  std::vector<Engine::Color> borderOverlayColors;  // eight: 0 unlit, 1..7 by the border table
  int boardSortingOrder = 3;

  bool canFocusSlaveBoards = false;
  std::vector<Engine::Ref<Engine::Animator>> activeAnimators;

  // ---- the engine's slots
  void OnPicked(KenoBoardValue* cell) override;
  void EraseAllHits() override;
  // A ball of the main draw counts here; a ball of a slave draw goes to that slave board.
  void OnChosenDrawn(int number) override;

  // ---- the family's
  virtual int myWinnings() const;
  virtual bool hasWin() const { return hasWin_; }
  virtual void SetHasWin(bool value) { hasWin_ = value; }
  virtual const BoardTable& BorderOverlayTable() const;
  virtual const BoardTable& SparkleStateTable() const;
  virtual void OnGameStateBegins(GameState state);
  virtual void OnBetChanged(int bet);
  virtual void OnPaytableFlash(bool isFlash);
  virtual void OnClearLastGame();
  virtual void ResetHits();
  // The dashboard's catch and the border (KenoBoard::SetHits keeps the engine's counter).
  virtual void SetHits(int numHits);
  virtual void ResetWins();
  virtual void SetWins();
  virtual void Shade(bool shade);
  virtual Engine::Color GetBorderOverlayColor(int picks, int hits) const;
  virtual bool GetBorderSparkleState(int picks, int hits) const;
  // The scene's way to bring a slave board forward: only while focusing is allowed and the total bet is above 1.
  virtual void FocusSlaveBoard(int index);
  virtual void CallStartSparkleAnimation(std::function<void()> callback);
  virtual Engine::Routine StartSparkleAnimation(std::function<void()> callback);
  virtual void StartPulseHits();
  virtual void CeasePulseHits();

  void UnFocusBoards(std::function<void()> callback);
  void FocusBoard();
  void FocusSlaveBoard(int index, bool shadeOthers);
  // Shades every board outside `selected` (-1: the main board, k: slave board k) for 2 seconds.
  Engine::Routine HighlightSelectedBoards(std::vector<int> selected);
  bool HasActiveSlaveBoard() const;
  int GetActiveSlaveCount() const;
  std::vector<OstrelGlendorKenoBoardValue*> GetValues() const;
  OstrelGlendorKenoSlaveBoard* SlaveAt(int index) const;
  // The entry of a board table for (marks, catches); 0 outside it.
  static int TableEntry(const BoardTable& table, int picks, int hits);
  // The lowest paying catch of the main board's marks, or 0 (a board with no win possible).
  static int MinHitsForWin();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // A ball of the main draw (or of a free draw): the spot drawn, a caught spot counted, and its sound unless
  // silent; true when the spot is marked.
  bool CountBall(int number, bool silent);
  // The sound of a ball on the main board: the catch clip of the catch count (the alternative one once the board
  // has a win), or the miss.
  virtual void PlayBallSound(bool caught);
  OstrelGlendorKenoBoardValue* ValueFor(int number) const;

  Engine::Ref<Engine::Text> betText_, hitsText_, winText_;
  bool hasWin_ = false;

 private:
  Engine::EventHandle stateBegins_, betChanged_, paytableFlash_, clearLastGame_;
};

class OstrelGlendorKenoSlaveBoard : public Engine::Behaviour {
 public:
  static constexpr float kUnfocusDelay = 2.5f;

  // ---- set in the scene
  int boardIndex = -1;  // in the bet array: slave board k carries k + 1
  std::vector<Engine::Ref<OstrelGlendorKenoSlaveBoardValue>> Values;  // element i is number i + 1
  Engine::Ref<Engine::GameObject> hitOverlay, winOverlay, betOverlay, betReminder;
  std::vector<Engine::Ref<Engine::Outline>> boardOutlines;
  std::vector<Engine::Ref<Engine::Shadow>> boardShadows;

  bool isActive = false;
  bool isFocused = false;
  int numHits = 0;
  float defaultScale = 1;
  // ---- set in the scene
  // The scale the board grows to while it draws: kFocusScale, or less where the room around the board is less.
  float focusScale = OstrelGlendorKenoBoard::kFocusScale;
  Engine::RoutineHandle unfocusRoutine;

  virtual int myWinnings() const;
  virtual bool hasWin() const { return hasWin_; }
  virtual void SetHasWin(bool value) { hasWin_ = value; }
  virtual void OnValuePicked(int number, bool picked);
  virtual void OnBetChanged(int bet);
  virtual void DrawValue(int number, bool drawSilent);
  virtual void OnPaytableFlash(bool isFlash);
  virtual void OnClearLastGame();
  virtual void ResetHits();
  virtual void SetHits(int hits);
  virtual void ResetWins();
  virtual void SetWins();
  virtual void UnFocus();
  virtual void EraseAllHits();
  virtual void SetActive(bool active);
  virtual void Focus(bool focus);
  virtual void Shade(bool shade);
  virtual Engine::Routine StartSparkleAnimation(std::function<void()> callback);

  bool UnfocusPending() const { return unfocusPending_; }
  OstrelGlendorKenoSlaveBoardValue* ValueFor(int number) const;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  Engine::Ref<Engine::Text> betText_, hitsText_, winText_;
  Engine::Ref<Engine::Canvas> canvas_;
  bool hasWin_ = false;

 private:
  Engine::Routine UnfocusAfterDelay();

  bool unfocusPending_ = false;
  Engine::EventHandle valuePicked_, betChanged_, paytableFlash_, clearLastGame_;
};

// On a sparkle overlay: the board-win sound while the sparkle plays, and the overlay put away when it ends.
class OstrelGlendorKenoBoardAnimator : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::AudioSource> audioSource;

  void OnAnimationBegin();
  void OnAnimationEnd();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle entered_, ended_;
};

// The ten-board boards of the family and of its themes: they also blink with the ten-board pays table.
template <class Board>
class TenBoardFlash : public Board {
 protected:
  void OnEnable() override {
    Board::OnEnable();
    tenBoardFlash_ = OstrelDravikKenoPaytableBoard::OnPaytableFlash.Add([this](bool isFlash) { this->OnPaytableFlash(isFlash); });
  }
  void OnDisable() override {
    Board::OnDisable();
    OstrelDravikKenoPaytableBoard::OnPaytableFlash.Remove(tenBoardFlash_);
  }

 private:
  Engine::EventHandle tenBoardFlash_;
};

class OstrelDravikKenoBoard : public TenBoardFlash<OstrelGlendorKenoBoard> {};
class OstrelDravikKenoSlaveBoard : public TenBoardFlash<OstrelGlendorKenoSlaveBoard> {};

// The wait for a sparkle overlay to put itself away, never longer than its clip and a margin (a missing or
// looping animation cannot hold the round); an overlay still up then is put away.
Engine::Routine WaitForSparkle(Engine::Ref<Engine::GameObject> overlay);
// The win text's blink: the flash colour with its outline, or white with its shadow.
void FlashWinText(Engine::Text* winText, bool isFlash);
// The win text at rest: white, its shadow on and its outline off.
void RestWinText(Engine::Text* winText);

}  // namespace Keno::Ostrel_Classic
