// Corlissa Poker, the bet-staged game: the staged pay rule, the unbeatable lists and the evaluator, the bet
// sounds and Bet All Hands, the guides' stages and flames, the pays window's columns, and rounds played by mouse
// (an unbeatable deal paid on every hand, the pauses of the draw and the collect).
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioLog.h"
#include "engine/core/Str.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/games/corlissa/CorlissaAudioManagerBehaviour.h"
#include "poker/games/corlissa/CorlissaBonus.h"
#include "poker/games/corlissa/CorlissaDealingSystem.h"
#include "poker/games/corlissa/CorlissaDisplays.h"
#include "poker/games/corlissa/CorlissaInitialSplitBetBettingSystem.h"
#include "poker/games/corlissa/CorlissaPaytable.h"
#include "poker/games/corlissa/CorlissaScenes.h"
#include "shell/menu/GameVariants.h"
#include "tests/poker/core/RoundTable.h"

namespace {

using Poker::Card;
using Poker::GameFamily;
using Poker::GameStateType;
using Poker::HandResultType;
using Poker::PaytableValue;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;
using R = HandResultType;
using namespace Poker::Corlissa;

// ---- the pay rule ------------------------------------------------------------------------------------------------

class PayRule : public ::testing::Test {
 protected:
  // The harness is declared before the raw pointers below it. They point at components that the
  // loaded scene holds, so they are good only while this engine lives.
  Engine::Testing::Harness engine;
  CorlissaPaytable* paytable = nullptr;
  CorlissaBonusBehaviour* bonus = nullptr;
  // Four of a kind: 25 a coin and no bonus; the royal: 250 a coin with 4000 at half the maximum.
  std::vector<PaytableValue> rows{{R::RoyalFlush, 250, 4000}, {R::FourOfAKind, 25, -1}, {R::Nothing, 1, -1}};

