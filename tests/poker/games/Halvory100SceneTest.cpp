// Halvory 100 Play: the multiplier drawn knowing hand 0's coming cards (narrowed for a coming royal flush or, in
// double double bonus, four aces with a low kicker), the forced multiplier capped the same way, the coloured win
// list built from the paytable with multiplied pays, and the see-pays window's sixth step.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/SceneManager.h"
#include "engine/core/Str.h"
#include "engine/ui/RectTransform.h"
#include "shell/menu/GameVariants.h"
#include "engine/io/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LayoutCheck.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/games/halvory/HalvoryHandBettingSystem.h"
#include "poker/games/halvory100/Halvory100DealingSystem.h"
#include "poker/games/halvory100/Halvory100EvalManager.h"
#include "poker/games/halvory100/Halvory100Scenes.h"
#include "poker/games/halvory100/Halvory100WinIndicatorController.h"
#include "tests/poker/core/RoundTable.h"

namespace {

using Games::Poker::MorvaneHalvory::Halvory100DealingSystem;
using Games::Poker::MorvaneHalvory::Halvory100WinIndicatorController;
using Poker::Card;
using Poker::GameStateType;
using Poker::GameType;
using R = Poker::HandResultType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;
using P = Common::Core::PublicMessengerMessageType;
using M = Common::Core::MessengerMessageType;

class Game {
 public:
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  RoundTest::StubServices services;

  Game() {
    backend.session = false;
    services.tracking = false;
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    engine.LoadScene(Games::Poker::MorvaneHalvory::kHalvory100Root, Games::Poker::MorvaneHalvory::BuildHalvory100Root);
    engine.Step(6);
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(100000);
  }
  static Halvory100DealingSystem& Dealer() {
    return *dynamic_cast<Halvory100DealingSystem*>(Poker::DealingSystem::GetInstance());
  }
  static Halvory100WinIndicatorController& List() {
    return *Engine::GameObject::FindObjectOfType<Halvory100WinIndicatorController>();
  }
  bool StepUntil(GameStateType state, int frames = 20000) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, frames);
  }
  static void Pick(const std::vector<Card>& cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards); }
  static void ForceMultiplier(int m) { Common::Core::PublicMessengerMessage<P::HalvoryPickMultiplier>::Broadcast(m); }
};

TEST(Halvory100Test, TheMultiplierTablesNarrowForTheComingHand) {
  struct Case {
    int roll;
    int royal, acesWithKicker, other;
  };
  const Case cases[] = {{0, 1, 1, 1},      {1399, 1, 1, 1},   {1400, 2, 2, 2},   {1414, 2, 2, 2},  {1415, 2, 3, 2},
                        {1416, 2, 3, 2},   {1417, 2, 3, 3},   {1431, 2, 3, 3},   {1432, 2, 4, 3},  {1447, 2, 4, 3},
                        {1448, 2, 5, 3},   {1449, 2, 5, 3},   {1450, 2, 5, 4},   {1465, 2, 5, 4},  {1466, 2, 5, 5},
                        {1489, 2, 5, 5},   {1490, 2, 5, 8},   {1495, 2, 5, 8},   {1496, 2, 5, 10}, {1499, 2, 5, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    EXPECT_EQ(Halvory100DealingSystem::MultiplierFor(c.roll, R::RoyalFlush, GameType::Jacks), c.royal);
    EXPECT_EQ(Halvory100DealingSystem::MultiplierFor(c.roll, R::RoyalFlush_NoWild, GameType::Deuces), c.royal);
    EXPECT_EQ(Halvory100DealingSystem::MultiplierFor(c.roll, R::FourOfAKind_AceKicker, GameType::DoubleDoubleBonus),
              c.acesWithKicker);
    EXPECT_EQ(Halvory100DealingSystem::MultiplierFor(c.roll, R::FourOfAKind_AceKicker, GameType::Jacks), c.other);
    EXPECT_EQ(Halvory100DealingSystem::MultiplierFor(c.roll, R::FourOfAKind_Aces, GameType::DoubleDoubleBonus), c.other);
    EXPECT_EQ(Halvory100DealingSystem::MultiplierFor(c.roll, R::Nothing, GameType::Jacks), c.other);
  }
  struct Forced {
    int forced;
    R coming;
    GameType type;
    int played;
  };
  for (const Forced f : {Forced{10, R::RoyalFlush, GameType::Jacks, 2}, Forced{1, R::RoyalFlush, GameType::Jacks, 1},
                         Forced{8, R::FourOfAKind_AceKicker, GameType::DoubleDoubleBonus, 5},
                         Forced{5, R::FourOfAKind_AceKicker, GameType::DoubleDoubleBonus, 5},
                         Forced{8, R::FourOfAKind_AceKicker, GameType::Jacks, 8}, Forced{10, R::Nothing, GameType::Jacks, 10}}) {
    EXPECT_EQ(Halvory100DealingSystem::CapForced(f.forced, f.coming, f.type), f.played) << f.forced;
  }
}

// A forced 10 with a coming royal flush plays at 2, revealed on the fifth card, and the royal is paid at 2 on
// every played hand; without the coin the coming hand is still read and no multiplier is drawn.
TEST(Halvory100Test, AComingRoyalPlaysAtTwoAndTheCoinlessDealStillLooks) {
  Game game;
  const std::vector<Card> royal = {
      {V::Ten, S::Hearts}, {V::Jack, S::Hearts}, {V::Queen, S::Hearts}, {V::King, S::Hearts}, {V::Ace, S::Hearts}};
  Game::Pick(royal);
  ASSERT_TRUE(game.engine.Click("Table/Bar/Deal"));
  EXPECT_EQ(Game::Dealer().dealHandResult, R::RoyalFlush);
  EXPECT_EQ(Game::Dealer().multiply, 1);
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  game.engine.Step(2);
  Game::ForceMultiplier(10);
  Game::Pick(royal);
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));  // 100 hands x (5 + the coin)
  EXPECT_EQ(Game::Dealer().multiply, 2);
  EXPECT_EQ(Game::Dealer().multiplyCard, 4);
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  game.engine.Step(2);
  const int pay = Manager::CollectWinnings(R::RoyalFlush, 5, 0, true, true);
  for (int hand : {0, 50, 99}) EXPECT_EQ(Game::Dealer().GetHand(hand)->GetWinnings(), 2 * pay) << hand;
}

