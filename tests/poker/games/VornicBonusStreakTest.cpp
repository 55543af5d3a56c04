// Vornic Bonus Streak, the bonus-streak multiplier game: its streak table, the streaks started, shifted, maxed
// and ended over rounds, the bonus bet switched mid-streak, the stored queues of tracked play, the badges'
// places and fades, the bet cycle, the draw's pace, the roll-up after the all-held clip, the sounds and the pays
// window, and rounds played by mouse on its tables.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioLog.h"
#include "engine/core/Str.h"
#include "engine/io/Addressables.h"
#include "engine/io/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Messenger.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakAudioManager.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakCompleteBetHandBettingSystem.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakDealingSystem.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakEventListener.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakPlayScreen.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakScenes.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakSeePays.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakTable.h"
#include "tests/poker/core/RoundTable.h"

namespace {

// Places and scales, to a thousandth of a unit (a slide ends on its target up to float error).
::testing::AssertionResult At(Engine::Vector3 actual, Engine::Vector3 expected) {
  if (std::abs(actual.x - expected.x) + std::abs(actual.y - expected.y) + std::abs(actual.z - expected.z) < 1e-3f) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

using Poker::Card;
using Poker::GameFamily;
using Poker::GameStateType;
using Poker::GameType;
using Poker::VornicBonusStreak::VornicBonusStreakEventListener;
using Poker::VornicBonusStreak::VornicBonusStreakTable;
using Manager = Poker::GameStateManagerBehaviour;
using Listener = VornicBonusStreakEventListener;
using Queue = Listener::Queue;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using V = Card::Value;
using S = Card::Suit;
using R = Poker::HandResultType;
using F = GameFamily;
using PlayMode = Listener::PlayMode;

// Hears one in-game message while it lives.
template <M Message>
class Heard {
 public:
  using Argument = typename Common::Core::MessengerMessage<Message>::Argument;
  explicit Heard(std::function<void(const Argument&)> on)
      : on_(std::move(on)), handler_(this, [this](const Argument& a) { on_(a); }) {
    Common::Core::MessengerMessage<Message>::AddListener(handler_);
  }
  ~Heard() { Common::Core::MessengerMessage<Message>::RemoveListener(handler_); }

 private:
  std::function<void(const Argument&)> on_;
  typename Common::Core::MessengerMessage<Message>::Handler handler_;
};

// ---- the streak table --------------------------------------------------------------------------------------------

std::vector<int> StreakOf(GameType type, F family, int hands, R result) {
  VornicBonusStreakTable::Map map;
  VornicBonusStreakTable::Fill(type, map);
  const auto found = map.find(VornicBonusStreakTable::Key(family, hands, result));
  return found != map.end() ? found->second : std::vector<int>{};
}

TEST(VornicBonusStreakTableTest, HoldsEveryRowOnceInItsLists) {
  EXPECT_EQ(VornicBonusStreakTable::KeyCount(), 710);
  EXPECT_EQ(VornicBonusStreakTable::ListCount(), 19);
  EXPECT_EQ(VornicBonusStreakTable::FamilyCount(), 33);
  // Rows per game type: its categories over its (family, hand count) pairs.
  const std::pair<GameType, size_t> rows[] = {
      {GameType::Jacks, 70},        {GameType::BonusDeluxe, 70},       {GameType::Bonus, 54},
      {GameType::DoubleBonus, 90},  {GameType::DoubleDoubleBonus, 110}, {GameType::TripleDoubleBonus, 110},
      {GameType::Deuces, 96},       {GameType::DeucesWildBonus, 110}};
  for (const auto& [type, count] : rows) {
    VornicBonusStreakTable::Map map;
    EXPECT_TRUE(VornicBonusStreakTable::Fill(type, map));
    EXPECT_EQ(map.size(), count) << Poker::ToString(type);
    for (const auto& [key, list] : map) {
      ASSERT_TRUE(list.size() == 2 || list.size() == 3 || list.size() == 5) << key;
      EXPECT_EQ(list.front(), 2) << key;
      EXPECT_TRUE(std::ranges::is_sorted(list)) << key;
    }
  }
  VornicBonusStreakTable::Map none;
  EXPECT_FALSE(VornicBonusStreakTable::Fill(GameType::TripleBonus, none));
  EXPECT_TRUE(none.empty());
}

TEST(VornicBonusStreakTableTest, SpotChecks) {
  struct Case {
    GameType type;
    F family;
    int hands;
    R result;
    std::vector<int> streak;  // empty: no key
  };
  const Case cases[] = {
      {GameType::Jacks, F::F0SF1, 3, R::FullHouse, {2, 4, 8, 10, 12}},
      {GameType::Jacks, F::F0SF1, 3, R::ThreeOfAKind, {2, 4}},
      {GameType::Jacks, F::F0SF1, 3, R::TwoPair, {}},
      {GameType::Jacks, F::F0SF1, 10, R::FullHouse, {}},
      {GameType::Jacks, F::F0SF2, 10, R::RoyalFlush, {2, 3, 4, 7, 12}},
      {GameType::Jacks, F::F0SF3, 10, R::Flush, {2, 3, 4}},
      {GameType::Deuces, F::F9SF3, 3, R::FiveK, {2, 4, 4, 10, 12}},
      {GameType::Deuces, F::F9SF3, 10, R::FiveK, {2, 4, 8, 10, 12}},
      {GameType::Deuces, F::F9SF3, 5, R::Straight, {}},
      {GameType::Deuces, F::F9SF6, 5, R::Flush, {}},
      {GameType::Deuces, F::F9SF7, 3, R::Flush, {2, 2, 4}},
      {GameType::DeucesWildBonus, F::F10SF300, 3, R::FiveOfAKind_Aces, {2, 4, 6, 10, 12}},
      {GameType::DeucesWildBonus, F::F10SF300, 3, R::StraightFlush, {2, 4, 8, 10, 12}},
      {GameType::DeucesWildBonus, F::F10SF4, 5, R::FourW, {2, 4, 8, 10, 12}},
      {GameType::DoubleBonus, F::F3SF2, 5, R::Flush, {2, 4, 7}},
      {GameType::BonusDeluxe, F::F2SF1, 3, R::Straight, {2, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(VornicBonusStreakTable::Key(c.family, c.hands, c.result));
    EXPECT_EQ(StreakOf(c.type, c.family, c.hands, c.result), c.streak);
  }
  EXPECT_EQ(Listener::getKey(F::F0SF1, 3, R::ThreeOfAKind), "F0SF13ThreeOfAKind");
}

// ---- a table of the game -----------------------------------------------------------------------------------------

class Game {
 public:
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  RoundTest::StubServices services;

  explicit Game(int hands = 3, GameType type = GameType::Jacks, bool tracking = false) {
    backend.session = false;
    services.tracking = tracking;  // forced deals only in untracked play
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    engine.LoadScene(Engine::Str("VornicBonusStreak_", hands, "H"), [hands, type](Engine::Scene& scene) {
      Poker::VornicBonusStreak::BuildVornicBonusStreakTable(scene, hands, type);
    });
    engine.Step(6);
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(5000);
  }
  ~Game() { Poker::RoundServices::Install(nullptr); }

  static Listener& Streaks() { return *Engine::GameObject::FindObjectOfType<Listener>(); }
  static Poker::VornicBonusStreak::VornicBonusStreakCompleteBetHandBettingSystem& Bets() {
    return *dynamic_cast<Poker::VornicBonusStreak::VornicBonusStreakCompleteBetHandBettingSystem*>(
        Poker::BettingSystem::GetInstance());
  }
  static Poker::DealingSystem& Dealer() { return *Poker::DealingSystem::GetInstance(); }
  static Poker::VornicBonusStreak::VornicBonusStreakPlayScreen& Screen() {
    return *Poker::VornicBonusStreak::VornicBonusStreakPlayScreen::StreakInstance();
  }
  static Poker::VornicBonusStreak::VornicBonusStreakAudioManager& Audio() {
    return *Poker::VornicBonusStreak::VornicBonusStreakAudioManager::StreakInstance();
  }
  int Hands() const { return static_cast<int>(Streaks().multiplierQueue.size()); }
  bool StepUntil(GameStateType state, int frames = 5000) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, frames);
  }
  // Bet Per Hand until every hand carries that many coins (10: the bonus coins too).
  void BetPerHand(int coins) {
    for (int press = 0; press < 30 && !(Bets().HandsBet == Hands() && Bets().BetPerHand == coins); ++press) {
      ASSERT_TRUE(engine.Click("Table/Bar/BetPerHand"));
    }
    ASSERT_EQ(Bets().BetPerHand, coins);
  }
  bool Deal(const std::vector<Card>& cards) {
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards);
    return engine.Click("Table/Bar/Deal") && StepUntil(GameStateType::WaitingForDraw);
  }
  // Deals these cards, holds all five and draws; true once the round is back waiting for the deal.
  bool PlayHeld(const std::vector<Card>& cards) {
    if (!Deal(cards)) return false;
    for (int slot = 0; slot < 5; ++slot) {
      if (!engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot))) return false;
    }
    if (!engine.Click("Table/Bar/Draw") || !StepUntil(GameStateType::WaitingForDeal, 8000)) return false;
    engine.Step(12);  // the fades end
    return true;
  }
  // The final results of a draw, as the dealer sends them, hand by hand.
  static void Results(std::vector<R> results) {
    Common::Core::PublicMessengerMessage<P::EvaluationsBegin>::Broadcast(true);
    for (R r : results) Common::Core::PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(r);
  }
  static Queue QueueOf(int hand) { return Streaks().multiplierQueue[static_cast<size_t>(hand)]; }
  static Engine::GameObject* BadgeAt(int hand, int position) {
    return Streaks().activeMultipliers[static_cast<size_t>(hand)][static_cast<size_t>(position)].Get();
  }
  static float NextHandAlpha(int hand) {
    return Streaks().nextHandMultiplierBadgeInstances[static_cast<size_t>(hand)]->color.a;
  }
  static float MaxBetAlpha(int hand) { return Streaks().maxBetBadgeInstances[static_cast<size_t>(hand)]->color.a; }
  static std::vector<Card> FullHouse() {
    return {{V::King, S::Spades}, {V::King, S::Hearts}, {V::King, S::Clubs}, {V::Four, S::Diamonds}, {V::Four, S::Hearts}};
  }
  static std::vector<Card> Trips() {
    return {{V::Nine, S::Spades}, {V::Nine, S::Hearts}, {V::Nine, S::Clubs}, {V::Four, S::Diamonds}, {V::Two, S::Hearts}};
  }
  static std::vector<Card> TwoPair() {
    return {{V::Nine, S::Spades}, {V::Nine, S::Hearts}, {V::Four, S::Clubs}, {V::Four, S::Diamonds}, {V::Two, S::Hearts}};
  }
  static std::vector<Card> Nothing() {
    return {{V::Two, S::Spades}, {V::Five, S::Hearts}, {V::Nine, S::Clubs}, {V::Jack, S::Diamonds}, {V::King, S::Hearts}};
  }
  static int Pay(R result, int bet) { return Manager::CollectWinnings(result, bet, 0, true, true); }
};