  // Only a paytable and a bonus component are put in the scene, with no table, hands or bets.
  // CalcWinnings is never handed the bonus, so it has to find this component by itself.
  void SetUp() override {
    engine.LoadScene("Pays", [&](Engine::Scene& scene) {
      paytable = scene.CreateRoot("Paytable")->AddComponent<CorlissaPaytable>();
      bonus = scene.CreateRoot("Bonus")->AddComponent<CorlissaBonusBehaviour>();
    });
    CorlissaBonusPaytable table;
    // The amount for a stake sits at index stake - 1, so 6 coins read 600 and 10 coins read 1000.
    // The first five values are kept tiny on purpose for the checks: a pay of 5 for a 5 coin stake
    // can only have come from this table, since the rows would give 125.
    table.Entries.emplace_back(R::FourOfAKind, BetValues{1, 2, 3, 4, 5, 600, 700, 800, 900, 1000});
    table.Entries.emplace_back(R::FourOfAKind, BetValues{});  // only the first entry of a category counts
    bonus->bonusPaytable = table;
  }
  // The source of the maximum is static and outlives the fixture, so it is cleared here. Otherwise
  // the last maximum set by one test would still rule the pays of the next.
  void TearDown() override { Poker::Paytable::SetMaximumBetPerHandSource(nullptr); }
  static void Maximum(int m) {
    // The value is captured by copy because the stored function is called long after this method
    // has returned.
    Poker::Paytable::SetMaximumBetPerHandSource([m] { return m; });
  }
};

TEST_F(PayRule, HalfTheMaximumDividesModifiedPaysFromTheBonusAndTheStagedAmounts) {
  struct Case {
    int maximum, stake;
    R result;
    float modifier;
    int pay;
  };
  const Case cases[] = {
      // M = 10: 1-4 the modified pay, 5 the row's bonus (or the plain pay without one), 6-10 the staged amounts.
      {10, 1, R::FourOfAKind, 1.f, 25},  {10, 4, R::FourOfAKind, 1.5f, 150}, {10, 3, R::FourOfAKind, 1.1f, 82},
      {10, 5, R::RoyalFlush, 2.f, 4000}, {10, 5, R::FourOfAKind, 1.f, 125},  {10, 6, R::FourOfAKind, 2.f, 600},
      {10, 10, R::FourOfAKind, 0.5f, 1000}, {10, 7, R::RoyalFlush, 1.f, 0},  // no staged entry: 0
      // M = 9: half is 4, so 4 takes the bonus and 5 is already staged.
      {9, 4, R::RoyalFlush, 1.f, 4000}, {9, 5, R::FourOfAKind, 1.f, 5}, {9, 3, R::FourOfAKind, 1.f, 75},
      // A category the rows miss gives the stake back; an empty hand pays nothing, listed or not.
      {10, 3, R::Flush, 1.f, 3}, {10, 8, R::Flush, 1.f, 8}, {10, 3, R::Nothing, 1.f, 0}, {10, 8, R::Nothing, 1.f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Engine::Str("M ", c.maximum, " stake ", c.stake, " ", static_cast<int>(c.result)));
    // The maximum has to be set before the pay is worked out, because the same stake falls on
    // different sides of the split: 5 coins pay 125 when the maximum is 10 but the staged 5 when
    // it is 9.
    Maximum(c.maximum);
    EXPECT_EQ(paytable->CalcWinnings(rows, c.stake, c.modifier, c.result), c.pay);
  }
  // Every stake of M = 10 through the custom form pays the same.
  auto* custom = Engine::GameObject::Create("Custom")->AddComponent<CorlissaCustomPaytable>();
  custom->customValues = rows;
  custom->useCustomValues = true;
  Maximum(10);
  for (int stake = 1; stake <= 10; ++stake) {
    // The custom form takes no modifier, so it is compared with a modifier of 1. The ten stakes
    // cover the plain pay, the half-way stake and the staged amounts.
    EXPECT_EQ(custom->CalculateWinnings(R::FourOfAKind, stake, Poker::Paytable::PaytableType::Standard),
              paytable->CalcWinnings(rows, stake, 1.f, R::FourOfAKind))
        << stake;
  }
}

// With a maximum of 12 half is 6, so 7 and up are staged. Ten coins read the last of the ten
// amounts, 1000, and 11 has none. Without the bonus table 7 coins pay 0; the rule does not fall
// back to the plain 25 * 7 = 175.
TEST_F(PayRule, WithoutTheBonusOrPastItsTenBetsAStagedBetPaysNothing) {
  Maximum(12);
  EXPECT_EQ(paytable->CalcWinnings(rows, 10, 1.f, R::FourOfAKind), 1000);
  EXPECT_EQ(paytable->CalcWinnings(rows, 11, 1.f, R::FourOfAKind), 0);
  bonus->bonusPaytable.reset();
  EXPECT_EQ(paytable->CalcWinnings(rows, 7, 1.f, R::FourOfAKind), 0);
  EXPECT_FALSE(bonus->GetBonusStageEntries().has_value());
}

// ---- the game ---------------------------------------------------------------------------------------------------

struct Services : RoundTest::StubServices {
  int betMaxSounds = 0;
  bool evalWinSounds = false;
  void PlayBetMaxSound() override { ++betMaxSounds; }
  bool UseEvalWinSounds() override { return evalWinSounds; }
  // The royal-flush sound, and whether the special win clip was heard before it.
  int royalFlushSounds = 0;
  int specialBeforeRoyal = 0;
  // The log is searched at the moment of the call, since afterwards it could no longer tell which
  // of the two sounds came first. Without an audio manager the call is still counted but the order
  // is not.
  void PlayRoyalFlushSound() override {
    ++royalFlushSounds;
    const CorlissaAudioManagerBehaviour* audio = CorlissaAudioManagerBehaviour::Instance();
    if (audio != nullptr &&
        std::ranges::find(Engine::AudioLog::Entries(), audio->winSpecialClip.name, &Engine::AudioLogEntry::clip) !=
            Engine::AudioLog::Entries().end())
      ++specialBeforeRoyal;
  }
};

// Members are destroyed in reverse order, so the services and the backend go before the engine
// that ran with them. The static helpers below reach the live singletons and dereference them
// unchecked, so they may be used only while a Game exists and its scene is loaded.
class Game {
 public:
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  Services services;

  explicit Game(const std::string& scene = kCorlissaRoot) {
    backend.session = false;
    services.tracking = false;  // forced deals only in untracked play
    // The backend and the services are installed before the scene is loaded, so that components
    // find the stubs from their first frame.
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    // The same builder serves every scene name; the name alone tells the game types apart.
    engine.LoadScene(scene, BuildCorlissaRoot);
    engine.Step(6);
    Manager::DeactivateOfflineCredits();
    // The cash is set after the first frames and after offline credits are off, so every test
    // starts its round from a known 5000.
    Manager::SetCash(5000);
  }
  // The services object is a member and dies right after this body, so the installed pointer must
  // be withdrawn first.
  ~Game() { Poker::RoundServices::Install(nullptr); }

