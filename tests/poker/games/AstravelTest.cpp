// Astravel Poker, the travelling multipliers, and Quibben, its shuffling skin: the weighted draw's edges and
// frequency, the five-hand move at a bonus deal, a deal without the bonus bet, the stored tokens (restored whole or
// not at all, each game under its own key), a dealt royal paid with the multipliers once, the bet cycle and its
// credit checks, the multiplied win label, forcing refused in tracked play, and Quibben's uniform redraw, its
// award flight and a value of 1 that lets the round go on at once; the panels' figures under the tokens.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Str.h"
#include "engine/io/Prefs.h"
#include "engine/testing/StoreKill.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/games/astravel/AstravelBettingSystem.h"
#include "poker/games/astravel/AstravelBonusFeature.h"
#include "poker/games/astravel/AstravelSavedRow.h"
#include "poker/games/astravel/AstravelHandInterface.h"
#include "poker/games/astravel/AstravelHandMultiplier.h"
#include "poker/games/astravel/AstravelPickScreen.h"
#include "poker/games/astravel/AstravelScenes.h"
#include "poker/games/quibben/QuibbenBonusFeature.h"
#include "poker/games/quibben/QuibbenScenes.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using Poker::Card;
using Poker::GameStateType;
using Poker::Astravel::AstravelBonusFeature;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;

// The helpers loop over this count and the Quibben key is built from it, while the expected rows
// in the tests are written out with five entries, so a change here needs those rows changed too.
constexpr int kHands = Poker::Astravel::kAstravelHands;

// Counts the sound calls so that a test can compare a count taken before a press with the one
// after it.
struct Services : RoundTest::StubServices {
  int clicks = 0;
  int betMaxSounds = 0;
  void PlayButtonClick() override { ++clicks; }
  void PlayBetMaxSound() override { ++betMaxSounds; }
};

// One loaded table with its own data folder, backend and services. Tests press the real buttons
// through the engine and read the result from the game's singletons, so the static helpers are
// valid only while a Table is alive.
class Table {
 public:
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  Services services;

  // The backend and the services go in before the scene loads, because code that runs as the table
  // is built or started may already ask for them. The tracking flag is set before that for the
  // same reason.
  explicit Table(bool quibben = false, bool tracking = false) {
    backend.session = false;
    services.tracking = tracking;
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    if (quibben) {
      engine.LoadScene(Poker::Quibben::kQuibbenRoot, Poker::Quibben::BuildQuibbenRoot);
    } else {
      engine.LoadScene(Poker::Astravel::kAstravelRoot, Poker::Astravel::BuildAstravelRoot);
    }
    // The start frames run first and the credits are set after them, so whatever the start does to
    // the credits, each test begins from 5000.
    engine.Step(6);
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(5000);
  }
  // Takes the pointer back before the services member it points to is destroyed.
  ~Table() { Poker::RoundServices::Install(nullptr); }