TEST(Halvory100Test, ThreePickedCardsAreReadWithTheTopTwoOfThePack) {
  Game game;
  const std::vector<Card> picked = {{V::Jack, S::Spades}, {V::Jack, S::Hearts}, {V::Jack, S::Diamonds}};
  Game::Pick(picked);
  std::vector<int> read, expected;
  const Common::Core::PublicCallback<Poker::EvaluationHand> listen{&game, [&](const Poker::EvaluationHand& hand) {
    read = hand.Cards;
    expected.clear();
    for (const Card& card : picked) expected.push_back(card.ToEval());
    // The pack as it stands when the coming cards are read, before anything is dealt from it.
    for (const Card& card : Game::Dealer().GetHand(0)->GetPack()->Peek(2)) expected.push_back(card.ToEval());
  }};
  Common::Core::PublicMessengerMessage<P::Halvory100PreEvaluateDeal>::AddListener(listen);
  ASSERT_TRUE(game.engine.Click("Table/Bar/Deal"));
  Common::Core::PublicMessengerMessage<P::Halvory100PreEvaluateDeal>::RemoveListener(listen);
  ASSERT_EQ(read.size(), 5u);
  EXPECT_EQ(read, expected);
  EXPECT_NE(Game::Dealer().dealHandResult, R::Nothing);  // three jacks at least
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  for (int slot = 0; slot < 5; ++slot) {
    EXPECT_EQ(Game::Dealer().GetHand(0)->GetCard(slot)->ToEval(), expected[static_cast<size_t>(slot)]) << "the cards read are dealt";
  }
}