  static CorlissaInitialSplitBetBettingSystem& Bets() { return *CorlissaInitialSplitBetBettingSystem::GetInstance(); }
  static CorlissaDealingSystem& Dealer() { return *dynamic_cast<CorlissaDealingSystem*>(Poker::DealingSystem::GetInstance()); }
  static CorlissaBonusBehaviour& Bonus() { return *CorlissaBonusBehaviour::Instance(); }
  static CorlissaHandGuidesInterfaceBehaviour& Guides() { return *CorlissaHandGuidesInterfaceBehaviour::GetInstance(); }
  static CorlissaHandGuideBehaviour& Guide(size_t j) {
    return *dynamic_cast<CorlissaHandGuideBehaviour*>(Guides().HandGuides[j].Get());
  }
  // Returns false when the state has not come up within the frame limit, so callers must assert on
  // the result or they would go on in the wrong state.
  bool StepUntil(GameStateType state, int frames = 5000) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, frames);
  }
  // Every hand at `coins`, by Bet All Hands (or Bet Max at the maximum).
  void BetAll(int coins) {
    if (coins == 10) {
      ASSERT_TRUE(engine.Click("Table/Bar/BetMax"));
    } else {
      // Each press raises all hands together, so watching the last hand is enough to know when to
      // stop. The limit of 12 presses ends the loop if the bet never reaches the wanted number,
      // and the check below then reports it. A failed ASSERT leaves only this helper, not the test
      // that called it.
      for (int press = 0; press < 12 && Bets().Bets.back() != coins; ++press) ASSERT_TRUE(engine.Click("Table/Bar/BetAllHands"));
    }
    for (int bet : Bets().Bets) ASSERT_EQ(bet, coins);
  }
  bool Deal(const std::vector<Card>& cards = {}) {
    // The picks must be in place before the button is pressed, because the press starts the deal.
    // With an empty list no cards are forced.
    if (!cards.empty()) Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards);
    return engine.Click("Table/Bar/Deal");
  }
  // The string has one character for each card slot of hand 0: 'H' clicks the card, anything else
  // leaves it, and characters past the fifth are ignored. "HH..." holds slots 0 and 1. A failed
  // click returns false before Draw is pressed.
  bool DrawHolding(std::string_view held) {
    for (size_t slot = 0; slot < held.size() && slot < 5; ++slot) {
      if (held[slot] == 'H' && !engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot))) return false;
    }
    return engine.Click("Table/Bar/Draw");
  }
};

const std::vector<Card> kRoyal{{V::Ace, S::Hearts}, {V::King, S::Hearts}, {V::Queen, S::Hearts}, {V::Jack, S::Hearts}, {V::Ten, S::Hearts}};
const std::vector<Card> kStraightFlush{{V::Nine, S::Clubs}, {V::Eight, S::Clubs}, {V::Seven, S::Clubs}, {V::Six, S::Clubs}, {V::Five, S::Clubs}};
const std::vector<Card> kJacks{{V::Jack, S::Clubs}, {V::Jack, S::Hearts}, {V::Four, S::Spades}, {V::Seven, S::Diamonds}, {V::Two, S::Clubs}};

TEST(CorlissaGameTest, AListedCategoryIsUnbeatableAboveFiveOnly) {
  Game game;
  game.BetAll(6);
  EXPECT_TRUE(Game::Bonus().HandIsUnbeatable(R::StraightFlush));
  EXPECT_TRUE(Game::Bonus().HandIsUnbeatable(R::RoyalFlush));
  EXPECT_FALSE(Game::Bonus().HandIsUnbeatable(R::FourOfAKind));
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetAllHands"));  // 7
  // At 5 coins the royal is unbeatable through this list alone, so emptying it must make the royal
  // beatable. The straight flush is refused at 5 as well, which shows that the list used for the
  // higher bets is not consulted there.
  game.Bonus().unbeatableHandsNormal.clear();
  Poker::SplitBetBettingSystem& bets = Game::Bets();
  bets.Bets.assign(bets.Bets.size(), 5);
  EXPECT_FALSE(Game::Bonus().HandIsUnbeatable(R::StraightFlush));
  EXPECT_FALSE(Game::Bonus().HandIsUnbeatable(R::RoyalFlush));  // an empty list holds nothing
}