  // Serves Quibben's table as well: tests that build Table(true) read their tokens through this
  // same base-class instance.
  static AstravelBonusFeature& Feature() { return *AstravelBonusFeature::Instance(); }
  // Needs a table whose betting system is an AstravelBettingSystem; with another type the cast
  // gives null and there is nothing to dereference.
  static Poker::Astravel::AstravelBettingSystem& Bets() {
    return *dynamic_cast<Poker::Astravel::AstravelBettingSystem*>(Poker::BettingSystem::GetInstance());
  }
  static Poker::DealingSystem& Dealer() { return *Poker::DealingSystem::GetInstance(); }
  // The multiplier the dealer pays with, kept apart from the token shown on the hand. Without the
  // bonus bet a hand can show a token of 8 and still have 1 here, so tests check both.
  static int HandMultiplier(int hand) { return Dealer().GetHandMultiplier(hand); }
  // One value for each slot, where 1 means that no token lies there. The length follows SlotCount,
  // so a table cut down to three slots gives three values.
  static std::vector<int> Values() {
    std::vector<int> values;
    for (int i = 0; i < Feature().SlotCount(); ++i) values.push_back(Feature().ValueAt(i));
    return values;
  }
  static std::vector<int> Multipliers() {
    std::vector<int> values;
    for (int i = 0; i < kHands; ++i) values.push_back(HandMultiplier(i));
    return values;
  }
  static std::vector<int> BetsShown() { return Bets().Bets; }
  // Tokens restored as a stored string would place them.
  static void Place(const std::vector<std::pair<int, int>>& tokens) {
    // The pairs are hand first and the call takes value first: {4, 8} puts an 8 on hand 4.
    for (const auto& [hand, value] : tokens) Feature().SpawnMultiplier(true, value, hand);
  }
  // Gives false when the state is not reached within the frames, so callers assert on it; a small
  // frame limit also serves to test that something happens soon.
  bool StepUntil(GameStateType state, int frames = 5000) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, frames);
  }
  // Must come before the press that deals, since the picked cards are meant for the coming deal.
  static void Force(const std::vector<Card>& cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards); }
  // No pair, no straight and mixed suits, so no win interferes and the round stops to wait for the
  // draw.
  static std::vector<Card> Nothing() {
    return {{V::Two, S::Spades}, {V::Five, S::Hearts}, {V::Nine, S::Clubs}, {V::Jack, S::Diamonds}, {V::King, S::Hearts}};
  }
  static std::vector<Card> Royal() {
    return {{V::Ten, S::Hearts}, {V::Jack, S::Hearts}, {V::Queen, S::Hearts}, {V::King, S::Hearts}, {V::Ace, S::Hearts}};
  }
  // Null for a slot without a token, so callers check the pointer before they use it.
  static Engine::GameObject* DarkLook(int slot) {
    auto* token = Feature().activeMultipliers[static_cast<size_t>(slot)].Get();
    return token != nullptr ? token->disabledMultiplierSprite.Get() : nullptr;
  }
};

// ---- the draw --------------------------------------------------------------------------------------------------

TEST(AstravelDrawTest, EachThresholdStartsTheNextValue) {
  // Most cases come in pairs around an edge: 885057469 is the last draw that gives 1 and 885057470
  // the first that gives 2. The edge also fixes the frequency, as 885057470 of 10^9 draws is
  // 77/87, the share the next test measures. The values go from 6 to 8 to 10 to 12, with no 7, 9
  // or 11.
  struct Case {
    int32_t draw;
    int value;
  };
  for (const Case& c : {Case{0, 1}, Case{885057469, 1}, Case{885057470, 2}, Case{899425285, 2}, Case{899425286, 3},
                        Case{913793102, 4}, Case{928160979, 5}, Case{942528735, 6}, Case{956896551, 8},
                        Case{971264366, 8}, Case{971264367, 10}, Case{985632182, 10}, Case{985632183, 12},
                        Case{999999999, 12}}) {
    SCOPED_TRACE(c.draw);
    EXPECT_EQ(AstravelBonusFeature::MultiplierForDraw(c.draw), c.value);
  }
}

TEST(AstravelDrawTest, TheSeededWeightedDrawPlacesNoTokenNearSeventySevenTimesInEightySeven) {
  Engine::Random::InitState(4711);
  // The share's standard deviation is sqrt(p(1 - p) / 20000) with p = 77/87, about 0.00226, and
  // four of them give the tolerance of 0.009. Fewer draws would need a wider one.
  constexpr int kDraws = 20000;
  int ones = 0;
  // The argument chooses the draw: true is the weighted one, in which 1 stands for no token, and
  // false the uniform one over the eight token values.
  for (int i = 0; i < kDraws; ++i) ones += AstravelBonusFeature::GetMultiplier(true) == 1 ? 1 : 0;
  // Four standard deviations of 2 * 10^4 draws at 77/87.
  EXPECT_NEAR(ones / static_cast<double>(kDraws), 77.0 / 87.0, 0.009);
}

