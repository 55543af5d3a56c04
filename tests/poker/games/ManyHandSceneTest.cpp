// The hundred-hand game and the two twenty-five-hand games, played by mouse: the bet cycles, the win sounds, the
// win list (slots, order, counts, pages) and the multiplied pays of the twenty-five-hand multiplier game.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioLog.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Str.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BasicBetHandBettingSystem.h"
#include "poker/core/views/DealingSystemInterfaceBehaviour.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/halvory/HalvoryDealingSystem.h"
#include "poker/games/morvane/MorvaneHandInterface.h"
#include "poker/games/morvane/Morvane_AudioManagerBehaviour.h"
#include "poker/games/morvane/MorvaneScenes.h"
#include "poker/games/morvane/Morvane_DealingSystem.h"
#include "poker/games/morvane/Morvane_HandBettingSystem.h"
#include "poker/games/morvane/Morvane_WinIndicatorController.h"
#include "poker/games/tessaly/Combo25HandInterface.h"
#include "poker/games/tessaly/ComboHalvory25WinIndicatorController.h"
#include "poker/games/tessaly/TessalyScenes.h"
#include "tests/poker/core/RoundTable.h"

namespace {

using Games::Poker::Morvane::Morvane_DealingSystem;
using Games::Poker::Morvane::Morvane_WinIndicatorController;
using Poker::Card;
using Poker::GameStateType;
using Manager = Poker::GameStateManagerBehaviour;
using R = Poker::HandResultType;
using V = Card::Value;
using S = Card::Suit;
using P = Common::Core::PublicMessengerMessageType;

class Table {
 public:
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  RoundTest::StubServices services;

  Table(const char* scene, Engine::SceneBuilder build, int credits = 100000) {
    backend.session = false;
    services.tracking = false;
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    engine.LoadScene(scene, build);
    engine.Step(6);
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(credits);
    Engine::AudioLog::Clear();
  }
  ~Table() {
    Poker::RoundServices::Install(nullptr);
    Common::Core::API::APIInterface::SetBackend(nullptr);
  }
  static Poker::BasicBetHandBettingSystem& Bets() {
    return *dynamic_cast<Poker::BasicBetHandBettingSystem*>(Poker::BettingSystem::GetInstance());
  }
  static Poker::DealingSystem& Dealer() { return *Poker::DealingSystem::GetInstance(); }
  bool StepUntil(GameStateType state, int frames = 20000) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, frames);
  }
  void Clicks(const char* path, int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(engine.Click(path)) << path;
  }
  static std::vector<Card> Jacks() {
    return {{V::Jack, S::Spades}, {V::Seven, S::Diamonds}, {V::Jack, S::Hearts}, {V::Eight, S::Clubs}, {V::Three, S::Hearts}};
  }
  static std::string LastClip() { return Engine::AudioLog::Entries().empty() ? "" : Engine::AudioLog::Entries().back().clip; }
};

struct Morvane : Table {
  explicit Morvane(int credits = 100000)
      : Table(Games::Poker::Morvane::kMorvaneRoot, Games::Poker::Morvane::BuildMorvaneRoot, credits) {}
  Morvane_WinIndicatorController& List() { return *engine.Find("Table/WinList")->GetComponent<Morvane_WinIndicatorController>(); }
  // The final results of a draw as the engine sends them, hand 0 first.
  static void Finals(const std::vector<R>& results) {
    Common::Core::PublicMessengerMessage<P::EvaluationsBegin>::Broadcast(true);
    for (R r : results) Common::Core::PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(r);
  }
  // The open lines: category, count and amount (a name on two lines read as one).
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const auto& line : List().WinIndicators) {
      std::string name = line->ResultLabel->text;
      std::ranges::replace(name, '\n', ' ');
      lines.push_back(Engine::Str(line->NumInstancesLabel->text, " ", name, " ", line->WinLabel->text));
    }
    return lines;
  }
};

// ---- the bet -----------------------------------------------------------------------------------------------------

