// Vornic Poker, the next-hand multiplier game: its two tables, the multipliers earned with the bonus coins and
// applied at the next deal, the stored multipliers of tracked play, the hand view's texts, the pays window's
// next-hand column, and rounds played by mouse on its three-hand table.
#include <cstdint>

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/Str.h"
#include "engine/io/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/testing/StoreKill.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/bets/ComplexBetHandBettingSystem.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/games/vornic/VornicDealingSystem.h"
#include "poker/games/vornic/VornicEventListener.h"
#include "poker/games/vornic/VornicNoSplitHandInterfaceBehaviour.h"
#include "poker/games/vornic/VornicScenes.h"
#include "poker/games/vornic/VornicSeePays.h"
#include "tests/poker/core/RoundTable.h"

namespace {

using Poker::Card;
using Poker::GameFamily;
using Poker::GameStateType;
using Poker::GameType;
using Poker::HandResultType;
using Poker::Vornic::VornicEventListener;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;
using R = HandResultType;
using PlayMode = VornicEventListener::PlayMode;
using View = Poker::Vornic::VornicNoSplitHandInterfaceBehaviour;

// ---- the tables, on a controller of its own ----------------------------------------------------------------------

class Tables : public ::testing::Test {
 protected:
  Engine::Testing::Harness engine;
  VornicEventListener* listener = nullptr;