// A Quibben token's redraw at each move has the weighted draw's mean for a placed token, so both games state the same
// figures, and every one lies in the band of a fair machine.
TEST(AstravelReturnTest, QuibbensMovedTokensReturnWhatAstravelsDrawnOnesDo) {
  // The two lists are compared index by index, so they must have the same length and the same
  // order of families.
  const Common::Stoplight::ExactFigures astravel = Poker::Astravel::ExactFigures(), quibben = Poker::Quibben::ExactFigures();
  ASSERT_EQ(quibben.size(), astravel.size());
  // Without this, two empty lists would pass with nothing compared.
  ASSERT_FALSE(astravel.empty());
  for (size_t i = 0; i < astravel.size(); ++i) {
    SCOPED_TRACE(Poker::ToString(astravel[i].family));
    EXPECT_EQ(quibben[i].family, astravel[i].family);
    // With the eight values equally likely, a placed token averages (2 + 3 + 4 + 5 + 6 + 8 + 10 +
    // 12) / 8 = 6.25, whether it keeps its value or takes a new one at each move.
    EXPECT_NEAR(quibben[i].percentage, astravel[i].percentage, 1e-3);
    EXPECT_GE(astravel[i].percentage, 90.0);
    EXPECT_LE(astravel[i].percentage, 100.0);
  }
}

TEST(AstravelDrawTest, TheUniformDrawGivesEachOfTheEightValuesAnEighth) {
  Engine::Random::InitState(99);
  constexpr int kDraws = 16000;
  // Indexed by the value itself, so 13 places are needed for the highest value, 12.
  std::array<int, 13> counts{};
  for (int i = 0; i < kDraws; ++i) ++counts[static_cast<size_t>(AstravelBonusFeature::GetMultiplier(false))];
  for (int value : {2, 3, 4, 5, 6, 8, 10, 12}) {
    SCOPED_TRACE(value);
    // One standard deviation here is sqrt(1/8 * 7/8 / 16000), about 0.0026, so the tolerance is
    // between four and five of them.
    EXPECT_NEAR(counts[static_cast<size_t>(value)] / static_cast<double>(kDraws), 1.0 / 8, 0.012);
  }
  // Counts cannot be negative, so a sum of zero shows that none of these four values was drawn.
  EXPECT_EQ(counts[1] + counts[7] + counts[9] + counts[11], 0);
}

// ---- the move --------------------------------------------------------------------------------------------------

TEST(AstravelMoveTest, ABonusDealSendsTheLastTokenOffThenMovesTheOthersAfterTheClip) {
  Table table;
  // The play counts below must start from zero at this point, without clips from the table's
  // start.
  Engine::AudioLog::Clear();
  // Hand 4 is the last, so its token has nowhere to go, while the 3 on hand 1 has hand 2 in front
  // of it.
  Table::Place({{1, 3}, {4, 8}});
  Table::Force(Table::Nothing());
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  // The 8 leaves at once with its sound and burst; the deal is held while the 3 waits for the clip's length.
  EXPECT_EQ(Table::Feature().ValueAt(4), 1);
  EXPECT_EQ(Engine::AudioLog::PlayCount("astravel_multi_leave"), 1);
  EXPECT_NE(table.engine.Find("Table/Astravel/MultiplierBurst"), nullptr);
  table.engine.Step(10);
  EXPECT_EQ(Table::Feature().ValueAt(1), 3) << "the 3 waits for the multiplier-win clip's length";
  EXPECT_NE(Manager::GetState(), GameStateType::WaitingForDraw);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw, 600));
  EXPECT_EQ(Engine::AudioLog::PlayCount("astravel_multi_move"), 1);
  // Hand 0 is left unchecked: a bonus deal also draws a token for it, and this test neither forces
  // nor seeds that draw.
  const std::vector<int> values = Table::Values();
  EXPECT_EQ(values[1], 1);
  EXPECT_EQ(values[2], 3);
  EXPECT_EQ(values[4], 1);
  EXPECT_EQ(Table::HandMultiplier(1), 1);
  EXPECT_EQ(Table::HandMultiplier(2), 3);
  EXPECT_EQ(table.engine.Find("Table/Astravel/MultiplierBurst"), nullptr) << "the burst goes when it ends";
}

