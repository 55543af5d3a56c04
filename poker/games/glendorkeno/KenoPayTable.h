#pragma once
// KenoPayTable: a keno pay column (one on the poker table's keno panel, one on the keno screen): the lines of the
// pay table for the current keno bet and mark count, line k showing entry k, and the highlight of the line of a
// hit count (the first entry with those hits). No bet, no marks or no table: no lines. A table of more entries
// than the column has lines shows the lines it has (and says so in the log).
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "poker/games/glendorkeno/PayTableEntry.h"

namespace Poker::GlendorKeno {

class KenoManager;
class KenoPayTableLine;

enum class PAYTABLESTYPE { PokerScreen = 0, KenoScreen = 1 };

class KenoPayTable : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Image> highlight;
  std::vector<Engine::Ref<KenoPayTableLine>> payTableLine;
  Engine::Ref<Engine::Text> textBet;
  Engine::Ref<KenoManager> kenoManager;
  PAYTABLESTYPE payTableType = PAYTABLESTYPE::PokerScreen;

  void SetBet(int credits);
  void SetMarked(int count);
  void Show();
  void Hide();
  void HighlightClear();
  void HighlightHitPay(int hits);
  void HighlightAll(int hits);
  // The lines shown after the last refresh.
  int LinesToShow() const { return _lineCount; }

 protected:
  void Start() override;

 private:
  void Refresh();
  void HideLines();
  void Highlight(int hits, bool multiplier);

  int _bet = 0, _marked = 0, _lineCount = 0;
  std::optional<std::vector<PayTableEntry>> _currentPayTable;
};

}  // namespace Poker::GlendorKeno
