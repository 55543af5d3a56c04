// MorvaneWheel, the hundred-hand wheel game: which final results raise a row, the rows and the wheels they make,
// the prize draw and the prize assets, the bet model and its hands buttons, the jam, the win list's layout and
// pages, the sounds, and rounds played through the table's buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/Log.h"
#include "engine/io/Addressables.h"
#include "engine/io/Paths.h"
#include "engine/io/TextAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateController.h"
#include "poker/games/morvanewheel/MorvaneWheelAudioManagerBehaviour.h"
#include "poker/games/morvanewheel/MorvaneWheelBonusManager.h"
#include "poker/games/morvanewheel/MorvaneWheelBonusUI.h"
#include "poker/games/morvanewheel/MorvaneWheelGameStateManagerBehaviour.h"
#include "poker/games/morvanewheel/MorvaneWheelHandBettingSystem.h"
#include "poker/games/morvanewheel/MorvaneWheelMultiplierManager.h"
#include "poker/games/morvanewheel/MorvaneWheelPaytable.h"
#include "poker/games/morvanewheel/MorvaneWheelScenes.h"
#include "poker/games/morvanewheel/MorvaneWheelWheelLoader.h"
#include "poker/games/morvanewheel/MorvaneWheelWinIndicatorController.h"
#include "poker/games/morvanewheel/MorvaneWheelAnimationController.h"
#include "poker/games/morvanewheel/MorvaneWheelPlayScreen.h"
#include "poker/games/morvanewheel/MorvaneWheelSeePaysTable.h"
#include "poker/games/morvanewheel/MorvaneWheelWheel.h"
#include "poker/games/morvanewheel/MorvaneWheelWheelController.h"
#include "poker/games/morvanewheel/MorvaneWheelWheelSegmentController.h"
#include "engine/ui/PointerEventData.h"
#include "shell/menu/GameVariants.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using namespace Games::Poker::MorvaneWheel;
using Poker::Card;
using Poker::GameStateType;
using Manager = Poker::GameStateManagerBehaviour;
using R = Poker::HandResultType;
using T = Poker::GameType;
using F = Poker::GameFamily;
using V = Card::Value;
using S = Card::Suit;

// Boots a scene on the root's builder and drives it by button paths, so a test touches the game as
// a player would, or reaches past the buttons through the static accessors. Those accessors read
// the running scene's singletons and dereference them at once, so they are for use while a Table
// is alive.
class Table : public RoundTest::SceneGame {
 public:
  // The root, or one of the chooser's variant scenes (MorvaneWheel_100H_DW).
  explicit Table(int credits = 100000, std::string scene = kMorvaneWheelRoot)
      : SceneGame(std::move(scene), BuildMorvaneWheelRoot, credits) {
    // The paytable's prize asset is read off the main thread: on a busy machine it may take more than the frames
    // the table settles in, and the rows count only once it has come.
    engine.StepUntilReal([] { return MorvaneWheelWheelLoader::GetCurrentWheelWeights() != nullptr; }, 30);
    // Clears what the scene played while it came up, so the play counts a test reads start from
    // its own first press.
    Engine::AudioLog::Clear();
  }

  // Dereferences the search result without a check, so the component must exist in the scene the
  // test has built.
  template <class C>
  static C& Find() { return *Engine::GameObject::FindObjectOfType<C>(); }
  static MorvaneWheelHandBettingSystem& Bets() { return *MorvaneWheelHandBettingSystem::GetInstance(); }
  static MorvaneWheelMultiplierManager& Rows() { return *MorvaneWheelMultiplierManager::Instance(); }
  static MorvaneWheelBonusManager& Bonus() { return *MorvaneWheelBonusManager::Instance(); }
  static Poker::DealingSystem& Dealer() { return *Poker::DealingSystem::GetInstance(); }

  // Looks among the paytables standing in the scene and makes the match the active one. The family
  // must be one the scene holds: with no match the pointer stays null and the last line
  // dereferences it. The chooser's variant scenes hold a single paytable, the root's included, so
  // a test for another family names that family's scene.
  MorvaneWheelPaytable& Use(F family) {
    MorvaneWheelPaytable* found = nullptr;
    for (const auto& child : engine.Find("Table/Paytables")->children()) {
      auto* paytable = child->GetComponent<MorvaneWheelPaytable>();
      if (paytable != nullptr && paytable->family == family) found = paytable;
    }
    Manager::SetActivePaytable(found);
    // Gives the table three frames under the new paytable before the test presses anything.
    engine.Step(3);
    return *found;
  }
  // Presses a button by its path, stopping at the first press that is refused. A failed ASSERT in
  // a helper returns from the helper alone, so the test is marked failed but its body runs on.
  void Click(const std::string& path, int times = 1) {
    for (int i = 0; i < times; ++i) ASSERT_TRUE(engine.Click(path)) << path;
  }
  // Deals the cards given (hand 0) and holds all five.
  void DealAndHoldAll(std::vector<Card> cards, bool betMax) {
    // The picked cards have to be in place before Deal or BetMax is pressed, because that press
    // starts the deal that uses them. BetMax sets the bet and deals in one press, so no separate
    // Deal follows it.
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(std::move(cards));
    if (betMax) {
      Click("Table/Bar/BetMax");
    } else {
      Click("Table/Bar/Deal");
    }
    // The cards can be held once the table waits for the draw. Holding all five means the draw
    // replaces nothing, so every hand played ends on the cards given and the round's pay can be
    // worked out beforehand.
    ASSERT_TRUE(StepUntil(GameStateType::WaitingForDraw));
    for (int slot = 0; slot < 5; ++slot) Click("Table/Hands/Hand0/Card" + std::to_string(slot));
  }
};

// A hand whose pay is known: as four of a kind it pays 125 at five coins on the F0SF0 table, the
// figure the cash checks multiply by the number of hands.
std::vector<Card> FourAces() {
  return {{V::Ace, S::Spades}, {V::Ace, S::Hearts}, {V::Ace, S::Diamonds}, {V::Ace, S::Clubs}, {V::King, S::Hearts}};
}

// ---------------------------------------------------------------- the rows

TEST(MorvaneWheelRowsTest, TheFoursOfEachGameTypeRaiseARow) {
  struct Case {
    T type;
    R result;
    bool raises;
  };
  // The answer hangs on the pair of game type and result, not on the result alone. FourOfAKind
  // raises at Jacks but not at Deuces or JokerPoker, where the fours may hold a wild card; FiveK
  // raises at JokerPoker and not at Deuces; FiveK_1Deuce raises at Deuces and not at
  // DeucesWildBonus, which has results of its own by rank.
  const Case cases[] = {
      {T::Jacks, R::FourOfAKind, true},         {T::Bonus, R::FourOfAKind_Aces, true},
      {T::DoubleDoubleBonus, R::FourOfAKind_AceKicker, true}, {T::Jacks, R::FullHouse, false},
      {T::Jacks, R::StraightFlush, false},      {T::Deuces, R::FourOfAKind, false},
      {T::Deuces, R::FourOfAKind_Natural, true}, {T::Deuces, R::FourW, true},
      {T::Deuces, R::FiveK_1Deuce, true},       {T::Deuces, R::FiveK, false},
      {T::DeucesWildBonus, R::FiveOfAKind_3Thru5_1Deuce, true}, {T::DeucesWildBonus, R::FiveK_1Deuce, false},
      {T::JokerPoker, R::FiveK, true},          {T::JokerPoker, R::FourOfAKind, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MorvaneWheelMultiplierManager::Qualifies(c.type, c.result), c.raises)
        << Poker::ToString(c.type) << " " << Poker::ToString(c.result);
  }
}