TEST(AstravelMoveTest, ADealWithoutTheBonusBetChangesNothing) {
  Table table;
  Table::Place({{1, 3}, {4, 8}});
  Table::Force(Table::Nothing());
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw, 600));
  EXPECT_EQ(Table::Values(), (std::vector<int>{1, 3, 1, 1, 8}));
  // The tokens stay in view but the dealer's multipliers remain at 1, so they add nothing to this
  // round's pay.
  EXPECT_EQ(Table::Multipliers(), (std::vector<int>{1, 1, 1, 1, 1}));
  for (int slot : {1, 4}) {
    ASSERT_NE(Table::DarkLook(slot), nullptr);
    EXPECT_TRUE(Table::DarkLook(slot)->activeSelf()) << "slot " << slot << " shows its dark look";
  }
}

TEST(AstravelMoveTest, ClearingTheTableReturnsEveryHandToOne) {
  Table table;
  Table::Place({{2, 5}});
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw, 600));
  // The bonus deal moves the 5 from hand 2 to hand 3. Asserted first, because a reset would prove
  // nothing if the multiplier had never been set.
  ASSERT_EQ(Table::HandMultiplier(3), 5);
  Table::Feature().ResetMultipliers();
  EXPECT_EQ(Table::Multipliers(), (std::vector<int>{1, 1, 1, 1, 1})) << "no pay is multiplied by a token that is gone";
}

// ---- stored tokens ---------------------------------------------------------------------------------------------

TEST(AstravelStoreTest, AStoredRowIsRestoredWholeOrNotAtAll) {
  Table table(false, true);
  AstravelBonusFeature& feature = Table::Feature();
  const std::string key = feature.SaveKey();
  // rfind with position 0 matches only at the start, so this is a prefix test: the key begins with
  // the game's name and the hand count, then the family.
  EXPECT_EQ(key.rfind("Astravel5F0SF", 0), 0u) << key;
  {
    Engine::LogCapture log;
    Engine::Prefs::SetString(key, "1/3/1/1/8");
    // Clears the table first, so the values below can come only from the stored row.
    feature.ResetMultipliers();
    feature.RetrieveSavedMultipliers();
    EXPECT_EQ(Table::Values(), (std::vector<int>{1, 3, 1, 1, 8}));
    EXPECT_TRUE(log.Contains("Multi = 3"));
    EXPECT_TRUE(log.Contains("Multi = 8"));
  }
  // Each damaged row restores nothing at all, not the positions before the damage.
  for (const char* damaged : {"1/3/1/1/x", "1/3/1/1/", "1/3/1/7/8", "1/3/-2/1/8", "1/3/1/1/8 ", "1/3/99999999999/1/8"}) {
    SCOPED_TRACE(damaged);
    // The damage is, in turn, a letter, an empty last part, a 7 that no token can have, a negative
    // number, a trailing space and a number too large for 32 bits. All the rows have a good 3 in
    // second place, so placing tokens while still reading would leave a 3 on hand 1.
    Engine::Prefs::SetString(key, damaged);
    feature.ResetMultipliers();
    feature.RetrieveSavedMultipliers();
    EXPECT_EQ(Table::Values(), (std::vector<int>{1, 1, 1, 1, 1}));
  }
  // Stored on leaving tracked play, under the same key.
  Table::Place({{0, 4}, {3, 10}});
  feature.SaveMultipliers(false);
  // Each hand has its place in the row, with 1 for a hand without a token: 4 on hand 0 and 10 on
  // hand 3.
  EXPECT_EQ(Engine::Prefs::GetString(key), "4/1/1/10/1");
}

