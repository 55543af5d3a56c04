#pragma once
// RuddevalSeePays: the pay window with the bonus bet as a sixth stake. Its five coin columns show bets 1 to 5; a
// step past the fifth shows the bonus picture and reads as a bet of 10 (5 and a bonus of 5 a hand), the fifth
// column staying marked. Under the pays a text states how many bonus hands each dealt grade earns with the
// active paytable and this table's hand count; a grade without an entry reads 0 extra hands.
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "poker/core/views/SeePaysTable.h"
#include "poker/games/ruddeval/RuddevalBonusManager.h"

namespace Engine {
class Text;
}

namespace Poker::Ruddeval {

class RuddevalSeePays : public SeePaysTable {
 public:
  static constexpr int kBonusStake = 10;  // the maximum 5 with the bonus 5 a hand
  static constexpr float kBonusTextDelay = 0.1f;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> imageMultiplierFeature;
  Engine::Ref<Engine::Text> bonusText;

  // ---- state
  Engine::Ref<Paytable> currentPaytable;
  std::map<RuddevalBonusManager::BonusType, int> bonusHandsPerWinTypeDictionary;

  // The bonus text of a game type's awards.
  static std::string BonusText(GameType type, const std::map<RuddevalBonusManager::BonusType, int>& hands);

  void BetUp() override;
  void BetDown() override;
  void Open(float ignored) override;
  void OnPaytableSet(Paytable* paytable) override;
  void SetBonusText();

 private:
  void ShowFeature(bool shown);
};

}  // namespace Poker::Ruddeval