  void SetUp() override {
    engine.LoadScene("Tables", [this](Engine::Scene& scene) {
      listener = scene.CreateRoot("Listener")->AddComponent<VornicEventListener>();
    });
    engine.Step(2);
  }
  // An active paytable of that family (the family-keyed types read it).
  void Activate(GameFamily family) {
    Engine::GameObject* object = Engine::GameObject::Create(Poker::ToString(family));
    auto* paytable = object->AddComponent<Poker::Paytable>();
    paytable->family = family;
    Manager::SetActivePaytable(paytable);
  }
};

TEST_F(Tables, HoldEveryRowOnce) {
  EXPECT_EQ(listener->multiplierDictionary.size(), 501u);
  EXPECT_EQ(listener->winIndexDictionary.size(), 89u);
}

TEST_F(Tables, KeysJoinTheMemberNames) {
  EXPECT_EQ(VornicEventListener::getKey(GameType::Jacks, 3, R::RoyalFlush), "Jacks3RoyalFlush");
  EXPECT_EQ(VornicEventListener::getKey(GameType::DeucesWildBonus, 5, R::FourW, GameFamily::F10SF2),
            "DeucesWildBonus5FourWF10SF2");
  EXPECT_EQ(VornicEventListener::getKey(GameType::Deuces, 0, R::FourW), "DeucesFourW");
  EXPECT_EQ(VornicEventListener::getKey(GameType::Jacks, -1, R::Flush), "JacksFlush");
}

TEST_F(Tables, MultipliersByTypeHandsAndFamily) {
  struct Case {
    GameFamily active;
    GameType type;
    int hands;
    R result;
    int multiplier;
  };
  const Case cases[] = {
      {GameFamily::F0SF0, GameType::Jacks, 10, R::RoyalFlush, 7},
      {GameFamily::F0SF0, GameType::Jacks, 3, R::RoyalFlush, 2},
      {GameFamily::F0SF0, GameType::Jacks, 4, R::RoyalFlush, 1},  // no row for four hands
      {GameFamily::F0SF0, GameType::Jacks, 3, R::Nothing, 1},
      {GameFamily::F8SF0, GameType::JokerPoker, 5, R::FullHouse, 1},
      {GameFamily::F4SF0, GameType::DoubleDoubleBonus, 10, R::FourOfAKind_AceKicker, 4},
      {GameFamily::F1SF0, GameType::Bonus, 5, R::FourOfAKind_AceKicker, 1},  // the kickers pay in double double only
      {GameFamily::F1SF0, GameType::Bonus, 5, R::Flush, 11},
      {GameFamily::F3SF0, GameType::DoubleBonus, 5, R::Flush, 10},
      {GameFamily::F9SF0, GameType::Deuces, 5, R::FiveK, 3},
      {GameFamily::F7SF0, GameType::TripleDoubleBonus, 5, R::Flush, 9},
      {GameFamily::F7SF3, GameType::TripleDoubleBonus, 5, R::Flush, 10},
      {GameFamily::F7SF4, GameType::TripleDoubleBonus, 5, R::Flush, 1},  // a family the table does not know
      {GameFamily::F10SF2, GameType::DeucesWildBonus, 3, R::FourW, 3},
      {GameFamily::F10SF1, GameType::DeucesWildBonus, 3, R::FourW, 2},
      {GameFamily::F10SF2, GameType::DeucesWildBonus, 10, R::StraightFlush, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(VornicEventListener::getKey(c.type, c.hands, c.result, c.active));
    Activate(c.active);
    EXPECT_EQ(listener->getMultiplier(c.type, c.hands, c.result), c.multiplier);
  }
}

// The figures read the multiplier table itself; a listener answers the same for every key (the family-keyed types
// by the active paytable's family).
TEST_F(Tables, TheTableReadsAsTheListenerAnswers) {
  for (const GameType type : Poker::Vornic::VornicGameTypes())
    for (const GameFamily family : Poker::Vornic::VornicPaytables(type)) {
      Activate(family);
      for (const int hands : Poker::Vornic::kVornicHandCounts)
        for (int result = 0; result < static_cast<int>(R::Nothing); ++result)
          ASSERT_EQ(VornicEventListener::TableMultiplier(type, family, hands, static_cast<R>(result)),
                    listener->getMultiplier(type, hands, static_cast<R>(result)))
              << Poker::ToString(family) << " " << hands << " " << Poker::ToString(static_cast<R>(result));
    }
}

TEST_F(Tables, TheFrameOfEachMultiplierGraphic) {
  const std::pair<int, int> frames[] = {{2, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 9}, {7, 4}, {8, 5},
                                        {9, 9}, {10, 6}, {11, 7}, {12, 8}, {1, 9}, {13, 9}};
  for (const auto& [multiplier, frame] : frames) EXPECT_EQ(VornicEventListener::getFrameIndex(multiplier), frame) << multiplier;
}

// Every category any table of the game pays lights a button, and the number is one a view has.
TEST_F(Tables, EveryPayingCategoryOfTheTablesLightsAButton) {
  for (GameType type : Poker::Vornic::VornicGameTypes()) {
    for (GameFamily family : Poker::Vornic::VornicPaytables(type)) {
      for (const Poker::PaytableValue& row : *Poker::PaytableValues::GetPaytable(family)) {
        const std::string key = VornicEventListener::getKey(type, 0, row.eval);
        SCOPED_TRACE(key);
        ASSERT_TRUE(listener->winIndexDictionary.contains(key));
        EXPECT_GE(listener->winIndexDictionary.at(key), 1);
        EXPECT_LE(listener->winIndexDictionary.at(key), Poker::Vornic::VornicNoSplitHandInterfaceBehaviour::kWinIndicators);
      }
    }
  }
}

TEST_F(Tables, TheStoredKeyNamesFamilyHandsAndPosition) {
  listener->family = GameFamily::F7SF0;
  listener->hands = 5;
  EXPECT_EQ(listener->StoredKey(2), "VornicF7SF052");
}

// The first paytable of a scene follows no other, so nothing is saved for it; later changes save under the
// outgoing family.
TEST_F(Tables, OnlyALaterPaytableChangeSaves) {
  RoundTest::StubServices services;
  Poker::RoundServices::Install(&services);
  Engine::ScopedDataFolder folder;
  listener->family = GameFamily::F0SF0;
  listener->hands = 3;
  listener->multipliers = {5, 1, 12};
  listener->OnPaytableWillChange(nullptr);
  EXPECT_FALSE(Engine::Prefs::HasKey("VornicF0SF030"));
  listener->isFirstPaytable = false;
  listener->OnPaytableWillChange(nullptr);
  EXPECT_EQ(Engine::Prefs::GetInt("VornicF0SF030"), 5);
  EXPECT_FALSE(Engine::Prefs::HasKey("VornicF0SF031"));  // a 1 is never written
  EXPECT_EQ(Engine::Prefs::GetInt("VornicF0SF032"), 12);
  Poker::RoundServices::Install(nullptr);
}

// ---- the three-hand table ----------------------------------------------------------------------------------------

class Game {
 public:
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  RoundTest::StubServices services;

  // `stored`: settings in the store before the scene opens.
  explicit Game(bool tracking = false, const std::vector<std::pair<std::string, int>>& stored = {}) {
    for (const auto& [key, value] : stored) Engine::Prefs::SetInt(key, value);
    backend.session = false;
    services.tracking = tracking;  // forced deals only in untracked play
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    engine.LoadScene(Poker::Vornic::kVornicRoot, Poker::Vornic::BuildVornicRoot);
    engine.Step(6);
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(5000);
  }
  ~Game() { Poker::RoundServices::Install(nullptr); }

  static VornicEventListener& Listener() {
    return *Engine::GameObject::FindObjectOfType<VornicEventListener>();
  }
  static Poker::ComplexBetHandBettingSystem& Bets() {
    return *dynamic_cast<Poker::ComplexBetHandBettingSystem*>(Poker::BettingSystem::GetInstance());
  }
  static Poker::DealingSystem& Dealer() { return *Poker::DealingSystem::GetInstance(); }
  static Poker::Vornic::VornicNoSplitHandInterfaceBehaviour& View(int hand) {
    return *dynamic_cast<Poker::Vornic::VornicNoSplitHandInterfaceBehaviour*>(Dealer().GetHand(hand)->GetInterface());
  }
  bool StepUntil(GameStateType state, int frames = 5000) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, frames);
  }
  // Bet Per Hand until every hand carries that many coins (10: the bonus coins too).
  void BetPerHand(int coins) {
    for (int press = 0; press < 12 && !(Bets().HandsBet == 3 && Bets().BetPerHand == coins); ++press) {
      ASSERT_TRUE(engine.Click("Table/Bar/BetPerHand"));
    }
    ASSERT_EQ(Bets().BetPerHand, coins);
  }
  // Deals these cards, holds all five and draws; true once the round is back waiting for the deal.
  bool PlayHeld(const std::vector<Card>& cards) {
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards);
    if (!engine.Click("Table/Bar/Deal") || !StepUntil(GameStateType::WaitingForDraw)) return false;
    for (int slot = 0; slot < 5; ++slot) {
      if (!engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot))) return false;
    }
    if (!engine.Click("Table/Bar/Draw") || !StepUntil(GameStateType::WaitingForDeal, 8000)) return false;
    engine.Step(3);
    return true;
  }
  static std::vector<Card> FullHouse() {
    return {{V::King, S::Spades}, {V::King, S::Hearts}, {V::King, S::Clubs}, {V::Four, S::Diamonds}, {V::Four, S::Hearts}};
  }
  static std::vector<Card> Trips() {
    return {{V::Nine, S::Spades}, {V::Nine, S::Hearts}, {V::Nine, S::Clubs}, {V::Four, S::Diamonds}, {V::Two, S::Hearts}};
  }
  static std::vector<Card> Nothing() {
    return {{V::Two, S::Spades}, {V::Five, S::Hearts}, {V::Nine, S::Clubs}, {V::Jack, S::Diamonds}, {V::King, S::Hearts}};
  }
  static int Pay(R result, int bet) { return Manager::CollectWinnings(result, bet, 0, true, true); }
  bool HasGraphic(int hand, const std::string& name) const {
    return engine.Find(Engine::Str("Table/Hands/Hand", hand, "/", name)) != nullptr;
  }
};

