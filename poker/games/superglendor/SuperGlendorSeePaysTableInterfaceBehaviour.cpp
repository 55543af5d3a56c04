/*
 * Adds to the scrolling see-pays a column for the bet of 6 and a mark beside the bonus rows. Awake
 * hides the scene's mark, which then serves as the template that OnPaytableSet copies after the
 * base class has handled the paytable.
 */
#include "poker/games/superglendor/SuperGlendorSeePaysTableInterfaceBehaviour.h"

#include "engine/core/GameObject.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/games/superglendor/BonusManager.h"

namespace Poker::SuperGlendor {

void SuperGlendorSeePaysTableInterfaceBehaviour::Awake() {
  ScrollingSeePaysTable::Awake();
  if (Engine::Text* mark = superColumn.Get()) {
    mark->gameObject()->SetActive(false);
    mark->fontSize = fontSize;
  }
}

int SuperGlendorSeePaysTableInterfaceBehaviour::BonusColumnPay(HandResultType category, const Paytable&) const {
  return Pay(category, kFullBet, false);
}

void SuperGlendorSeePaysTableInterfaceBehaviour::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  ScrollingSeePaysTable::OnPaytableSet(paytable);
  const Engine::Text* mark = superColumn.Get();
  // A scene without a mark still gets its pay columns; the marking alone is skipped.
  if (mark == nullptr) return;
  const GameType type = paytable->GetGameType(Paytable::PaytableType::Standard);
  for (int k = 0; k < NumCategories; ++k) {
    if (BonusManager::IsFourOfAKind(PayList[static_cast<size_t>(k)], type)) {
      createdPayColumns.emplace_back(CopyRow(*mark, mark->gameObject()->parent(), k, mark->text));
    }
  }
}

}  // namespace Poker::SuperGlendor