TEST(MorvaneTest, BetPerHandClimbsJumpsToTheBonusAndWraps) {
  Morvane table;
  // The bet model's bonus coin, as the many-hand multiplier games set it (the plain table has none).
  Table::Bets().BonusBetPerHand = 1;
  EXPECT_EQ(Table::Bets().HandsBet, 1);  // every start: one hand at one coin
  EXPECT_EQ(Table::Bets().BetPerHand, 1);
  ASSERT_TRUE(table.engine.Click("Table/Bar/SelectHands"));  // two hands
  struct Step {
    const char* label;
    int bets, bonus;
    const char* clip;
  };
  const Step steps[] = {{"2", 2, 0, "bet_2"}, {"3", 3, 0, "bet_3"}, {"4", 4, 0, "bet_4"}, {"5", 5, 0, "bet_5"},
                        {"6", 5, 1, "bet_max_press"},  // the step to the top plays clip 7
                        {"1", 1, 0, "bet_1"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.label);
    ASSERT_TRUE(table.engine.Click("Table/Bar/BetPerHand"));
    EXPECT_EQ(table.engine.TextOf("Table/Bar/BetPerHand/Count"), step.label);
    EXPECT_EQ(Table::LastClip(), step.clip);
    for (int hand : {0, 1}) {
      EXPECT_EQ(Table::Bets().Bets[static_cast<size_t>(hand)], step.bets);
      EXPECT_EQ(Table::Bets().BonusBets[static_cast<size_t>(hand)], step.bonus);
    }
    EXPECT_EQ(Table::Bets().Bets[2], 0);  // the hands past the played ones carry nothing
    EXPECT_EQ(Table::Bets().BonusBets[2], 0);
    EXPECT_EQ(Table::Dealer().GetHand(2)->GetInterface()->Bet, 0);
  }
}

TEST(MorvaneTest, SelectHandsClimbsWhileAffordableAndWrapsEvenWhenShort) {
  Morvane table(3);
  table.Clicks("Table/Bar/SelectHands", 5);  // 2 and 3 are covered, 4 is not
  EXPECT_EQ(Table::Bets().HandsBet, 3);
  EXPECT_EQ(table.engine.TextOf("Table/Bar/SelectHands/Count"), "3");
  Manager::SetCash(100000);
  table.Clicks("Table/Bar/SelectHands", 97);
  EXPECT_EQ(Table::Bets().HandsBet, 100);
  Manager::SetCash(0);
  Table::Bets().AnyBetButtonPressed = true;
  Table::Bets().SelectHandsClicked();  // the wrap needs no credits
  EXPECT_EQ(Table::Bets().HandsBet, 1);
}

TEST(MorvaneTest, BetMaxNeedsTheCurrentBetOnEveryHandThenDealsAtTheTop) {
  {
    Morvane table(99);
    ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));  // refused: 1 x 100 hands
    EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
    EXPECT_TRUE(table.engine.IsDrawn("Table/Prompt"));  // the press still counts as the round's first
  }
  Morvane table;
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  EXPECT_EQ(Manager::GetState(), GameStateType::Dealing);
  EXPECT_EQ(Manager::GetCash(), 100000 - 500);
  EXPECT_EQ(Table::Bets().HandsBet, 100);
  EXPECT_EQ(Table::Bets().BonusBets[99], 0);
}