TEST(VornicGameTest, WithTheBonusCoinsEveryHandEarnsItsResultsMultiplierForTheNextDeal) {
  Game game;
  game.BetPerHand(10);
  EXPECT_TRUE(game.engine.IsDrawn("Table/Top/LogoActive"));
  EXPECT_FALSE(game.engine.IsDrawn("Table/Top/LogoInactive"));
  EXPECT_TRUE(game.engine.IsDrawn("Table/Pays/Lit5"));  // ten coins are paid from the five-coin column
  const int before = Manager::GetCash();
  ASSERT_TRUE(game.PlayHeld(Game::FullHouse()));
  const int fullHouse = Game::Pay(R::FullHouse, 5);  // the bonus coins buy multipliers, not a pay column
  EXPECT_EQ(Manager::GetCash(), before - 30 + 3 * fullHouse);
  for (int hand = 0; hand < 3; ++hand) {
    SCOPED_TRACE(hand);
    EXPECT_EQ(Game::Listener().multipliers[static_cast<size_t>(hand)], 12);
    EXPECT_TRUE(game.HasGraphic(hand, "Multiplier12"));
    EXPECT_TRUE(game.engine.IsDrawn(Engine::Str("Table/Hands/Hand", hand, "/NextHand/Text")));
  }

  // The next deal: held 0.1 s while the graphics move down and grow; the large clip once, a frame later.
  Engine::AudioLog::Clear();
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(Game::Trips());
  ASSERT_TRUE(game.engine.Click("Table/Bar/Deal"));
  EXPECT_EQ(Manager::GetState(), GameStateType::Custom);
  EXPECT_EQ(Game::Dealer().GetHand(0)->GetCard(0), std::nullopt);
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_EQ(Engine::AudioLog::PlayCount("vornic_multiplier_large"), 1);
  for (int hand = 0; hand < 3; ++hand) {
    EXPECT_EQ(Game::Dealer().GetHandMultiplier(hand), 12);
    EXPECT_FALSE(game.HasGraphic(hand, "NextHand"));
    EXPECT_TRUE(game.HasGraphic(hand, "Multiplier12"));  // now the current one
    EXPECT_EQ(Game::Listener().multiplierSpritesNext[static_cast<size_t>(hand)].Get(), nullptr);
  }
  const int trips = Game::Pay(R::ThreeOfAKind, 5);
  EXPECT_EQ(game.engine.TextOf("Table/Hands/Hand0/Banner/Win"), View::MultiplierForm(12, trips, 12 * trips));

  // Held and drawn by mouse: each hand pays its three of a kind twelve times and earns 4 for the next game.
  const int cash = Manager::GetCash();
  for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(game.engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 8000));
  game.engine.Step(3);
  EXPECT_EQ(Manager::GetCash(), cash + 3 * 12 * trips);
  EXPECT_EQ(game.engine.TextOf("Table/Bar/Credits"), std::to_string(cash + 3 * 12 * trips));
  for (int hand = 0; hand < 3; ++hand) {
    EXPECT_EQ(Game::Dealer().GetHand(hand)->GetWinnings(), 12 * trips);
    EXPECT_EQ(Game::Listener().multipliers[static_cast<size_t>(hand)], 4);
    EXPECT_TRUE(game.HasGraphic(hand, "Multiplier4"));
  }
}