TEST(MorvaneWheelRowsTest, TotalsSplitIntoWheelsOfTenAndTheRest) {
  // Full tens come first and the remainder last, so 23 gives 10, 10 and 3, and an exact 20 gives
  // no trailing 0. A total of 0 still gives one entry of 0, so the length of this list alone does
  // not say that a wheel was won.
  const std::map<int, std::vector<int32_t>> cases = {
      {23, {10, 10, 3}}, {20, {10, 10}}, {10, {10}}, {11, {10, 1}}, {4, {4}}, {0, {0}}, {100, std::vector<int32_t>(10, 10)}};
  for (const auto& [total, wheels] : cases) EXPECT_EQ(MorvaneWheelMultiplierManager::WheelsOf(total), wheels) << total;
}

TEST(MorvaneWheelRowsTest, ThreeFoursInRowFourAndOneInRowNineMakeOneWheelOfFour) {
  Table table;
  table.Use(F::F0SF0);
  table.Click("Table/Bar/BetPerHand", 5);  // 6: five coins and the bonus coin
  table.Click("Table/Bar/SelectTenHands", 10);  // 100 hands
  ASSERT_EQ(Table::Bets().GetBetPerHand(), 6);
  ASSERT_EQ(Table::Bets().GetHandsBet(), 100);
  // Results are written straight into the hands, as no cards are dealt here. A row is ten hands in
  // a run, the hand's index divided by ten: 40, 43 and 49 fall in row 4 and 95 in row 9, both
  // counted from 0. The two pairs elsewhere must leave their rows alone.
  for (int hand = 0; hand < 100; ++hand) {
    Table::Dealer().GetHand(hand)->Result = hand == 40 || hand == 43 || hand == 49 || hand == 95 ? R::FourOfAKind : R::TwoPair;
    Table::Rows().OnHandDrawComplete(hand);
  }
  EXPECT_EQ(Table::Rows().handRowsMultiplier[4], 3);
  EXPECT_EQ(Table::Rows().handRowsMultiplier[9], 1);
  auto& ui = *MorvaneWheelBonusUI::Instance();
  // The list holds just the rows that have counted something, in row order, so its first entry is
  // group 4 and not group 0. The sprite is picked by the count itself: three fours show
  // activeMultipliers[3], a single one activeMultipliers[1].
  const std::vector<MorvaneWheelSideMultiplier*> shown = ui.GetActiveSideMultipliers();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], ui.multiplierGroups[4].Get());
  EXPECT_EQ(shown[0]->multiplierNumber->sprite, ui.activeMultipliers[3]);
  EXPECT_EQ(shown[1]->multiplierNumber->sprite, ui.activeMultipliers[1]);

  // The order matters: the row manager first adds the rows up and splits the total, then the bonus
  // manager takes over the wheels from it. Here 3 + 1 = 4, which is under ten and so makes one
  // wheel at 4.
  Table::Rows().OnDrawComplete();
  Table::Bonus().OnDrawComplete();
  EXPECT_EQ(Table::Rows().MultiplierTotal, 4);
  EXPECT_EQ(Table::Bonus().numberOfWheels, 1);
  EXPECT_EQ(Table::Bonus().multipliers(), std::vector<int32_t>{4});
  // The sparkle marks a row that counted: row 4 has it, while row 5, with no fours, stays dark.
  EXPECT_TRUE(ui.multiplierGroups[4]->sparkleAnim->activeSelf());
  EXPECT_FALSE(ui.multiplierGroups[5]->sparkleAnim->activeSelf());
  // The bonus manager holds the manager's own list: clearing one clears both.
  Table::Bonus().ResetMultiplierData();
  EXPECT_TRUE(Table::Rows().MultiplierList.empty());
  // A change of the bet hides every row display.
  table.Click("Table/Bar/BetPerHand");
  EXPECT_TRUE(ui.GetActiveSideMultipliers().empty());
}

TEST(MorvaneWheelRowsTest, BelowTheTopBetFoursRaiseNothing) {
  Table table;
  table.Use(F::F0SF0);
  // Four presses lead from 1 to 5. The hand's result would raise a row at six coins, so the 0
  // below comes from the missing bonus coin and from nothing else.
  table.Click("Table/Bar/BetPerHand", 4);  // 5 coins, no bonus coin
  Table::Dealer().GetHand(0)->Result = R::FourOfAKind;
  Table::Rows().OnHandDrawComplete(0);
  EXPECT_EQ(Table::Rows().handRowsMultiplier[0], 0);
}

TEST(MorvaneWheelRoundTest, ARoundBelowTheTopBetPlaysThroughWithoutAWheel) {
  Table table;
  table.Use(F::F0SF0);
  table.Click("Table/Bar/SelectTenHands");   // 10 hands
  table.Click("Table/Bar/BetPerHand", 4);    // 5 coins each
  const int before = Manager::GetCash();
  table.DealAndHoldAll(FourAces(), false);
  table.Click("Table/Bar/Draw");
  // The round must come back to the deal by itself, with no Continue from the test: without a
  // wheel to spin there is nothing for the collect to wait for.
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_EQ(Table::Rows().MultiplierTotal, 0);
  EXPECT_EQ(Table::Bonus().numberOfWheels, 0);
  EXPECT_EQ(Manager::GetGameSpecificWinnings(), 0);
  // Ten hands of four aces at five coins: 10 x 125, less the 50 staked.
  EXPECT_EQ(Manager::GetCash(), before - 50 + 10 * 125);
}

TEST(MorvaneWheelRoundTest, AtBetMaxFoursHoldTheCollectUntilTheWheelsAreSpun) {
  Table table;
  table.Use(F::F0SF0);
  const int before = Manager::GetCash();
  table.DealAndHoldAll(FourAces(), true);
  table.Click("Table/Bar/Draw");
  // The Custom state is where the round stops for the wheels. The thirty frames after it show that
  // the table stays there and is not just passing through on its way to the collect.
  ASSERT_TRUE(table.engine.StepUntil([] { return Manager::GetState() == GameStateType::Custom; }, 3000));
  table.engine.Step(30);
  EXPECT_EQ(Manager::GetState(), GameStateType::Custom);  // held for the wheels
  // BetMax plays a hundred hands and each ends on the four aces, so all ten rows count 10. The
  // total of 100 splits into ten wheels of 10.
  for (int row = 0; row < 10; ++row) EXPECT_EQ(Table::Rows().handRowsMultiplier[static_cast<size_t>(row)], 10);
  EXPECT_EQ(Table::Bonus().numberOfWheels, 10);
  // Standing in for the wheel phase: two spins worth 500 and 2000 in all, set (not added) as the phase does.
  Manager::SetGameSpecificWinnings(500);
  Manager::SetGameSpecificWinnings(2500);
  // Continue lets the held round go on to the collect, which then pays the hands and the game's
  // own winnings together.
  Poker::GameStateController::GetInstance()->Continue();
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  // The stake is 100 hands at 6 coins, 600. Each hand still pays the 125 of five coins, as the
  // bonus coin buys the wheels and adds nothing to the paytable's pay. The change is -600 + 12500
  // + 2500 = 14400; had the two winnings been added up it would be 500 more.
  EXPECT_EQ(Manager::GetCash(), before - 600 + 100 * 125 + 2500);
}

// ---------------------------------------------------------------- the prize draw and the assets

