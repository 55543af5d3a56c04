#pragma once
// RuddevalBonusManager: decides after the deal whether hand 0's five cards earn a stack of bonus hands, of which
// grade (Major or Minor), and how many hands that grade is worth for the active game type and the table's base
// hand count. One per game scene, reached through Instance.
//
// Natural games: three of a kind (also inside a full house) is Major, a pair of jacks or better Minor; four of a
// kind earns nothing. Deuces games count deuces plus the largest other rank: 4 or 5 is Major, 3 Minor; one deuce
// without a pair and four deuces earn nothing. A grade without an entry for this game type and hand count earns
// no hands.
#include <array>
#include <map>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "poker/core/cards/Card.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker {
class Paytable;
}

namespace Poker::Ruddeval {

class RuddevalBonusManager : public Engine::Behaviour {
 public:
  enum class BonusType { None = 0, Major = 1, Minor = 2 };
  using Cards = std::array<std::optional<Card>, 5>;

  // What the trigger decided and the look it asks of the bonus info box (state, text; -1: left alone).
  struct Trigger {
    BonusType type = BonusType::None;
    int infoBoxState = -1;
    int infoText = -1;
  };

  GameType activeGameType = GameType::Jacks;
  GameFamily activeFamily = GameFamily::F0SF1;
  int handCount = 0;
  std::map<BonusType, int> bonusHandsPerWinTypeDictionary;
  int bonusHandsAwarded = 0;
  BonusType currentWinType = BonusType::None;
  // The bonus info box's look as the last trigger left it; its animation reads these.
  int infoBoxState = 0;
  int infoText = 0;

  static RuddevalBonusManager* Instance();
  static bool IsDeucesGame(GameType type) { return type == GameType::Deuces || type == GameType::DeucesWildBonus; }
  // The hands each grade is worth; only None -> 0 where the game type or hand count has no entry.
  static std::map<BonusType, int> BonusHandsFor(GameType type, int hands, GameFamily family);
  // The trigger over five dealt cards (jokers count as no rank).
  static Trigger CheckCards(const Cards& cards, bool deuces);

  void OnPaytableSet(Paytable* paytable);
  void SetBonusHandsPerWinTypeDictionary();
  const std::map<BonusType, int>& GetBonusHandsPerWinTypeDictionary() const { return bonusHandsPerWinTypeDictionary; }
  int HandsFor(BonusType type) const;
  bool CheckBonusWon();
  void OnBonusAwarded(HandResultType winType);
  void ResetBonus();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engine::EventHandle paytableHandle_;
};

}  // namespace Poker::Ruddeval
