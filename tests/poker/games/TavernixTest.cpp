// Tavernix Poker, the multiplier-ladder game: the x2 chance and its rounding, the ladders' climb at each bonus
// deal, the forced start of the pick screen, the bet cycle and Bet Max, the side columns' sizes and colours, the
// pays window at the full bet, and a multiplied win played by mouse and credited as shown.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/Random.h"
#include "engine/core/Str.h"
#include "engine/io/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/games/tavernix/TavernixAudioManager.h"
#include "poker/games/tavernix/TavernixBettingSystem.h"
#include "poker/games/tavernix/TavernixBonusManager.h"
#include "poker/games/tavernix/TavernixHand.h"
#include "poker/games/tavernix/TavernixHandInterfaceBehaviour.h"
#include "poker/games/tavernix/TavernixPickScreenInterface.h"
#include "poker/games/tavernix/TavernixScenes.h"
#include "poker/games/tavernix/TavernixSeePays.h"
#include "poker/games/tavernix/TavernixSideCats.h"
#include "tests/poker/core/RoundTable.h"

namespace {

using Poker::Card;
using Poker::GameStateType;
using Poker::Tavernix::TavernixBonusManager;
using Poker::Tavernix::TavernixHand;
using Manager = Poker::GameStateManagerBehaviour;
using R = Poker::HandResultType;
using V = Card::Value;
using S = Card::Suit;

struct Services : RoundTest::StubServices {
  int clicks = 0;
  void PlayButtonClick() override { ++clicks; }
};

class Game {
 public:
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  Services services;

  explicit Game(bool tracking = false) {
    backend.session = false;
    services.tracking = tracking;
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    engine.LoadScene(Poker::Tavernix::kTavernixRoot, [](Engine::Scene& scene) {
      Poker::Tavernix::BuildTavernixTable(scene, 3, Poker::GameType::Jacks);
    });
    engine.Step(6);
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(5000);
  }
  ~Game() { Poker::RoundServices::Install(nullptr); }

  static Poker::Tavernix::TavernixBettingSystem& Bets() {
    return *dynamic_cast<Poker::Tavernix::TavernixBettingSystem*>(Poker::BettingSystem::GetInstance());
  }
  static TavernixBonusManager& Ladders() { return *TavernixBonusManager::Instance(); }
  static TavernixHand& HandAt(int i) {
    return *dynamic_cast<TavernixHand*>(Poker::DealingSystem::GetInstance()->GetHand(i));
  }
  static Poker::Tavernix::TavernixHandInterfaceBehaviour& ViewAt(int i) {
    return *dynamic_cast<Poker::Tavernix::TavernixHandInterfaceBehaviour*>(HandAt(i).GetInterface());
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
  // Puts each hand on a rung (1: none).
  static void Ladder(const std::vector<int>& rungs) {
    for (size_t i = 0; i < rungs.size(); ++i) {
      TavernixHand& hand = HandAt(static_cast<int>(i));
      hand.ResetHandMultipliers();
      if (rungs[i] > 1) {
        hand.SetImageMultipliers(rungs[i]);
        hand.multiplierActive = true;
      }
    }
  }
  static std::vector<int> Rungs() { return {HandAt(0).Multiplier, HandAt(1).Multiplier, HandAt(2).Multiplier}; }
  bool Deal(const std::vector<Card>& cards) {
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards);
    return engine.Click("Table/Bar/Deal") && StepUntil(GameStateType::WaitingForDraw);
  }
  bool HoldAllAndDraw() {
    for (int slot = 0; slot < 5; ++slot) {
      if (!engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot))) return false;
    }
    return engine.Click("Table/Bar/Draw") && StepUntil(GameStateType::WaitingForDeal, 8000);
  }
  static std::vector<Card> Straight() {
    return {{V::Five, S::Spades}, {V::Six, S::Hearts}, {V::Seven, S::Clubs}, {V::Eight, S::Diamonds}, {V::Nine, S::Hearts}};
  }
  static std::vector<Card> Nothing() {
    return {{V::Two, S::Spades}, {V::Five, S::Hearts}, {V::Nine, S::Clubs}, {V::Jack, S::Diamonds}, {V::King, S::Hearts}};
  }
};

