#pragma once
// PaysPanel: the pays of the active paytable on the table, one row per category with the pays for one to five
// coins per hand; the column of the bet per hand is lit. A bet past the columns (bonus coins) lights the last one,
// which then shows the pays at that bet: most tables pay it as five coins, one whose bonus coin is paid (a pay
// modifier, a staged table) shows what it pays. When a paytable is set it fills its rows and announces the
// paytable (AnnouncePayTable), so the bet previews show the bet of the new table.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "poker/core/paytables/Paytable.h"

namespace Poker::Table {

class PaysPanel : public Engine::Behaviour {
 public:
  static constexpr int kColumns = 5;

  // ---- set in the scene
  std::vector<Engine::Ref<Engine::Text>> names;  // one per row
  std::vector<std::array<Engine::Ref<Engine::Text>, kColumns>> pays;
  std::array<Engine::Ref<Engine::Image>, kColumns> columnLights;
  Engine::Ref<Engine::Text> heading;
  Engine::Color litColor = Engine::Color::FromBytes(255, 215, 90);
  Engine::Color rowColor = Engine::Color::FromBytes(244, 238, 222);
  // The rows' band: its top (from the panel's top, down negative), its height and the tallest row and font. A
  // paytable spreads its rows over the band, so a short table in a panel made for a long one is not packed small;
  // a name too wide for the name column wraps onto a second line of its row (names wrap: set them so).
  float rowsTop = 0, rowsHeight = 0, tallestRow = 26;
  int tallestFont = 15;
  static constexpr float kFontOfLine = 0.96f;      // the rows' type size to their line height (15 in 15.6)
  static constexpr float kTwoLineSpacing = 0.92f;  // a two-line name's lines, so both stand in two rows' height

  void ShowPaytable(Paytable* paytable);
  // Lights the bet's column (the last for a bet past it) and fills the last column at the bet.
  void ShowBet(int betPerHand);
  void LightColumn(int betPerHand);

 protected:
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }

 private:
  void Listen(bool add);
  void SpreadRows(size_t used);
  static bool TooWideForOneLine(Engine::Text* name, int font);
  void FillColumn(int column, int stake);

  Engine::Ref<Paytable> shown_;
  int lastStake_ = kColumns;  // the stake the last column shows
};

}  // namespace Poker::Table
