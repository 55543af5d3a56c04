// Ostrel, the single-hand cabinet, played as a player plays it: Bet One's cycle and its stop light, the permanent
// pays table's marked column and blinking row, a turbo deal that still shows one card per step, and whole rounds
// by mouse through the engine's input.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Str.h"
#include "engine/core/Time.h"
#include "engine/io/Invariant.h"
#include "engine/io/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/views/FramedTableLayout.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/ostrel/OstrelScenes.h"
#include "poker/games/ostrel/SH_Betting.h"
#include "poker/games/ostrel/SH_GameSeePays.h"
#include "tests/poker/core/RoundTable.h"

namespace {

using Poker::Card;
using Poker::GameStateType;
using Poker::HandResultType;
using Poker::Ostrel::SH_GameSeePays;
using Manager = Poker::GameStateManagerBehaviour;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using V = Card::Value;
using S = Card::Suit;

constexpr Engine::Color kWhite{1, 1, 1, 1};
constexpr Engine::Color kYellow{1, 1, 0, 1};

class Cabinet {
 public:
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  RoundTest::StubServices services;

  explicit Cabinet(int credits = 1000) {
    backend.session = false;
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    engine.LoadScene(Poker::Ostrel::kOstrelRoot, Poker::Ostrel::BuildOstrelRoot);
    engine.Step(6);
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(credits);
    Common::Core::MessengerMessage<M::TestBetButtons>::Broadcast(0.0f);
  }

  static Poker::Ostrel::SH_SplitBetBettingSystem& Bets() {
    return *dynamic_cast<Poker::Ostrel::SH_SplitBetBettingSystem*>(Poker::BettingSystem::GetInstance());
  }
  SH_GameSeePays& Pays() const { return *engine.Find("Cabinet/Pays")->GetComponent<SH_GameSeePays>(); }
  // The stake whose column is marked, 0 for none.
  int Marked() const {
    int marked = 0;
    for (int s = 1; s <= 5; ++s) {
      if (engine.IsDrawn(Engine::Str("Cabinet/Pays/Marker", s))) marked = marked == 0 ? s : -1;
    }
    return marked;
  }
  bool StepUntil(GameStateType state, int frames = 3000) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, frames);
  }
  static void DealNext(std::vector<Card> cards) {
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(std::move(cards));
  }
  static void DealJacks() {
    DealNext({{V::Jack, S::Spades}, {V::Seven, S::Diamonds}, {V::Jack, S::Hearts}, {V::Eight, S::Clubs}, {V::Three, S::Hearts}});
  }
};

// The hold-advice light's last word on each press.
struct StopLight {
  int last = 0;  // 1 enabled, -1 disabled
  StopLight() { Listen(true); }
  ~StopLight() { Listen(false); }
  void Listen(bool add) {
    Poker::Wire<M::EnableStopLight>(add, {this, [this](const bool&) { last = 1; }});
    Poker::Wire<M::DisableStopLight>(add, {this, [this](const float&) { last = -1; }});
  }
};

TEST(OstrelSceneTest, BetOneCyclesWithinTheCreditsAndNeverDeals) {
  struct Case {
    int credits;
    std::vector<int> bets;   // hand 0's bet after each press
    std::vector<int> light;  // the stop light's last word after each press
  };
  const Case cases[] = {
      {1000, {1, 2, 3, 4, 5, 1, 2}, {-1, -1, -1, -1, 1, -1, -1}},  // the maximum lights it, the wrap puts it out
      {3, {1, 2, 3, 3}, {-1, -1, -1, -1}},                         // a press the credits refuse changes nothing
      {0, {0, 0}, {-1, -1}},                                       // no credits: the first press clears the bet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.credits);
    Cabinet cabinet(c.credits);
    StopLight light;
    for (size_t i = 0; i < c.bets.size(); ++i) {
      SCOPED_TRACE(i);
      ASSERT_TRUE(cabinet.engine.Click("Cabinet/Bar/BetOne") || c.credits == 0);
      if (c.credits == 0) cabinet.Bets().BetOneClicked();  // the panel greys the button; the model must still hold
      cabinet.engine.Step(1);
      EXPECT_EQ(cabinet.Bets().GetCurrentBet(0), c.bets[i]);
      EXPECT_EQ(light.last, c.light[i]);
      EXPECT_EQ(cabinet.Marked(), c.bets[i]);  // the pays table marks that column, a bet of 0 none
      EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
    }
  }
}