// Bonus coins off between rounds: what the last round earned still applies once; that round earns nothing.
TEST(VornicGameTest, EarnedMultipliersApplyOnceAfterTheBonusGoesOff) {
  Game game;
  game.BetPerHand(10);
  ASSERT_TRUE(game.PlayHeld(Game::FullHouse()));
  game.BetPerHand(5);
  EXPECT_TRUE(game.engine.IsDrawn("Table/Top/LogoInactive"));
  const int cash = Manager::GetCash();
  ASSERT_TRUE(game.PlayHeld(Game::Trips()));
  const int trips = Game::Pay(R::ThreeOfAKind, 5);
  EXPECT_EQ(Manager::GetCash(), cash - 15 + 3 * 12 * trips);
  for (int hand = 0; hand < 3; ++hand) {
    EXPECT_EQ(Game::Listener().multipliers[static_cast<size_t>(hand)], 1);
    EXPECT_FALSE(game.HasGraphic(hand, "NextHand"));
  }
  const int next = Manager::GetCash();
  ASSERT_TRUE(game.PlayHeld(Game::Trips()));
  EXPECT_EQ(Manager::GetCash(), next - 15 + 3 * trips);
  for (int hand = 0; hand < 3; ++hand) EXPECT_EQ(Game::Dealer().GetHandMultiplier(hand), 1);
}

