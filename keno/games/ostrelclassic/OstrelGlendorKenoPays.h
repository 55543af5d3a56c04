#pragma once
// Cabinet multi-board keno, the pays displays: the pays table beside the boards (one line per paying catch of the
// main board's marks, at the main board's bet), which blinks the lines that paid after a paying round and
// highlights the winning boards group by group (one group per catch count, one every 5 seconds, each for 2
// seconds); the ten-board layout's own pays table and its win table (one row per winning board as the draws end);
// and the help panel that pages through its help pages.
//
// Three-board lines: the scene's line slots (textGroups, each with a "TXT_Hits" and a "TXT_Win") are taken per
// mark count from GetTextGroupsTableLayout, lowest paying catch in the last slot taken, highest in slot 0. Ten-board
// lines: the fixed hitTexts / winTexts, line 0 the highest paying catch.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "keno/display/KenoPaytableBoard.h"
#include "keno/ui/KenoGameInfo.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Keno::Ostrel_Classic {

// What both of the family's pays tables do alike: the handlers, the blinking of the paying lines and the group
// highlight. Each table raises its own flash event and rests its lines in its own colour.
class OstrelKenoPaysBoard : public Classic::KenoPaytableBoard {
 public:
  // ---- set in the scene
  bool highlightWinningBoards = true;

  // Catch count -> boards (-1 the main board, k slave board k), in the order the groups appeared.
  std::vector<std::pair<int, std::vector<int>>> hitGroups;
  std::vector<int> flashIndices;
  int highlightIndex = 0;

  void OnGameStateBegins(GameState state) override;
  void OnUpdatePaytable(const KenoPaytable* table) override;
  void OnBetChanged(int bet) override;
  void OnUpdatePicks(int picks) override;
  Engine::Routine DisplayWinnings() override;
  void StopDisplayingWins() override;
  virtual void OnRollupComplete();
  virtual void OnClearLastGame();
  virtual void HighlightHitGroups();
  // The first current line whose hits text reads as `hits`; -1 when none does.
  virtual int GetTextIndexForHits(int hits) const;

  bool IsDisplayingWins() const { return displaying_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  virtual void RaisePaytableFlash(bool isFlash) = 0;
  // The colour a line goes back to when the blinking stops.
  virtual Engine::Color RestColor() const { return hitTextNormalColor_; }
  // The lines of the winning boards' catches (main board first, no line twice); with `slaves` false the main
  // board's only.
  void CollectFlashIndices(bool slaves);
  // The listed lines of these texts lit (flash colour, outlines on) or at rest.
  void SetLines(const std::vector<Engine::Ref<Engine::Text>>& hits, const std::vector<Engine::Ref<Engine::Text>>& wins,
                bool lit, Engine::Color rest);
  // The blinking routine over the given texts.
  Engine::Routine FlashLines(std::vector<Engine::Ref<Engine::Text>> hits, std::vector<Engine::Ref<Engine::Text>> wins);
  // Stops the routine; false when it was not running.
  bool StopFlashRoutine();
  // The repeated highlight cancelled and the boards unfocused and unshaded.
  void EndHighlight();
  void StartDisplayRoutine();
  // Hands each shown catch of the row for `picks` (its pay not 0, or every catch when hideNoWinHits is off) to
  // `write` with its line number: from the lowest catch up, or with `highestFirst` from the highest down.
  void FillLines(int picks, bool highestFirst, const std::function<void(size_t line, int hits, int pay)>& write) const;

 private:
  Engine::RoutineHandle displayRoutine_;
  bool displaying_ = false;
  Engine::EventHandle rollupComplete_, clearLastGame_;
};

class OstrelGlendorKenoPaytableBoard : public OstrelKenoPaysBoard {
 public:
  using OnPaytableFlashDelegate = std::function<void(bool)>;
  static constexpr const char* kHitsName = "TXT_Hits";
  static constexpr const char* kWinName = "TXT_Win";

  static Engine::Event<bool> OnPaytableFlash;

  // ---- set in the scene
  Engine::Color defaultTextColour = Engine::Color::white();
  std::vector<Engine::Ref<Engine::GameObject>> textGroups;

  void UpdateDisplay(int picks, int bet, float multi) override;
  void ClearBoard() override;
  virtual std::vector<int> GetTextGroupsTableLayout(int picks) const;
  // The slots that hold `lines` lines without a gap: down the left column from the top, and from six lines on the
  // last three down the right column (the layout every table of the family follows for its paying catches).
  static std::vector<int> SlotsForLines(int lines);
  // The slots of the mark count's layout become hitTexts / winTexts, the last slot first.
  virtual void UpdateTexts(int picks);

  Engine::Text* SlotText(int slot, const char* name) const;

 protected:
  void Awake() override;
  void RaisePaytableFlash(bool isFlash) override { OnPaytableFlash.Raise(isFlash); }
  Engine::Color RestColor() const override { return defaultTextColour; }
};

class OstrelDravikKenoPaytableBoard : public OstrelKenoPaysBoard {
 public:
  using OnPaytableFlashDelegate = std::function<void(bool)>;
  static Engine::Event<bool> OnPaytableFlash;

  void UpdateDisplay(int picks, int bet, float multi) override;

 protected:
  void RaisePaytableFlash(bool isFlash) override { OnPaytableFlash.Raise(isFlash); }
};

// The ten-board win table: a row per board that won, in the order the draws ended.
class OstrelDravikKenoWintableBoard : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> tableHeader;
  std::vector<Engine::Ref<Engine::GameObject>> tableRows;  // each with an image, "TXT_Hits" and "TXT_Winnings"

  int drawCompleteIndex = -1;  // the board whose draw ended last; -1 the main draw

  virtual void OnDrawComplete();
  virtual void OnClearLastGame();
  virtual Engine::GameObject* GetInactiveRow() const;
  virtual void SetRowData(Engine::GameObject* row, bool activate, int picks, int hits, int winnings);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The board whose draw just ended: its catch and win, or false when it won nothing.
  bool WinOfDrawJustEnded(int& hits, int& winnings) const;
  // The row of a board that won (a theme marks more on it).
  virtual void FillRow(Engine::GameObject* row, int picks, int hits, int winnings);

 private:
  Engine::EventHandle drawComplete_, clearLastGame_;
};

// The help panel pages through its help pages; its exit goes back to the first page and the pays.
class OstrelGlendorKenoGameInfo : public Classic::KenoGameInfo {
 public:
  // ---- set in the scene
  std::vector<Engine::Ref<Engine::GameObject>> helpPages;
  Engine::Ref<Engine::Button> helpPrevPageButton, helpNextPageButton, helpExitButton;

  int currentHelpPageIndex = 0;

  void SetSeePaysMode() override;
  void SetHelpMode() override;
  virtual void SwitchPage(int pageIndex);

 protected:
  void Start() override;
  // The button runs the panel's operation through its virtual slot.
  void Wire(const Engine::Ref<Engine::Button>& button, void (OstrelGlendorKenoGameInfo::*call)());

 private:
  void PreviousPage();
  void NextPage();
  void ExitHelp();
  void CloseWithSound();
  void ShowHelp();
  void ShowSeePays();
  void RaiseBet();
  void LowerBet();
};

}  // namespace Keno::Ostrel_Classic
