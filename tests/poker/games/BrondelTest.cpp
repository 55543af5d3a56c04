// Brondel Poker, the side-four game: the side cases as the table shows them (badges on the completing cards, the
// side banner and voice), the side coin's card backs, the one-second hold of the collect after a side result, the
// all-held clip that mutes the voice, and the stop-light rule of the split bet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/Str.h"
#include "engine/core/Time.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Messenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/brondel/BrondelGameStateController.h"
#include "poker/games/brondel/BrondelListeningPost.h"
#include "poker/games/brondel/BrondelScenes.h"
#include "poker/games/brondel/BrondelSplitBettingSystem.h"
#include "tests/poker/core/RoundTable.h"

namespace {

using namespace Poker::Brondel;
using Poker::Card;
using Poker::GameStateType;
using Poker::HandResultType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;
using R = HandResultType;

// Fixture for one running game: it loads the root scene on stub services and steps at 60 frames a
// second. The static accessors look objects up in the loaded scene and dereference the result
// unchecked, so they need a live Table.
class Table {
 public:
  Engine::Testing::Harness engine{1.0 / 60.0};
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  RoundTest::StubServices services;

  // The stubs go in before the scene loads, so its start-up already runs against them. The audio
  // log is static and outlives a Table, so clearing it last lets each Table's play counts start
  // from zero.
  Table() {
    backend.session = false;
    services.tracking = false;  // forced deals are for untracked rounds
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    engine.LoadScene(kBrondelRoot, BuildBrondelRoot);
    engine.Step(6);
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(10000);
    Engine::AudioLog::Clear();
  }
  // The installed pointer refers to a member, so it is taken out here, before the members are
  // destroyed.
  ~Table() { Poker::RoundServices::Install(nullptr); }

  static BrondelListeningPost& Post() { return *Engine::GameObject::FindObjectOfType<BrondelListeningPost>(); }
  static BrondelGameStateController& Controller() {
    return *Engine::GameObject::FindObjectOfType<BrondelGameStateController>();
  }
  static BrondelSplitBettingSystem& Bets() {
    return *dynamic_cast<BrondelSplitBettingSystem*>(Poker::BettingSystem::GetInstance());
  }
  static Poker::Hand& Hand(int h) { return *Poker::DealingSystem::GetInstance()->GetHand(h); }
  static void Force(std::vector<Card> cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards); }
  // The default of 3000 frames is 50 seconds of game time at 1/60 s a frame.
  bool StepUntil(GameStateType state, int frames = 3000) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, frames);
  }
  // Five coins on every hand, with or without the side coin, then the deal.
  void DealAt(bool side) {
    // The presses add to whatever is already bet, so the count must start from zero. A failed
    // ASSERT returns from this helper alone, and the calling test carries on with its own checks.
    Bets().ZeroBet();
    for (int press = 0; press < kMaximumBet; ++press) ASSERT_TRUE(engine.Click("Table/Bar/BetAllHands"));
    if (side) {
      ASSERT_TRUE(engine.Click("Table/Bar/BetAllHands"));  // the side coins on every hand deal by themselves
    } else {
      ASSERT_TRUE(engine.Click("Table/Bar/Deal"));
    }
    ASSERT_TRUE(StepUntil(GameStateType::WaitingForDraw));
  }
  // The card slots (0..4) under hand 0's badges, by where each badge stands.
  static std::vector<int> BadgedSlots() {
    // Slots are listed in badge order, not sorted, so an expected list such as {1, 3} also fixes
    // the order in which the badges are placed.
    std::vector<int> slots;
    BrondelListeningPost& post = Post();
    for (int b = 0; b < post.BrondelCardBadgeCounter; ++b) {
      Engine::GameObject* badge = post.BrondelCardBadges[b].Get();
      if (badge == nullptr) continue;
      const float x = badge->GetComponent<Engine::RectTransform>()->anchoredPosition().x;
      for (int slot = 0; slot < 5; ++slot) {
        const float cardX = post.BrondelCardBacks[0][slot]->GetComponent<Engine::RectTransform>()->anchoredPosition().x;
        // Positions are floats, so a badge counts as standing on a card when their x values differ
        // by less than one unit.
        if (std::abs(cardX - x) < 1) slots.push_back(slot);
      }
    }
    return slots;
  }
  static const Engine::Sprite& Banner(int h) {
    return Post().BrondelWinIndicators[h]->GetComponent<Engine::Image>()->sprite;
  }
};