// The plain many-hand tables' paytables have no bonus list, so no coin past the fifth is offered: it would be
// charged and paid like the fifth.
TEST(ManyHandTest, ThePlainTablesTopAtFiveCoinsAHand) {
  struct Case {
    const char* scene;
    Engine::SceneBuilder build;
    int hands;
  };
  for (const Case& c : {Case{Games::Poker::Morvane::kMorvaneRoot, Games::Poker::Morvane::BuildMorvaneRoot, 100},
                        Case{Games::Poker::Tessaly::kTessalyRoot, Games::Poker::Tessaly::BuildTessalyRoot, 25}}) {
    SCOPED_TRACE(c.scene);
    Table table(c.scene, c.build);
    table.Clicks("Table/Bar/BetPerHand", 4);
    EXPECT_EQ(table.engine.TextOf("Table/Bar/BetPerHand/Count"), "5");
    ASSERT_TRUE(table.engine.Click("Table/Bar/BetPerHand"));
    EXPECT_EQ(table.engine.TextOf("Table/Bar/BetPerHand/Count"), "1");  // from five straight back to one
    table.Clicks("Table/Bar/BetPerHand", 4);
    ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
    EXPECT_EQ(Manager::GetCash(), 100000 - 5 * c.hands);
    for (int hand = 0; hand < c.hands; ++hand) EXPECT_EQ(Table::Bets().BonusBets[static_cast<size_t>(hand)], 0);
  }
}

// ---- sounds ------------------------------------------------------------------------------------------------------

TEST(MorvaneTest, EveryPlayedHandButTheLastSoundsItsWin) {
  Morvane table;
  auto& dealer = dynamic_cast<Morvane_DealingSystem&>(Table::Dealer());
  struct Case {
    int handsBet, hand;
    R result;
    bool countUp;
    const char* clip;  // "" for silence
  };
  const Case cases[] = {
      {1, 0, R::FullHouse, true, ""},           // one played hand: it is the last
      {10, 9, R::FullHouse, true, ""},          // the last played hand is silent
      {10, 3, R::FullHouse, true, "hand_win_9"},  // clip 9 of a jacks game
      {10, 3, R::Nothing, true, "miss"},
      {10, 3, R::FullHouse, false, "miss"},     // without count-up sounds every sounding hand loses
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Engine::Str(c.handsBet, " ", c.hand, " ", c.countUp));
    Table::Bets().HandsBet = c.handsBet;
    Table::Bets().SetBet();
    dealer.bCountUpWinSounds = c.countUp;
    Engine::AudioLog::Clear();
    dealer.PlayWinSound(c.hand, c.result);
    EXPECT_EQ(Table::LastClip(), c.clip);
  }
}

TEST(MorvaneTest, TheTurboButtonSwitchesBetweenTheTwoSpeeds) {
  Morvane table;
  EXPECT_FALSE(Manager::IsTurboSpeed());
  ASSERT_TRUE(table.engine.Click("Table/Top/Turbo"));
  EXPECT_TRUE(Manager::IsTurboSpeed());
  EXPECT_EQ(Poker::PlayScreenInterfaceBehaviour::GetInstance()->savedSpeedLevel(), 3);
  ASSERT_TRUE(table.engine.Click("Table/Top/Turbo"));
  EXPECT_FALSE(Manager::IsTurboSpeed());
  EXPECT_EQ(Manager::GetGameSpeed(), 1);
  EXPECT_EQ(Poker::PlayScreenInterfaceBehaviour::GetInstance()->savedSpeedLevel(), 1);
}

TEST(MorvaneTest, APlayersRoundByMousePaysThePlayedHandsOnly) {
  Morvane table;
  table.Clicks("Table/Bar/SelectHands", 9);  // ten hands
  table.Clicks("Table/Bar/BetPerHand", 4);   // five coins
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(Table::Jacks());
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  EXPECT_EQ(Manager::GetCash(), 100000 - 50);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  ASSERT_TRUE(table.engine.Click("Table/Hands/Hand0/Card0"));
  ASSERT_TRUE(table.engine.Click("Table/Hands/Hand0/Card2"));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  table.engine.Step(2);
  int total = 0;
  for (int hand = 0; hand < 100; ++hand) {
    const int won = Table::Dealer().GetHand(hand)->GetWinnings();
    if (hand >= 10) {
      EXPECT_EQ(won, 0) << hand;
    }
    total += won;
  }
  EXPECT_GE(total, 50);  // at least the jacks on every played hand
  EXPECT_EQ(Manager::GetCash(), 100000 - 50 + total);
  EXPECT_TRUE(table.engine.IsDrawn("Table/Hands/Hand9/Result"));  // a played hand shows its colour
  EXPECT_FALSE(table.engine.IsDrawn("Table/Hands/Hand10/Result"));
}