TEST(MorvaneWheelDrawTest, EverySegmentWinsExactlyItsWeightOfTheDraws) {
  // The weights add up to 11, so r runs from 0 to 10 and each value belongs to one segment: 0 to 2
  // go to segment 0, 3 to segment 2, 4 to 8 to segment 3, 9 and 10 to segment 5. Segments 1 and 4
  // get none.
  const std::vector<int> weights = {3, 0, 1, 5, 0, 2};
  std::vector<int> wins(weights.size(), 0);
  for (int r = 0; r < 11; ++r) {
    const int segment = MorvaneWheelBonusManager::SegmentFor(weights, r);
    // Has to stop the test here: a -1 cast to size_t would index far outside the counts.
    ASSERT_GE(segment, 0) << r;
    ++wins[static_cast<size_t>(segment)];
  }
  EXPECT_EQ(wins, weights);  // a weight of 0 never wins; the first has no extra chance, the last none fewer
  EXPECT_EQ(MorvaneWheelBonusManager::SegmentFor(weights, 0), 0);
  EXPECT_EQ(MorvaneWheelBonusManager::SegmentFor(weights, 3), 2);
  // With a weight of 0 in front, the lowest draw must pass over segment 0 and land on segment 1.
  // The two lines after it take the draws just outside the range, 11 and -1, which answer -1 and
  // no segment.
  EXPECT_EQ(MorvaneWheelBonusManager::SegmentFor({0, 4}, 0), 1);
  EXPECT_EQ(MorvaneWheelBonusManager::SegmentFor(weights, 11), -1);
  EXPECT_EQ(MorvaneWheelBonusManager::SegmentFor(weights, -1), -1);
}

TEST(MorvaneWheelDrawTest, ASpinLaysTheWheelOutAtItsMultiplierAndDrawsOneOfItsPrizes) {
  Table table;
  MorvaneWheelPaytable& paytable = table.Use(F::F0SF0);
  // All the weight lies on segment 7, so the draw can end in one place and the prize is known: 80
  // before the multiplier. The asset replaces the shipped one for this paytable.
  paytable.TakeAsset(R"({"awardedWin":[10,20,30,40,50,60,70,80,90,100,110],"winWeight":[0,0,0,0,0,0,0,1,0,0,0]})");
  // Sets by hand what a finished draw would leave behind. The four fields have to agree with one
  // another: 10 + 3 = 13, and two entries for two wheels. The bonus manager's OnDrawComplete then
  // picks them up, so it must be called before the first spin.
  Table::Rows().MultiplierList = {10, 3};
  Table::Rows().MultiplierTotal = 13;
  Table::Rows().IsWheelActive = true;
  Table::Rows().NumberWheelsWon = 2;
  Table::Bonus().OnDrawComplete();
  Table::Bonus().OnWheelSpin(0);
  // The prize is the segment's 80 times the wheel's own multiplier, not the round's total of 13:
  // 80 x 10 = 800 on the first wheel and 80 x 3 = 240 on the second.
  EXPECT_EQ(Table::Bonus().WheelWin, 800);
  Table::Bonus().OnWheelSpin(1);
  EXPECT_EQ(Table::Bonus().WheelWin, 240);
  // The dictionary runs from the multiplied prize to its segment. As the prize is the key, two
  // equal prizes could not both keep a segment, which is why an asset with a repeated prize is
  // refused.
  EXPECT_EQ(Table::Bonus().GetCurrentWinDictionary().at(240), 7);
  Table::Bonus().OnWheelSpin(2);  // past the round's wheels: nothing
  EXPECT_EQ(Table::Bonus().WheelWin, 240);
}

TEST(MorvaneWheelAssetTest, TheAssetsAreCheckedWhenRead) {
  const std::string eleven = "[1,2,3,4,5,6,7,8,9,10,11]";
  // The first asset is sound and shows that the others fail for their own reason, not for their
  // common shape. 9223372036854775808 is one past the signed 64-bit range and 2147483648 one past
  // the signed 32-bit range, so the last of the three big numbers can be read as a 64-bit value
  // and still has to be turned down.
  const std::pair<std::string, bool> cases[] = {
      {R"({"awardedWin":)" + eleven + R"(,"winWeight":)" + eleven + "}", true},
      {R"({"awardedWin":[1,2,3,4,5,6,7,8,9,10],"winWeight":[1,2,3,4,5,6,7,8,9,10]})", false},  // ten segments
      {R"({"awardedWin":)" + eleven + R"(,"winWeight":[1,2,3,4,5,6,7,8,9,10]})", false},      // lengths differ
      {R"({"awardedWin":[1,1,3,4,5,6,7,8,9,10,11],"winWeight":)" + eleven + "}", false},      // a prize repeats
      {R"({"awardedWin":)" + eleven + R"(,"winWeight":[1,2,3,4,5,6,7,8,9,10,-1]})", false},   // a weight below 0
      {R"({"awardedWin":)" + eleven + R"(,"winWeight":[0,0,0,0,0,0,0,0,0,0,0]})", false},     // nothing to draw
      {R"({"awardedWin":)" + eleven + R"(,"winWeight":[1,2,3,4,5,6,7,8,9,10,1.5]})", false},  // not whole
      {R"({"awardedWin":)" + eleven + "}", false},
      // Past the signed 64-bit range: once a crash, now a refused asset.
      {R"({"awardedWin":[9223372036854775808,2,3,4,5,6,7,8,9,10,11],"winWeight":)" + eleven + "}", false},
      {R"({"awardedWin":)" + eleven + R"(,"winWeight":[1,2,3,4,5,6,7,8,9,10,18446744073709551615]})", false},
      {R"({"awardedWin":[2147483648,2,3,4,5,6,7,8,9,10,11],"winWeight":)" + eleven + "}", false},
      {"[1, 2]", false},
      {"not json", false},
  };
  for (const auto& [text, valid] : cases) {
    const auto weights = MorvaneWheelWheelWeights::FromJson(text);
    // An asset may be refused in two places: FromJson gives no value, or gives one that IsValid
    // turns down. The test accepts either, and the order of the two conditions keeps IsValid from
    // being asked of an empty result.
    EXPECT_EQ(weights.has_value() && weights->IsValid(), valid) << text;
  }
}

TEST(MorvaneWheelAssetTest, EveryOfferedPaytableHasAPlayableAssetThatReturnsAboutThePaytable) {
  const Common::Core::UI::GameMenuDesign chooser = MorvaneWheelChooser();
  std::vector<F> offered;
  // The families come from the chooser itself, so a game type added to its first tab is checked
  // here without a change to the loop; the count of four below then has to be raised by hand.
  for (const auto& variant : chooser.tabs.front().variants)
    for (F family : Common::Core::UI::GameVariants::Paytables(variant)) offered.push_back(family);
  ASSERT_EQ(offered.size(), 4u);
  for (F family : offered) {
    // Reads the shipped file directly from the assets folder, with no table running, by the same
    // address the family is given in the game.
    std::ifstream in(Engine::Paths::AssetsFolder() / MorvaneWheelWheelWeights::AddressOf(family));
    ASSERT_TRUE(in) << Poker::ToString(family);
    std::stringstream text;
    text << in.rdbuf();
    const auto weights = MorvaneWheelWheelWeights::FromJson(text.str());
    ASSERT_TRUE(weights.has_value()) << Poker::ToString(family);
    // Validate answers with the reason for a refusal, so an empty text means the asset is good and
    // a failure prints what is wrong with it.
    EXPECT_EQ(weights->Validate(), "") << Poker::ToString(family);
    // The base prizes stand in the wheel's segment order, scaled alike.
    EXPECT_EQ(weights->awardedWin[1] * 2, weights->awardedWin[4] * 4) << Poker::ToString(family);
  }
}

TEST(MorvaneWheelAssetTest, APaytableWhoseAssetFailsPlaysWithoutTheWheel) {
  Table table;
  // The shipped asset is read on another thread; a loaded machine can be slower than the table's first frames.
  ASSERT_TRUE(table.engine.StepUntilReal([] { return MorvaneWheelWheelLoader::GetCurrentWheelWeights() != nullptr; }));
  // The capture has to be open before TakeAsset, since the refusal is logged during that call.
  Engine::LogCapture log;
  MorvaneWheelPaytable& paytable = table.Use(F::F0SF0);
  paytable.TakeAsset(R"({"awardedWin":[1,2,3],"winWeight":[1,2,3]})");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "refused"));
  // The refused asset leaves no weights at all: the shipped ones do not stay in force.
  EXPECT_EQ(MorvaneWheelWheelLoader::GetCurrentWheelWeights(), nullptr);
  table.DealAndHoldAll(FourAces(), true);
  table.Click("Table/Bar/Draw");
  // The same cards at the same bet hold the round for ten wheels when the asset is good. Without
  // weights the rows count nothing, so the round runs to the collect and the total stays 0.
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));  // never held
  EXPECT_EQ(Table::Rows().MultiplierTotal, 0);
}