const Queue kFresh = {1, 1, 1, 1, 1, 1};

// A streak over the rounds, played by mouse with the bonus coins: started by a full house, shifted at each deal
// (each hand's win multiplied by its current multiplier), raised to 12 by a listed win, left alone by an
// unlisted one, and ended once its last multiplier has been played.
TEST(VornicBonusStreakGameTest, AStreakStartsShiftsMaxesOutAndEnds) {
  Game game;
  game.BetPerHand(10);
  EXPECT_TRUE(game.engine.IsDrawn("Table/Top/LogoActive"));
  int cash = Manager::GetCash();
  ASSERT_TRUE(game.PlayHeld(Game::FullHouse()));
  EXPECT_EQ(Manager::GetCash(), cash - 30 + 3 * Game::Pay(R::FullHouse, 5));
  for (int hand = 0; hand < 3; ++hand) {
    SCOPED_TRACE(hand);
    EXPECT_EQ(Game::QueueOf(hand), (Queue{1, 2, 4, 8, 10, 12}));
    EXPECT_EQ(Game::BadgeAt(hand, 1)->name(), "Multiplier2");
    EXPECT_EQ(Game::BadgeAt(hand, 5)->name(), "Multiplier12");
    EXPECT_EQ(Game::NextHandAlpha(hand), 1);
  }

  // The next deal makes 2 current: three of a kind pays twice, and raises what is to come to 12 (a firework).
  cash = Manager::GetCash();
  Engine::AudioLog::Clear();
  ASSERT_TRUE(game.PlayHeld(Game::Trips()));
  const int trips = Game::Pay(R::ThreeOfAKind, 5);
  EXPECT_EQ(Manager::GetCash(), cash - 30 + 3 * 2 * trips);
  EXPECT_EQ(Engine::AudioLog::PlayCount("vornicbonusstreak_slide_low"), 1);
  EXPECT_EQ(Engine::AudioLog::PlayCount("vornicbonusstreak_streak_maxed"), 3);  // one a hand
  for (int hand = 0; hand < 3; ++hand) {
    EXPECT_EQ(Game::QueueOf(hand), (Queue{2, 12, 12, 12, 12, 1}));
    EXPECT_EQ(Game::BadgeAt(hand, 1)->name(), "Multiplier12");
    EXPECT_EQ(Game::Dealer().GetHand(hand)->GetWinnings(), 2 * trips);
  }

  // Two pair starts no streak: the round pays twelve times and the streak goes on.
  cash = Manager::GetCash();
  ASSERT_TRUE(game.PlayHeld(Game::TwoPair()));
  EXPECT_EQ(Manager::GetCash(), cash - 30 + 3 * 12 * Game::Pay(R::TwoPair, 5));
  EXPECT_EQ(Game::QueueOf(0), (Queue{12, 12, 12, 12, 1, 1}));

  // Three more games play the 12s; after the last the next-hand star fades, and the deal after it ends the streak.
  for (int round = 0; round < 3; ++round) ASSERT_TRUE(game.PlayHeld(Game::Nothing()));
  EXPECT_EQ(Game::QueueOf(1), (Queue{12, 1, 1, 1, 1, 1}));
  EXPECT_EQ(Game::NextHandAlpha(1), 0);
  ASSERT_TRUE(game.Deal(Game::Nothing()));
  game.engine.Step(12);
  EXPECT_EQ(Game::QueueOf(1), kFresh);
  EXPECT_EQ(Game::Dealer().GetHandMultiplier(1), 1);
  EXPECT_EQ(game.engine.Find("Table/Hands/Hand1/Multiplier12"), nullptr);
}