TEST(CorlissaGameTest, FourAcesWithALowKickerAreUnbeatableWithTheBonusInDoubleDoubleBonus) {
  Game game;
  auto* evaluator = dynamic_cast<CorlissaEvalManager*>(Engine::GameObject::FindObjectOfType<Poker::EvalManagerBehaviour>());
  ASSERT_NE(evaluator, nullptr);
  auto* ddb = Engine::GameObject::Create("DDB")->AddComponent<CorlissaPaytable>();
  ddb->family = GameFamily::F4SF0;
  Manager::SetActivePaytable(ddb);
  game.engine.Step(3);
  for (bool bonusOn : {true, false}) {
    // The flag is set by hand so that the evaluator is tested on the bonus alone, without placing
    // bets.
    Game::Bets().bBonusBetActive = bonusOn;
    bool unbeatable = false;
    const int code = evaluator->GetPCat(R::FourOfAKind_AceKicker, unbeatable);
    bool plain = false;
    // The qualified name bypasses the override and asks the base evaluator, which supplies the
    // expected answer for the bonus being off. With the bonus on, the override must answer code 2
    // and unbeatable whatever the base says.
    const int plainCode = evaluator->Poker::EvalManagerBehaviour::GetPCat(R::FourOfAKind_AceKicker, plain);
    EXPECT_EQ(code, bonusOn ? 2 : plainCode) << bonusOn;
    EXPECT_EQ(unbeatable, bonusOn || plain) << bonusOn;
  }
}

TEST(CorlissaGameTest, ADealtUnbeatableHandIsPaidOnceOnEveryBetHandWithoutADraw) {
  struct Case {
    int coins;
    std::vector<Card> cards;
    R result;
    int payPerHand;
  };
  // At 5 the royal pays the row's bonus (4000); at 7 a straight flush is unbeatable and pays its staged amount.
  const int stagedStraightFlush = CorlissaBonusPays().Entries[1].entryValues[6];
  for (const Case& c : {Case{5, kRoyal, R::RoyalFlush, 4000}, Case{7, kStraightFlush, R::StraightFlush, stagedStraightFlush}}) {
    SCOPED_TRACE(c.coins);
    Game game;
    game.BetAll(c.coins);
    // Read after the bets are placed, so the expected sum below holds only if the stake leaves the
    // cash at the deal and not at the bet. For the royal at 5 coins that is before - 15 + 12000.
    const int before = Manager::GetCash();
    ASSERT_TRUE(game.Deal(c.cards));
    ASSERT_TRUE(game.StepUntil(GameStateType::CollectWinnings));
    EXPECT_TRUE(Game::Dealer().handIsUnbeatable);
    EXPECT_FALSE(game.engine.IsInteractable("Table/Bar/Draw"));
    ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 8000));
    // The extra frames give a second payment time to show up in the cash, which must hold exactly
    // one pay for each hand.
    game.engine.Step(30);
    EXPECT_EQ(Game::Dealer().GetHand(0)->GetResult(), c.result);
    for (int hand = 0; hand < 3; ++hand) {
      EXPECT_EQ(Game::Dealer().GetHand(hand)->GetWinnings(), c.payPerHand) << hand;
    }
    EXPECT_EQ(Manager::GetCash(), before - 3 * c.coins + 3 * c.payPerHand);
  }
}