// ---------------------------------------------------------------- bets

TEST(MorvaneWheelBetTest, TheHandsButtonsCountByOnesAndTens) {
  // The tens button goes up to the next multiple of ten and does not add ten: 1 gives 10, not 11,
  // and 37 gives 40. From the full hundred it wraps to a single hand.
  const std::pair<int, int> tens[] = {{1, 10}, {10, 20}, {37, 40}, {95, 100}, {99, 100}, {100, 1}};
  for (const auto& [from, to] : tens) EXPECT_EQ(MorvaneWheelHandBettingSystem::NextTen(from, 100), to) << from;

  // Five credits at one coin a hand cover five hands. The two buttons differ in this: the ones
  // stop at what the credits cover, the tens do not look at them.
  Table table(5);
  EXPECT_EQ(Table::Bets().GetHandsBet(), 1);
  EXPECT_EQ(Table::Bets().GetBetPerHand(), 1);
  table.Click("Table/Bar/SelectHands", 4);  // 2 .. 5 are covered, a sixth is not
  EXPECT_EQ(Table::Bets().GetHandsBet(), 5);
  table.Click("Table/Bar/SelectTenHands", 10);  // 10 .. 100 with no credit test
  EXPECT_EQ(Table::Bets().GetHandsBet(), 100);
  table.Click("Table/Bar/SelectHands");  // from all hands back to one
  EXPECT_EQ(Table::Bets().GetHandsBet(), 1);
  // From one hand three presses give 10, 20 and 30. Thirty hands at one coin cost 30 against 5
  // credits, which is what shuts the Deal button below.
  table.Click("Table/Bar/SelectTenHands", 3);
  EXPECT_EQ(Table::Bets().GetHandsBet(), 30);
  // The Deal button is refused while the credits are below the total bet.
  EXPECT_FALSE(table.engine.Find("Table/Bar/Deal")->GetComponent<Engine::Button>()->interactable);
}

TEST(MorvaneWheelBetTest, BetPerHandWalksToTheBonusCoinWithTheNewBetsClip) {
  Table table;
  std::vector<int> walk;
  for (int press = 0; press < 6; ++press) {
    table.Click("Table/Bar/BetPerHand");
    walk.push_back(Table::Bets().GetBetPerHand());
  }
  // A new table stands at 1, so the first press gives 2 and the sixth wraps from 6 back to 1.
  EXPECT_EQ(walk, (std::vector<int>{2, 3, 4, 5, 6, 1}));
  table.Click("Table/Bar/BetPerHand", 5);
  EXPECT_TRUE(Table::Bets().IsBonusBetActive());
  // A bet of six is kept in two parts, five coins in Bets and one in BonusBets, both by hand
  // index. Code that reads Bets alone sees 5 at the top bet.
  EXPECT_EQ(Table::Bets().Bets[0], 5);
  EXPECT_EQ(Table::Bets().BonusBets[0], 1);
  // The bet has reached six twice, once in the walk and once in the five presses after it. The top
  // of the walk has the clip of its own step, not the one of BetMax.
  EXPECT_EQ(Engine::AudioLog::PlayCount("bet_6"), 2);
  EXPECT_EQ(Engine::AudioLog::PlayCount("bet_max_press"), 0);
}

TEST(MorvaneWheelBetTest, AJamMakesTheDrawInstantAndIsForgottenOnceTheSpeedIsBack) {
  Table table;
  auto& manager = *MorvaneWheelGameStateManagerBehaviour::Instance();
  Manager::SetGameSpeed(1);
  // A jam brings the speed down to zero seconds and sets a flag, so that the later reset can tell
  // a jam from a speed the player has chosen.
  manager.JamDraw();
  EXPECT_TRUE(manager.wasGameJammed);
  EXPECT_EQ(Manager::GetGameSpeedInSeconds(), 0.0f);
  // The reset undoes the zero speed and clears the flag together. Were the flag left standing, the
  // next reset would also undo a turbo chosen in between.
  manager.ResetSpeedFromJam();
  EXPECT_FALSE(manager.wasGameJammed);
  EXPECT_FALSE(Manager::IsTurboSpeed());
  // Turbo chosen after the jam stays on at the next deals.
  Manager::SetGameSpeed(1, 0.01f);
  manager.ResetSpeedFromJam();
  EXPECT_TRUE(Manager::IsTurboSpeed());
}

// ---------------------------------------------------------------- the win list

TEST(MorvaneWheelListTest, ColoursComeFromTheGamesMapAndAMissingOneIsWhite) {
  EXPECT_EQ(MorvaneWheelWinIndicatorController::WinColorMap().size(), 28u);
  EXPECT_EQ(MorvaneWheelWinIndicatorController::GetWinColor(R::RoyalFlush), Engine::Color::FromBytes(0xff, 0, 0));
  EXPECT_EQ(MorvaneWheelWinIndicatorController::GetWinColor(R::FourOfAKind_Natural), Engine::Color::FromBytes(0xfc, 0xfa, 0x3c));
  // A result without a colour is not fatal: it is reported in the log and drawn in white.
  // R::Nothing serves as the missing one, as it has no entry among the 28.
  Engine::LogCapture log;
  EXPECT_EQ(MorvaneWheelWinIndicatorController::GetWinColor(R::Nothing), Engine::Color::white());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No Color for: "));
}

TEST(MorvaneWheelListTest, LinesStandInTwoColumnsAndPagesTurn) {
  Table table;
  table.Use(F::F0SF0);
  auto& list = Table::Find<MorvaneWheelWinIndicatorController>();
  ASSERT_EQ(list.MaxSideCatsPerPage, 6);
  list.EvaluationsBegin(true);
  // Eight results but seven categories: the second TwoPair adds to the line that is already open,
  // which is why that line counts 2 instances below. Six categories fill a page, so the seventh
  // has to open another.
  const R results[] = {R::TwoPair, R::Flush, R::TwoPair, R::ThreeOfAKind, R::Straight, R::FullHouse, R::JacksOrBetter,
                       R::FourOfAKind};
  for (R result : results) list.EvaluationReceived(result);
  ASSERT_EQ(list.WinIndicators.size(), 7u);
  std::vector<Engine::Vector2> places;
  for (const auto& line : list.WinIndicators) places.push_back(Engine::RectTransform::On(*line->gameObject()).anchoredPosition());
  // Lines stack downwards, with y falling by one line's height and the padding each time. All the
  // lines here have the same height, so one step serves for the page.
  const float step = Engine::RectTransform::On(*list.WinIndicators[0]->gameObject()).sizeDelta.y + list.SideCatPadding;
  EXPECT_EQ(places[0], (Engine::Vector2{0, 0}));
  EXPECT_EQ(places[1], (Engine::Vector2{0, -step}));
  EXPECT_EQ(places[2], (Engine::Vector2{0, -2 * step}));
  EXPECT_EQ(places[3], (Engine::Vector2{615, 0}));
  EXPECT_EQ(places[5], (Engine::Vector2{615, -2 * step}));
  EXPECT_EQ(places[6], (Engine::Vector2{0, 0}));  // the second page starts at the top of the left column
  EXPECT_EQ(list.WinIndicators[0]->NumInstances, 2);
  // The seventh category turned to its page; two seconds after the last one the first page comes back.
  EXPECT_FALSE(list.WinIndicators[0]->IsShown());
  EXPECT_TRUE(list.WinIndicators[6]->IsShown());
  // At 60 frames a second 130 frames are a little over two seconds, just past the wait before the
  // list turns back.
  table.engine.Step(130);
  EXPECT_TRUE(list.WinIndicators[0]->IsShown());
  EXPECT_FALSE(list.WinIndicators[6]->IsShown());
}