// ---- the chance ------------------------------------------------------------------------------------------------

// Both numbers are rounded to four decimals before they are compared: 0.0592 wins at the fixed rate, 0.0593 not.
TEST(TavernixChanceTest, DrawsAreComparedAtFourDecimals) {
  struct Case {
    float rate, r;
    bool wins;
  };
  const float fixed = TavernixBonusManager::ungaffedMultiplierWinRate;
  for (const Case& c : {Case{fixed, 0.0592f, true}, Case{fixed, 0.05924f, true}, Case{fixed, 0.0593f, false},
                        Case{fixed, 0.0f, true}, Case{fixed, 0.9999f, false}, Case{1.0f, 0.99999f, true}}) {
    SCOPED_TRACE(testing::Message() << c.rate << " vs " << c.r);
    EXPECT_EQ(TavernixBonusManager::WinsMultiplier(c.rate, c.r), c.wins);
  }
}

TEST(TavernixChanceTest, TheSeededRateIsNearFivePointNineTwoFivePercent) {
  Engine::Random::InitState(1234);
  int wins = 0;
  constexpr int kDraws = 10000;
  for (int i = 0; i < kDraws; ++i) {
    const float r = TavernixBonusManager::DrawUniform();
    ASSERT_LT(r, 1.0f);
    if (TavernixBonusManager::WinsMultiplier(TavernixBonusManager::ungaffedMultiplierWinRate, r)) ++wins;
  }
  // Three standard deviations of 10^4 draws at 5.925 %.
  EXPECT_NEAR(wins / static_cast<double>(kDraws), 0.05925, 0.0071);
}

// Over seeded bonus deals of the three hands, the ladders start on 5.925 % of the draws. Every draw counts: a
// hand at x12 starts again and draws in the same deal, so a count that took only the hands at x1 before the deal
// as chances, but every new x2 as a start, reads about p / (1 - p) = 6.3 %.
TEST(TavernixChanceTest, SeededDealsStartTheLaddersOnTheirRate) {
  Game game;
  game.BetPerHand(10);
  Engine::Random::InitState(2026);
  constexpr int kDeals = 40000;
  long draws = 0, starts = 0, fromTop = 0;
  for (int deal = 0; deal < kDeals; ++deal) {
    std::vector<bool> draw(3);
    for (int h = 0; h < 3; ++h) draw[h] = !Game::HandAt(h).multiplierActive || Game::HandAt(h).Multiplier >= 12;
    const std::vector<int> before = Game::Rungs();
    Game::Ladders().SetHandMultiplierWins();
    const std::vector<int> after = Game::Rungs();
    for (int h = 0; h < 3; ++h) {
      if (!draw[h]) continue;
      ++draws;
      if (after[h] == 2) {
        ++starts;
        if (before[h] >= 12) ++fromTop;
      }
    }
  }
  const double p = 0.05925, n = static_cast<double>(draws);
  const double sigma = std::sqrt(p * (1 - p) * n);
  EXPECT_NEAR(static_cast<double>(starts), p * n, 3 * sigma) << starts << " starts of " << draws << " draws";
  EXPECT_GT(fromTop, 0);  // the hands coming off x12 had their draws
}

// ---- the ladders -----------------------------------------------------------------------------------------------