TEST(CorlissaGameTest, TheDrawRestsAfterAWinningHandAndTheCollectWaitsForTheLastSound) {
  for (const char* held : {"HH...", "HHHHH"}) {
    SCOPED_TRACE(held);
    Game game;
    // The string view makes this compare the text; two char pointers would compare addresses.
    game.BetAll(std::string_view(held) == "HH..." ? 5 : 10);
    ASSERT_TRUE(game.Deal(kJacks));
    ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
    ASSERT_TRUE(game.DrawHolding(held));
    int rests = 0;
    bool resting = false;
    double waitStart = -1;
    // The round is stepped one frame at a time because both flags are seen only between frames. A
    // rest is counted when its flag goes from false to true, so a long rest counts once. The start
    // of the wait is kept from the first frame that shows it, with -1 meaning not seen yet.
    for (int frame = 0; frame < 20000 && Manager::GetState() != GameStateType::CollectWinnings; ++frame) {
      game.engine.Step(1);
      const bool now = Game::Dealer().waitingForSoundToFinish;
      if (now && !resting) ++rests;
      resting = now;
      if (waitStart < 0 && Game::Dealer().waitingToCollectWinnings) waitStart = Engine::Time::time();
    }
    // The loop also ends when its frames run out, so the state is checked before the measured time
    // is trusted.
    ASSERT_EQ(Manager::GetState(), GameStateType::CollectWinnings);
    if (std::string_view(held) == "HH...") {
      // The held jacks win on every hand: a rest after hands 0 and 1, none after the last; the collect 1 s on.
      EXPECT_EQ(rests, 2);
      // Both ends of the wait are sampled on whole frames, which is why the time is compared with
      // a tolerance.
      EXPECT_NEAR(Engine::Time::time() - waitStart, CorlissaDealingSystem::kCollectAfterWin, 0.1);
    } else {
      // A hand kept whole is announced with the deal-win clip: the collect waits 3.5 s.
      EXPECT_NEAR(Engine::Time::time() - waitStart, CorlissaDealingSystem::kCollectAfterDealWin, 0.1);
    }
    ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 8000));
  }
}

TEST(CorlissaGameTest, BetSoundsRiseWithTheStagedBetAndAFullBetStartsAgain) {
  Game game;
  CorlissaAudioManagerBehaviour& audio = *CorlissaAudioManagerBehaviour::Instance();
  ASSERT_EQ(audio.betClips.size(), 4u);
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetAllHands"));  // the round's first press: 1 on every hand
  ASSERT_EQ(Game::Bets().Bets, (std::vector<int>{1, 1, 1}));
  // Clearing the log here keeps the sounds of the first press out of the list for 2 to 10 coins.
  Engine::AudioLog::Clear();
  std::vector<std::string> heard;
  int maxSounds = game.services.betMaxSounds;
  for (int coins = 2; coins <= 10; ++coins) {
    ASSERT_TRUE(game.engine.Click("Table/Bar/BetAllHands"));
    ASSERT_EQ(Game::Bets().Bets[0], coins);
    // A press is first marked by the bet-max counter, then any logged clip other than the button's
    // own replaces that mark. So "max" at 10 coins also proves that no rising clip was played with
    // it.
    std::string clip = game.services.betMaxSounds > maxSounds ? "max" : "";
    maxSounds = game.services.betMaxSounds;
    for (const Engine::AudioLogEntry& entry : Engine::AudioLog::Entries()) {
      if (entry.clip != "button_press") clip = entry.clip;
    }
    heard.push_back(clip);
    Engine::AudioLog::Clear();
  }
  // 2-5 silent, 6-9 clips 0-3, 10 the bet-max sound.
  const std::vector<std::string> expected{"", "", "", "", audio.betClips[0].name, audio.betClips[1].name,
                                          audio.betClips[2].name, audio.betClips[3].name, "max"};
  EXPECT_EQ(heard, expected);
  EXPECT_TRUE(Game::Bets().bBonusBetActive);
  // Full and not dealt: Bet All Hands starts every hand at 1; after Bet One only hand 0.
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetAllHands"));
  EXPECT_EQ(Game::Bets().Bets, (std::vector<int>{1, 1, 1}));
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
  // The flag is set directly, so that a full bet from Bet Max is treated as if Bet One had been
  // the last press.
  Game::Bets().lastBetPressedWasOne = true;
  Game::Bets().BetAllHands();
  EXPECT_EQ(Game::Bets().Bets, (std::vector<int>{1, 0, 0}));
}