// A name too wide for the long line ("4 2S, 3S, 4S W/Ace,2,3,4") reads whole on two lines of a taller line, its
// pay under them; the columns stack by the lines' own heights.
TEST(MorvaneWheelListTest, ANameTooWideForTheLongLineTakesASecondLine) {
  // Needs the scene of the double double bonus table, as the root's table has no kicker results
  // with names this long.
  Table table(100000, "MorvaneWheel_100H_DDB");
  table.Use(F::F4SF0);
  auto& list = Table::Find<MorvaneWheelWinIndicatorController>();
  list.EvaluationsBegin(true);
  for (R result : {R::FourOfAKind_234Kicker, R::Flush, R::TwoPair}) list.EvaluationReceived(result);
  ASSERT_EQ(list.WinIndicators.size(), 3u);
  const auto rect = [](const Engine::Ref<Engine::Text>& text) -> Engine::RectTransform& { return *text->rectTransform(); };
  auto& tall = *list.WinIndicators[0];
  auto& plain = *list.WinIndicators[1];
  const float tallHeight = Engine::RectTransform::On(*tall.gameObject()).sizeDelta.y;
  const float plainHeight = Engine::RectTransform::On(*plain.gameObject()).sizeDelta.y;
  // The tall line is higher by exactly one label line, and its label is twice the plain one's. So
  // the extra room goes to the name alone, and the pay moves down by as much as the name needs.
  EXPECT_EQ(tallHeight, plainHeight + rect(plain.ResultLabel).sizeDelta.y);
  EXPECT_EQ(rect(tall.ResultLabel).sizeDelta.y, 2 * rect(plain.ResultLabel).sizeDelta.y);
  // The text's own measure must fit into the label's box, or the second line of the name would be
  // cut or run into the pay.
  EXPECT_LE(tall.ResultLabel->preferredHeight(), rect(tall.ResultLabel).sizeDelta.y);
  EXPECT_LT(rect(tall.WinLabel).anchoredPosition().y, rect(plain.WinLabel).anchoredPosition().y);
  // The second line starts below the first one's real height. A fixed step taken from a plain line
  // would put it on top of the tall line.
  EXPECT_EQ(Engine::RectTransform::On(*plain.gameObject()).anchoredPosition().y, -(tallHeight + list.SideCatPadding));
}

// However many tall lines a round opens, none runs into the bottom bar: a line with no room left in its column
// opens the other column or the next page, and every category opened still stands on a page.
TEST(MorvaneWheelListTest, AColumnOfTheTallestLinesStaysAboveTheBar) {
  const std::pair<const char*, F> games[] = {{"MorvaneWheel_100H_DDB", F::F4SF0}, {"MorvaneWheel_100H_DW", F::F9SF1}};
  for (const auto& [scene, family] : games) {
    SCOPED_TRACE(scene);
    Table table(100000, scene);
    table.Use(family);
    auto& list = Table::Find<MorvaneWheelWinIndicatorController>();
    const auto height = [](const Engine::Ref<Games::Poker::Morvane::Morvane_DoubleWinIndicator>& line) {
      return Engine::RectTransform::On(*line->gameObject()).sizeDelta.y;
    };
    // The indicators run parallel to the paytable's values: indicator i belongs to values[i], and
    // that index is how the loop below ties a height to a result.
    const auto values = list.paytable->GetValues(Poker::Paytable::PaytableType::Standard);
    // The smallest height found is that of a plain line, and whatever is higher counts as tall.
    // Taking it from the scene keeps the test free of fixed sizes.
    float least = height(list.DoubleWinIndicators[0]);
    for (const auto& line : list.DoubleWinIndicators) least = std::min(least, height(line));
    // Three plain lines fill the left column; the tall ones then stack down the right one.
    std::vector<R> plain, tall;
    for (size_t i = 0; i < values.size(); ++i) (height(list.DoubleWinIndicators[i]) > least ? tall : plain).push_back(values[i].eval);
    // The order built below needs these numbers: three plain lines for the left column, at least
    // one more to follow the tall ones, and two or more tall lines to stack.
    ASSERT_GE(tall.size(), 2u);
    ASSERT_GE(plain.size(), 4u);
    // Results are sent in this order because lines are placed as their categories open. Three
    // plain ones push the tall ones into the right column together, the worst case for its height.
    std::vector<R> order(plain.begin(), plain.begin() + 3);
    order.insert(order.end(), tall.begin(), tall.end());
    order.insert(order.end(), plain.begin() + 3, plain.end());
    list.EvaluationsBegin(true);
    for (R result : order) list.EvaluationReceived(result);
    ASSERT_EQ(list.WinIndicators.size(), order.size());
    const Engine::Rect bar = Engine::RectTransform::On(*table.engine.Find("Table/Bar")).ScreenRect();
    size_t shown = 0;
    // Pages count from 1, and the last line placed stands on the last page, so its page number is
    // the number of pages.
    for (int page = 1; page <= list.LinePlaces.back().page; ++page) {
      list.SetPage(page);
      std::vector<Engine::Rect> onPage;
      for (const auto& line : list.WinIndicators) {
        if (!line->IsShown()) continue;
        const Engine::Rect rect = Engine::RectTransform::On(*line->gameObject()).ScreenRect();
        EXPECT_FALSE(rect.Overlaps(bar)) << "page " << page << ": " << line->ResultLabel->text;
        // Compares the line with those already seen on the page, so each pair is checked once.
        // Rectangles on the screen are used, as the bar and the lines have different parents.
        for (const Engine::Rect& other : onPage) EXPECT_FALSE(rect.Overlaps(other)) << "page " << page;
        onPage.push_back(rect);
      }
      shown += onPage.size();
    }
    // The lines shown on all pages add up to the categories opened, so a line that was left off
    // every page would show here as a missing one.
    EXPECT_EQ(shown, order.size());
  }
}

// In the hub's frame both columns stand right of hand 0: the right column moves nearer, the lines open in it too.
TEST(MorvaneWheelListTest, TheRightColumnMovesWithItsOpenLines) {
  Table table;
  table.Use(F::F0SF0);
  auto& list = Table::Find<MorvaneWheelWinIndicatorController>();
  list.EvaluationsBegin(true);
  // Four categories, because the fourth is the first to stand in the right column. The left
  // column's lines keep their x of 0 whatever the right one does.
  for (R result : {R::TwoPair, R::Flush, R::ThreeOfAKind, R::Straight}) list.EvaluationReceived(result);
  const auto x = [&list](size_t k) { return Engine::RectTransform::On(*list.WinIndicators[k]->gameObject()).anchoredPosition().x; };
  ASSERT_EQ(x(3), MorvaneWheelWinIndicatorController::kRightColumnX);
  // Has to act on both sides of time: the open fourth line moves from the default place to 160,
  // and the fifth, opened afterwards, must start there as well.
  list.SetRightColumnX(160);
  EXPECT_EQ(x(0), 0);
  EXPECT_EQ(x(3), 160);
  list.EvaluationReceived(R::FullHouse);
  EXPECT_EQ(x(4), 160);
}

// ---------------------------------------------------------------- sounds