TEST(TavernixLadderTest, TheRungsClimbAtEachBonusDealAndSound) {
  Game game;
  game.BetPerHand(10);
  ASSERT_TRUE(Game::Ladders().bonusBetActive);
  // x2, x4 and x1 become x4, x6 and x2 or x1; the highest climb (x6) sounds the middle clip.
  Game::Ladder({2, 4, 1});
  const int mid = Engine::AudioLog::PlayCount("tavernix_climb_mid");
  ASSERT_TRUE(game.Deal(Game::Nothing()));
  std::vector<int> rungs = Game::Rungs();
  EXPECT_EQ(rungs[0], 4);
  EXPECT_EQ(rungs[1], 6);
  EXPECT_TRUE(rungs[2] == 1 || rungs[2] == 2) << rungs[2];
  EXPECT_EQ(Engine::AudioLog::PlayCount("tavernix_climb_mid"), mid + 1);
  // The lit rung shows on the hand's ladder: x6 on hand 1, the other rungs dim.
  auto& view = Game::ViewAt(1);
  EXPECT_TRUE(view.activeMultipliers[2]->gameObject()->activeSelf());
  EXPECT_FALSE(view.inactiveMultipliers[2]->gameObject()->activeSelf());
  EXPECT_TRUE(view.inactiveMultipliers[3]->gameObject()->activeSelf());
  ASSERT_TRUE(game.HoldAllAndDraw());

  // A hand at x12 starts again and has its chance in the same deal (forced here, so it wins x2).
  Game::Ladder({12, 6, 1});
  Poker::Tavernix::TavernixPickScreenInterface::Instance()->ActivateBonusClicked();
  const int top = Engine::AudioLog::PlayCount("tavernix_climb_top");
  ASSERT_TRUE(game.Deal(Game::Nothing()));
  EXPECT_EQ(Game::Rungs(), (std::vector<int>{2, 12, 2}));
  EXPECT_EQ(Engine::AudioLog::PlayCount("tavernix_climb_top"), top + 1);
  EXPECT_TRUE(game.engine.IsDrawn("Table/Hands/Hand1/Ladder/Top"));  // the top rung's flourish
  ASSERT_TRUE(game.HoldAllAndDraw());
  // The forced start served that deal only.
  EXPECT_FLOAT_EQ(Game::Ladders().multiplierWinRate, TavernixBonusManager::ungaffedMultiplierWinRate);
  EXPECT_FALSE(Poker::Tavernix::TavernixPickScreenInterface::Instance()->isBonusGaffed);
}

TEST(TavernixLadderTest, WithoutTheBonusNothingClimbsAndTheLaddersAreDim) {
  Game game;
  game.BetPerHand(5);
  EXPECT_FALSE(Game::Ladders().bonusBetActive);
  EXPECT_TRUE(game.engine.IsDrawn("Table/SideCats/BonusBoxOff"));
  EXPECT_FALSE(game.engine.IsDrawn("Table/SideCats/BonusBoxOn"));
  Game::Ladder({2, 4, 1});
  Poker::Tavernix::TavernixPickScreenInterface::Instance()->ActivateBonusClicked();
  ASSERT_TRUE(game.Deal(Game::Nothing()));
  EXPECT_EQ(Game::Rungs(), (std::vector<int>{2, 4, 1}));
  EXPECT_FLOAT_EQ(Game::ViewAt(0).activeMultipliers[0]->color.a, 0.5f);
  EXPECT_FLOAT_EQ(Game::ViewAt(0).inactiveMultipliers[1]->color.a, 0.5f);
  ASSERT_TRUE(game.HoldAllAndDraw());
  // The bonus coins light the box and the ladders.
  game.BetPerHand(10);
  EXPECT_TRUE(game.engine.IsDrawn("Table/SideCats/BonusBoxOn"));
  EXPECT_FLOAT_EQ(Game::ViewAt(0).activeMultipliers[0]->color.a, 1.0f);
}

// The forced start is a test tool: in a tracked round the button does nothing and the fair rate plays.
TEST(TavernixLadderTest, TheForcedStartNeverReachesATrackedRound) {
  Game game(true);
  auto* pick = Poker::Tavernix::TavernixPickScreenInterface::Instance();
  pick->ActivateBonusClicked();
  EXPECT_FALSE(pick->isBonusGaffed);
  game.BetPerHand(10);
  // Even a rate forced by hand plays as the fair one: the same seed lights the same hands.
  std::vector<int> fair;
  Engine::Random::InitState(7);
  for (int hand = 0; hand < 3; ++hand) {
    fair.push_back(TavernixBonusManager::WinsMultiplier(TavernixBonusManager::ungaffedMultiplierWinRate,
                                                        TavernixBonusManager::DrawUniform()) ? 2 : 1);
  }
  Game::Ladder({1, 1, 1});
  Game::Ladders().SetMutliplierWinRateGaff(true);
  Engine::Random::InitState(7);
  Game::Ladders().SetHandMultiplierWins();
  EXPECT_EQ(Game::Rungs(), fair);
}

