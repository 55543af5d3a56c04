// The returns tool's hold for the bonus-coin games: at the full bet it holds for what the full bet pays (Super
// Glendor's lifted fours, the jackpot game's wheel on its fours), where the base paytable's best hold is another;
// below it, it leaves the hold to the base paytable. Each hand is one where the two holds differ.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/returns/BonusCoinHolds.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/superglendor/SuperGlendorScenes.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotsScenes.h"
#include "poker/games/table/PokerTable.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using Manager = Poker::GameStateManagerBehaviour;

// Cards by evaluation code: rank + 13 x suit, the two first.
std::vector<Poker::Card> Dealt(std::initializer_list<int> codes) {
  std::vector<Poker::Card> cards;
  for (int code : codes) cards.emplace_back(code);
  return cards;
}

// The game's own table design, played untracked so that the forced deals land.
class Table : public RoundTest::SceneGame {
 public:
  explicit Table(const std::string& scene, Poker::Table::TableDesign design)
      : SceneGame(scene, [design](Engine::Scene& s) { Poker::Table::BuildPokerTable(s, design); }, 100000) {}

  // Dealt the cards after the presses (Bet Max deals by itself; a lower bet then presses Deal): the hook's answer.
  std::optional<int> HoldFor(std::vector<Poker::Card> cards, const std::vector<std::string>& presses) {
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(std::move(cards));
    for (const std::string& press : presses) EXPECT_TRUE(engine.Click("Table/Bar/" + press)) << press;
    EXPECT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
    return GameReturns::BonusCoinHold(*Poker::DealingSystem::GetInstance()->GetHand(0));
  }
};

const std::vector<std::string> kFiveCoins = {"BetAllHands", "BetAllHands", "BetAllHands", "BetAllHands", "BetAllHands", "Deal"};

TEST(BonusCoinHoldsTest, SuperGlendorsFullBetHoldsForItsLiftedFours) {
  // 2, ace, 4, jack, 3 of mixed suits: the base table holds the ace and the jack, the full bet's fours the jack alone.
  const auto cards = Dealt({0, 51, 2, 35, 14});
  {
    Table table(Poker::SuperGlendor::kSuperGlendorRoot, Poker::SuperGlendor::SuperGlendorTableDesign());
    EXPECT_EQ(table.HoldFor(cards, {"BetMax"}), 0b00010);
  }
  Table table(Poker::SuperGlendor::kSuperGlendorRoot, Poker::SuperGlendor::SuperGlendorTableDesign());
  EXPECT_EQ(table.HoldFor(cards, kFiveCoins), std::nullopt) << "at 5 coins the base table's hold plays";
}

TEST(BonusCoinHoldsTest, TheJackpotGameHoldsAPairForTheWheelOverFourToAStraight) {
  // J, 10, K, 10, Q: the base table holds four to the straight, the wheel's fours the pair of tens.
  Table table(Poker::SuperGlendorJackpots::kSuperGlendorJackpotsRoot,
              Poker::SuperGlendorJackpots::SuperGlendorJackpotsTableDesign());
  EXPECT_EQ(table.HoldFor(Dealt({48, 21, 37, 34, 23}), {"BetMax"}), 0b01010);
}

}  // namespace