TEST(CorlissaGameTest, GuidesTakeTheirStagesInReverseAndTheFlameStaysOnItsTrack) {
  Game game;
  CorlissaBonusStages stages;
  const size_t guides = Game::Guides().HandGuides.size();
  ASSERT_EQ(guides, 9u);
  // Entry k belongs to guide guides - 1 - k: entry k gives stage k % 6 at every bet.
  for (size_t k = 0; k < guides; ++k) {
    BetValues values;
    values.fill(static_cast<int>(k % 6));
    stages.Entries.emplace_back(values);
  }
  // The stages must be replaced before the press, since it is the press that hands them to the
  // guides. With nine guides, guide 0 takes entry 8 and shows stage 8 % 6 = 2, while guide 8 takes
  // entry 0 and shows stage 0.
  Game::Bonus().bonusStages = stages;
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetAllHands"));
  for (size_t j = 0; j < guides; ++j) EXPECT_EQ(Game::Guide(j).lastStageIndex, static_cast<int>((guides - 1 - j) % 6)) << j;
  // Before any bet the guides rest at stage 0.
  Game::Bets().Bets.assign(3, 0);
  Game::Guides().UpdateBetPreviews(0);
  for (size_t j = 0; j < guides; ++j) EXPECT_EQ(Game::Guide(j).lastStageIndex, 0) << j;

  CorlissaHandGuideBehaviour& guide = Game::Guide(0);
  const auto flameX = [&] { return guide.transformFlame->anchoredPosition().x; };
  // Stage 5 puts the flame on the last of its five places, index 4, wherever it stood before.
  guide.SetStage(5);
  EXPECT_EQ(guide.thisFlameIndex, 4);
  EXPECT_FLOAT_EQ(flameX(), guide.flameXPositions[4]);
  // Stages 4, 3, 4 after the top: every rise steps on, never past the last place.
  for (int s : {4, 3, 4, 5, 4, 5}) {
    guide.SetStage(s);
    EXPECT_LE(guide.thisFlameIndex, 4) << s;
  }
  guide.SetStage(0);
  EXPECT_EQ(guide.thisFlameIndex, 0);
  EXPECT_FLOAT_EQ(flameX(), guide.flameXPositions[0]);
  // From place 0 this ends at place 2 although the stage is 4, so below the top stage the place
  // follows the number of rises and not the stage itself.
  for (int s : {4, 3, 4}) guide.SetStage(s);
  EXPECT_EQ(guide.thisFlameIndex, 2);  // 4 rose, 3 fell, 4 rose again
  // The default positions: stage 5 at -20.
  CorlissaHandGuideBehaviour plain;
  EXPECT_FLOAT_EQ(plain.flameXPositions[4], -20);
  EXPECT_EQ(Game::Guides().GetGuideIndexForResult(R::RoyalFlush), 1);
  EXPECT_EQ(Game::Guides().GetGuideIndexForResult(R::FiveOfAKind_Aces), 0);
}

// Five columns are shown and the bet is kept in the fourth while it can be: bet 5 starts at 2 and
// shows 2 to 6, bet 9 starts at 6. Bets up to 4 start at 1, and bet 10 also starts at 6, since
// starting at 7 would run past the maximum; the bet then stands in the fifth column.
TEST(CorlissaGameTest, ThePaysWindowScrollsItsColumnsWithTheBet) {
  const std::pair<int, int> firstCoins[] = {{0, 1}, {1, 1}, {4, 1}, {5, 2}, {8, 5}, {9, 6}, {10, 6}};
  for (const auto& [bet, first] : firstCoins) EXPECT_EQ(CorlissaScrollingSeePaysTable::FirstCoins(bet, 10), first) << bet;
  Game game;
  auto* seePays = dynamic_cast<CorlissaScrollingSeePaysTable*>(Engine::GameObject::FindObjectOfType<Poker::SeePaysTable>());
  ASSERT_NE(seePays, nullptr);
  // Opened before a bet: at 1, Bet Down hidden.
  Game::Bets().Bets.assign(3, 0);
  seePays->Open(0);
  EXPECT_EQ(seePays->Bet, 1);
  EXPECT_FALSE(seePays->buttonBetDown->gameObject()->activeSelf());
  EXPECT_TRUE(seePays->buttonBetUp->gameObject()->activeSelf());
  // Nine steps take the bet from 1 to 10, where Bet Up must vanish as Bet Down did at 1.
  for (int bet = 2; bet <= 10; ++bet) seePays->BetUp();
  EXPECT_EQ(seePays->Bet, 10);
  EXPECT_FALSE(seePays->buttonBetUp->gameObject()->activeSelf());
  EXPECT_TRUE(seePays->redColumns[4]->activeSelf());
  // The royal's first column at 10 shows its staged pay for 6 coins.
  EXPECT_EQ(seePays->frontPayColumns[0]->text, std::to_string(CorlissaBonusPays().Entries[0].entryValues[5]));
  EXPECT_EQ(game.engine.TextOf("Table/SeePays/Window/Panel/Coin0"), "6");
  EXPECT_EQ(game.engine.TextOf("Table/SeePays/Window/Panel/Coin4"), "10");
  seePays->BetDown();
  EXPECT_EQ(seePays->Bet, 9);
  // At 9 the columns still start at 6, so the red mark moves to index 3 (6 + 3 = 9) while the coin
  // numbers stay.
  EXPECT_TRUE(seePays->redColumns[3]->activeSelf());
  seePays->Close(false);
}

