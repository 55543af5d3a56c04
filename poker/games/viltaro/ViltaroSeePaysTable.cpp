/*
 * Fills the pays window by copying one model text per column into every category row. Setting a
 * paytable rebuilds the names, the coin cells and the bonus pays. A column update replaces only
 * the coin cells and their headings, so the bonus column stays as it was. Both take their coin
 * text from CoinCell and their row order from PayList.
 */
#include "poker/games/viltaro/ViltaroSeePaysTable.h"

#include "poker/core/paytables/Paytable.h"
#include "poker/games/viltaro/ViltaroBonus.h"

namespace Poker::Viltaro {

namespace {
using Type = Paytable::PaytableType;
constexpr int kCoinColumns = 4;

// Without a bonus instance no category matches, and every row shows calculated pays.
bool IsBonusCategory(HandResultType category) {
  const ViltaroBonus* bonus = ViltaroBonus::GetInstance();
  return bonus != nullptr && category == bonus->bonusCategory;
}
}  // namespace

// Reads the active paytable, and gives the dash when there is none.
std::string ViltaroSeePaysTable::CoinCell(HandResultType category, int stake) const {
  Paytable* paytable = activePaytable.Get();
  if (IsBonusCategory(category) || paytable == nullptr) return kBonusOnly;
  return std::to_string(paytable->CalculateWinnings(category, stake, Type::Standard));
}

void ViltaroSeePaysTable::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  // Old cells go first, since the loops below only append.
  RemoveExistingPayColumns();
  // The engine's name rows: made anew when the categories differ from the last paytable's.
  BuildNames(paytable);
  for (int r = 0; r < NumCategories; ++r) {
    const HandResultType category = PayList[static_cast<size_t>(r)];
    for (int k = 0; k < kCoinColumns; ++k) {
      const Engine::Text* model = k < static_cast<int>(payColumns.size()) ? payColumns[static_cast<size_t>(k)].Get() : nullptr;
      if (model != nullptr) frontPayColumns.emplace_back(CopyRow(*model, model->gameObject()->parent(), r, CoinCell(category, k + 1)));
    }
    // The fifth model is the bonus column; it bypasses CoinCell, so the bonus category gets a
    // number here.
    if (const Engine::Text* model = payColumns.size() > 4 ? payColumns[4].Get() : nullptr) {
      const int pay = paytable->CalculateWinnings(category, kBonusLevel, Type::Standard);
      createdPayColumns.emplace_back(CopyRow(*model, model->gameObject()->parent(), r, std::to_string(pay)));
    }
  }
  hasCreatedNames = true;
}

void ViltaroSeePaysTable::UpdateColumnDisplay() {
  for (const Engine::Ref<Engine::Text>& ref : frontPayColumns) {
    if (ref) Engine::Destroy(ref->gameObject());
  }
  frontPayColumns.clear();
  // At these bets each column moves up one stake: the last, k = 3, shows 5 instead of 4.
  const bool scrolled = Bet == 5 || Bet == kBonusLevel;
  for (int k = 0; k < kCoinColumns && k < static_cast<int>(columnHeadings.size()); ++k) {
    if (columnHeadings[static_cast<size_t>(k)]) columnHeadings[static_cast<size_t>(k)]->text = std::to_string(scrolled ? k + 2 : k + 1);
  }
  for (int r = 0; r < NumCategories; ++r) {
    const HandResultType category = PayList[static_cast<size_t>(r)];
    for (int k = 0; k < kCoinColumns; ++k) {
      const Engine::Text* model = k < static_cast<int>(payColumns.size()) ? payColumns[static_cast<size_t>(k)].Get() : nullptr;
      if (model == nullptr) continue;
      frontPayColumns.emplace_back(CopyRow(*model, model->gameObject()->parent(), r, CoinCell(category, scrolled ? k + 2 : k + 1)));
    }
  }
}

}  // namespace Poker::Viltaro