// A hand that is not bet keeps its pending multiplier, greyed, until it is bet again.
TEST(VornicGameTest, AnUnbetHandKeepsItsMultiplierGreyed) {
  Game game;
  game.BetPerHand(10);
  ASSERT_TRUE(game.PlayHeld(Game::FullHouse()));
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetPerHand"));   // 10 wraps to 1
  ASSERT_TRUE(game.engine.Click("Table/Bar/SelectHands"));  // 3 hands wrap to 1
  ASSERT_EQ(Game::Bets().HandsBet, 1);
  const auto colour = [&](int hand) {
    return game.engine.Find(Engine::Str("Table/Hands/Hand", hand, "/Multiplier12"))->GetComponent<Engine::Image>()->color;
  };
  EXPECT_EQ(colour(0), VornicEventListener::kActiveColour);
  EXPECT_EQ(colour(1), VornicEventListener::kInactiveColour);
  EXPECT_EQ(colour(2), VornicEventListener::kInactiveColour);
  const int cash = Manager::GetCash();
  ASSERT_TRUE(game.PlayHeld(Game::Trips()));
  EXPECT_EQ(Manager::GetCash(), cash - 1 + 12 * Game::Pay(R::ThreeOfAKind, 1));
  EXPECT_EQ(Game::Dealer().GetHandMultiplier(1), 1);  // never applied
  for (int hand = 1; hand < 3; ++hand) {
    EXPECT_EQ(Game::Listener().multipliers[static_cast<size_t>(hand)], 12);
    EXPECT_TRUE(game.HasGraphic(hand, "NextHand"));
    EXPECT_EQ(colour(hand), VornicEventListener::kInactiveColour);
  }
  game.BetPerHand(10);  // all three hands again: the waiting ones light up
  EXPECT_EQ(colour(1), VornicEventListener::kActiveColour);
}

// One sound per deal, the one of the largest tier moved; none when nothing moves.
TEST(VornicGameTest, TheDealSoundsTheLargestTierMoved) {
  Game game;
  game.BetPerHand(10);
  VornicEventListener& listener = Game::Listener();
  struct Case {
    std::array<int, 3> pending;
    const char* clip;  // nullptr: none
  };
  const Case cases[] = {{{12, 3, 1}, "vornic_multiplier_large"},
                        {{3, 7, 1}, "vornic_multiplier_mid"},
                        {{2, 4, 3}, "vornic_multiplier_small"},
                        {{1, 1, 1}, nullptr}};
  for (const Case& c : cases) {
    for (int hand = 0; hand < 3; ++hand) {
      listener.multipliers[static_cast<size_t>(hand)] = c.pending[static_cast<size_t>(hand)];
      if (c.pending[static_cast<size_t>(hand)] > 1) listener.displayNextHandMultipliers(hand, std::nullopt);
    }
    Engine::AudioLog::Clear();
    listener.dealMultipliers();
    game.engine.Step(2);
    for (const char* clip : {"vornic_multiplier_large", "vornic_multiplier_mid", "vornic_multiplier_small"}) {
      EXPECT_EQ(Engine::AudioLog::PlayCount(clip), c.clip != nullptr && std::string(c.clip) == clip ? 1 : 0) << clip;
    }
  }
}