// A row of the wrong length restored nothing with only an information line: each refused row is a warning, in
// both games, with the key and the row as stored.
TEST(AstravelStoreTest, EveryStoredRowThatIsNotRestoredIsSaid) {
  struct Case {
    bool quibben;
    const char* stored;
    const char* said;
  };
  // The length is judged before the parts: "/" splits into two empty parts and is reported as a
  // row of 2, while "1/x/1/1/1" has the right length and is refused for its x.
  const Case cases[] = {
      {false, "1/1/1", "= \"1/1/1\" is a row of 3 for 5 hands; nothing restored"},
      {false, "1/1/1/1/1/1/1/1/1/1/1/1", "is a row of 12 for 5 hands; nothing restored"},
      {false, "1/x/1/1/1", "are not a row of the table; nothing restored"},
      {true, "/", "= \"/\" is a row of 2 for 5 hands; nothing restored"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Table table(c.quibben, true);
    AstravelBonusFeature& feature = Table::Feature();
    Engine::Prefs::SetString(feature.SaveKey(), c.stored);
    // Drops what the table's start has logged, so a warning found below comes from this restore.
    table.engine.log().Clear();
    feature.ResetMultipliers();
    feature.RetrieveSavedMultipliers();
    EXPECT_EQ(Table::Values(), (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_TRUE(table.engine.log().Contains(Engine::LogLevel::Warning, c.said));
    EXPECT_TRUE(table.engine.log().Contains(Engine::LogLevel::Warning, "AstravelBonusFeature: "));
  }
}

TEST(AstravelStoreTest, LeavingTheGameInTrackedPlayStoresTheTokens) {
  Table table(false, true);
  Table::Feature().currentGameMode = AstravelBonusFeature::PlayMode::Tracking;
  // Read now, because the feature goes with its scene when the next one is loaded.
  const std::string key = Table::Feature().SaveKey();
  Table::Place({{1, 3}, {4, 8}});
  table.engine.LoadScene("Elsewhere", [](Engine::Scene&) {});
  table.engine.Step(3);
  EXPECT_EQ(Engine::Prefs::GetString(key), "1/3/1/1/8");
}

// Written to memory only, the row waited for the app's own save at quit, so a kill lost it: every finished round
// (and every other save point) puts it on the disk.
TEST(AstravelStoreTest, AKillAfterAFinishedRoundKeepsTheRow) {
  Table table(false, true);
  AstravelBonusFeature& feature = Table::Feature();
  feature.currentGameMode = AstravelBonusFeature::PlayMode::Tracking;
  const std::string key = feature.SaveKey();
  Table::Place({{1, 3}, {4, 8}});
  // Dealt without the bonus bet, so the two tokens stay where they are and the row still has
  // something to lose.
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw, 600));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 8000));
  table.engine.Step(3);
  // Taken from the table before the kill, so the stored row is compared with what the player last
  // saw.
  const std::vector<int> live = Table::Values();
  Engine::Testing::KillAndReadStoreBack();
  const std::string stored = Engine::Prefs::GetString(key);
  EXPECT_EQ(Poker::Astravel::AstravelSavedRow::Read(stored, AstravelBonusFeature::kValues), live) << stored;
}

TEST(AstravelStoreTest, AThreeHandTableRefusesAFiveHandRow) {
  Table table(false, true);
  AstravelBonusFeature& feature = Table::Feature();
  feature.ResetMultipliers();
  // SlotCount follows this vector, so the table now has three slots and the five-part row no
  // longer fits.
  feature.activeMultipliers.resize(3);
  Engine::Prefs::SetString(feature.SaveKey(), "1/3/1/1/8");
  Engine::LogCapture log;
  feature.RetrieveSavedMultipliers();
  EXPECT_TRUE(log.Contains("Saved multi length doesnt match current hand count. 5"));
  EXPECT_FALSE(log.Contains("Multi = "));
  EXPECT_EQ(Table::Values(), (std::vector<int>{1, 1, 1}));
}