// ---- the win list ------------------------------------------------------------------------------------------------

TEST(MorvaneTest, CategoriesMapToTheirSlotsAndColours) {
  const std::pair<R, int> slots[] = {
      {R::RoyalFlush, 2},  {R::RoyalFlush_NoWild, 1}, {R::FourTwoPlusAce, 7}, {R::FiveK, 4},
      {R::FourOfAKind_234, 4},  // shares its slot with a deuces category
      {R::StraightFlush, 8}, {R::FourOfAKind, 9},   {R::FullHouse, 10},     {R::Flush, 11},
      {R::Straight, 12},     {R::ThreeOfAKind, 13}, {R::TwoPair, 14},       {R::JacksOrBetter, 15},
      {R::Nothing, 0},       {static_cast<R>(58), 0},  // past the last category
  };
  for (const auto& [result, slot] : slots) EXPECT_EQ(Morvane_WinIndicatorController::GetIndicatorIndex(result), slot) << Poker::ToString(result);
  EXPECT_EQ(Games::Poker::Morvane::MorvaneHandInterface::SlotColour(R::TwoPair), Engine::Color::FromBytes(0x3b, 0xc6, 0xf9));
  EXPECT_EQ(Games::Poker::Morvane::MorvaneHandInterface::SlotColour(R::RoyalFlush), Engine::Color::FromBytes(0xfc, 0x88, 0x3c));
  // The win clips: a straight flush is clip 5 in a deuces game, clip 2 elsewhere; two pair has none in deuces.
  using Audio = Games::Poker::Morvane::Morvane_AudioManagerBehaviour;
  EXPECT_EQ(Audio::ClipNumber(R::StraightFlush, true), 5);
  EXPECT_EQ(Audio::ClipNumber(R::StraightFlush, false), 2);
  EXPECT_EQ(Audio::ClipNumber(R::JacksOrBetter, false), 14);
  EXPECT_EQ(Audio::ClipNumber(R::TwoPair, true), 0);
}

TEST(MorvaneTest, TheListCountsCategoriesInTheOrderTheyFirstOccur) {
  Morvane table;
  table.Clicks("Table/Bar/SelectHands", 11);  // twelve hands
  table.Clicks("Table/Bar/BetPerHand", 4);    // five coins
  // Hand 0 loses: no single indicator, the first line opens with the first winner.
  Morvane::Finals({R::Nothing, R::TwoPair, R::Flush, R::TwoPair, R::Nothing, R::TwoPair, R::JacksOrBetter, R::TwoPair,
                   R::TwoPair, R::Flush, R::TwoPair, R::TwoPair});
  EXPECT_EQ(table.Lines(), (std::vector<std::string>{"7 2 Pair 10", "2 Flush 30", "1 Jacks or Better 5"}));
  for (const auto& single : table.List().SingleWinIndicators) EXPECT_FALSE(single->IsShown());
  // A result past the table's hundred hands is refused.
  Morvane::Finals(std::vector<R>(100, R::Nothing));
  Common::Core::PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(R::Straight);
  EXPECT_TRUE(table.List().WinIndicators.empty());
  // Twelve two pairs: one line counting 12, the pay of one hand.
  Morvane::Finals(std::vector<R>(12, R::TwoPair));
  EXPECT_EQ(table.Lines(), (std::vector<std::string>{"12 2 Pair 10"}));
  EXPECT_TRUE(table.List().GetSingleWinIndicator(14)->IsShown());  // hand 0's two pair
}