// The hand's win with its multiplier; a pay of 0 leaves the label as it was.
TEST(VornicGameTest, TheWinLabelCarriesTheMultiplier) {
  Game game;
  game.BetPerHand(5);
  View& view = Game::View(0);
  const int twoPair = Game::Pay(R::TwoPair, 5);
  ASSERT_EQ(twoPair, 10);
  Game::Dealer().SetHandMultiplier(0, 3);
  view.ShowFinalEvaluation(R::TwoPair);
  EXPECT_EQ(game.engine.TextOf("Table/Hands/Hand0/Banner/Win"), "3 x 10 = 30");
  view.ShowFinalEvaluation(R::Nothing);
  EXPECT_EQ(game.engine.TextOf("Table/Hands/Hand0/Banner/Win"), "3 x 10 = 30");
  view.ShowWinnings(R::TwoPair, 30);
  EXPECT_EQ(game.engine.TextOf("Table/Hands/Hand0/Banner/Win"), "3 x 10 = 30");
  Game::Dealer().SetHandMultiplier(0, 1);
  view.ShowFinalEvaluation(R::TwoPair);
  EXPECT_EQ(game.engine.TextOf("Table/Hands/Hand0/Banner/Win"), "10");
  // The result lights its own button: two pair is button 2.
  EXPECT_TRUE(game.engine.IsDrawn("Table/Hands/Hand0/Banner/Win2"));
  view.ShowStandardEvaluation(R::FullHouse);
  EXPECT_TRUE(game.engine.IsDrawn("Table/Hands/Hand0/Banner/Win6"));
  EXPECT_FALSE(game.engine.IsDrawn("Table/Hands/Hand0/Banner/Win2"));
  view.HideHandIndicator();
  EXPECT_FALSE(game.engine.IsDrawn("Table/Hands/Hand0/Banner/Win6"));
  EXPECT_FALSE(game.engine.IsDrawn("Table/Hands/Hand0/Banner/Win"));
}

