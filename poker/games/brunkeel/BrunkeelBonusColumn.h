#pragma once
// BrunkeelBonusColumn: the bonus column both pays tables of the free-games game carry beside their coin columns:
// one row per standard category of the paytable, its name with a dot leader under the name mask and its pay for
// five coins under the pay mask (the bet cannot change during free games). Rows are mask height / n - padding
// high, their font that height less 2; row i stands (height + padding) x i below the masks' top. Every build drops
// the cells of the last one, so a later paytable shows its own rows once.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Poker {
class Paytable;
}

namespace Poker::Brunkeel {

class BrunkeelBonusColumn {
 public:
  static constexpr int kCoins = 5;
  static constexpr int kDots = 64;

  struct Layout {
    float rowHeight = 0;
    int fontSize = 0;
  };
  static Layout LayoutFor(float maskHeight, int rows, float padding);

  // Rebuilds the cells under the two masks for the paytable's standard rows.
  void Build(Paytable& paytable, Engine::RectTransform* evalMask, Engine::RectTransform* payMask, float padding,
             const std::string& font, Engine::Color color);
  void Clear();
  // Row `row`'s two cells in the colour.
  void ColourRow(int row, Engine::Color color);
  void ColourAll(Engine::Color color);

  std::vector<Engine::Ref<Engine::Text>> evalCol, payCol;
};

}  // namespace Poker::Brunkeel