TEST(VornicBonusStreakGameTest, ANewStreakOverALastCurrentMultiplierAndResultsThatChangeNothing) {
  Game game;
  game.BetPerHand(10);
  Listener& streaks = Game::Streaks();
  Game::Results({R::ThreeOfAKind, R::TwoPair, R::Nothing});
  EXPECT_EQ(Game::QueueOf(0), (Queue{1, 2, 4, 1, 1, 1}));
  EXPECT_EQ(Game::QueueOf(1), kFresh);  // no row for two pair
  EXPECT_EQ(Game::QueueOf(2), kFresh);
  streaks.UpdateMultiplierQueues();
  streaks.UpdateMultiplierQueues();
  game.engine.Step(30);
  ASSERT_EQ(Game::QueueOf(0), (Queue{4, 1, 1, 1, 1, 1}));  // the last multiplier is current
  const Engine::Ref<Engine::GameObject> last = Game::BadgeAt(0, 0);
  ASSERT_NE(last.Get(), nullptr);
  // A listed win now starts a new streak; the old current badge waits at position 0 for the next deal.
  Game::Results({R::FullHouse});
  EXPECT_EQ(Game::QueueOf(0), (Queue{1, 2, 4, 8, 10, 12}));
  EXPECT_EQ(Game::BadgeAt(0, 0), last.Get());
  streaks.UpdateMultiplierQueues();
  EXPECT_EQ(Game::QueueOf(0), (Queue{2, 4, 8, 10, 12, 1}));
  EXPECT_EQ(Game::Dealer().GetHandMultiplier(0), 2);
  game.engine.Step(12);
  EXPECT_EQ(last.Get(), nullptr);  // faded out and gone
  // More results than queues are skipped, never indexed.
  Game::Results({R::Nothing, R::Nothing, R::Nothing, R::FullHouse, R::FullHouse});
  EXPECT_EQ(Game::QueueOf(0), (Queue{2, 4, 8, 10, 12, 1}));
}