TEST(MorvaneWheelSoundTest, LoopsStopOnlyWhileTheyPlayAndTheSpinPlaysOnce) {
  Table table;
  auto& audio = *MorvaneWheelAudioManagerBehaviour::Get();
  MorvaneWheelAudioManagerBehaviour::PlayWheelAnticipationLoop();
  // The loops share one source, so starting this one takes the place of the anticipation loop. A
  // stop call therefore has to check which clip is on the source before it silences it.
  MorvaneWheelAudioManagerBehaviour::PlayPreSpinLoop();
  MorvaneWheelAudioManagerBehaviour::StopWheelAnticipationLoop();  // replaced: nothing
  EXPECT_TRUE(audio.bonusSourceLoop->isPlaying());
  MorvaneWheelAudioManagerBehaviour::StopPreSpinLoop();
  EXPECT_FALSE(audio.bonusSourceLoop->isPlaying());
  MorvaneWheelAudioManagerBehaviour::PlayRollUpLoop();
  // The spin plays on the loop source with looping switched off. If the flag stayed set from the
  // roll-up before it, the spin's clip would start over at its end.
  MorvaneWheelAudioManagerBehaviour::PlayWheelSpin();
  EXPECT_FALSE(audio.bonusSourceLoop->loop);
  EXPECT_EQ(MorvaneWheelAudioManagerBehaviour::GetWheelSpinLength(), audio.wheelSpin.length);
  MorvaneWheelAudioManagerBehaviour::StopRollUpLoop();  // the spin replaced it: no stop sound
  EXPECT_EQ(Engine::AudioLog::PlayCount("rollup_stop"), 0);
  // The same stop call now finds its own loop playing, so it ends it with the closing sound. The
  // count of one proves that the earlier call made none.
  MorvaneWheelAudioManagerBehaviour::PlayRollUpLoop();
  MorvaneWheelAudioManagerBehaviour::StopRollUpLoop();
  EXPECT_EQ(Engine::AudioLog::PlayCount("rollup_stop"), 1);
  audio.SetActualVolume(2);
  // Both sources have to take the same volume, or the loops and the single sounds would drift
  // apart.
  EXPECT_FLOAT_EQ(audio.bonusSource->volume, 0.6f);
  EXPECT_FLOAT_EQ(audio.bonusSourceLoop->volume, 0.6f);
}

TEST(MorvaneWheelSoundTest, TheWinClipsFollowTheGameType) {
  struct Case {
    std::string scene;
    F family;
    size_t clip;  // of a full house: clip 7 of the deuces column, clip 9 of the standard one
  };
  // The same full house is played at two tables to show that the clip is chosen by the game type's
  // column. The numbers are indexes from 0, so 6 is clip 7 and 8 is clip 9.
  for (const Case& c : {Case{"MorvaneWheel_100H_DW", F::F9SF1, 6}, Case{kMorvaneWheelRoot, F::F0SF0, 8}}) {
    SCOPED_TRACE(c.scene);
    Table table(100000, c.scene);
    auto& audio = *MorvaneWheelAudioManagerBehaviour::Get();
    table.Use(c.family);
    Engine::AudioLog::Clear();
    MorvaneWheelAudioManagerBehaviour::PlayWinSoundFromResult(R::FullHouse);
    EXPECT_EQ(Engine::AudioLog::PlayCount(audio.clips[c.clip].name), 1);
    // A hand without a win must be silent: the log still holds the single entry of the full house.
    MorvaneWheelAudioManagerBehaviour::PlayWinSoundFromResult(R::Nothing);
    EXPECT_EQ(Engine::AudioLog::Entries().size(), 1u);
  }
}

// ---------------------------------------------------------------- the chooser

// Each game type is a button of its own, whose scene plays that type's table under that type's heading; the root
// plays Jacks or Better until another is chosen.
TEST(MorvaneWheelChooserTest, EachTypeOfTheChooserPlaysItsOwnTableUnderItsOwnHeading) {
  using Common::Core::UI::GameVariants;
  const Common::Core::UI::GameMenuDesign chooser = MorvaneWheelChooser();
  ASSERT_EQ(chooser.tabs.size(), 1u);
  std::vector<T> types;
  // Collects the types in the order of the buttons, so the check that follows holds the order as
  // well as the choice.
  for (const auto& variant : chooser.tabs.front().variants) types.push_back(variant.family);
  EXPECT_EQ(types, (std::vector<T>{T::Jacks, T::Bonus, T::DoubleDoubleBonus, T::Deuces}));
  struct Case {
    std::string scene;
    F family;
    const char* heading;
  };
  const Case cases[] = {{kMorvaneWheelRoot, F::F0SF0, "JACKS OR BETTER"},
                        {"MorvaneWheel_100H_JB", F::F0SF0, "JACKS OR BETTER"},
                        {"MorvaneWheel_100H_BP", F::F1SF0, "BONUS POKER"},
                        {"MorvaneWheel_100H_DDB", F::F4SF0, "DOUBLE DOUBLE BONUS"},
                        {"MorvaneWheel_100H_DW", F::F9SF1, "DEUCES WILD"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    Table table(100000, c.scene);
    // Read without a call to Use, so this is the paytable the scene itself has made active.
    const Poker::Paytable* playing = Manager::GetActivePaytable();
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->family, c.family);
    EXPECT_EQ(playing->heading, c.heading);
    EXPECT_EQ(table.engine.Find("Table/Paytables")->childCount(), 1);  // one table per type: nothing else to pick
  }
}

}  // namespace

// ================================================================ the wheel phase

