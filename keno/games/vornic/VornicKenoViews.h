#pragma once
// VornicKenoViews: the screens of next-game multiplier keno over the several-card family's: the pay overview of
// all cards (one CardField per card: marks, catches, pays, and the waiting and the active multiplier pictures),
// the shown card's pay column, the boards that show every card's marks (all cards share the bet), the board
// toggle and quick pick or erase of all cards, the play bar, the cycling bet prompt and the help with its page of
// the multiplier table.
//
// Pay overview texts: "MARKED: <picks>", "HITS: <hits>" ("HITS: " alone without a catch), and the pays: "MARK {0}
// TO {1} SPOTS" below the minimum picks, else "PAYS: <payout>" or "PAYS: <payout> x <multiplier> = <product>"
// with a current multiplier; on a big win (50 x level or more) the row's background shows, the marked and hits
// texts turn black and the pays red. The overview flashes its paying and unfinished cards (7 half-second steps
// each, up to 1000 passes) while it is shown, from its switching on and from every win roll-up's end.
//
// Multiplier move (AnimateMultiplier, at round start): the waiting picture's copy leaves the small picture at
// 24 x 24 and reaches the large one at 48 x 44 in 1 s, linear; the large picture then shows it.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/TweenHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "keno/core/KenoGameState.h"
#include "keno/games/yendrick/YendrickKenoBoard.h"
#include "keno/games/yendrick/YendrickKenoCardManager.h"
#include "keno/games/yendrick/YendrickKenoCardValue.h"
#include "keno/games/yendrick/YendrickKenoGameInfo.h"
#include "keno/games/yendrick/YendrickKenoOverviewBoard.h"
#include "keno/games/yendrick/YendrickKenoPaytableBoard.h"
#include "keno/games/yendrick/YendrickKenoPaytableBoardManager.h"
#include "keno/games/yendrick/YendrickKenoPlayBar.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Keno::Vornic {

struct CardField {
  Engine::Ref<Engine::Text> textMarked, textHits, textPays;
  Engine::Ref<Engine::Image> imageNotification, imageOldMultiplier, imageNewMultiplier, imageAniMultiplier;
};

struct FlashData {
  int cardIndex = 0;
  bool isFlash = false;
};

class VornicKenoPaytableBoardManager : public Yendrick::YendrickKenoPaytableBoardManager {
 public:
  static VornicKenoPaytableBoardManager* GetInstance();

  static Engine::Event<FlashData> OnPaytableFlash;
  static Engine::Event<> OnPaytableFlashChange;
  static Engine::Event<> OnPaytableFlashEnded;

  static constexpr float kFlashStep = 0.5f;
  static constexpr int kFlashPasses = 1000;
  static constexpr float kMoveSeconds = 1;

  // ---- set in the scene
  std::vector<Engine::Ref<Engine::Button>> cardButtons;
  std::vector<CardField> cardFields;
  std::vector<Engine::Ref<Engine::CanvasGroup>> boardFadeGroups;  // 0 the shown card's column, 1 the overview
  Engine::Color customPaysColor = Engine::Color::FromBytes(255, 215, 90);

  void SwitchBoard(int board) override;
  void RefreshOverview() override;
  void RefreshField(int cardIndex, int bet, int picks, int hits, int payout) override;
  void OnStartPressed() override;
  virtual void OnGameStateBegins(GameState state);
  virtual void OnRollupComplete();
  virtual Engine::Routine FlashPaysRoutine();
  virtual void StopFlashPaysRoutine();
  // The card's multiplier pictures: the waiting one with its notice, and the one in effect.
  virtual void RefreshField(int cardIndex);
  virtual void AnimateMultiplier(int cardIndex);

  bool IsFlashing() const { return IsRoutineRunning(flashPaysRoutine); }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // The pays text of a card with enough picks and a payout (the multiplied form with a current multiplier).
  virtual std::string PaysText(int cardIndex, int bet, int picks, int payout) const;
  // The multiplier a field's pays show: the card's current one at (level, picks).
  virtual int FieldMultiplier(int cardIndex, int bet, int picks) const;
  // Whether RefreshField writes the pays text: for a card with multiplier data here.
  virtual bool WritesPays(int cardIndex) const;
  CardField* FieldAt(int cardIndex);
  bool IsBigWin(int bet, int payout) const { return bet >= 1 && payout >= 50 * bet; }

  Engine::RoutineHandle flashPaysRoutine;

 private:
  std::vector<Engine::TweenHandle> moves_;
  Engine::EventHandle stateBegins_, rollupComplete_;
};

class VornicKenoPaytableBoard : public Yendrick::YendrickKenoPaytableBoard {
 public:
  static Engine::Event<bool> OnPaytableFlash;
  static Engine::Event<> OnPaytableFlashEnded;

  // ---- set in the scene
  Engine::Ref<Engine::Text> betLabel;
  Engine::Ref<Engine::Image> multiNotification, multiCurrent, multiNext;

  static VornicKenoPaytableBoard* GetInstance();

  void StopDisplayingWins() override;
  void OnCardSwitched() override;
  void CallUpdateDisplay() override;

 protected:
  void Start() override;
  int ShownCardBet() const override;
  void OnRowFlash(bool flash) override { OnPaytableFlash.Raise(flash); }
};

class VornicKenoCardValue : public Yendrick::YendrickKenoCardValue {
 public:
  // "Badge" shows when `show`, "Label" when not.
  void ShowBadge(bool show);
};