// The bonus coins off mid-streak: the current multiplier goes at once, what is to come dims behind the max-bet
// badge and waits through deals without the bonus; back on, the next deal makes position 1 current.
TEST(VornicBonusStreakGameTest, TheBonusBetOffAndOnMidStreak) {
  Game game;
  game.BetPerHand(10);
  Listener& streaks = Game::Streaks();
  Game::Results({R::FullHouse, R::Nothing, R::Nothing});
  streaks.UpdateMultiplierQueues();
  game.engine.Step(30);
  ASSERT_EQ(Game::QueueOf(0), (Queue{2, 4, 8, 10, 12, 1}));
  streaks.multiplierQueue[2] = {4, 1, 1, 1, 1, 1};  // hand 2 plays the last of a streak
  streaks.activeMultipliers[2][0] = streaks.CreateMultiplierInstance(4);

  ASSERT_TRUE(game.engine.Click("Table/Bar/BetPerHand"));  // 10 wraps to 1: the bonus goes off
  ASSERT_FALSE(Game::Bets().IsBonusBetActive());
  game.engine.Step(12);
  EXPECT_TRUE(game.engine.IsDrawn("Table/Top/LogoInactive"));
  EXPECT_TRUE(game.engine.IsDrawn("Table/Bar/BetMax/Pulse"));
  EXPECT_EQ(Game::QueueOf(0), (Queue{1, 4, 8, 10, 12, 1}));
  EXPECT_EQ(Game::Dealer().GetHandMultiplier(0), 1);
  EXPECT_FLOAT_EQ(Game::MaxBetAlpha(0), 1);
  EXPECT_NEAR(Game::BadgeAt(0, 1)->GetComponent<Engine::Image>()->color.a, 0.4f, 1e-5);  // 1 - 0.2 - 0.2 - 0.2
  EXPECT_EQ(Game::QueueOf(2), kFresh);  // only its last multiplier: dropped, no max-bet badge
  EXPECT_EQ(Game::MaxBetAlpha(2), 0);

  ASSERT_TRUE(game.PlayHeld(Game::Nothing()));  // without the bonus the queue waits
  EXPECT_EQ(Game::QueueOf(0), (Queue{1, 4, 8, 10, 12, 1}));
  Game::Results({R::FullHouse});  // and no result starts or raises a streak
  EXPECT_EQ(Game::QueueOf(0), (Queue{1, 4, 8, 10, 12, 1}));

  game.BetPerHand(10);
  game.engine.Step(12);
  EXPECT_FALSE(game.engine.IsDrawn("Table/Bar/BetMax/Pulse"));
  EXPECT_EQ(Game::MaxBetAlpha(0), 0);
  EXPECT_FLOAT_EQ(Game::BadgeAt(0, 1)->GetComponent<Engine::Image>()->color.a, 1);
  const int cash = Manager::GetCash();
  ASSERT_TRUE(game.PlayHeld(Game::Trips()));
  EXPECT_EQ(Game::Dealer().GetHand(0)->GetWinnings(), 4 * Game::Pay(R::ThreeOfAKind, 5));
  EXPECT_GT(Manager::GetCash(), cash);
}

// A fade started on an image ends one running on it: off and on again within a few frames ends lit.
TEST(VornicBonusStreakGameTest, TheNewestFadeOnAnImageDecides) {
  Game game;
  Listener& streaks = Game::Streaks();
  Engine::Image* star = streaks.nextHandMultiplierBadgeInstances[0].Get();
  streaks.FadeInImage(star, 0.2f, 1);
  EXPECT_FLOAT_EQ(star->color.a, 0.2f);  // the first step on the frame it starts
  game.engine.Step(4);
  EXPECT_FLOAT_EQ(star->color.a, 1);  // five steps
  streaks.FadeOutImage(star, 0.2f, 0);
  game.engine.Step(1);
  streaks.FadeInImage(star, 0.2f, 1);
  game.engine.Step(10);
  EXPECT_FLOAT_EQ(star->color.a, 1);
  // A current badge fades out in ten steps and is destroyed on the next frame.
  streaks.multiplierQueue[0][0] = 3;
  streaks.activeMultipliers[0][0] = streaks.CreateMultiplierInstance(3);
  Engine::GameObject* badge = streaks.activeMultipliers[0][0].Get();
  badge->SetParent(game.engine.Find("Table/Hands/Hand0"), false);
  streaks.RemoveLastCurrentMultiplier(0);
  EXPECT_EQ(streaks.activeMultipliers[0][0].Get(), nullptr);
  game.engine.Step(9);
  EXPECT_NE(game.engine.Find("Table/Hands/Hand0/Multiplier3"), nullptr);
  game.engine.Step(2);
  EXPECT_EQ(game.engine.Find("Table/Hands/Hand0/Multiplier3"), nullptr);
}