namespace {

TEST(MorvaneWheelWheelTest, TheDiscsAngleReadsTheSegmentUnderThePointer) {
  // Eleven segments share the circle, about 32.7 degrees each, and each is centred on its
  // multiple. The border between 0 and 1 is near 16.4, so 16 still reads 0 and 17 reads 1. Angles
  // outside one turn are wrapped first: -10 reads like 350 and 420 like 60.
  const std::pair<float, int> cases[] = {{10, 0}, {350, 0}, {-10, 0}, {33, 1}, {60, 2}, {360 + 60, 2}, {330, 10}, {16, 0}, {17, 1}};
  for (const auto& [degrees, segment] : cases) EXPECT_EQ(MorvaneWheelWheel::SegmentAt(degrees), segment) << degrees;
}

TEST(MorvaneWheelWheelTest, ASpinTurnsEightTimesAnticlockwiseOrNineClockwiseToTheSegment) {
  Table table;
  auto& wheel = *MorvaneWheelWheelController::Instance()->wheel;
  // The direction must be set before the angle is asked for, as it decides both the sign and the
  // part of a turn. For segment 3 the disc goes 3/11 of a turn past eight anticlockwise, or 8/11
  // past eight clockwise, and both ways it stops at about 98 degrees. Segment 0 clockwise needs
  // the whole 11/11, hence nine turns.
  wheel._direction = MorvaneWheelWheel::kAnticlockwise;
  EXPECT_FLOAT_EQ(wheel.SpinAngle(0), 8 * 360);
  EXPECT_FLOAT_EQ(wheel.SpinAngle(3), (3.0f / 11 + 8) * 360);
  wheel._direction = MorvaneWheelWheel::kClockwise;
  EXPECT_FLOAT_EQ(wheel.SpinAngle(0), -9 * 360);
  EXPECT_FLOAT_EQ(wheel.SpinAngle(3), -(8.0f / 11 + 8) * 360);
  // From wherever a swipe left the disc: the spin still ends on the segment asked for.
  wheel.wheel->transform.localEulerAngles = {0, 0, 100};  // segment 3 under the pointer
  wheel._direction = MorvaneWheelWheel::kAnticlockwise;
  wheel.RotateWheel(5);
  // Turns the duration from seconds into frames at 60 a second, with five more so that the last
  // step of the spin is surely done.
  table.engine.Step(static_cast<int>(wheel.RotateDuration() * 60) + 5);
  EXPECT_EQ(wheel.GetCurrentSegment(), 5);
  // The pointer ticks segment by segment (its count goes on from the last spin, so it may join a few late).
  EXPECT_GE(Engine::AudioLog::PlayCount("wheel_click"), 7 * 11);
}

TEST(MorvaneWheelWheelTest, TheDragTurnsTheDiscAndTellsItsDirection) {
  Table table;
  auto& rotate = *MorvaneWheelWheelController::Instance()->rotateController;
  Engine::PointerEventData data;
  // Starts from a cleared position and a disabled controller, so the state after the first call
  // shows that a drag begun while disabled is ignored.
  rotate.screenPos = {};
  rotate.CurrentState = MorvaneWheelRotateController::DragState::Disabled;
  rotate.OnBeginDrag(data);
  EXPECT_EQ(rotate.CurrentState, MorvaneWheelRotateController::DragState::Disabled);  // not while disabled
  rotate.EnableDragging();
  const Engine::Vector2 centre = Engine::RectTransform::On(*rotate.gameObject()).ScreenCenter();
  // Positions are measured from the disc's centre on the screen, since the turn comes from the
  // angle round that point. From 100 to the right to 100 above is a quarter turn, 0 to 90 degrees.
  data.position = centre + Engine::Vector2{100, 0};
  rotate.OnBeginDrag(data);
  data.position = centre + Engine::Vector2{0, 100};  // a quarter turn anticlockwise
  rotate.OnDrag(data);
  EXPECT_EQ(rotate.Direction, MorvaneWheelWheel::kAnticlockwise);
  EXPECT_NEAR(rotate.gameObject()->transform.localEulerAngles.z, 90, 0.01);
  // From straight up to nearly right, about 6 degrees, is a turn of some 84 degrees back. The
  // direction follows the latest movement and not the drag as a whole.
  data.position = centre + Engine::Vector2{100, 10};
  rotate.OnDrag(data);
  EXPECT_EQ(rotate.Direction, MorvaneWheelWheel::kClockwise);
  rotate.OnEndDrag(data);
  EXPECT_EQ(rotate.CurrentState, MorvaneWheelRotateController::DragState::DragComplete);
}

TEST(MorvaneWheelWheelTest, ANewMultiplierIsBoostedBeforeItsSpin) {
  Table table;
  auto& wheel = *MorvaneWheelWheelController::Instance();
  Table::Rows().MultiplierList = {10, 10, 3};
  Table::Rows().MultiplierTotal = 23;
  Table::Rows().IsWheelActive = true;
  Table::Rows().NumberWheelsWon = 3;
  Table::Bonus().OnDrawComplete();
  std::vector<bool> boosts;
  for (int spin = 1; spin < 3; ++spin) {
    // Compares the wheel about to spin with the one before it. Of 10, 10 and 3, spin 1 compares 10
    // with 10 and needs no boost, spin 2 compares 3 with 10 and gets one. For spin 0 there is no
    // wheel before it to look at.
    wheel.currentWheelSpins = spin;
    boosts.push_back(wheel.IsPreviousWheelMultiplierDifferent());
  }
  EXPECT_EQ(boosts, (std::vector<bool>{false, true}));
  wheel.currentWheelSpins = 0;
  EXPECT_FALSE(wheel.IsPreviousWheelMultiplierDifferent());  // the first is boosted by the swoop's chain
}

TEST(MorvaneWheelPhaseTest, AWheelPrizeRollsUpFromThePrizesBeforeIt) {
  Table table;
  auto& screen = *MorvaneWheelPlayScreen::Instance();
  auto& wheel = *MorvaneWheelWheelController::Instance();
  auto& animations = *MorvaneWheelAnimationController::Instance();
  wheel.latestWin = 400;
  bool done = false;
  std::vector<int> shownDigits;
  // The total handed over is 1400 and the latest wheel's part of it is 400, counted up in 2.5
  // seconds. The digits show that part alone: 1400 would need a fourth digit, which is checked to
  // be hidden.
  screen.StartRoutine(screen.RollUpOnlyWin(Poker::WinningsInfo(1400, 2.5f), [&] { done = true; }));
  table.engine.Step(75);  // 1.25 s: half way
  int digits = 0;
  for (const auto& image : animations.rollUpNumbers) digits += image->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(digits, 3);  // about 200
  // Now 155 frames have run, about 2.58 seconds: the count has ended and the digits read 400,
  // leading digit first, but the half second of rest has not. The next 30 frames bring it past 3
  // seconds.
  table.engine.Step(80);
  EXPECT_FALSE(done);  // half a second after the count
  EXPECT_EQ(animations.rollUpNumbers[0]->sprite, animations.numbers[4]);
  EXPECT_EQ(animations.rollUpNumbers[1]->sprite, animations.numbers[0]);
  EXPECT_FALSE(animations.rollUpNumbers[3]->gameObject()->activeSelf());
  table.engine.Step(30);
  EXPECT_TRUE(done);
}

TEST(MorvaneWheelPhaseTest, TheDigitDisplaysShowTheirNumbers) {
  EXPECT_EQ(MorvaneWheelWheelSegmentController::GetListForSegmentNumbers(1200), (std::vector<int>{1, 2, 0, 0}));
  EXPECT_TRUE(MorvaneWheelWheelSegmentController::GetListForSegmentNumbers(0).empty());
  Table table;
  auto& animations = *MorvaneWheelAnimationController::Instance();
  // Reads the number back from the screen by comparing each active image's sprite with the ten
  // digit sprites. Hidden images are passed over, so an unused place does not count as a 0.
  const auto shown = [&] {
    std::vector<int> digits;
    for (const auto& image : animations.yellowNumbers) {
      if (!image->gameObject()->activeSelf()) continue;
      for (int d = 0; d < 10; ++d)
        if (image->sprite == animations.numbers[static_cast<size_t>(d)]) digits.push_back(d);
    }
    return digits;
  };
  animations.SetYellowNumbers(7);
  EXPECT_EQ(shown(), std::vector<int>{7});
  // A number with two different digits is needed to see the order. The yellow display puts the
  // units in its first place, while the segments' digits below start with the leading one.
  animations.SetYellowNumbers(23);
  EXPECT_EQ(shown(), (std::vector<int>{3, 2}));  // units first
  animations.SetYellowNumbers(0);
  EXPECT_TRUE(shown().empty());
  // A prize of 1200 on a segment with red digits.
  auto& segments = *MorvaneWheelWheelSegmentController::Instance();
  std::vector<int32_t> prizes(11, 1200);
  segments.SetAllSegmentLayouts(prizes);
  const MorvaneWheelSegment& first = *segments.wheelSegments[0];
  // The four digits of 1200 take places 0 to 3 and the fifth is hidden. Segment 1 takes its digits
  // from the black set, so the colour belongs to the segment and not to the prize.
  EXPECT_EQ(first.digits[0]->sprite, segments.redNumbers[1]);
  EXPECT_EQ(first.digits[3]->sprite, segments.redNumbers[0]);
  EXPECT_FALSE(first.digits[4]->gameObject()->activeSelf());
  EXPECT_EQ(segments.wheelSegments[1]->digits[1]->sprite, segments.blackNumbers[2]);
}

TEST(MorvaneWheelPhaseTest, GameOverComesWithTheDealButtonAndThePromptThreeSecondsLater) {
  Table table;
  auto& screen = *MorvaneWheelPlayScreen::Instance();
  // Starts with no game over showing, so that the text found after the call is the one the call
  // put up.
  screen.gameOverActive = false;
  screen.SetDealButtonEnabled(0);
  EXPECT_EQ(screen.textGameOver->text, "GAME OVER");
  EXPECT_TRUE(screen.textGameOver->gameObject()->activeSelf());
  EXPECT_FALSE(screen.infoLabel->gameObject()->activeSelf());
  // 185 frames are just over three seconds. The prompt names 600 credits, the top bet of 100 hands
  // at 6 coins, though the table stands at its opening bet.
  table.engine.Step(185);
  EXPECT_TRUE(screen.infoLabel->gameObject()->activeSelf());
  EXPECT_EQ(screen.infoLabel->text, "PLAY 600 CREDITS");
  table.engine.Step(180);
  EXPECT_FALSE(screen.infoLabel->gameObject()->activeSelf());  // and it blinks on
}

TEST(MorvaneWheelPhaseTest, ADealWithTooFewCreditsLeavesWinZeroAndAnEmptyLabel) {
  Table table(50);
  // A hundred hands at one coin cost 100 against 50 credits. Deal is called on the screen itself
  // because the button refuses a press while the credits fall short.
  table.Click("Table/Bar/SelectTenHands", 10);
  MorvaneWheelPlayScreen::Instance()->Deal();
  EXPECT_EQ(MorvaneWheelPlayScreen::Instance()->casinoWinText->text, "WIN 0");
  EXPECT_EQ(MorvaneWheelPlayScreen::Instance()->infoLabel->text, "");
  table.engine.Step(3);
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
}

TEST(MorvaneWheelPhaseTest, DrawPressedTwiceJamsTheDrawOnce) {
  Table table;
  Manager::SetGameSpeed(0);
  table.Click("Table/Bar/SelectTenHands", 10);
  table.Click("Table/Bar/Deal");
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  auto& screen = *MorvaneWheelPlayScreen::Instance();
  auto& manager = *MorvaneWheelGameStateManagerBehaviour::Instance();
  screen.Draw();
  // The second press jams only a draw that is still running, so the test gives it just two frames
  // and makes sure of the state before it goes on.
  table.engine.Step(2);
  ASSERT_EQ(Manager::GetState(), GameStateType::Drawing);
  screen.Draw();
  EXPECT_TRUE(screen.isJammingDraw);
  EXPECT_TRUE(manager.wasGameJammed);
  // Clears the flag by hand so that a second jam would show. isJammingDraw is still set for this
  // draw, and the third press must leave the flag alone.
  manager.wasGameJammed = false;
  screen.Draw();  // the same draw: nothing more
  EXPECT_FALSE(manager.wasGameJammed);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
}

TEST(MorvaneWheelPhaseTest, TheSeePaysBonusMarkShowsAtTheBonusCoin) {
  Table table;
  auto& seePays = Table::Find<MorvaneWheelSeePaysTable>();
  ASSERT_TRUE(seePays.bonusItem);
  std::vector<bool> marks;
  for (int press = 0; press < 6; ++press) {
    // Opens and closes the table of pays at each bet, because the mark is read after Open. It
    // stands at the fifth press, a bet of 6, and is gone again when the sixth wraps to 1.
    table.Click("Table/Bar/BetPerHand");  // 2 .. 6, then 1
    seePays.Open(0);
    marks.push_back(seePays.bonusItem->activeSelf());
    seePays.Close(false);
  }
  EXPECT_EQ(marks, (std::vector<bool>{false, false, false, false, true, false}));
}

TEST(MorvaneWheelPhaseTest, TheSeePaysCellsShrinkForManyColumnsAndRows) {
  // Tests both sides of the limit: thirteen columns or rows keep the larger scale and the
  // fourteenth brings the smaller one, one half for columns and 0.75 for rows.
  EXPECT_FLOAT_EQ(MorvaneWheelSeePaysTable::ColumnScale(13), 1);
  EXPECT_FLOAT_EQ(MorvaneWheelSeePaysTable::ColumnScale(14), 0.5f);
  EXPECT_FLOAT_EQ(MorvaneWheelSeePaysTable::RowScale(13), 0.95f);
  EXPECT_FLOAT_EQ(MorvaneWheelSeePaysTable::RowScale(14), 0.75f);
}

TEST(MorvaneWheelPhaseTest, EveryChainCallsItsCompletion) {
  Table table;
  auto& animations = *MorvaneWheelAnimationController::Instance();
  // One wheel at 3 is set up first, so that the chains run as they would in a round that has won a
  // wheel.
  Table::Rows().MultiplierList = {3};
  Table::Rows().MultiplierTotal = 3;
  Table::Rows().IsWheelActive = true;
  Table::Rows().NumberWheelsWon = 1;
  Table::Bonus().OnDrawComplete();
  int calls = 0;
  const auto count = [&] { ++calls; };
  animations.GrowBlueCircleAnimation(count);
  animations.StartMultiplierSwoopAnimation({}, count);  // no row to fly: straight on to the boost
  animations.PlayBoostGoodLuckAnimation(count);
  animations.GrowRollUpCircleAnimation(count);
  animations.FinishRollUpAnimation(count);
  // Twelve seconds let the chains run out side by side. The count must be exactly five: a lost
  // completion would leave the wheel phase waiting, and a doubled one would run its next step
  // twice.
  table.engine.Step(60 * 12);
  EXPECT_EQ(calls, 5);
}

TEST(MorvaneWheelPhaseTest, NoSwipeForTwoMinutesSpinsByItselfInTheLastDragsDirection) {
  Table table;
  auto& wheel = *MorvaneWheelWheelController::Instance();
  Table::Rows().MultiplierList = {2};
  Table::Rows().MultiplierTotal = 2;
  Table::Rows().IsWheelActive = true;
  Table::Rows().NumberWheelsWon = 1;
  Table::Bonus().OnDrawComplete();
  // Stands for a drag made earlier. The spin that starts by itself has no swipe to take a
  // direction from, so it uses the one kept in the drag controller.
  wheel.rotateController->Direction = MorvaneWheelWheel::kAnticlockwise;
  wheel.StartRoutine(wheel.ListenForSwipe());
  // The first wait ends at 119 seconds with the wheel still listening; 70 more frames take it to
  // about 120.2, just past the two minutes.
  table.engine.Step(60 * 119);
  EXPECT_TRUE(wheel.WheelClickActive);
  table.engine.Step(70);
  EXPECT_FALSE(wheel.WheelClickActive);
  EXPECT_EQ(wheel.wheel->_direction, MorvaneWheelWheel::kAnticlockwise);
  EXPECT_EQ(wheel.GetCurrentWheelSpins(), 1);
  // The prize is in the winnings as soon as the spin has started, and for the first wheel of a
  // round the running total and the latest prize are the same.
  EXPECT_EQ(Manager::GetGameSpecificWinnings(), wheel.GetLatestWin());
  EXPECT_GT(wheel.GetLatestWin(), 0);
}

TEST(MorvaneWheelPhaseTest, ABetMaxRoundOfFourAcesSpinsTenWheelsBySwipesAndPaysThem) {
  Table table;
  table.Use(F::F0SF0);
  const int before = Manager::GetCash();
  table.DealAndHoldAll(FourAces(), true);
  table.Click("Table/Bar/Draw");
  auto& wheel = *MorvaneWheelWheelController::Instance();
  int spins = 0, prizes = 0;
  // Ten wheels are expected and twelve rounds allowed, so a table that goes on offering wheels
  // ends the loop and fails on the count of spins. The wait inside also ends when the round is
  // over, which leaves the loop without a swipe.
  for (int guard = 0; guard < 12 && Manager::GetState() != GameStateType::WaitingForDeal; ++guard) {
    if (!table.engine.StepUntil([&] { return wheel.WheelClickActive || Manager::GetState() == GameStateType::WaitingForDeal; }, 60 * 30))
      break;
    if (!wheel.WheelClickActive) break;
    ASSERT_TRUE(table.engine.Drag("Table/MorvaneWheel/Wheel/Disc", {120, 90}));
    // Two frames let the end of the drag start the spin. The wheel must have stopped listening by
    // then, or the next pass would swipe the same wheel again.
    table.engine.Step(2);
    ASSERT_FALSE(wheel.WheelClickActive);
    ++spins;
    // The winnings are a running total over the round's wheels, so the value kept after the last
    // swipe holds all ten prizes and is replaced here, not added to.
    prizes = Manager::GetGameSpecificWinnings();
  }
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_EQ(spins, 10);
  EXPECT_GT(prizes, 0);
  // The stake of 600 goes out and 100 x 125 comes in for the hands, as in the round without real
  // spins; the rest must be exactly the prizes the wheels showed.
  EXPECT_EQ(Manager::GetCash(), before - 600 + 100 * 125 + prizes);
  EXPECT_EQ(Engine::AudioLog::PlayCount("applause"), 1);
  // The count of spins is back at 0, so the next round starts from its first wheel.
  EXPECT_EQ(wheel.GetCurrentWheelSpins(), 0);
}

}  // namespace