// A round of a hundred hands clicked through with a forced 5: the list holds one coloured line and one hand-0
// indicator per category of the paytable, and hand 0's pay at the deal shows multiplied.
TEST(Halvory100Test, ARoundByMouseShowsMultipliedPaysInTheColouredList) {
  Game game;
  Halvory100WinIndicatorController& list = Game::List();
  const Poker::Paytable* paytable = Manager::GetActivePaytable();
  ASSERT_NE(paytable, nullptr);
  const auto& values = paytable->GetValues(Poker::Paytable::PaytableType::Standard);
  ASSERT_EQ(list.PayCatIndexMap.size(), values.size());
  ASSERT_EQ(list.DoubleWinIndicators.size(), values.size());
  for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(list.PayCatIndexMap.at(values[i].eval), static_cast<int>(i));
  Game::ForceMultiplier(5);
  Game::Pick({{V::Jack, S::Spades}, {V::Jack, S::Hearts}, {V::Eight, S::Diamonds}, {V::Eight, S::Clubs}, {V::Three, S::Hearts}});
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(game.engine.Click("Table/Bar/BetPerHand"));  // 3 coins: two pair pays 6
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(game.engine.Click("Table/Bar/SelectHands"));
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  const int twoPair = Manager::CollectWinnings(R::TwoPair, 5, 0, true, true);
  ASSERT_EQ(twoPair, 10);
  auto* single = list.SelectedSingleIndicator.Get();
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(single->WinLabel->text, "50");  // two pair's 10 at the multiplier of 5, shown at the deal
  for (int slot = 0; slot < 4; ++slot) ASSERT_TRUE(game.engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(game.StepUntil(GameStateType::CollectWinnings));
  ASSERT_FALSE(list.WinIndicators.empty());
  Games::Poker::Morvane::Morvane_DoubleWinIndicator* first = list.WinIndicators.front().Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->ResultShown, R::TwoPair);
  EXPECT_EQ(first->WinLabel->text, "50");
  EXPECT_EQ(first->_sprite->color, Halvory100WinIndicatorController::GetWinColor(R::TwoPair));
  int counted = 0;
  for (const auto& line : list.WinIndicators) counted += line ? line->NumInstances : 0;
  int won = 0;
  for (int hand = 0; hand < 100; ++hand) won += Game::Dealer().GetHand(hand)->GetResult() != R::Nothing ? 1 : 0;
  EXPECT_EQ(counted, won);
}

TEST(Halvory100Test, ColoursAndLineSizesFollowTheCategories) {
  EXPECT_EQ(Halvory100WinIndicatorController::GetWinColor(R::RoyalFlush), Engine::Color::FromBytes(0xff, 0xc6, 0x00));
  EXPECT_EQ(Halvory100WinIndicatorController::GetWinColor(R::JacksOrBetter), Engine::Color::FromBytes(0xfc, 0x99, 0x99));
  EXPECT_EQ(Halvory100WinIndicatorController::GetWinColor(R::Nothing), Engine::Color::white());  // logged, drawn white
  EXPECT_TRUE(Halvory100WinIndicatorController::IsBigPayCat({R::FourOfAKind_234Kicker, 400, -1}));
  EXPECT_FALSE(Halvory100WinIndicatorController::IsBigPayCat({R::Flush, 6, -1}));
}

// Every category's line writes in the ink that reads on its plate: white on the dark plates, a near black on the
// light ones (white on the green, salmon and yellow plates read at 1.5-2:1).
TEST(Halvory100Test, EveryLinesWordsReadOnItsPlate) {
  Game game;
  int lines = 0;
  for (const auto& line : Game::List().DoubleWinIndicators) {
    if (!line) continue;
    ++lines;
    const Engine::Color plate = line->gameObject()->GetComponent<Engine::Image>()->color;
    for (const Engine::Text* text : line->gameObject()->GetComponentsInChildren<Engine::Text>(true))
      EXPECT_GE(Engine::Testing::LayoutCheck::Contrast(text->color, plate), Engine::Testing::LayoutCheck::kLeastSmallContrast)
          << line->gameObject()->Path() << "/" << text->gameObject()->name();
  }
  EXPECT_GT(lines, 8);
}

// Four categories at three lines a page: the fourth opens page 2 at once, and two seconds after the last result
// the pages alternate. A result outside the paytable's list opens nothing (mend: no blind look-up).
TEST(Halvory100Test, TheListTurnsItsPagesAndIgnoresForeignResults) {
  Game game;
  Halvory100WinIndicatorController& list = Game::List();
  list.EvaluationsBegin(true);
  list.CreateWinIndicator(R::FiveOfAKind_Aces, 10);
  EXPECT_TRUE(list.WinIndicators.empty());
  for (R r : {R::JacksOrBetter, R::TwoPair, R::ThreeOfAKind}) list.CreateWinIndicator(r, 5);
  EXPECT_EQ(list.CurrentPage, 0);
  list.CreateWinIndicator(R::Straight, 20);
  EXPECT_EQ(list.CurrentPage, 2);
  EXPECT_TRUE(list.WinIndicators[3]->IsShown());
  EXPECT_FALSE(list.WinIndicators[0]->IsShown());
  game.engine.Step(132);
  EXPECT_EQ(list.CurrentPage, 1);
  EXPECT_TRUE(list.WinIndicators[0]->IsShown());
  EXPECT_FALSE(list.WinIndicators[3]->IsShown());
  game.engine.Step(132);
  EXPECT_EQ(list.CurrentPage, 2);
}