// Every hand has one hidden next-hand and max-bet badge; the badges stand where the layout of the hand count
// puts them, and a firework bursts at position 2 for 2.2 s.
TEST(VornicBonusStreakGameTest, BadgesStandAtTheirQueuePlaces) {
  Game game(5);
  Listener& streaks = Game::Streaks();
  ASSERT_EQ(streaks.nextHandMultiplierBadgeInstances.size(), 5u);
  for (int hand = 0; hand < 5; ++hand) {
    EXPECT_EQ(Game::NextHandAlpha(hand), 0);
    EXPECT_EQ(Game::MaxBetAlpha(hand), 0);
    int badges = 0;
    for (const auto& child : game.engine.Find(Engine::Str("Table/Hands/Hand", hand))->children()) {
      badges += child->name() == "NextHandBadge" ? 1 : 0;
    }
    EXPECT_EQ(badges, 1);
  }
  game.BetPerHand(10);
  Game::Results({R::Flush, R::Flush, R::Flush, R::FullHouse});
  const Engine::Transform& third = Game::BadgeAt(3, 2)->transform;
  EXPECT_TRUE(At(third.localPosition, Engine::Vector3{-91.4f, -12.1f, 0}));
  EXPECT_TRUE(At(third.localScale, Engine::Vector3{0.35f, 0.35f, 1}));
  EXPECT_TRUE(At(Game::BadgeAt(0, 2)->transform.localPosition, Engine::Vector3{-90, -12.1f, 0}));  // hand 0's own column
  streaks.UpdateMultiplierQueues();
  game.engine.Advance(0.5);
  EXPECT_TRUE(At(Game::BadgeAt(3, 0)->transform.localPosition, Engine::Vector3{-101.7f, -75.1f, 0}));
  EXPECT_TRUE(At(Game::BadgeAt(3, 0)->transform.localScale, Engine::Vector3{0.6f, 0.6f, 1}));
  EXPECT_EQ(Game::BadgeAt(3, 0)->GetComponent<Engine::Image>()->sprite.name, "ui_button_gold");  // in force
  Game::Results({R::Nothing, R::Straight});
  Engine::GameObject* firework = game.engine.Find("Table/Hands/Hand1/Firework");
  ASSERT_NE(firework, nullptr);
  EXPECT_TRUE(At(firework->transform.localPosition, Engine::Vector3{-91.4f, -12.1f, 0}));
  EXPECT_TRUE(At(firework->transform.localScale, Engine::Vector3{100, 100, 1}));
  game.engine.Advance(2.3);
  EXPECT_EQ(game.engine.Find("Table/Hands/Hand1/Firework"), nullptr);
}

// The hands are laid out in units of their own: on screen a badge stands left of its hand by its place in those
// units (cards 170 high, counted from the hand's left edge), at every hand count.
TEST(VornicBonusStreakGameTest, BadgePlacesFollowEachHandsSize) {
  for (const int hands : {3, 10}) {
    SCOPED_TRACE(hands);
    Game game(hands);
    game.BetPerHand(10);
    Game::Results(std::vector<R>(static_cast<size_t>(hands), R::FullHouse));
    game.engine.Step(2);
    const auto screen = [&](const std::string& path) {
      return Engine::RectTransform::On(*game.engine.Find(path)).ScreenRect();
    };
    for (const int hand : {0, hands - 1}) {
      const std::string at = Engine::Str("Table/Hands/Hand", hand);
      const Engine::Rect card = screen(at + "/Card0");
      const Engine::Rect area = screen(at);
      const float unit = card.height / Poker::VornicBonusStreak::kHandUnitsCardHeight;
      const Engine::Rect badge = Engine::RectTransform::On(*Game::BadgeAt(hand, 1)).ScreenRect();
      const Engine::Vector2 place = Game::Streaks().getMultiplierPositions(hand)[1];
      EXPECT_NEAR(badge.center().x - area.xMin(), place.x * unit, 1.0f);
      EXPECT_NEAR(badge.center().y - area.center().y, place.y * unit, 1.0f);
      EXPECT_LT(badge.xMax(), card.xMin());  // clear of the cards
    }
  }
}

// ---- the stored queues of tracked play -----------------------------------------------------------------------------

TEST(VornicBonusStreakStoreTest, QueuesRoundTripThroughThePlayModesAndBadTextReadsAsNone) {
  Game game(3, GameType::Jacks, true);
  Listener& streaks = Game::Streaks();
  const std::string family = Poker::ToString(Manager::GetActivePaytable()->family);
  streaks.multiplierQueue[1] = {6, 4, 8, 1, 1, 1};
  streaks.SaveMultipliers(false);
  EXPECT_EQ(Engine::Prefs::GetString("VornicBonus" + family + "31"), "/4/8/1/1/1");
  EXPECT_EQ(Engine::Prefs::GetString("VornicBonus" + family + "30"), "/1/1/1/1/1");

  // Training keeps the tracked queues for later and plays without them; tracking brings them back, badges too.
  game.services.tracking = false;
  streaks.OnPlayModeChanged(PlayMode::Training);
  EXPECT_EQ(Game::QueueOf(1), kFresh);
  streaks.multiplierQueue[1] = {1, 2, 2, 4, 1, 1};
  streaks.SaveMultipliers(false);  // training: nothing written
  game.services.tracking = true;
  streaks.OnPlayModeChanged(PlayMode::Tracking);
  EXPECT_EQ(Game::QueueOf(1), (Queue{1, 4, 8, 1, 1, 1}));
  EXPECT_EQ(Game::BadgeAt(1, 2)->name(), "Multiplier8");
  game.engine.Step(6);
  EXPECT_EQ(Game::NextHandAlpha(1), 1);
  EXPECT_EQ(Game::MaxBetAlpha(1), 1);  // stored, waiting for the bonus coins

  // Stored text is outside input: what is not a value from 2 to 12 is none, parts past six are ignored.
  const std::pair<const char*, Queue> texts[] = {
      {"/4/8/1/1/1", {1, 4, 8, 1, 1, 1}},
      {"/4/x/99/-3/12/7/7", {1, 4, 1, 1, 1, 12}},
      {"5/3/ 2/2.5/", {5, 3, 1, 1, 1, 1}},
      {"", kFresh},
  };
  for (const auto& [text, queue] : texts) EXPECT_EQ(Listener::ParseQueue(text), queue) << text;
  Engine::Prefs::SetString("VornicBonus" + family + "32", "/4/x/99/-3/12/7/7");
  streaks.GetSavedMultipliers();
  EXPECT_EQ(Game::QueueOf(2), (Queue{1, 4, 1, 1, 1, 12}));
}

