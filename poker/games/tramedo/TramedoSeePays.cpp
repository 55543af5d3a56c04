/*
 * Rebuilds the pay grid whenever a paytable is set: the old columns go first, then each category
 * gets a row copied from the model texts, with a bonus mark where it earns one. A null paytable
 * leaves the present grid standing.
 */
#include "poker/games/tramedo/TramedoSeePays.h"

#include <string>

#include "engine/core/GameObject.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/games/superglendor/BonusManager.h"

namespace Poker::Tramedo {

void TramedoSeePays::Awake() {
  ScrollingSeePaysTable::Awake();
  if (Engine::Text* mark = superColumn.Get()) {
    mark->gameObject()->SetActive(false);
    mark->fontSize = fontSize;
  }
}

void TramedoSeePays::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  RemoveExistingPayColumns();
  BuildNames(paytable);
  const bool deuces = paytable->GetGameType(Paytable::PaytableType::Standard) == GameType::Deuces;
  const Engine::Text* mark = superColumn.Get();
  for (int k = 0; k < NumCategories; ++k) {
    const HandResultType category = PayList[static_cast<size_t>(k)];
    // Column c holds the pay for c + 1 coins, so these are stakes 1 to 4. A column without a model
    // still adds a null, keeping four entries for each category.
    for (size_t c = 0; c < 4; ++c) {
      const Engine::Text* model = c < payColumns.size() ? payColumns[c].Get() : nullptr;
      frontPayColumns.emplace_back(
          model != nullptr
              ? CopyRow(*model, model->gameObject()->parent(), k, std::to_string(Pay(category, static_cast<int>(c) + 1, false)))
              : nullptr);
    }
    if (const Engine::Text* model = payColumns.size() > 4 ? payColumns[4].Get() : nullptr) {
      createdPayColumns.emplace_back(CopyRow(*model, model->gameObject()->parent(), k, std::to_string(Pay(category, 5, false))));
    }
    // Whether the game is Deuces is passed along because it can change which categories count as
    // bonused.
    if (mark != nullptr && SuperGlendor::BonusManager::IsBonusedPaycat(category, deuces)) {
      createdPayColumns.emplace_back(CopyRow(*mark, mark->gameObject()->parent(), k, mark->text));
    }
  }
  hasCreatedNames = true;
}

}  // namespace Poker::Tramedo