// Every card's marks, a number marked on several cards with the shared badge.
class VornicKenoBoard : public Yendrick::YendrickKenoBoard {
 public:
  bool ShowsMarksOf(int cardIndex) const override { return cardIndex >= 0; }
  void OnPaytableFlashChange() { Refresh(); }
  void OnPaytableFlashEnded() { Refresh(); }
  void OnPaytableFlash(FlashData data);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle flash_, flashChange_, flashEnded_;
};

class VornicKenoOverviewBoard : public Yendrick::YendrickKenoOverviewBoard {
 public:
  bool ShowsMarksOf(int cardIndex) const override { return cardIndex >= 0; }
  void OnPaytableFlashEnded() { RefreshBoard(); }
  void OnPaytableFlash(FlashData data);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle flash_, flashEnded_;
};

// boardIndex here: 1 the small boards are the chosen board, 0 the game board. The fifth selector button toggles
// the two (SwitchBoard); the manager opens on the game board.
class VornicKenoCardManager : public Yendrick::YendrickKenoCardManager {
 public:
  static VornicKenoCardManager* GetInstance();
  static constexpr float kCardStep = 0.25f;

  // ---- set in the scene
  std::string switchStateASprite, switchStateBSprite;
  std::vector<Engine::Ref<Engine::Button>> focusButtons;

  void SwitchCard(int cardIndex) override;
  void SwitchBoard(int board) override;
  void EnableAllButtons(bool enable) override;
  void OnValuePicked(int numPicks) override;
  virtual void OnStartPressed();
  virtual Engine::Routine QuickpickAll(std::function<void()> onStart, std::function<void()> onComplete);
  virtual Engine::Routine EraseAll(std::function<void()> onStart, std::function<void()> onComplete);
  int GetDrawsAtIndex(int index) const;
  int GetPaysAtIndex(int index) const;
  bool IsRunningAll() const { return runningAll_; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine EveryCard(bool quickPick, std::function<void()> onStart, std::function<void()> onComplete);
  void ShowChosenBoard();
  void SetSwitchPicture(bool overviewChosen);
  Engine::EventHandle startPressed_;
  bool runningAll_ = false;
};

class VornicKenoPlayBar : public Yendrick::YendrickKenoPlayBar {
 public:
  static VornicKenoPlayBar* GetInstance();

  // ---- set in the scene
  std::string quickAllSprite, eraseAllSprite;
  Engine::Ref<Engine::Text> textAltWin;

  void SetupButtons() override;
  void StartButtonPressed() override;
  void EraseButtonPressed() override;
  void QuickPickButtonPressed() override;
  void EnablePlayBarButtons() override;
  void DisablePlayBarButtons() override;
  void OnQuickPickComplete() override;
  void SetBetLabel(int bet) override;
  void OnBetChanged(int bet) override;
  void SetWin(int amount) override;
  void HideWin() override;
  virtual void OnCardSwitched();

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // Card buttons, quick pick, erase and start off while every card is marked or erased in turn.
  void BeginAllCards();

 private:
  std::string quickDefaultSprite, eraseDefaultSprite;
  bool defaultsTaken_ = false;
  Engine::EventHandle cardSwitched_;
};

// The prompt over the board: each of nagMessages for 3 s in turn while the Pick state lasts.
class VornicKenoBetNag : public Engine::Behaviour {
 public:
  static constexpr float kMessageSeconds = 3;
  static constexpr int kRepeats = 100000;

  // ---- set in the scene
  std::vector<std::string> nagMessages;
  Engine::Ref<Engine::Text> label;
  // Shown in place of the messages when START is refused for want of credits ("{0}": the round's charge), until
  // the bet changes or the next round begins.
  std::string insufficientCreditsText;

  virtual void OnGameStateBegins(GameState state);
  virtual void OnCreditsInsufficient(int cost);
  virtual void StartNagMessageRoutine();
  virtual void CeaseNagMessageRoutine();
  virtual Engine::Routine CycleNagMessageRoutine();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::RoutineHandle routine_;
  Engine::EventHandle stateBegins_, creditsRefused_, betChanged_, creditsChanged_;
  bool refusalShown_ = false;
  int refusedCost_ = 0;
};

// The help and see-pays panel; its bet is a level, and see pays toggles between the pays and the multiplier table.
class VornicKenoGameInfo : public Yendrick::YendrickKenoGameInfo {
 public:
  // ---- set in the scene
  std::string spriteMultipliers, spritePays, spriteNotifyMultipliers, spriteNotifyPays;
  Engine::Ref<Engine::Image> imageNotification;

  bool showingPays = true;

  void Open() override;
  // The pays page with its see-pays button kept usable: here it turns between the pays and the multipliers.
  void SetSeePaysMode() override;
  // The level the panel shows (at least 1).
  void OnBetChanged(int bet) override;
  void BetUp() override;
  void BetDown() override;
  void UpdateDisplay(int level) override;
  virtual void OnSeePaysPressed();
  virtual void SetPaysType(bool showPays);
  // The multiplier the help's table shows for (picks, catches); 0 where none is awarded.
  static int TableMultiplier(int picks, int catches);

 protected:
  void Start() override;
  // The credits a level is charged (8 here).
  virtual int ChargePerLevel() const;
};

}  // namespace Keno::Vornic