// A paytable of another game type rebuilds the table (streaks start for it); a type without rows logs one error.
TEST(VornicBonusStreakStoreTest, AnotherGameTypeHasItsOwnStreaks) {
  Game game(3, GameType::Jacks);
  Listener& streaks = Game::Streaks();
  game.BetPerHand(10);
  Engine::GameObject* holder = Engine::GameObject::Create("Deuces");
  auto* deuces = holder->AddComponent<Poker::Paytable>();
  deuces->family = F::F9SF3;
  deuces->SetAsActivePaytable();
  game.engine.Step(2);
  EXPECT_EQ(streaks.populatedFor, GameType::Deuces);
  Game::Results({R::FiveK});
  EXPECT_EQ(Game::QueueOf(0), (Queue{1, 2, 4, 4, 10, 12}));

  Engine::LogCapture log;
  auto* triple = Engine::GameObject::Create("Triple")->AddComponent<Poker::Paytable>();
  triple->family = F::F112SF0;
  triple->SetAsActivePaytable();
  game.engine.Step(2);
  streaks.PopulateInitialMultiplierQueue();
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Unsupported game type: TripleBonus"));
  EXPECT_TRUE(streaks.initialMultiplierQueueDictionary.empty());
  EXPECT_EQ(streaks.getMultiplierQueueForSeePays(F::F112SF0, 3, R::FullHouse), "1X");
}

// ---- bets, draws, roll-ups and sounds -----------------------------------------------------------------------------

// Bet Per Hand: a hand at a time, then a coin at a time, then the bonus with the bet-max sound, then one coin; a
// step the credits cannot pay is refused.
TEST(VornicBonusStreakBetTest, TheBetPerHandCycle) {
  Game game;
  auto& bets = Game::Bets();
  bets.BonusBetPerHand = 1;
  bets.HandsBet = 1;
  bets.BetPerHand = 1;
  bets.SetBet();
  std::vector<std::pair<int, int>> seen;
  Engine::AudioLog::Clear();
  for (int press = 0; press < 8; ++press) {
    ASSERT_TRUE(game.engine.Click("Table/Bar/BetPerHand"));
    seen.emplace_back(bets.HandsBet, bets.BetPerHand);
  }
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{2, 1}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 1}}));
  EXPECT_TRUE(bets.IsBonusBetActive() == false);
  // Credits for one more coin on every hand, not two: the second raise is refused.
  Manager::SetCash(6);
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetPerHand"));
  EXPECT_EQ(bets.BetPerHand, 2);
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetPerHand"));
  EXPECT_EQ(bets.BetPerHand, 2);
  // Fewer credits than hands: one coin on one hand stays one hand.
  bets.HandsBet = 1;
  bets.BetPerHand = 1;
  bets.SetBet();
  Manager::SetCash(2);
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetPerHand"));
  EXPECT_EQ(bets.HandsBet, 1);
}

// The bet prompt goes at the first press anywhere, and the press still reaches what it was meant for.
TEST(VornicBonusStreakBetTest, TheBetPromptGoesAtTheFirstPress) {
  Game game;
  ASSERT_NE(game.engine.Find("Table/BetPrompt"), nullptr);
  EXPECT_TRUE(game.engine.IsDrawn("Table/BetPrompt"));
  const int hands = Game::Bets().HandsBet;
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetPerHand"));
  game.engine.Step(1);
  EXPECT_EQ(game.engine.Find("Table/BetPrompt"), nullptr);
  EXPECT_EQ(Game::Bets().HandsBet, hands + 1);
}

TEST(VornicBonusStreakBetTest, GameOverTakesTurnsWithTheGameTypeWhileTheBonusIsOn) {
  Game game;
  game.BetPerHand(10);
  ASSERT_TRUE(game.PlayHeld(Game::Nothing()));
  auto& screen = Game::Screen();
  EXPECT_TRUE(screen.gameOverActive());
  EXPECT_EQ(game.engine.TextOf("Table/GameOver"), "GAME OVER");
  EXPECT_FALSE(game.engine.IsDrawn("Table/GameType"));
  game.engine.Advance(3.05);
  EXPECT_TRUE(game.engine.IsDrawn("Table/GameType"));
  EXPECT_FALSE(game.engine.IsDrawn("Table/GameOver"));
  // A second enable-deal message in the same wait changes nothing.
  screen.buttonDeal->interactable = false;
  Common::Core::MessengerMessage<M::SetDealButtonEnabled>::Broadcast(0.0f);
  EXPECT_FALSE(screen.buttonDeal->interactable);
  EXPECT_TRUE(game.engine.IsDrawn("Table/GameType"));
  game.engine.Advance(3.05);
  EXPECT_TRUE(game.engine.IsDrawn("Table/GameOver"));
  // A bet button hides GAME OVER and stops the turns.
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
  game.engine.Advance(3.5);
  EXPECT_FALSE(game.engine.IsDrawn("Table/GameOver"));
}