TEST(MorvaneTest, TheSeventhCategoryOpensTheSecondPageAndPagesTurnEveryTwoSeconds) {
  Morvane table;
  table.Clicks("Table/Bar/SelectHands", 9);
  const std::vector<R> six = {R::JacksOrBetter, R::TwoPair, R::ThreeOfAKind, R::Straight, R::Flush, R::FullHouse};
  Morvane::Finals(six);
  const auto shown = [&table] {
    std::vector<bool> lines;
    for (const auto& line : table.List().WinIndicators) lines.push_back(line->IsShown());
    return lines;
  };
  EXPECT_EQ(shown(), std::vector<bool>(6, true));  // two columns of three, no paging
  table.engine.Advance(3);
  EXPECT_EQ(shown(), std::vector<bool>(6, true));
  Common::Core::PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(R::FourOfAKind);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false, false, false, true}));
  Common::Core::PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(R::TwoPair);  // a count, no line
  EXPECT_EQ(table.List().WinIndicators[1]->NumInstances, 2);
  table.engine.Advance(2.2f);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true, true, true, false}));
  table.engine.Advance(2.2f);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false, false, false, true}));
  // The next round's seventh line shows its page at once, wherever the last round left the pages.
  table.engine.Advance(2.2f);
  Morvane::Finals(six);
  Common::Core::PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(R::FourOfAKind);
  EXPECT_TRUE(table.List().WinIndicators[6]->IsShown());
}

// A face asked for is made only when it is needed: laid over its button by the end of the frame when nobody hid
// it, when shown or read when it was hidden, and not at all when let go first.
TEST(MorvaneTest, AFaceAskedForIsMadeWhenItIsNeeded) {
  Morvane table;
  Poker::HandInterfaceBehaviour& view = *Poker::DealingSystemInterfaceBehaviour::GetInstance()->GetHandInterface(5);
  const Card queen(V::Queen, S::Hearts);
  // What the table shows after a slot's button, read from the tree (reading the view's face would make it).
  const auto afterButton = [&view](int slot) {
    Engine::GameObject* button = view.GetCardButton(slot);
    return button->parent()->GetChild(button->GetSiblingIndex() + 1);
  };
  for (int slot = 0; slot < 3; ++slot) {
    view.DestroyCardSprite(slot);
    view.SetCardSprite(slot, queen);
    view.MatchCardPositionAndScale(slot);
  }
  view.HideCardSprite(1);
  view.DestroyCardSprite(2);
  table.engine.Step();
  Engine::GameObject* shown = afterButton(0);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->name(), "QueenHearts(Clone)");
  EXPECT_TRUE(shown->activeInHierarchy());
  EXPECT_EQ(shown->transform.localPosition.xy(), view.GetCardButton(0)->transform.localPosition.xy());
  EXPECT_EQ(view.GetCardSprite(0)->gameObject(), shown);
  EXPECT_EQ(view.GetCardSprite(2), nullptr);
  // The hidden one is made when read, laid and hidden, and shows when asked to.
  Engine::GameObject* hidden = view.GetCardSprite(1)->gameObject();
  EXPECT_EQ(afterButton(1), hidden);
  EXPECT_FALSE(hidden->activeSelf());
  view.ShowCardSprite(1);
  EXPECT_TRUE(hidden->activeInHierarchy());
}

// Faces laid in one pass share the rect found for their row with the first of them; a row that changed between
// two passes is followed by the next one, as a face laid outside any pass is.
TEST(MorvaneTest, AFacePassFollowsARowChangedSinceTheLastPass) {
  Morvane table;
  Poker::HandInterfaceBehaviour& view = *Poker::DealingSystemInterfaceBehaviour::GetInstance()->GetHandInterface(5);
  const Card queen(V::Queen, S::Hearts);
  Engine::RectTransform& buttonRect = Engine::RectTransform::On(*view.GetCardButton(0));
  // A button that stretches with its row, so what its face is given depends on the row's rect.
  buttonRect.anchorMin = {0.0f, 0.0f};
  buttonRect.anchorMax = {0.2f, 1.0f};
  Engine::RectTransform& row = *buttonRect.parentRect();
  const auto layFaces = [&view, &queen] {
    const Poker::HandInterfaceBehaviour::FacePass pass;
    for (int slot = 0; slot < 2; ++slot) {
      view.DestroyCardSprite(slot);
      view.SetCardSprite(slot, queen);
      view.MatchCardPositionAndScale(slot);
      view.ShowCardSprite(slot);
    }
  };
  const auto face = [&view] { return Engine::RectTransform::On(*view.GetCardSpriteTransform(0)).rect(); };
  for (const Engine::Vector2 change : {Engine::Vector2{0, 0}, Engine::Vector2{60, 30}}) {
    row.sizeDelta += change;
    layFaces();
    const Engine::Rect laidInPass = face();
    view.MatchCardPositionAndScale(0);  // outside any pass: a walk up of its own
    EXPECT_EQ(face(), laidInPass);
  }
}