// The pays window: what each category earns for the next hand beside its pays, lit at the full bet.
TEST(VornicGameTest, ThePaysWindowListsTheNextHandMultipliers) {
  Game game;
  auto* seePays = dynamic_cast<Poker::Vornic::VornicSeePays*>(Engine::GameObject::FindObjectOfType<Poker::SeePaysTable>());
  ASSERT_NE(seePays, nullptr);
  const auto column = [&] {
    std::vector<std::string> texts;
    for (const auto& cell : seePays->bonusMultis) texts.push_back(cell->text);
    return texts;
  };
  EXPECT_EQ(column(), (std::vector<std::string>{"2X", "2X", "2X", "12X", "11X", "7X", "4X", "3X", "2X"}));
  EXPECT_EQ(seePays->payColumnsVals.size(), 9u);
  const size_t names = seePays->createdEvalNames.size();
  EXPECT_EQ(names, 18u);  // the pays' and the section's
  // Another paytable of the same categories: new pay and multiplier cells, the same name rows.
  auto* paytables = game.engine.Find("Table/Paytables");
  paytables->Find("F0SF1")->GetComponent<Poker::Paytable>()->SetAsActivePaytable();
  game.engine.Step(2);
  EXPECT_EQ(column().size(), 9u);
  EXPECT_EQ(seePays->createdPayColumns.size(), 45u);
  EXPECT_EQ(seePays->createdEvalNames.size(), names);

  game.BetPerHand(10);
  ASSERT_TRUE(game.engine.Click("Table/Top/SeePays"));
  EXPECT_EQ(seePays->Bet, 10);
  EXPECT_TRUE(game.engine.IsDrawn("Table/SeePays/Window/Panel/NextHand/Lit"));
  EXPECT_TRUE(game.engine.IsDrawn("Table/SeePays/Window/Panel/Mark4"));
  EXPECT_FALSE(game.engine.IsDrawn("Table/SeePays/Window/Panel/BetUp"));
  ASSERT_TRUE(game.engine.Click("Table/SeePays/Window/Panel/BetDown"));
  EXPECT_EQ(seePays->Bet, 5);
  EXPECT_FALSE(game.engine.IsDrawn("Table/SeePays/Window/Panel/NextHand/Lit"));
  ASSERT_TRUE(game.engine.Click("Table/SeePays/Window/Panel/BetUp"));
  EXPECT_EQ(seePays->Bet, 10);
  EXPECT_TRUE(game.engine.IsDrawn("Table/SeePays/Window/Panel/NextHand/Lit"));
  // The open window takes the taps meant for the table under it; Exit closes it.
  EXPECT_FALSE(game.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(game.engine.Click("Table/SeePays/Window/Panel/Exit"));
  EXPECT_FALSE(game.engine.IsDrawn("Table/SeePays/Window"));
}

// The thirteen rows of the bonus games: the pays panel and the trainer's panel under it clear the bottom bar.
TEST(VornicGameTest, ALongPaytableLeavesTheTrainersPanelAboveTheBar) {
  Engine::Testing::Harness engine;
  engine.LoadScene("Vornic_3H_DDB", [](Engine::Scene& scene) {
    Poker::Vornic::BuildVornicTable(scene, 3, GameType::DoubleDoubleBonus);
  });
  engine.Step(3);
  const auto rect = [&](const char* path) { return Engine::RectTransform::On(*engine.Find(path)).ScreenRect(); };
  EXPECT_GE(rect("Table/Pays").yMin(), rect("Table/Trainer/Back").yMax());
  EXPECT_GE(rect("Table/Trainer/Back").yMin(), rect("Table/Bar").yMax());
}

// ---- the stored multipliers of tracked play -----------------------------------------------------------------------

// Earned multipliers on all three hands, as a round with the bonus coins leaves them.
void Earn(Game& game, R result) {
  game.BetPerHand(10);
  Common::Core::PublicMessengerMessage<Common::Core::PublicMessengerMessageType::EvaluationsBegin>::Broadcast(true);
  for (int hand = 0; hand < 3; ++hand) {
    Common::Core::PublicMessengerMessage<Common::Core::PublicMessengerMessageType::FinalEvaluationReceived>::Broadcast(result);
  }
}

TEST(VornicStoreTest, PendingMultipliersFollowThePaytableFamilyAndStayStoredUntilANewerSave) {
  Game game(true);
  Earn(game, R::Flush);
  ASSERT_EQ(Game::Listener().multipliers[0], 11);
  Poker::Paytable* first = Manager::GetActivePaytable();
  ASSERT_EQ(first->family, GameFamily::F0SF0);
  // Away to another family: saved under the one left, none waiting under the new one.
  game.engine.Find("Table/Paytables/F0SF1")->GetComponent<Poker::Paytable>()->SetAsActivePaytable();
  game.engine.Step(2);
  for (int hand = 0; hand < 3; ++hand) {
    EXPECT_EQ(Engine::Prefs::GetInt(Engine::Str("VornicF0SF03", hand)), 11);
    EXPECT_EQ(Game::Listener().multipliers[static_cast<size_t>(hand)], 1);
    EXPECT_FALSE(game.HasGraphic(hand, "Multiplier11"));
  }
  // Back: shown again, and the stored copy stays on the disk: a kill right after the load finds them again.
  first->SetAsActivePaytable();
  game.engine.Step(2);
  Engine::Testing::KillAndReadStoreBack();
  for (int hand = 0; hand < 3; ++hand) {
    EXPECT_EQ(Game::Listener().multipliers[static_cast<size_t>(hand)], 11);
    EXPECT_TRUE(game.HasGraphic(hand, "Multiplier11"));
    EXPECT_EQ(Engine::Prefs::GetInt(Engine::Str("VornicF0SF03", hand)), 11);
  }
  // The next save writes the whole picture, a 1 where nothing is pending any more.
  Game::Listener().multipliers = {1, 1, 1};
  Game::Listener().SaveMultipliers(false);
  Engine::Testing::KillAndReadStoreBack();
  for (int hand = 0; hand < 3; ++hand) EXPECT_EQ(Engine::Prefs::GetInt(Engine::Str("VornicF0SF03", hand)), 1);
}

// A crash after a finished round keeps what it earned: the round's end writes the store, not only a leave.
TEST(VornicStoreTest, EveryFinishedRoundIsOnTheDiskBeforeTheNext) {
  Game game;  // dealt untracked (forced cards), drawn tracked
  game.BetPerHand(10);
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(Game::FullHouse());
  ASSERT_TRUE(game.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(game.engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
  game.services.tracking = true;
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 8000));
  game.engine.Step(3);
  const int earned = Game::Listener().multipliers[0];
  ASSERT_GT(earned, 1);
  Engine::Testing::KillAndReadStoreBack();
  for (int hand = 0; hand < 3; ++hand) {
    const int live = Game::Listener().multipliers[static_cast<size_t>(hand)];
    EXPECT_EQ(Engine::Prefs::GetInt(Engine::Str("VornicF0SF03", hand)), live) << "hand " << hand;
  }
}

// A harness shuts its scene down after the test's own services are gone (and the app's last frame may do the
// same): the destroy step's save asks the seams' built-in answers then, never the dead objects.
TEST(VornicStoreTest, ASceneThatOutlivesItsServicesSavesThroughTheDefaults) {
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  {
    RoundTest::StubBackend backend;
    RoundTest::StubServices services;
    backend.session = false;
    services.tracking = true;
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    engine.LoadScene(Poker::Vornic::kVornicRoot, Poker::Vornic::BuildVornicRoot);
    engine.Step(6);
    Game::Listener().multipliers = {5, 1, 12};
  }
  EXPECT_FALSE(Poker::RoundServices::Installed());
  engine.LoadScene("Elsewhere", [](Engine::Scene&) {});
  engine.Step(2);
  // Without a frame's services the play is untracked: nothing is stored, and nothing called the dead object.
  EXPECT_FALSE(Engine::Prefs::HasKey("VornicF0SF030"));
}

TEST(VornicStoreTest, TrainingPlayNeitherReadsNorWritesButSavesOnTheWayIn) {
  Game game(true);
  Earn(game, R::Straight);
  game.services.tracking = false;
  Game::Listener().OnPlayModeChanged(PlayMode::Training);
  game.engine.Step(1);
  EXPECT_EQ(Engine::Prefs::GetInt("VornicF0SF030"), 7);
  EXPECT_EQ(Game::Listener().multipliers[0], 1);
  EXPECT_FALSE(game.HasGraphic(0, "Multiplier7"));
  Earn(game, R::FullHouse);
  Game::Listener().SaveMultipliers(false);  // training: nothing written
  EXPECT_EQ(Engine::Prefs::GetInt("VornicF0SF030"), 7);
  game.services.tracking = true;
  Game::Listener().OnPlayModeChanged(PlayMode::Tracking);
  EXPECT_EQ(Game::Listener().multipliers[0], 7);
  EXPECT_TRUE(game.HasGraphic(0, "Multiplier7"));
}

// A stored value is outside input: only a multiplier this game awards at its type and hand count counts.
TEST(VornicStoreTest, AStoredValueTheGameNeverAwardsReadsAsNone) {
  Game game(true, {{"VornicF0SF030", 9},      // no three-hand jacks result earns 9
                   {"VornicF0SF031", 9999},   // past every graphic
                   {"VornicF0SF032", 12}});
  EXPECT_EQ(Game::Listener().multipliers[0], 1);
  EXPECT_EQ(Game::Listener().multipliers[1], 1);
  EXPECT_EQ(Game::Listener().multipliers[2], 12);
  EXPECT_TRUE(game.HasGraphic(2, "Multiplier12"));
  EXPECT_EQ(game.engine.Find("Table/Hands/Hand0/NextHand"), nullptr);
  // The next save writes what the table shows over it.
  Game::Listener().SaveMultipliers(false);
  EXPECT_EQ(Engine::Prefs::GetInt("VornicF0SF031"), 1);
}

// Values the game never awards were read as none without a word: each is said, a stored 1 (no multiplier) is not.
TEST(VornicStoreTest, EveryStoredValueTheGameNeverAwardsIsSaid) {
  for (const int stored : {13, 0, INT32_MIN}) {
    SCOPED_TRACE(stored);
    Game game(true, {{"VornicF0SF030", stored}, {"VornicF0SF031", 1}});
    EXPECT_EQ(Game::Listener().multipliers[0], 1);
    EXPECT_FALSE(game.engine.log().Contains("VornicF0SF031")) << "a stored 1 is no multiplier, and no fault";
    EXPECT_TRUE(game.engine.log().Contains(Engine::LogLevel::Warning,
                                           Engine::Str("VornicEventListener: the stored \"VornicF0SF030\" = ", stored,
                                                       " is not a multiplier this game awards; no multiplier there")));
  }
}

}  // namespace