// ---- game types, hand view, sounds ------------------------------------------------------------------------------

std::string VariantScene(Poker::GameType type) {
  return Common::Core::UI::GameVariants::SceneName(Common::Core::Game::Corlissa, {3, type});
}

TEST(CorlissaGameTest, EachGameTypeHasItsOwnGuidesAndStagedPays) {
  using T = Poker::GameType;
  for (T type : {T::Jacks, T::Bonus, T::DoubleDoubleBonus}) {
    SCOPED_TRACE(VariantScene(type));
    Game game(VariantScene(type));
    const Poker::GameFamily family = CorlissaPaytables(type).front();
    ASSERT_EQ(Manager::GetActivePaytable()->family, family);
    const std::vector<PaytableValue>& rows = *Poker::PaytableValues::GetPaytable(family);
    ASSERT_EQ(Game::Guides().HandGuides.size(), rows.size());
    // Guides and pay rows share one order, so guide j must name the hand of row j.
    for (size_t j = 0; j < rows.size(); ++j) EXPECT_EQ(Game::Guide(j).Hand, rows[j].eval) << j;
    ASSERT_EQ(Game::Bonus().bonusStages->Entries.size(), rows.size());
    // The staged pays rise from the type's own pay at 5 coins (a full house pays 9 a coin in Jacks or Better, 8 in
    // Bonus Poker, 10 in Double Double Bonus).
    const auto fullHouse = std::ranges::find(rows, R::FullHouse, &PaytableValue::eval);
    ASSERT_NE(fullHouse, rows.end());
    const BetValues staged = Game::Bonus().GetBonusHandResultEntryForHand(R::FullHouse);
    // Index 4 is the stake of 5 coins, so a full house must read 45, 40 and 50 in the three types.
    EXPECT_EQ(staged[4], 5 * fullHouse->betFactor);
    EXPECT_GT(staged[9], staged[5]);
  }
}

TEST(CorlissaGameTest, FourAcesWithALowKickerDealtAtTheMaximumInDoubleDoubleBonusPayEveryHandAtOnce) {
  Game game(VariantScene(Poker::GameType::DoubleDoubleBonus));
  const int before = Manager::GetCash();
  const std::vector<Card> aces{{V::Ace, S::Hearts}, {V::Ace, S::Clubs}, {V::Ace, S::Spades}, {V::Ace, S::Diamonds}, {V::Three, S::Clubs}};
  // The cards are picked before Bet Max because that press can start the deal by itself.
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(aces);
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));  // the full bet with the bonus; Bet Max deals at once
  ASSERT_TRUE(Game::Bets().bBonusBetActive);
  // Deal is pressed only if the round is still waiting for it; once Bet Max has dealt, the state
  // has moved on.
  if (Manager::GetState() == GameStateType::WaitingForDeal) {
    ASSERT_TRUE(game.engine.Click("Table/Bar/Deal"));
  }
  ASSERT_TRUE(game.StepUntil(GameStateType::CollectWinnings));
  EXPECT_TRUE(Game::Dealer().handIsUnbeatable);
  EXPECT_FALSE(game.engine.IsInteractable("Table/Bar/Draw"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 8000));
  const int pay = Game::Bonus().GetBonusHandResultEntryForHand(R::FourOfAKind_AceKicker)[9];
  // A hand without a staged entry would pay 0, and the checks below would then pass without
  // proving anything.
  ASSERT_GT(pay, 0);
  for (int hand = 0; hand < 3; ++hand) EXPECT_EQ(Game::Dealer().GetHand(hand)->GetWinnings(), pay) << hand;
  EXPECT_EQ(Manager::GetCash(), before - 30 + 3 * pay);
}