// Every hand view asks for the whole list to be hidden; a list left unchanged since it was last hidden is skipped,
// so whatever is shown after a hide (a box, a line, a counted instance) must still go at the next one.
TEST(MorvaneTest, HidingTheWholeListHidesWhatWasShownSinceTheLastHide) {
  Morvane table;
  const auto hideAll = [] { Common::Core::PublicMessengerMessage<P::HideAllWinIndicators>::Broadcast(true); };
  Morvane_WinIndicatorController& list = table.List();
  hideAll();
  hideAll();
  list.GetSingleWinIndicator(14)->Show(R::TwoPair, 10);
  list.GetDoubleWinIndicator(12)->AddInstance(false);
  hideAll();
  EXPECT_FALSE(list.GetSingleWinIndicator(14)->IsShown());
  EXPECT_FALSE(list.GetDoubleWinIndicator(12)->IsShown());
  list.GetDoubleWinIndicator(3)->Show(R::FourW, 200);
  hideAll();
  EXPECT_FALSE(list.GetDoubleWinIndicator(3)->IsShown());
  // A shown line set in the list after a hide is hidden by the next one, though nothing was shown in between.
  const Engine::Ref<Games::Poker::Morvane::Morvane_DoubleWinIndicator> outside = list.DoubleWinIndicators.back();
  outside->Show(R::Nothing, 0);
  list.DoubleWinIndicators.pop_back();
  hideAll();
  hideAll();
  ASSERT_TRUE(outside->IsShown());
  list.DoubleWinIndicators.push_back(outside);
  hideAll();
  EXPECT_FALSE(outside->IsShown());
  // As many lines as at the last hide, one of them another object: the shown newcomer is hidden too.
  list.DoubleWinIndicators.pop_back();
  outside->Show(R::Nothing, 0);
  hideAll();
  hideAll();
  ASSERT_TRUE(outside->IsShown());
  list.DoubleWinIndicators.front() = outside;
  hideAll();
  EXPECT_FALSE(outside->IsShown());
}

// ---- the twenty-five-hand games ----------------------------------------------------------------------------------

struct Tessaly : Table {
  Tessaly() : Table(Games::Poker::Tessaly::kTessalyRoot, Games::Poker::Tessaly::BuildTessalyRoot) {}
};

TEST(TessalyTest, TheBonusCoinsLeaveEveryHandWhenTheBetWraps) {
  Tessaly table;
  Table::Bets().BonusBetPerHand = 1;  // the bet model's bonus coin; the plain table has none
  table.Clicks("Table/Bar/SelectHands", 24);
  table.Clicks("Table/Bar/BetPerHand", 5);  // 6: five coins and the bonus coin
  for (int hand = 0; hand < 25; ++hand) EXPECT_EQ(Table::Bets().BonusBets[static_cast<size_t>(hand)], 1);
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetPerHand"));
  for (int hand = 0; hand < 25; ++hand) EXPECT_EQ(Table::Bets().BonusBets[static_cast<size_t>(hand)], 0);
  EXPECT_EQ(table.engine.TextOf("Table/Top/Title"), "Jacks or Better");
}