// With bonus coins configured, the press after the maximum adds them when they go on hand by hand (and no press
// adds more until the deal), or starts the cycle again when they would go on all hands at once.
TEST(OstrelSceneTest, BonusCoinsFollowTheMaximumOrTheCycleStartsAgain) {
  struct Case {
    bool handByHand;
    std::vector<int> bets;  // hand 0's bet with its bonus coins after each press
  };
  const Case cases[] = {
      {true, {1, 2, 3, 4, 5, 7, 7}},
      {false, {1, 2, 3, 4, 5, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handByHand);
    Cabinet cabinet;
    cabinet.Bets().BonusBetPerHand = 2;
    cabinet.Bets().BonusBetCanBeAppliedSeparately = c.handByHand;
    for (size_t i = 0; i < c.bets.size(); ++i) {
      SCOPED_TRACE(i);
      ASSERT_TRUE(cabinet.engine.Click("Cabinet/Bar/BetOne"));
      EXPECT_EQ(cabinet.Bets().GetCurrentBetIncludingBonus(0), c.bets[i]);
      EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
    }
  }
}

TEST(OstrelSceneTest, PaysTableShowsThePayRuleAndKeepsNamesOfTheSameCategories) {
  Cabinet cabinet;
  SH_GameSeePays& pays = cabinet.Pays();
  Poker::Paytable* shown = pays.activePaytable.Get();
  ASSERT_NE(shown, nullptr);
  ASSERT_EQ(static_cast<int>(pays.createdEvalNames.size()), pays.NumCategories);
  ASSERT_EQ(pays.createdPayColumns.size(), pays.createdEvalNames.size() * 5);
  for (int r = 0; r < pays.NumCategories; ++r) {
    const HandResultType category = pays.PayList[static_cast<size_t>(r)];
    EXPECT_EQ(pays.createdEvalNames[static_cast<size_t>(r)]->text.rfind(".........."), pays.createdEvalNames[static_cast<size_t>(r)]->text.size() - 10);
    for (int s = 1; s <= 5; ++s) {
      EXPECT_EQ(pays.createdPayColumns[static_cast<size_t>(r * 5 + s - 1)]->text,
                Engine::Invariant::N0(shown->CalculateWinnings(category, s, Poker::Paytable::PaytableType::Standard)));
    }
  }
  EXPECT_EQ(pays.createdPayColumns[4]->text, "4,000");  // a royal at five coins carries the maximum-bet bonus

  // The other Jacks or Better table: same rows, so the names stay and only the cells are made anew.
  auto makeTable = [&](Poker::GameFamily family) {
    Engine::GameObject* object = cabinet.engine.Find("Cabinet/Paytables")->CreateChild("Other");
    auto* paytable = object->AddComponent<Poker::Paytable>();
    paytable->family = family;
    paytable->SetValues();
    return paytable;
  };
  const Engine::Text* firstName = pays.createdEvalNames[0].Get();
  const Engine::Text* firstCell = pays.createdPayColumns[0].Get();
  pays.OnPaytableSet(makeTable(Poker::GameFamily::F0SF1));
  EXPECT_EQ(pays.createdEvalNames[0].Get(), firstName);
  EXPECT_NE(pays.createdPayColumns[0].Get(), firstCell);
  // Bonus Poker splits the fours: the rows differ, so the names are made anew too.
  Poker::Paytable* bonus = makeTable(Poker::GameFamily::F1SF0);
  std::vector<HandResultType> bonusRows;
  for (const Poker::PaytableValue& row : bonus->GetValues(Poker::Paytable::PaytableType::Standard)) {
    bonusRows.push_back(row.eval);
  }
  ASSERT_TRUE(pays.DoesPaytableDifferEvals(bonusRows));
  pays.OnPaytableSet(bonus);
  cabinet.engine.Step(1);
  EXPECT_EQ(static_cast<int>(pays.createdEvalNames.size()), pays.NumCategories);
  EXPECT_FALSE(static_cast<bool>(pays.createdEvalNames.size() > 0 && pays.createdEvalNames[0].Get() == firstName));
}

TEST(OstrelSceneTest, TheWinningRowBlinksOnItsMessagesOnly) {
  Cabinet cabinet;
  SH_GameSeePays& pays = cabinet.Pays();
  auto row = [&](HandResultType category) {
    for (int r = 0; r < pays.NumCategories; ++r) {
      if (pays.PayList[static_cast<size_t>(r)] == category) return r;
    }
    return -1;
  };
  const int house = row(HandResultType::FullHouse);
  ASSERT_GE(house, 0);
  auto colourOf = [&](int r, int cell) {
    return cell < 0 ? pays.createdEvalNames[static_cast<size_t>(r)]->color
                    : pays.createdPayColumns[static_cast<size_t>(r * 5 + cell)]->color;
  };
  auto send = [](bool flag, HandResultType result) {
    Common::Core::PublicMessengerMessage<P::SH_FlagBlinking>::Broadcast(flag);
    Common::Core::PublicMessengerMessage<P::SH_WinningRow>::Broadcast(result);
  };

  send(true, HandResultType::FullHouse);
  cabinet.engine.Step(1);
  for (int cell = -1; cell < 5; ++cell) EXPECT_EQ(colourOf(house, cell), kWhite);
  cabinet.engine.Advance(0.75);
  EXPECT_EQ(colourOf(house, 2), kYellow);
  cabinet.engine.Advance(0.7);
  EXPECT_EQ(colourOf(house, 2), kWhite);  // a 1.4 s period
  // Nothing while the flag stays up leaves the blink running; a category not on the table too.
  send(true, HandResultType::Nothing);
  send(true, HandResultType::FiveOfAKind_Aces);
  EXPECT_TRUE(pays.IsBlinking());
  EXPECT_EQ(pays.blinkRow, house);
  // The stop: at once, back to the row colour.
  send(false, HandResultType::Nothing);
  EXPECT_FALSE(pays.IsBlinking());
  for (int cell = -1; cell < 5; ++cell) EXPECT_EQ(colourOf(house, cell), kYellow);
  // Only the flag cleared: the routine ends by itself within a period, in the row colour.
  send(true, HandResultType::FullHouse);
  Common::Core::PublicMessengerMessage<P::SH_FlagBlinking>::Broadcast(false);
  cabinet.engine.Advance(1.5);
  EXPECT_FALSE(pays.IsBlinking());
  EXPECT_EQ(colourOf(house, -1), kYellow);
}

TEST(OstrelSceneTest, ATurboDealStillShowsOneCardPerStepAndIgnoresThePause) {
  Cabinet cabinet;
  Manager::SetGameSpeed(1, 0.0f);  // turbo at 0 s per card
  ASSERT_EQ(Manager::GetTimePerCard(false), 0.0f);
  std::vector<int> frames;
  int frame = 0;
  const Common::Core::MessengerMessage<M::PreDealCard>::Handler seen{
      &frames, [&](const Poker::DealCardRequest&) { frames.push_back(Engine::Time::frameCount()); }};
  Poker::Wire<M::PreDealCard>(true, seen);
  ASSERT_TRUE(cabinet.engine.Click("Cabinet/Bar/Deal"));
  bool paused = false;
  while (Manager::GetState() != GameStateType::WaitingForDraw && frame < 200) {
    cabinet.engine.Step(1);
    ++frame;
    if (frames.size() == 2 && !paused) {
      Manager::Pause();  // the menu opens in the middle of the deal
      paused = true;
    }
  }
  Poker::Wire<M::PreDealCard>(false, seen);
  Manager::Unpause();
  ASSERT_EQ(frames.size(), 5u);
  for (size_t i = 1; i < frames.size(); ++i) EXPECT_GT(frames[i], frames[i - 1]);
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDraw);
}