// Draw pressed again speeds the draw to half the fastest time per card; a third press does nothing.
TEST(VornicBonusStreakBetTest, DrawPressedAgainSpeedsTheDraw) {
  Game game;
  game.BetPerHand(5);
  ASSERT_TRUE(game.Deal(Game::Nothing()));
  auto& dealer = Game::Dealer();
  EXPECT_GT(dealer.GetTimePerCard(), 0.025f);
  Engine::AudioLog::Clear();
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  ASSERT_EQ(Manager::GetState(), GameStateType::Drawing);
  EXPECT_TRUE(game.engine.IsDrawn("Table/Bar/Draw"));
  EXPECT_EQ(game.engine.Find("Table/Bar/Draw")->GetComponent<Engine::Image>()->sprite.name, "ui_button_red");
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  EXPECT_TRUE(Game::Screen().isJammingDraw());
  EXPECT_FLOAT_EQ(dealer.GetTimePerCard(), 0.025f);
  EXPECT_FALSE(Game::Screen().buttonDraw->interactable);  // no longer pressable
  Game::Screen().Draw();  // and a press that reaches it anyway changes nothing
  EXPECT_EQ(Engine::AudioLog::PlayCount("vornicbonusstreak_fast_draw"), 1);
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 3000));
  EXPECT_FALSE(Game::Audio().fastDealSource->isPlaying());
  ASSERT_TRUE(game.Deal(Game::Nothing()));
  EXPECT_FALSE(Game::Screen().isJammingDraw());
}

// The draw goes on while the main screen is paused (a window opened over it mid-draw).
TEST(VornicBonusStreakBetTest, TheDrawGoesOnWhilePaused) {
  Game game;
  game.BetPerHand(5);
  ASSERT_TRUE(game.Deal(Game::Nothing()));
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  Manager::Pause();
  game.engine.Advance(3);
  EXPECT_GE(Game::Dealer().NextHandToDealTo(), 3);  // every hand drawn
  Manager::Unpause();
  EXPECT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 3000));
}

// Three of a kind at 5 coins on a hand of multiplier 4: the deal shows 15, the draw pays 60; with per-hand
// multipliers not permitted the pay stays plain.
TEST(VornicBonusStreakBetTest, TheFinalWinIsThePayTimesTheMultiplier) {
  for (const bool permitted : {true, false}) {
    SCOPED_TRACE(permitted);
    Game game;
    game.BetPerHand(5);
    Game::Bets().bPermitPerHandMultipliers = permitted;
    ASSERT_TRUE(game.Deal(Game::Trips()));
    Game::Dealer().SetHandMultiplier(0, 4);
    auto* hand = Game::Dealer().GetHand(0);
    EXPECT_EQ(game.engine.TextOf("Table/Hands/Hand0/Banner/Win"), "15");
    EXPECT_EQ(hand->GetWinnings(), 0);
    for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(game.engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
    ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
    ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 8000));
    ASSERT_EQ(hand->GetResult(), R::ThreeOfAKind);
    EXPECT_EQ(hand->GetWinnings(), permitted ? 60 : 15);
  }
}

// An all-held win: hand 0 plays the all-held clip, the roll-up goes out only once it has stopped (polled every
// 0.1 s), and Jam is ignored meanwhile. A looping clip holds the round no longer than its length and a margin.
TEST(VornicBonusStreakBetTest, TheRollUpWaitsForTheAllHeldClip) {
  for (const bool looping : {false, true}) {
    SCOPED_TRACE(looping);
    Game game;
    game.BetPerHand(5);
    Game::Audio().dealtWinAllHeldClip.length = 1.0f;
    Game::Audio().dealtWinAllHeldSource->loop = looping;
    int rollUps = 0;
    const Heard<M::RollUpWinnings> heard([&rollUps](const Poker::WinningsInfo&) { ++rollUps; });
    ASSERT_TRUE(game.Deal(Game::FullHouse()));
    for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(game.engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
    Engine::AudioLog::Clear();
    ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
    game.engine.Advance(0.5);
    EXPECT_EQ(Engine::AudioLog::PlayCount("vornicbonusstreak_all_held_win"), 1);
    EXPECT_EQ(Engine::AudioLog::PlayCount("vornicbonusstreak_win"), 0);  // the draw finished at once
    EXPECT_EQ(Manager::GetState(), GameStateType::CollectWinnings);
    EXPECT_EQ(rollUps, 0);
    Game::Screen().Jam();
    EXPECT_EQ(rollUps, 0);
    game.engine.Advance(1.0);
    EXPECT_EQ(rollUps, 1);
    ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 3000));
  }
}