// ---- bets ------------------------------------------------------------------------------------------------------

TEST(TavernixBetTest, TheBetPerHandCycleAndBetMax) {
  Game game;
  struct Step {
    int hands, coins;
    bool bonus;
  };
  ASSERT_EQ(Game::Bets().HandsBet, 1);
  ASSERT_EQ(Game::Bets().BetPerHand, 1);
  int changes = 0;
  const auto handle = Poker::BettingSystem::onBetChanged.Add([&] { ++changes; });
  const std::vector<Step> cycle = {{3, 1, false}, {3, 2, false}, {3, 3, false}, {3, 4, false},
                                   {3, 5, false}, {3, 10, true}, {1, 1, false}};
  for (const Step& step : cycle) {
    const std::string sound = step.coins == 1 ? "tavernix_select_hands" : Engine::Str("tavernix_bet_", step.coins);
    const int sounded = Engine::AudioLog::PlayCount(step.coins == 10 ? "tavernix_max_bet_button" : sound);
    ASSERT_TRUE(game.engine.Click("Table/Bar/BetPerHand"));
    EXPECT_GT(Engine::AudioLog::PlayCount(step.coins == 10 ? "tavernix_max_bet_button" : sound), sounded) << sound;
    EXPECT_EQ(Game::Bets().HandsBet, step.hands);
    EXPECT_EQ(Game::Bets().BetPerHand, step.coins);
    EXPECT_EQ(Game::Ladders().bonusBetActive, step.bonus);
  }
  EXPECT_EQ(changes, static_cast<int>(cycle.size()));
  // A press the credits refuse still tells the ladders.
  game.BetPerHand(5);
  Manager::SetCash(16);
  changes = 0;
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetPerHand"));
  EXPECT_EQ(Game::Bets().BetPerHand, 5);
  EXPECT_EQ(changes, 1);
  Poker::BettingSystem::onBetChanged.Remove(handle);

  // Bet Max needs three hands of ten.
  Manager::SetCash(29);
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  EXPECT_EQ(Game::Bets().BetPerHand, 5);
  Manager::SetCash(30);
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
  EXPECT_EQ(Game::Bets().BetPerHand, 10);
  EXPECT_NE(Manager::GetState(), GameStateType::WaitingForDeal);  // it deals
}

// A bet sound for every bet the bar reaches; none read past the clips.
TEST(TavernixBetTest, EachBetHasItsSound) {
  Game game;
  auto* audio = Poker::Tavernix::TavernixAudioManager::TavernixInstance();
  ASSERT_NE(audio, nullptr);
  for (int bet = 2; bet <= 5; ++bet) {
    const std::string clip = Engine::Str("tavernix_bet_", bet);
    const int before = Engine::AudioLog::PlayCount(clip);
    audio->PlayBetSound(bet);
    EXPECT_EQ(Engine::AudioLog::PlayCount(clip), before + 1) << clip;
  }
  // A scene that gives only the four clips of bets 2 to 5 (entries 0 to 3): bet 5 reads past them and plays
  // nothing rather than reading beyond the list.
  audio->betSounds.resize(4);
  const size_t plays = Engine::AudioLog::Entries().size();
  audio->PlayBetSound(5);
  EXPECT_EQ(Engine::AudioLog::Entries().size(), plays);
}

// ---- side columns and the pays window -------------------------------------------------------------------------

