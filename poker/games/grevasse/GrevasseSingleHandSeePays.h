#pragma once
// GrevasseSingleHandSeePays: the card-turn game's permanent pays table of the single-hand layout, never opened as
// a window. Three pay columns: two stake columns that follow the bet (stakes 1 and 2, then the bet - 1 and the
// bet; stakes 4 and 5 once the bonus coins are on) and the bonus column (the full bet with the bonus coins), the
// column of the bet marked. The winning row blinks white every 0.7 s (SH_FlagBlinking, SH_WinningRow, like the
// cabinet's table), and a turn runs a 316.7-wide bar from the dealt category's row to the new one, a row per
// 0.1 s with a tick (the row where it rested last is left at once). Row NumCategories is "below the table".
//
// Fields are the scrolling window's: redColumns (0, 1 the stake columns, 2 the bonus column), payColumns (the
// three templates), window (the cells' parent); allPayColumns holds row r's cells at 3r, 3r + 1, 3r + 2.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "poker/core/views/SeePaysTable.h"

namespace Poker::Grevasse {

class GrevasseSingleHandSeePays : public ScrollingSeePaysTable {
 public:
  static constexpr int kDots = 80;
  static constexpr float kBlinkSeconds = 0.7f;
  static constexpr float kStepSeconds = 0.1f;
  static constexpr float kBarWidth = 316.7f;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> flipHighlight;

  // ---- state
  Engine::Color rowTextColor = Engine::Color::white();
  int blinkRow = 0;
  bool keepBlinking = false;
  Engine::RoutineHandle blinkRoutine{};
  int lastIndex = -1;
  std::vector<Engine::Ref<Engine::Text>> allPayColumns;

  static GrevasseSingleHandSeePays* Instance();

  void ShowBet() override {}
  void Open(float ignored) override { (void)ignored; }
  void OnPaytableSet(Paytable* paytable) override;
  void UpdateColumnDisplay() override;

  void UpdateBet(bool ignored);
  void SetBlinkFlag(bool flag);
  void BlinkWinningRow(HandResultType result);
  Engine::Routine Blink(Engine::Text* title);
  void ScrollFlipHighlights(HandResultType current, HandResultType target);
  Engine::Routine ScrollHighlights(int start, int end, HandResultType target);
  void HideFlipHighlight();

  bool IsBarShown() const { return flipHighlight && flipHighlight->activeSelf(); }
  // The row the bar stands on, -1 while hidden.
  int BarRow() const { return IsBarShown() ? barRow_ : -1; }

 protected:
  void Awake() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void OnDestroy() override;

 private:
  void Listen(bool add);
  void ColourRow(int row, Engine::Color color);
  void PlaceBar(int row);
  void StopBlink();
  int barRow_ = -1;
  Engine::RoutineHandle scroll_{};
};

}  // namespace Poker::Grevasse