TEST(TessalyTest, AMultipliedHandReadsMultiplierTimesPay) {
  Tessaly table;
  table.Clicks("Table/Bar/BetPerHand", 4);  // five coins: a straight pays 20
  auto* view = dynamic_cast<Games::Poker::Tessaly::Combo25HandInterface*>(Table::Dealer().GetHand(0)->GetInterface());
  ASSERT_NE(view, nullptr);
  Table::Dealer().GetHand(0)->SetHandMultiplier(3);
  view->ShowFinalEvaluation(R::Straight);
  EXPECT_EQ(view->winIndicatorLabel->text, "20");  // the plain game does not multiply
  Table::Bets().bPermitPerHandMultipliers = true;
  view->ShowFinalEvaluation(R::Straight);
  EXPECT_EQ(view->winIndicatorLabel->text, "3 x 20");
  Table::Dealer().GetHand(0)->SetHandMultiplier(1);
  view->ShowFinalEvaluation(R::Straight);
  EXPECT_EQ(view->winIndicatorLabel->text, "20");
}

struct Halvory25 : Table {
  Halvory25() : Table(Games::Poker::Tessaly::kHalvory25Root, Games::Poker::Tessaly::BuildHalvory25Root) {}
  static Games::Poker::Halvory::HalvoryDealingSystem& Halvory() {
    return dynamic_cast<Games::Poker::Halvory::HalvoryDealingSystem&>(Table::Dealer());
  }
  Games::Poker::Tessaly::ComboHalvory25WinIndicatorController& List() {
    return *engine.Find("Table/WinList")->GetComponent<Games::Poker::Tessaly::ComboHalvory25WinIndicatorController>();
  }
};

TEST(Halvory25Test, APlayersRoundByMousePaysAndListsTheMultipliedWins) {
  Halvory25 table;
  table.Clicks("Table/Bar/SelectHands", 24);
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(Table::Jacks());
  Common::Core::PublicMessengerMessage<P::HalvoryPickMultiplier>::Broadcast(3);
  Halvory25::Halvory().multiplyCard = 1;
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));  // 25 x (5 + 1 coin), dealt at once
  EXPECT_EQ(Manager::GetCash(), 100000 - 150);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_EQ(table.engine.TextOf("Table/Top/Title"), "Halvory Jacks or Better");
  ASSERT_TRUE(table.engine.Click("Table/Hands/Hand0/Card0"));
  ASSERT_TRUE(table.engine.Click("Table/Hands/Hand0/Card2"));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::CollectWinnings));
  int total = 0;
  for (int hand = 0; hand < 25; ++hand) {
    Poker::Hand* h = Table::Dealer().GetHand(hand);
    const int plain = Manager::CollectWinnings(h->GetResult(), 5, hand, true, true);
    EXPECT_EQ(h->GetWinnings(), 3 * plain) << hand;
    EXPECT_EQ(table.engine.TextOf(Engine::Str("Table/Hands/Hand", hand, "/Banner/Win")), std::to_string(3 * plain));
    total += h->GetWinnings();
  }
  // Each line: one hand's pay at the multiplier.
  for (const auto& line : table.List().WinIndicators) {
    EXPECT_EQ(line->WinLabel->text,
              std::to_string(3 * Manager::CollectWinnings(line->ResultShown, 5, 0, true, true)));
  }
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  table.engine.Step(2);
  EXPECT_EQ(Manager::GetCash(), 100000 - 150 + total);
}

// The reveal plays on hand 0's small card: each of its digit frames reads whole, on one line inside the card.
TEST(Halvory25Test, TheRevealsDigitsFitTheSmallCard) {
  Halvory25 table;
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(Table::Jacks());
  Common::Core::PublicMessengerMessage<P::HalvoryPickMultiplier>::Broadcast(5);
  Halvory25::Halvory().multiplyCard = 2;
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(table.engine.StepUntil([&] { return table.engine.Find("Table/Halvory/Reveal/Digit") != nullptr; }, 600));
  const float cardWidth = Engine::RectTransform::On(*table.engine.Find("Table/Hands/Hand0/Card2")).size().x;
  const Engine::GameObject* digits = table.engine.Find("Table/Halvory/Reveal/Digit");
  ASSERT_FALSE(digits->children().empty());
  for (const auto& frame : digits->children()) {
    const Engine::Text* text = frame->GetComponent<Engine::Text>();
    ASSERT_NE(text, nullptr);
    const Engine::LaidOutText laid = text->Layout();
    EXPECT_EQ(laid.lines.size(), 1u) << text->text << " at " << laid.fontSize << " in " << text->rectTransform()->size().x
                                     << " x " << text->rectTransform()->size().y;
    EXPECT_LE(laid.width, cardWidth) << text->text;
  }
}