// The nines lie in slots 0, 2 and 4. The four in slot 1 and the five in slot 3 add up to nine,
// which is why the badges are expected on slots 1 and 3.
std::vector<Card> ThreeNinesWithAFourAndAFive() {
  return {{V::Nine, S::Spades}, {V::Four, S::Hearts}, {V::Nine, S::Diamonds}, {V::Five, S::Clubs}, {V::Nine, S::Hearts}};
}

// One forced deal and what hand 0 must show for it. An empty badge list also means the ordinary
// banner, no voice and no sound time.
struct SideCase {
  const char* name;
  std::vector<Card> cards;
  bool side;
  R result;
  std::vector<int> badges;
};

TEST(BrondelRoundTest, TheSideFoursAreBadgedOnlyWhenCompletedOnASideBetHand) {
  // In the second case 3 + 3 makes the six, so slots 0 and 3 are badged. The jacks come with an
  // ace and a ten and still stay three of a kind.
  const SideCase cases[] = {
      {"three 9s with a 4 and a 5", ThreeNinesWithAFourAndAFive(), true, R::FourOfAKind_Brondel, {1, 3}},
      {"three 6s with a pair of 3s",
       {{V::Three, S::Spades}, {V::Six, S::Hearts}, {V::Six, S::Diamonds}, {V::Three, S::Clubs}, {V::Six, S::Spades}},
       true, R::FourOfAKind_Brondel, {0, 3}},
      {"three jacks never complete",
       {{V::Jack, S::Spades}, {V::Jack, S::Hearts}, {V::Jack, S::Diamonds}, {V::Ace, S::Clubs}, {V::Ten, S::Hearts}},
       true, R::ThreeOfAKind, {}},
      {"a natural four is the natural category, unbadged",
       {{V::Seven, S::Spades}, {V::Seven, S::Hearts}, {V::Seven, S::Diamonds}, {V::Seven, S::Clubs}, {V::Two, S::Hearts}},
       true, R::FourOfAKind, {}},
      {"without the side coin the standard rows",  ThreeNinesWithAFourAndAFive(), false, R::ThreeOfAKind, {}},
  };
  for (const SideCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh Table for each case keeps bets, badges and the sound time of one case out of the
    // next.
    Table table;
    Table::Force(c.cards);
    table.DealAt(c.side);
    EXPECT_EQ(Table::Hand(0).GetResult(), c.result);
    // The status follows the side coin and not the result: the natural four has it set and yet
    // carries no badge.
    EXPECT_EQ(Table::Post().BrondelHandStatus[0], c.side);
    EXPECT_EQ(Table::BadgedSlots(), c.badges);
    const bool badged = !c.badges.empty();
    EXPECT_EQ(Table::Banner(0).name, badged ? "ui_button_gold" : Table::Post().oldWinIndicator.name);
    // Every hand holds a side coin and the same dealt cards here, yet the voice plays once for the
    // whole deal.
    EXPECT_EQ(Engine::AudioLog::PlayCount("brondel_voice"), badged ? 1 : 0);
    EXPECT_EQ(Table::Controller().brondelSoundTime > 0, badged);
  }
}

TEST(BrondelRoundTest, TheSideCoinShowsTheRedBacksOnItsHandAndTheDrawClearsTheBadges) {
  Table table;
  Table::Bets().ZeroBet();
  // DealAt is not used because its sixth press would deal at once, and the card backs must be
  // looked at between the bets and the deal.
  for (int press = 0; press < kMaximumBet; ++press) ASSERT_TRUE(table.engine.Click("Table/Bar/BetAllHands"));
  BrondelListeningPost& post = Table::Post();
  const auto back = [&](int h) { return post.BrondelCardBacks[h][0]->GetComponent<Engine::Image>()->sprite.name; };
  for (int h = 0; h < kHands; ++h) EXPECT_EQ(back(h), post.oldBack.name) << h;
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));  // the side coin on hand 0 alone
  EXPECT_EQ(back(0), "card_back_red");
  EXPECT_EQ(back(1), post.oldBack.name);
  EXPECT_TRUE(post.BrondelHandStatus[0]);
  EXPECT_FALSE(post.BrondelHandStatus[1]);

  Table::Force(ThreeNinesWithAFourAndAFive());
  // With the side coin on one hand alone the deal does not start by itself, so Deal is pressed.
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_EQ(post.BrondelCardBadgeCounter, 2);
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  // Waiting for Drawing and no later state shows that the badges are gone as soon as the draw
  // begins.
  ASSERT_TRUE(table.StepUntil(GameStateType::Drawing));
  EXPECT_EQ(post.BrondelCardBadgeCounter, 0);
}