TEST(TavernixSideCatTest, RowsShrinkWithTheirNumberAndTakeTheWinColours) {
  using Controller = Poker::Tavernix::TavernixSideCatController;
  for (auto [n, scale] : std::vector<std::pair<int, float>>{{9, 0.9f}, {10, 0.8f}, {11, 0.8f}, {12, 0.7f}}) {
    EXPECT_FLOAT_EQ(Controller::ScaleFor(n), scale) << n;
  }
  Game game;
  Controller* controller = Controller::Instance();
  ASSERT_NE(controller, nullptr);
  Poker::GameTypeConfiguration config;
  config.familyType = Poker::GameType::Bonus;
  for (R r : {R::RoyalFlush, R::StraightFlush, R::FourOfAKind_Aces, R::FourOfAKind_234, R::FourOfAKind_5ThruK, R::FullHouse}) {
    config.leftSideCatConfig.push_back({r});
  }
  for (R r : {R::Flush, R::Straight, R::ThreeOfAKind, R::TwoPair, R::JacksOrBetter}) config.rightSideCatConfig.push_back({r});
  controller->OnGameTypeChanged(config);
  EXPECT_FLOAT_EQ(controller->leftColumn->transform.localScale.x, 0.8f);
  config.rightSideCatConfig.push_back({R::KingsOrBetter});
  controller->OnGameTypeChanged(config);
  EXPECT_FLOAT_EQ(controller->rightColumn->transform.localScale.x, 0.7f);
  ASSERT_EQ(controller->sideCats.size(), 12u);
  auto* flush = dynamic_cast<Poker::Tavernix::TavernixSideCat*>(controller->sideCats[6].Get());
  ASSERT_NE(flush, nullptr);
  EXPECT_EQ(flush->sideCatBackground->color, Engine::Color::FromBytes(0, 168, 0));
  // A category without a colour keeps the neutral plate.
  EXPECT_FALSE(controller->GetWinColour(R::Nothing).has_value());
}

TEST(TavernixSeePaysTest, TheFullBetShowsTheFeatureAndStepsDownSilently) {
  Game game;
  game.BetPerHand(10);
  ASSERT_TRUE(game.engine.Click("Table/Top/SeePays"));
  auto* seePays = dynamic_cast<Poker::Tavernix::TavernixSeePays*>(Engine::GameObject::FindObjectOfType<Poker::SeePaysTable>());
  ASSERT_NE(seePays, nullptr);
  EXPECT_EQ(seePays->Bet, 10);
  EXPECT_TRUE(seePays->imageMultiplierFeature->activeSelf());
  EXPECT_TRUE(seePays->redColumns[4]->activeSelf());
  EXPECT_FALSE(seePays->buttonBetUp->gameObject()->activeSelf());
  const int clicks = game.services.clicks;
  seePays->BetDown();
  EXPECT_EQ(seePays->Bet, 5);
  EXPECT_EQ(game.services.clicks, clicks);
  EXPECT_FALSE(seePays->imageMultiplierFeature->activeSelf());
  EXPECT_TRUE(seePays->redColumns[4]->activeSelf());
  seePays->BetDown();
  EXPECT_EQ(seePays->Bet, 4);
  EXPECT_EQ(game.services.clicks, clicks + 1);
  seePays->BetUp();
  seePays->BetUp();  // 5 -> 10, silent
  EXPECT_EQ(seePays->Bet, 10);
  EXPECT_EQ(game.services.clicks, clicks + 2);
}

// ---- a multiplied win by mouse --------------------------------------------------------------------------------

// Hand 0 on x2 climbs to x4 at the deal; a straight at the full bet (the 5-coin column) shows "4 x 20 = 80" and
// that is what the credits take, beside the plain 20 of each other hand.
TEST(TavernixGameTest, AMultipliedWinIsCreditedAsShown) {
  Game game;
  game.BetPerHand(10);
  Game::Ladder({2, 1, 1});
  Game::Ladders().multiplierWinRate = -1;  // no new x2 this deal
  const int credits = Manager::GetCash();
  ASSERT_TRUE(game.Deal(Game::Straight()));
  EXPECT_EQ(Game::Rungs(), (std::vector<int>{4, 1, 1}));
  ASSERT_TRUE(game.HoldAllAndDraw());
  EXPECT_EQ(game.engine.TextOf("Table/Hands/Hand0/Banner/Win"), "4 x 20 = 80");
  EXPECT_EQ(Game::HandAt(0).GetWinnings(), 80);
  game.engine.Step(600);  // the roll-up ends
  EXPECT_EQ(Manager::GetCash(), credits - 30 + 80 + 20 + 20);
}

}  // namespace