// Alone, the list of the round's wins keeps off the multiplier's plate and its message, and off hand 0.
TEST(Halvory25Test, TheWinListKeepsOffTheMultipliersPlateAndMessage) {
  Halvory25 table;
  table.Clicks("Table/Bar/SelectHands", 24);
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(Table::Jacks());
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  table.engine.Step(2);
  const auto rect = [&](const std::string& path) { return Engine::RectTransform::On(*table.engine.Find(path)).ScreenRect(); };
  int lines = 0;
  for (int slot = 0; slot < Morvane_WinIndicatorController::kSlots; ++slot) {
    const std::string line = Engine::Str("Table/WinList/Line", slot);
    if (!table.engine.IsDrawn(line)) continue;
    ++lines;
    for (const char* part : {"Table/Halvory/Plate", "Table/Halvory/Centre", "Table/Hands/Hand0", "Table/Hands/Hand0/BetChip"})
      EXPECT_FALSE(rect(line).Overlaps(rect(part))) << line << " on " << part;
  }
  EXPECT_GT(lines, 0);
}

TEST(Halvory25Test, FiveCategoriesPageInOneColumnOnceResultsStop) {
  Halvory25 table;
  table.Clicks("Table/Bar/SelectHands", 24);
  Common::Core::PublicMessengerMessage<P::EvaluationsBegin>::Broadcast(true);
  Common::Core::PublicMessengerMessage<P::DealEvaluationReceived>::Broadcast(R::Flush);  // no indicator of its own
  for (R r : {R::JacksOrBetter, R::TwoPair, R::ThreeOfAKind, R::Straight, R::Flush}) {
    Common::Core::PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(r);
    table.engine.Advance(1.5f);  // results keep the page still
  }
  const auto shown = [&table] {
    std::vector<bool> lines;
    for (const auto& line : table.List().WinIndicators) lines.push_back(line->IsShown());
    return lines;
  };
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false, false}));
  table.engine.Advance(1);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true, true}));
  table.engine.Advance(2.2f);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false, false}));
}

TEST(Halvory25Test, NoCategoryClipInTurboOrWithHandZeroAllHeld) {
  Halvory25 table;
  auto* view = Table::Dealer().GetHand(3)->GetInterface();
  table.Clicks("Table/Bar/SelectHands", 24);
  struct Case {
    bool turbo, allHeld, sounds;
  };
  for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
    SCOPED_TRACE(Engine::Str(c.turbo, c.allHeld));
    if (c.turbo) {
      Manager::SetGameSpeed(1, 0.0f);
    } else {
      Manager::SetGameSpeed(1);
    }
    Poker::Hand* hand0 = Table::Dealer().GetHand(0);
    for (int slot = 0; slot < 5; ++slot) {
      if (!hand0->GetCard(slot)) hand0->DealSpecific(slot, Table::Jacks()[static_cast<size_t>(slot)], true, true);
      if (c.allHeld) {
        hand0->Cards[static_cast<size_t>(slot)]->Hold();
      } else {
        hand0->Cards[static_cast<size_t>(slot)]->Unhold();
      }
    }
    Engine::AudioLog::Clear();
    view->ShowFinalEvaluation(R::TwoPair);
    EXPECT_EQ(Engine::AudioLog::PlayCount("hand_win_4"), c.sounds ? 1 : 0);  // two pair: entry 12
  }
}

}  // namespace