TEST(CorlissaGameTest, TheHandViewPaysItsOwnBetNotTheBonusStake) {
  Game game;
  game.BetAll(10);
  // With bonus rows the engine's own view would price a full bet at the bonus stake of 5 coins.
  Poker::Paytable* paytable = Manager::GetActivePaytable();
  paytable->useBonusFamily = true;
  paytable->bonusFamily = paytable->family;
  // The values are set again after the bonus family is switched on, so that the paytable takes up
  // its bonus rows.
  paytable->SetValues();
  ASSERT_TRUE(Game::Bets().IsBonusBetActive(1));
  auto* view = dynamic_cast<CorlissaSplitHandInterfaceBehaviour*>(Game::Dealer().GetHand(1)->GetInterface());
  ASSERT_NE(view, nullptr);
  // The view is called directly, with no round played, so its winnings come from the bet of 10
  // alone. The second call shows that an empty hand replaces the earlier amount with 0 instead of
  // keeping it.
  view->BaseShowFinalEvaluation(R::FullHouse);
  EXPECT_EQ(view->Winnings, Game::Bonus().GetBonusHandResultEntryForHand(R::FullHouse)[9]);
  view->BaseShowFinalEvaluation(R::Nothing);
  EXPECT_EQ(view->Winnings, 0);
}

TEST(CorlissaGameTest, ADealtRoyalAtTheFullBetWithBonusRowsPaysItsStagedAmountOnEveryHand) {
  Game game;
  Poker::Paytable* paytable = Manager::GetActivePaytable();
  paytable->useBonusFamily = true;
  paytable->bonusFamily = paytable->family;
  paytable->SetValues();
  // The bets are written straight into the list and the dealt royal is reported by hand, which
  // leaves the pay rule as the only thing under test.
  Game::Bets().Bets.assign(3, 10);
  ASSERT_TRUE(Game::Bets().IsBonusBetActive(0));
  Game::Dealer().RoyalFlushDealt(R::RoyalFlush);
  // The engine's rule would price each hand at the bonus stake of 5 coins (4000).
  const int pay = Game::Bonus().GetBonusHandResultEntryForHand(R::RoyalFlush)[9];
  for (int hand = 0; hand < 3; ++hand) EXPECT_EQ(Game::Dealer().GetHand(hand)->GetWinnings(), pay) << hand;
  EXPECT_TRUE(Game::Dealer().handIsUnbeatable);
}

TEST(CorlissaGameTest, TheDrawTakesTheManagersTimeAndADealtUnbeatableWinPlaysTheSpecialClipFirst) {
  Game game;
  EXPECT_FLOAT_EQ(Game::Dealer().GetTimePerCard(), Manager::GetTimePerCard(false));
  game.BetAll(5);
  Engine::AudioLog::Clear();
  ASSERT_TRUE(game.Deal(kRoyal));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 8000));
  const std::string special = CorlissaAudioManagerBehaviour::Instance()->winSpecialClip.name;
  const auto& heard = Engine::AudioLog::Entries();
  const auto at = std::ranges::find(heard, special, &Engine::AudioLogEntry::clip);
  ASSERT_NE(at, heard.end());
  // One royal sound is expected for the whole deal, not one for each of the three paid hands.
  EXPECT_EQ(game.services.royalFlushSounds, 1);
  EXPECT_EQ(game.services.specialBeforeRoyal, 1);
}

TEST(CorlissaGameTest, AGuidesLastStageMarkIsNudgedInsideTheEdgeItHangsFrom) {
  Game game;
  CorlissaHandGuideBehaviour& guide = Game::Guide(0);
  Engine::RectTransform& last = Engine::RectTransform::On(*guide.indicatorStages.back().Get());
  for (const auto& [pivotX, x] : {std::pair{0.f, 1.f}, std::pair{1.f, -1.f}, std::pair{0.5f, 7.f}}) {
    last.pivot = {pivotX, 0.5f};
    // The position is put back for each pivot so that one nudge does not carry into the next. The
    // nudge sets x and does not add to it: from 7 it becomes 1 for a left pivot and -1 for a right
    // one, while a centred mark stays at 7. The height is never touched.
    last.SetAnchoredPosition({7, 3});
    guide.DoStart();
    EXPECT_FLOAT_EQ(last.anchoredPosition().x, x) << pivotX;
    EXPECT_FLOAT_EQ(last.anchoredPosition().y, 3) << pivotX;
  }
}

}  // namespace