TEST(BrondelRoundTest, ACollectSoonAfterASideResultWaitsASecondAndAnAllHeldSideFourMutesTheVoice) {
  {
    SCOPED_TRACE("a side result drawn");
    Table table;
    BrondelGameStateController& controller = Table::Controller();
    // Stamping the current time stands for a side result that has just sounded, so no deal is
    // needed. A true answer from InterceptGameState means the collect is being held.
    controller.brondelSoundTime = Engine::Time::time();
    EXPECT_TRUE(controller.InterceptGameState(GameStateType::CollectWinnings));
    controller.BrondelAllHeld = true;  // cleared by the closing step alone
    table.engine.Step(54);             // 0.9 s
    EXPECT_TRUE(controller.BrondelAllHeld);
    // 54 + 9 frames make 63, or 1.05 s, just past the one-second hold, whose last step clears the
    // flag.
    table.engine.Step(9);
    EXPECT_FALSE(controller.BrondelAllHeld);
    controller.brondelSoundTime = Engine::Time::time() - 2.1f;  // long ago: no wait
    EXPECT_FALSE(controller.InterceptGameState(GameStateType::CollectWinnings));
  }
  {
    SCOPED_TRACE("all five held");
    Table table;
    Table::Force(ThreeNinesWithAFourAndAFive());
    table.DealAt(true);
    // This count is the baseline: finding 1 again after the draw proves that the draw added no
    // voice.
    EXPECT_EQ(Engine::AudioLog::PlayCount("brondel_voice"), 1);
    for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(table.engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
    ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
    ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
    EXPECT_EQ(Engine::AudioLog::PlayCount("brondel_all_held"), 1);
    EXPECT_TRUE(Table::Post().BrondelManSilent);
    // Every hand drew the held side four: one voice at the deal, none at the draw.
    EXPECT_EQ(Engine::AudioLog::PlayCount("brondel_voice"), 1);
    // The 30 is the whole bet, coins and side coins of all hands, and each hand is paid 125 for
    // the held four. The payout scales with kHands but the 30 is written out, so a change of hands
    // or coins must change it too.
    EXPECT_EQ(Manager::GetCash(), 10000 - 30 + kHands * 125);
  }
}

TEST(BrondelBetTest, TheStopLightAsksForTheStandardRowsOnlyWhileSomeHandLacksItsSideCoin) {
  Table table;
  int lights = 0;
  bool lastValue = true;
  // The handler captures locals by reference, so it has to be removed before the test returns.
  const Common::Core::MessengerMessage<Common::Core::MessengerMessageType::EnableStopLight>::Handler count{
      &table, [&](const bool& value) { ++lights, lastValue = value; }};
  Common::Core::MessengerMessage<Common::Core::MessengerMessageType::EnableStopLight>::AddListener(count);
  BrondelSplitBettingSystem& bets = Table::Bets();
  // The bets are written straight into the system, without clicks, so the calls made below are
  // what can send the message.
  bets.Bets.assign(kHands, kMaximumBet);
  bets.BonusBets.assign(kHands, 0);
  bets.BonusBets[0] = kSideBet;
  bets.LookForNonBonusStopLight(true);
  EXPECT_EQ(lights, 1);
  EXPECT_TRUE(lastValue);  // hand 0 carries its side coin
  EXPECT_TRUE(bets.IsBonusBetActive());
  // Two cases that must stay quiet: first every hand has its side coin, then none has one and the
  // last hand is bet at four coins. The count therefore stays at 1.
  bets.BonusBets.assign(kHands, kSideBet);
  bets.LookForNonBonusStopLight(true);
  bets.Bets[kHands - 1] = 4;
  bets.BonusBets.assign(kHands, 0);
  bets.LookForNonBonusStopLight(true);
  EXPECT_EQ(lights, 1);
  EXPECT_FALSE(bets.IsBonusBetActive());
  Common::Core::MessengerMessage<Common::Core::MessengerMessageType::EnableStopLight>::RemoveListener(count);
}

}  // namespace