TEST(AstravelStoreTest, TrainingPlayStoresNothingAndQuibbenKeepsItsOwnKey) {
  Table astravel(false, false);
  Table::Place({{1, 3}});
  // The mode decides whether a save is made: with false as the argument, training play writes
  // nothing.
  Table::Feature().currentGameMode = AstravelBonusFeature::PlayMode::Training;
  const std::string key = Table::Feature().SaveKey();
  Table::Feature().SaveMultipliers(false);
  EXPECT_FALSE(Engine::Prefs::HasKey(key));
  Table::Feature().SaveMultipliers(true);  // leaving tracked play for training keeps the tracked tokens
  EXPECT_EQ(Engine::Prefs::GetString(key), "1/3/1/1/1");
  // Built with the same hand count and paytable as this table, so only the game's name keeps the
  // two rows apart.
  const std::string quibbenKey = AstravelBonusFeature::KeyFor("Quibben", kHands, Manager::GetActivePaytable());
  EXPECT_EQ(quibbenKey.rfind("Quibben5", 0), 0u);
  EXPECT_FALSE(Engine::Prefs::HasKey(quibbenKey));
}

// ---- a dealt royal ---------------------------------------------------------------------------------------------

TEST(AstravelRoyalTest, ADealtRoyalIsPaidWithTheTokensOnce) {
  Table table;
  Table::Place({{1, 3}});  // moves to hand 2 at this deal
  // The forced value stands in for the draw for hand 0, so every hand's multiplier is known: 4, 1,
  // 3, 1, 1.
  Poker::Astravel::AstravelPickScreen::Instance()->PickedMultiplier = 4;
  Table::Force(Table::Royal());
  const int credits = Manager::GetCash();
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  // No Draw press is needed: a dealt royal takes the round straight through to its pay and back to
  // waiting for a deal.
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 8000));
  Poker::DealingSystem& dealer = Table::Dealer();
  // Hand 1 gives the plain pay, since its token has moved on to hand 2 and left it at 1.
  const int royal = dealer.GetHand(1)->GetWinnings();
  ASSERT_GT(royal, 0);
  EXPECT_EQ(Table::HandMultiplier(0), 4);
  EXPECT_EQ(dealer.GetHand(0)->GetWinnings(), 4 * royal);
  EXPECT_EQ(dealer.GetHand(2)->GetWinnings(), 3 * royal);
  EXPECT_EQ(dealer.GetHand(3)->GetWinnings(), royal);
  const int paid = dealer.GetGameWinnings(false);
  // Ten times the plain royal in all. A multiplier applied twice would give 16 on hand 0 and 9 on
  // hand 2.
  EXPECT_EQ(paid, (4 + 3 + 1 + 1 + 1) * royal);
  EXPECT_EQ(Manager::GetCash(), credits - Table::Bets().GetTotalBet() + paid) << "each win is credited once";
  auto* view = dynamic_cast<Poker::Astravel::AstravelHandInterface*>(dealer.GetHand(0)->GetInterface());
  EXPECT_EQ(view->winIndicatorLabel->text, Engine::Str(royal, " X 4 = ", 4 * royal));
  EXPECT_EQ(Poker::Astravel::AstravelPickScreen::Instance()->PickedMultiplier, 0) << "a forced value serves one play";
}

TEST(AstravelRoyalTest, ForcingIsIgnoredInTrackedPlay) {
  Table table(false, true);
  Poker::Astravel::AstravelPickScreen& pick = *Poker::Astravel::AstravelPickScreen::Instance();
  pick.MultiplierChosen(6, {0, 0});
  EXPECT_EQ(pick.PickedMultiplier, 0);
  // Set directly, past the refusal above, to show that ForcedMultiplier itself gives 0 in tracked
  // play.
  pick.PickedMultiplier = 6;
  EXPECT_EQ(Poker::Astravel::AstravelPickScreen::ForcedMultiplier(), 0);
}