TEST(Halvory100Test, TheSeePaysSixthStepIsTheTopBetWithTheCoin) {
  Game game;
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  Common::Core::MessengerMessage<M::OpenSeePayTableInterface>::Broadcast(0.0f);
  game.engine.Step();
  EXPECT_EQ(game.engine.TextOf("Table/SeePays/Window/Panel/Bet"), "Bet 6");
  EXPECT_FALSE(game.engine.IsDrawn("Table/SeePays/Window/Panel/BetUp"));
  EXPECT_TRUE(game.engine.IsDrawn("Table/SeePays/Window/Panel/Mark4"));
  ASSERT_TRUE(game.engine.Click("Table/SeePays/Window/Panel/BetDown"));
  EXPECT_EQ(game.engine.TextOf("Table/SeePays/Window/Panel/Bet"), "Bet 5");
  EXPECT_TRUE(game.engine.IsDrawn("Table/SeePays/Window/Panel/Mark4"));
  EXPECT_TRUE(game.engine.IsDrawn("Table/SeePays/Window/Panel/BetUp"));
}

}  // namespace

namespace {

// Mend: the coming hand's category is forgotten at every deal start, so a pre-evaluation nobody answers reads the
// plain table instead of narrowing by the last round's hand.
TEST(Halvory100Test, AnUnansweredPreEvaluationReadsNothing) {
  Game game;
  auto* evaluator = Engine::GameObject::FindObjectOfType<Games::Poker::MorvaneHalvory::Halvory100EvalManager>();
  ASSERT_NE(evaluator, nullptr);
  Game::Dealer().dealHandResult = R::RoyalFlush;  // last round's coming hand
  evaluator->SetEnabled(false);
  Game::Dealer().BeginDealing();
  EXPECT_EQ(Game::Dealer().dealHandResult, R::Nothing);
  evaluator->SetEnabled(true);
}

}  // namespace

namespace {

// A paytable announcement rebuilds the list for the new paytable: one line and one hand-0 indicator per category
// in its order (a double double bonus table's "4 Aces W/Any 2,3,4" on the big line); there, four aces with a low
// kicker coming cap a forced 8 at 5.
TEST(Halvory100Test, AnotherPaytableRebuildsTheListAndNarrowsForAcesWithAKicker) {
  Game game;
  Engine::GameObject* holder = Engine::SceneManager::GetActiveScene()->CreateRoot("DoubleDoubleBonus");
  auto* ddb = holder->AddComponent<Poker::Paytable>();
  const std::vector<Poker::GameFamily> families =
      Common::Core::UI::GameVariants::Paytables({100, GameType::DoubleDoubleBonus});
  ASSERT_FALSE(families.empty());
  ddb->family = families.front();
  ddb->SetValues();
  Halvory100WinIndicatorController& list = Game::List();
  const size_t before = list.DoubleWinIndicators.size();
  Common::Core::MessengerMessage<M::OnPaytableSet>::Broadcast(ddb);
  game.engine.Step(2);
  const auto& values = ddb->GetValues(Poker::Paytable::PaytableType::Standard);
  ASSERT_NE(values.size(), before);
  ASSERT_EQ(list.DoubleWinIndicators.size(), values.size());
  ASSERT_EQ(list.SingleWinIndicators.size(), values.size());
  ASSERT_TRUE(list.PayCatIndexMap.contains(R::FourOfAKind_AceKicker));
  const int kicker = list.PayCatIndexMap.at(R::FourOfAKind_AceKicker);
  EXPECT_EQ(list.DoubleWinIndicators[static_cast<size_t>(kicker)]->gameObject()->GetComponent<Engine::RectTransform>()->sizeDelta.x,
            190);  // the big line
  const int flush = list.PayCatIndexMap.at(R::Flush);
  EXPECT_EQ(list.DoubleWinIndicators[static_cast<size_t>(flush)]->gameObject()->GetComponent<Engine::RectTransform>()->sizeDelta.x,
            150);
  EXPECT_EQ(Game::Dealer().gameType, GameType::DoubleDoubleBonus);
  Game::ForceMultiplier(8);
  Game::Pick({{V::Ace, S::Spades}, {V::Ace, S::Hearts}, {V::Ace, S::Diamonds}, {V::Ace, S::Clubs}, {V::Three, S::Hearts}});
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
  EXPECT_EQ(Game::Dealer().dealHandResult, R::FourOfAKind_AceKicker);
  EXPECT_EQ(Game::Dealer().multiply, 5);
}

}  // namespace