namespace {

// The forced start by mouse, as a developer uses it: the pick board's button, back to the game, Bet Max; every
// hand climbs onto x2 at that deal, and the next wait for a deal clears the button.
TEST(TavernixGameTest, TheForcedStartByMouseServesOneDeal) {
  Game game;
  ASSERT_TRUE(game.engine.Click("Table/Top/Pick"));
  ASSERT_TRUE(game.engine.Click("Table/PickBoard/Forcing/ActivateBonus"));
  auto* pick = Poker::Tavernix::TavernixPickScreenInterface::Instance();
  EXPECT_TRUE(pick->isBonusGaffed);
  EXPECT_FLOAT_EQ(pick->activateBonusButton->image()->color.a, 1.0f);
  ASSERT_TRUE(game.engine.Click("Table/PickBoard/Return"));
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_EQ(Game::Rungs(), (std::vector<int>{2, 2, 2}));
  EXPECT_TRUE(game.engine.IsDrawn("Table/Hands/Hand2/Ladder/Rung0/Lit"));
  ASSERT_TRUE(game.HoldAllAndDraw());
  EXPECT_FALSE(pick->isBonusGaffed);
  EXPECT_FLOAT_EQ(pick->activateBonusButton->image()->color.a, 0.7f);
}

}  // namespace

namespace {

// The pays window last closed at the full bet and opened again at one coin still offers Bet Up.
TEST(TavernixSeePaysTest, BetUpComesBackBelowTheFullBet) {
  Game game;
  game.BetPerHand(10);
  ASSERT_TRUE(game.engine.Click("Table/Top/SeePays"));
  auto* seePays = dynamic_cast<Poker::Tavernix::TavernixSeePays*>(Engine::GameObject::FindObjectOfType<Poker::SeePaysTable>());
  ASSERT_NE(seePays, nullptr);
  ASSERT_FALSE(seePays->buttonBetUp->gameObject()->activeSelf());
  ASSERT_TRUE(game.engine.Click("Table/SeePays/Window/Panel/Exit"));
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetPerHand"));  // 10 wraps to one hand at 1
  ASSERT_TRUE(game.engine.Click("Table/Top/SeePays"));
  EXPECT_EQ(seePays->Bet, 1);
  EXPECT_TRUE(seePays->buttonBetUp->gameObject()->activeSelf());
  EXPECT_FALSE(seePays->buttonBetDown->gameObject()->activeSelf());
}

// The result-light controller keeps its store apart from the next-hand game's: a Vornic player's waiting
// multiplier on three hands of Jacks or Better is neither read nor reset by a tracked Tavernix visit.
TEST(TavernixGameTest, TheNextHandGamesStoredMultipliersAreLeftAlone) {
  Game game(true);
  Engine::Prefs::SetInt("VornicF0SF030", 4);
  game.engine.LoadScene(Poker::Tavernix::kTavernixRoot, [](Engine::Scene& scene) {
    Poker::Tavernix::BuildTavernixTable(scene, 3, Poker::GameType::Jacks);
  });
  game.engine.Step(6);
  game.engine.LoadScene("Empty", [](Engine::Scene&) {});
  game.engine.Step(2);
  EXPECT_EQ(Engine::Prefs::GetInt("VornicF0SF030"), 4);
}

}  // namespace

namespace {

// Select Hands adds a hand while the credits cover it and wraps to one hand, each press with its sound.
TEST(TavernixBetTest, SelectHandsAddsAHandAndWraps) {
  Game game;
  for (int hands : {2, 3, 1}) {
    const int sounded = Engine::AudioLog::PlayCount("tavernix_select_hands");
    ASSERT_TRUE(game.engine.Click("Table/Bar/SelectHands"));
    EXPECT_EQ(Game::Bets().HandsBet, hands);
    EXPECT_EQ(Engine::AudioLog::PlayCount("tavernix_select_hands"), sounded + 1);
  }
  Manager::SetCash(1);  // one hand bet already: a second is not covered
  ASSERT_TRUE(game.engine.Click("Table/Bar/SelectHands"));
  EXPECT_EQ(Game::Bets().HandsBet, 1);
}

}  // namespace