// ---- betting and the label -------------------------------------------------------------------------------------

TEST(AstravelBetTest, BetAllHandsClimbsToTheBonusAndStartsAgain) {
  Table table;
  Services& services = table.services;
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetAllHands"));
  EXPECT_EQ(Table::BetsShown(), (std::vector<int>{1, 1, 1, 1, 1}));
  for (int press = 0; press < 4; ++press) ASSERT_TRUE(table.engine.Click("Table/Bar/BetAllHands"));
  EXPECT_EQ(Table::BetsShown(), (std::vector<int>{5, 5, 5, 5, 5}));
  EXPECT_FALSE(Table::Bets().IsBonusBetActive());
  const int sounds = services.betMaxSounds;
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetAllHands"));
  EXPECT_TRUE(Table::Bets().IsBonusBetActive());
  // The bonus adds 3 to the 5 on each hand, so a hand costs 8 and the five cost 40; the sign's
  // text names the same 8.
  EXPECT_EQ(Table::Bets().BonusBets, (std::vector<int>{3, 3, 3, 3, 3}));
  EXPECT_EQ(services.betMaxSounds, sounds + 1);
  EXPECT_EQ(Table::Bets().GetTotalBet(), 40);
  EXPECT_EQ(table.engine.TextOf("Table/Astravel/Signs/BonusOff/Text"), "BET 8 A HAND FOR TRAVELLING MULTIPLIERS")
      << "the sign names the bet that lights the multipliers";
  // Unlike the BetMax button, which other tests press to start the round.
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal) << "the full bet does not deal by itself";
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetAllHands"));
  EXPECT_EQ(Table::BetsShown(), (std::vector<int>{1, 1, 1, 1, 1}));
  EXPECT_FALSE(Table::Bets().IsBonusBetActive());
}

TEST(AstravelBetTest, BetOneFillsTheHandsThenRaisesThemAll) {
  Table table;
  // The table opens on the engine's initial bet, 1 on hand 0, which counts as a pressed bet button.
  ASSERT_EQ(Table::BetsShown(), (std::vector<int>{1, 0, 0, 0, 0}));
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  EXPECT_EQ(Table::BetsShown(), (std::vector<int>{1, 1, 0, 0, 0}));
  for (int press = 0; press < 3; ++press) ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  EXPECT_EQ(Table::BetsShown(), (std::vector<int>{1, 1, 1, 1, 1}));
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  EXPECT_EQ(Table::BetsShown(), (std::vector<int>{2, 2, 2, 2, 2}));
}

TEST(AstravelBetTest, APressThatRaisesEveryHandIsCheckedForAllItAdds) {
  Table table;
  for (int press = 0; press < 4; ++press) ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  ASSERT_EQ(Table::BetsShown(), (std::vector<int>{1, 1, 1, 1, 1}));
  // The credits are compared with the whole new bet: 2 on five hands is 10. Seven would pass a
  // check of the five added credits alone, or of a total of 6 after one more credit.
  Manager::SetCash(7);  // covers one more credit, not five
  // The click itself still succeeds, as the button stays usable; only the bet is left as it was.
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  EXPECT_EQ(Table::BetsShown(), (std::vector<int>{1, 1, 1, 1, 1}));
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetAllHands"));
  EXPECT_EQ(Table::BetsShown(), (std::vector<int>{1, 1, 1, 1, 1}));
  // Exactly the cost of the raised bet, so an equal amount is enough.
  Manager::SetCash(10);
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  EXPECT_EQ(Table::BetsShown(), (std::vector<int>{2, 2, 2, 2, 2}));
}