TEST(OstrelSceneTest, RoundsByMouseBlinkTheWinningRowAndMoveTheCredits) {
  Cabinet cabinet;
  SH_GameSeePays& pays = cabinet.Pays();
  // A losing deal, then a paying draw: the row blinks only after the draw.
  Cabinet::DealNext({{V::Jack, S::Spades}, {V::Seven, S::Diamonds}, {V::Four, S::Hearts}, {V::Eight, S::Clubs},
                     {V::Three, S::Hearts}});
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(cabinet.engine.Click("Cabinet/Bar/BetOne"));
  ASSERT_TRUE(cabinet.engine.Click("Cabinet/Bar/Deal"));
  ASSERT_TRUE(cabinet.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_EQ(Manager::GetCash(), 997);
  EXPECT_FALSE(pays.IsBlinking());
  ASSERT_TRUE(cabinet.engine.Click("Cabinet/Hand/Card0"));
  EXPECT_TRUE(cabinet.engine.IsDrawn("Cabinet/Hand/Held0"));
  ASSERT_TRUE(cabinet.engine.Click("Cabinet/Bar/Draw"));
  ASSERT_TRUE(cabinet.StepUntil(GameStateType::WaitingForDeal));
  const int first = Poker::DealingSystem::GetInstance()->GetHand(0)->GetWinnings();
  cabinet.engine.Step(2);
  EXPECT_EQ(Manager::GetCash(), 997 + first);
  EXPECT_EQ(pays.IsBlinking(), first > 0);

  // A paying deal blinks at once; Bet Max deals at five coins and Jam, Draw's twin, stops the count-up.
  Cabinet::DealJacks();
  ASSERT_TRUE(cabinet.engine.Click("Cabinet/Bar/BetMax"));
  EXPECT_FALSE(pays.IsBlinking());  // the deal hides the last result
  ASSERT_TRUE(cabinet.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_EQ(cabinet.Marked(), 5);
  EXPECT_TRUE(pays.IsBlinking());
  EXPECT_EQ(pays.PayList[static_cast<size_t>(pays.blinkRow)], HandResultType::JacksOrBetter);
  EXPECT_EQ(cabinet.engine.TextOf("Cabinet/Hand/Banner/Name"), "Jacks or Better");
  ASSERT_TRUE(cabinet.engine.Click("Cabinet/Hand/Card0"));
  ASSERT_TRUE(cabinet.engine.Click("Cabinet/Hand/Card2"));
  ASSERT_TRUE(cabinet.engine.Click("Cabinet/Bar/Draw"));
  EXPECT_FALSE(pays.IsBlinking());
  ASSERT_TRUE(cabinet.StepUntil(GameStateType::CollectWinnings));
  ASSERT_TRUE(cabinet.engine.StepUntil([&] { return cabinet.engine.IsDrawn("Cabinet/Bar/Draw/ButtonJam"); }, 600));
  EXPECT_EQ(cabinet.engine.SpriteOf("Cabinet/Bar/Draw/ButtonJam"), cabinet.engine.SpriteOf("Cabinet/Bar/Draw"));
  const int before = 997 + first - 5;
  const int win = Poker::DealingSystem::GetInstance()->GetHand(0)->GetWinnings();
  EXPECT_GE(win, 5);
  ASSERT_TRUE(cabinet.engine.Click("Cabinet/Bar/Draw/ButtonJam"));
  ASSERT_TRUE(cabinet.StepUntil(GameStateType::WaitingForDeal));
  cabinet.engine.Step(2);
  EXPECT_EQ(Manager::GetCash(), before + win);
  EXPECT_TRUE(pays.IsBlinking());
  EXPECT_EQ(cabinet.engine.TextOf("Cabinet/Bar/Credits"), std::to_string(before + win));
}

// In the app the cabinet plays inside the hub's game frame, whose header and option rows take the table's left
// column (16..456 by 364..538 from the top on the 1280x720 reference), and the side bar's menu button stands at the
// right edge (1196..1272 by 488..528). The hand's cards and held marks keep clear of both, so every card can be
// pressed to hold it. (Alone no frame is there and the hand stands at the centre: CabinetFrameTest.)
TEST(OstrelSceneTest, TheHandKeepsClearOfTheFramesColumnAndTheMenuButton) {
  Cabinet cabinet;
  ASSERT_NE(Poker::FramedTableLayout::Current(), nullptr);
  Poker::FramedTableLayout::Current()->Apply(true);  // as the frame's arrival does
  // Screen rectangles count up from the bottom edge.
  auto fromTop = [](float left, float top, float right, float bottom) {
    return Engine::Rect::MinMax(left, 720 - bottom, right, 720 - top);
  };
  const Engine::Rect frameColumn = fromTop(16, 364, 456, 538);
  const Engine::Rect menuButton = fromTop(1196, 488, 1272, 528);
  for (int slot = 0; slot < 5; ++slot) {
    for (const char* part : {"Card", "Held"}) {
      const std::string path = Engine::Str("Cabinet/Hand/", part, slot);
      const Engine::Rect rect = Engine::RectTransform::On(*cabinet.engine.Find(path)).ScreenRect();
      EXPECT_FALSE(rect.Overlaps(frameColumn)) << path;
      EXPECT_FALSE(rect.Overlaps(menuButton)) << path;
    }
  }
}

}  // namespace