TEST(VornicBonusStreakBetTest, ADealtRoyalIsShownWithoutARollUp) {
  Game game;
  game.BetPerHand(5);
  std::vector<std::string> heard;
  const Heard<M::ShowWinnings> shown([&heard](const int& win) { heard.push_back(Engine::Str("ShowWinnings ", win)); });
  const Heard<M::RollUpFinished> finished([&heard](const float&) { heard.push_back("RollUpFinished"); });
  const Heard<M::RollUpWinnings> rolled([&heard](const Poker::WinningsInfo&) { heard.push_back("RollUpWinnings"); });
  const int royal = 3 * Game::Pay(R::RoyalFlush, 5);
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(
      {{V::Ten, S::Hearts}, {V::Jack, S::Hearts}, {V::Queen, S::Hearts}, {V::King, S::Hearts}, {V::Ace, S::Hearts}});
  ASSERT_TRUE(game.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(game.engine.StepUntil([&] { return !heard.empty() && heard.back() == "RollUpFinished"; }, 8000));
  EXPECT_EQ(heard, (std::vector<std::string>{Engine::Str("ShowWinnings ", royal), "RollUpFinished"}));
}

TEST(VornicBonusStreakBetTest, SoundsOfTheStreaksAndTheirVolume) {
  Game game;
  auto& audio = Game::Audio();
  const std::pair<int, const char*> slides[] = {
      {1, nullptr}, {8, "vornicbonusstreak_slide_mid"}, {9, "vornicbonusstreak_slide_low"}, {12, "vornicbonusstreak_slide_high"}};
  for (const auto& [largest, clip] : slides) {
    Engine::AudioLog::Clear();
    audio.PlayMultiplierSlide(largest);
    for (const char* name : {"vornicbonusstreak_slide_low", "vornicbonusstreak_slide_mid", "vornicbonusstreak_slide_high"}) {
      EXPECT_EQ(Engine::AudioLog::PlayCount(name), clip != nullptr && std::string(clip) == name ? 1 : 0) << largest;
    }
  }
  for (const auto& [level, volume] : {std::pair{0, 0.0f}, std::pair{3, 1.0f}}) {
    audio.SetActualVolume(level);
    for (auto* source : {&audio.dealtWinAllHeldSource, &audio.multiSource, &audio.winSource, &audio.fastDealSource}) {
      EXPECT_FLOAT_EQ((*source)->volume, volume);
    }
  }
}

// ---- the pays window -------------------------------------------------------------------------------------------------

TEST(VornicBonusStreakSeePaysTest, EveryCategoryListsItsStreak) {
  Game game;
  auto* seePays = Poker::VornicBonusStreak::VornicBonusStreakSeePays::Instance();
  ASSERT_NE(seePays, nullptr);
  const auto column = [&] {
    std::vector<std::string> texts;
    for (const auto& cell : seePays->bonusMultis) texts.push_back(cell->text);
    return texts;
  };
  EXPECT_EQ(column(), (std::vector<std::string>{"2X, 4X, 8X, 10X, 12X", "2X, 4X, 8X, 10X, 12X", "2X, 4X, 8X, 10X, 12X",
                                                "2X, 4X, 8X, 10X, 12X", "2X, 4X, 8X", "2X, 4X, 8X", "2X, 4X", "1X", "1X"}));
  const size_t names = seePays->createdEvalNames.size();
  // The message alone builds nothing; a paytable handed over rebuilds pays and streaks, never doubled.
  Common::Core::MessengerMessage<M::OnPaytableSet>::Broadcast(Manager::GetActivePaytable());
  EXPECT_EQ(column().size(), 9u);
  game.engine.Find("Table/Paytables")->children().front()->GetComponent<Poker::Paytable>()->SetAsActivePaytable();
  game.engine.Step(2);
  EXPECT_EQ(column().size(), 9u);
  EXPECT_EQ(seePays->createdPayColumns.size(), 45u);
  EXPECT_EQ(seePays->createdEvalNames.size(), names);
  game.BetPerHand(5);
  ASSERT_TRUE(game.engine.Click("Table/Top/SeePays"));
  EXPECT_EQ(game.engine.TextOf("Table/SeePays/Window/Panel/Bet"), "BET 5");
  EXPECT_NE(seePays->height, Poker::Vornic::VornicSeePays::kCompactRowHeight);  // the window's own rows
  ASSERT_TRUE(game.engine.Click("Table/SeePays/Window/Panel/Exit"));
}

TEST(VornicBonusStreakSeePaysTest, TheThirteenRowTypesCloseUp) {
  for (const GameType type : {GameType::DoubleDoubleBonus, GameType::TripleDoubleBonus, GameType::DeucesWildBonus}) {
    Game game(3, type);
    auto* seePays = Poker::VornicBonusStreak::VornicBonusStreakSeePays::Instance();
    EXPECT_EQ(seePays->height, 24) << Poker::ToString(type);
    EXPECT_EQ(seePays->bonusMultis.front()->fontSize, 20);
  }
}

// ---- what the game returns ---------------------------------------------------------------------------------------

// ---- the scenes ------------------------------------------------------------------------------------------------------

TEST(VornicBonusStreakSceneTest, EveryChooserSceneIsAddressable) {
  Poker::VornicBonusStreak::RegisterScenes();
  for (const char* name : {"VornicBonusStreak_ROOT", "VornicBonusStreak_3H", "VornicBonusStreak_5H",
                           "VornicBonusStreak_10H", "VornicBonusStreak_5H_JB", "VornicBonusStreak_10H_DDB"}) {
    EXPECT_TRUE(Engine::Addressables::Contains(name)) << name;
  }
  for (int hands : Poker::VornicBonusStreak::kStreakHandCounts) {
    for (GameType type : Poker::VornicBonusStreak::StreakGameTypes()) {
      EXPECT_FALSE(Poker::VornicBonusStreak::StreakPaytables(type, hands).empty()) << hands << Poker::ToString(type);
    }
  }
}

}  // namespace