TEST(AstravelLabelTest, AMultipliedWinReadsWinTimesMultiplier) {
  EXPECT_EQ(Poker::Astravel::AstravelHandInterface::WinText(40, 3), "40 X 3 = 120");
  // A multiplier of 1 leaves out the product and shows the plain win.
  EXPECT_EQ(Poker::Astravel::AstravelHandInterface::WinText(40, 1), "40");
}

// ---- Quibben ---------------------------------------------------------------------------------------------------

TEST(QuibbenTest, AMovingTokenTakesANewUniformValueAndItsHandPaysWithIt) {
  std::array<int, 13> arrivals{};
  for (int32_t seed = 1; seed <= 12; ++seed) {
    Table table(true);
    // Seeded after the table is built, so that draws made during its start do not shift the
    // sequence.
    Engine::Random::InitState(seed);
    Table::Place({{1, 3}});
    Table::Force(Table::Nothing());
    ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
    // Waits for both halves of the move, the slot left empty and the dealer's multiplier on hand
    // 2, before the new value is read.
    ASSERT_TRUE(table.engine.StepUntil([] { return Table::Feature().ValueAt(1) == 1 && Table::HandMultiplier(2) > 1; }, 600));
    const int value = Table::Feature().ValueAt(2);
    EXPECT_EQ(Table::HandMultiplier(2), value);
    ++arrivals[static_cast<size_t>(value)];
    ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw, 900));
  }
  int drawn = 0;
  for (int v : {2, 3, 4, 5, 6, 8, 10, 12}) drawn += arrivals[static_cast<size_t>(v)];
  // All twelve arrivals fall on the eight token values. Had the 3 been carried along, all twelve
  // would be counted at 3, which the next check rules out.
  EXPECT_EQ(drawn, 12);
  EXPECT_LT(arrivals[3], 12) << "the value is drawn again, not carried";
}

TEST(QuibbenTest, ADrawnTokenHoldsTheDrawUntilItReachesHandZero) {
  Table table(true);
  Poker::Astravel::AstravelPickScreen::Instance()->PickedMultiplier = 6;
  Table::Force(Table::Nothing());
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  // The slot takes its value while the token is still in flight; the dealer's multiplier is
  // checked only once the draw is open.
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Feature().ValueAt(0) == 6; }, 600));
  auto& quibben = *Poker::Quibben::QuibbenBonusFeature::Instance();
  EXPECT_TRUE(quibben.multiplierAwardedPanel->activeSelf());
  EXPECT_EQ(quibben.activeMultiplier->text, "x6");
  EXPECT_FALSE(quibben.bonusEnabled->activeSelf());
  table.engine.Step(20);
  EXPECT_NE(Manager::GetState(), GameStateType::WaitingForDraw) << "held while the token flies";
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw, 200));
  EXPECT_EQ(Table::HandMultiplier(0), 6);
}

TEST(QuibbenTest, AValueOfOneLetsTheRoundGoOnAtOnce) {
  Table table(true);
  // A forced 1 means a draw that places no token, unlike 0, which means that nothing is forced.
  Poker::Astravel::AstravelPickScreen::Instance()->PickedMultiplier = 1;
  Table::Force(Table::Nothing());
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  // The short limit of 120 frames is part of the test: with no token to fly, nothing may hold the
  // draw back.
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw, 120));
  auto& quibben = *Poker::Quibben::QuibbenBonusFeature::Instance();
  EXPECT_FALSE(quibben.multiplierAwardedPanel->activeSelf());
  EXPECT_TRUE(quibben.bonusEnabled->activeSelf());
  EXPECT_FALSE(quibben.bonusDisabled->activeSelf());
  EXPECT_EQ(Table::Values(), (std::vector<int>{1, 1, 1, 1, 1}));
  EXPECT_EQ(table.engine.TextOf("Table/Astravel/Signs/BonusOff/Text"), "BET 8 A HAND FOR SHUFFLING MULTIPLIERS");
}

}  // namespace
