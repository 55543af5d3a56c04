/*
 * Fills the bonus table beside the coin columns and keeps its texts apart from those of the base
 * class. Setting a paytable first lets the base do its part, then looks up the level of each
 * listed category and copies three model texts into a row: name, bonus hands and top multiplier.
 * The copies are remembered in bonusCreatedPayColumns, which is how RemoveExistingPayColumns can
 * destroy them again.
 */
#include "poker/games/jundrel/JundrelSeePays.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/games/jundrel/JundrelBonusListener.h"

namespace Poker::Jundrel {

// One hand can take at most what the budget leaves when each other bonus hand gets 1, and never
// more than baseHands. With level 4, 5 base hands and 13 bonus hands the budget is 3 * 5 = 15, so
// the cell is min(5, 15 - 13 + 1), "3X".
std::string JundrelSeePays::MultiplierCell(int level, int baseHands) {
  const int hands = JundrelBonusListener::BonusHandsFor(level, baseHands);
  const int budget = (level - 1) * std::max(1, baseHands);
  if (hands == 0 || budget <= hands) return "-";
  const int cap = std::min(baseHands, budget - hands + 1);
  return cap < 2 ? "-" : std::to_string(cap) + "X";
}

void JundrelSeePays::ShowBet() {
  if (Engine::Text* label = betLabel.Get()) label->text = "Bet " + std::to_string(Bet == bonusBet ? bonusBet : Bet);
}

int JundrelSeePays::BonusColumnPay(HandResultType category, const Paytable&) const { return Pay(category, 5, false); }

void JundrelSeePays::RemoveExistingPayColumns() {
  ScrollingSeePaysTable::RemoveExistingPayColumns();
  for (const Engine::Ref<Engine::Text>& ref : bonusCreatedPayColumns) {
    if (Engine::Text* text = ref.Get()) Engine::Destroy(text->gameObject());
  }
  bonusCreatedPayColumns.clear();
}

void JundrelSeePays::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  ScrollingSeePaysTable::OnPaytableSet(paytable);
  JundrelBonusListener* listener = JundrelBonusListener::GetInstance();
  const int baseHands = listener != nullptr ? listener->BaseHands() : 1;
  for (int r = 0; r < NumCategories && r < static_cast<int>(PayList.size()); ++r) {
    const HandResultType category = PayList[static_cast<size_t>(r)];
    // The level in this paytable's family (the listener's tables, read for the paytable being set).
    int level = 0;
    if (listener != nullptr) {
      const auto family = listener->bonusHandsDictionary.find(paytable->family);
      const auto tables = family != listener->bonusHandsDictionary.end() ? family->second
                                                                           : JundrelBonusListener::LevelTables()[paytable->family];
      const auto found = tables.find(category);
      // A category missing from the tables gets level 0, whose negative budget makes its
      // multiplier cell "-".
      level = found != tables.end() ? found->second : 0;
    }
    const int hands = JundrelBonusListener::BonusHandsFor(level, baseHands);
    const std::pair<const Engine::Ref<Engine::Text>*, std::string> cells[] = {
        {&bonusNameColumns, std::string(EvalManagerBehaviour::GetHandName(category, paytable)) + dotString},
        {&bonusPayColumn, hands > 0 ? std::to_string(hands) : "-"},
        {&bonusMultiColumn, MultiplierCell(level, baseHands)}};
    for (const auto& [model, text] : cells) {
      if (const Engine::Text* m = model->Get()) bonusCreatedPayColumns.emplace_back(CopyRow(*m, m->gameObject()->parent(), r, text));
    }
  }
}

}  // namespace Poker::Jundrel
