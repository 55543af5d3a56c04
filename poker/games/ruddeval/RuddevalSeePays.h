#pragma once
// RuddevalSeePays: the pay window with the bonus bet as a sixth stake (bets 1 to 5, then 10: 5 and a bonus of 5
// a hand, with the bonus picture). Beside the pays a text states how many bonus hands each dealt grade earns with the
// active paytable and this table's hand count; a grade without an entry reads 0 extra hands.
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "poker/core/views/BonusStakeSeePaysTable.h"
#include "poker/games/ruddeval/RuddevalBonusManager.h"

namespace Engine {
class Text;
}

namespace Poker::Ruddeval {

class RuddevalSeePays : public BonusStakeSeePaysTable {
 public:
  static constexpr float kBonusTextDelay = 0.1f;

  // ---- set in the scene
  Engine::Ref<Engine::Text> bonusText;

  // ---- state
  Engine::Ref<Paytable> currentPaytable;
  std::map<RuddevalBonusManager::BonusType, int> bonusHandsPerWinTypeDictionary;

  // The bonus text of a game type's awards.
  static std::string BonusText(GameType type, const std::map<RuddevalBonusManager::BonusType, int>& hands);

  void OnPaytableSet(Paytable* paytable) override;
  void SetBonusText();
};

}  // namespace Poker::Ruddeval
