// Tirwell Poker on its own table: the joker count from the weights, three jokers dealt face down with their covers
// flying in, the masked deal, the pre-evaluation and the mapping out of the pack, the flips freezing the draw, a
// royal the jokers make on the deal paid on every hand and credited once, the packs repaired at the next deal, the
// straight-flush row by game type, the jam, Draw held back until the covers land, the win texts and the turbo
// count; a bonus round with two forced jokers clicked through the engine's input.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/Messenger.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/games/tirwell/TirwellBettingSystem.h"
#include "poker/games/tirwell/TirwellCoverCard.h"
#include "poker/games/tirwell/TirwellDealingSystem.h"
#include "poker/games/tirwell/TirwellEvalManager.h"
#include "poker/games/tirwell/TirwellHand.h"
#include "poker/games/tirwell/TirwellMagicTable.h"
#include "poker/games/tirwell/TirwellManager.h"
#include "poker/games/tirwell/TirwellPlayInterface.h"
#include "poker/games/tirwell/TirwellScenes.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using namespace Poker::Tirwell;
using Poker::Card;
using Poker::GameFamily;
using Poker::GameStateType;
using Poker::GameType;
using R = Poker::HandResultType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;

class Game : public RoundTest::SceneGame {
 public:
  explicit Game(int credits = 10000) : SceneGame(kTirwellRoot, BuildTirwellRoot, credits) {}
  ~Game() { TirwellManager::debugNumberOfMagics() = -1; }
  static TirwellBettingSystem& Bets() { return *TirwellBettingSystem::GetInstance(); }
  static TirwellManager& Jokers() { return *TirwellManager::GetInstance(); }
  static TirwellDealingSystem& Dealer() { return *dynamic_cast<TirwellDealingSystem*>(Poker::DealingSystem::GetInstance()); }
  static TirwellHand& HandAt(int i) { return *dynamic_cast<TirwellHand*>(Dealer().GetHand(i)); }
  static TirwellPlayInterface& Screen() { return *dynamic_cast<TirwellPlayInterface*>(Poker::PlayScreenInterfaceBehaviour::GetInstance()); }
  bool Press(const std::string& button) { return engine.Click("Table/Bar/" + button); }
  static void Force(std::vector<Card> cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards); }
  static int Covers() {
    return static_cast<int>(std::count_if(Jokers().animatedCards.begin(), Jokers().animatedCards.end(),
                                          [](const auto& cover) { return static_cast<bool>(cover); }));
  }
  static bool IsJoker(int hand, int slot) { return TirwellHand::IsJoker(HandAt(hand).GetCard(slot)); }
  // Bet Max with n forced jokers, up to the moment Draw may be pressed.
  void DealWithJokers(int n, std::vector<Card> picks = {}) {
    TirwellManager::debugNumberOfMagics() = n;
    if (!picks.empty()) Force(picks);
    ASSERT_TRUE(Press("BetMax"));
    ASSERT_TRUE(StepUntil(GameStateType::WaitingForDraw));
  }
  bool Playing(const std::string& path) {
    Engine::GameObject* object = Engine::GameObject::FindInScenes(path);
    return object != nullptr && object->activeInHierarchy();
  }
};

TEST(TirwellTable, TheJokerCountComesFromTheCumulativeWeights) {
  Game game;
  ASSERT_TRUE(Game::Jokers().magicTable);
  const TirwellMagicTable& table = *Game::Jokers().magicTable;
  // Four cumulative weights out of the last; each count up to and including its own weight.
  const std::vector<int>& w = table.magicCardChance;
  ASSERT_EQ(w.size(), 4u);
  EXPECT_EQ(w.back(), 10000);
  const std::pair<int, int> cases[] = {{0, 0},         {w[0], 0},     {w[0] + 1, 1}, {w[1], 1},
                                       {w[1] + 1, 2}, {w[2], 2},     {w[2] + 1, 3}, {w[3] - 1, 3}};
  for (auto [a, count] : cases) EXPECT_EQ(table.CountFor(a), count) << a;
  TirwellMagicTable empty;
  EXPECT_EQ(empty.CountFor(5), 0);
}

TEST(TirwellTable, ThreeJokersLieFaceDownAtTheLastPositionsAndTheirCoversFlyIn) {
  Game game;
  TirwellManager::debugNumberOfMagics() = 3;
  ASSERT_TRUE(game.Press("BetMax"));
  // The count is decided as the deal begins, and the jokers come at once after the first two cards.
  ASSERT_TRUE(game.engine.StepUntil([] { return Game::Covers() > 0; }, 600));
  for (int hand = 0; hand < 3; ++hand) {
    for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(Game::IsJoker(hand, slot), slot >= 2) << hand << " " << slot;
  }
  EXPECT_EQ(R::Nothing, Game::HandAt(0).GetResult());  // whatever the jokers could make
  EXPECT_FALSE(Game::Screen().buttonDraw->interactable && Game::Screen().buttonDraw->gameObject()->activeSelf());
  // Three covers to hand 0, one after the other over 1.8 s; the other hands' covers come as the third lands.
  game.engine.Advance(1.3);
  EXPECT_EQ(Game::Covers(), 3);
  game.engine.Advance(0.6);
  EXPECT_EQ(Game::Covers(), 9);
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw, 30));
  EXPECT_TRUE(Game::Screen().buttonDraw->interactable);
  EXPECT_TRUE(game.Playing("Table/Hands/Hand0/Word0"));
  EXPECT_TRUE(game.Playing("Table/Tirwell/JokersDealt3"));
}

TEST(TirwellTable, TheDrawMapsTheJokersTakesTheirCardsOutOfThePackAndFlipsTheCovers) {
  Game game;
  // Two jokers beside the Ace and King of Spades and the Two of Hearts: hold the Ace.
  game.DealWithJokers(2, {Card(V::Ace, S::Spades), Card(V::King, S::Spades), Card(V::Two, S::Hearts),
                          Card(V::Nine, S::Clubs), Card(V::Nine, S::Diamonds)});
  ASSERT_TRUE(game.engine.Click("Table/Hands/Hand0/Card0"));
  EXPECT_FALSE(Game::IsJoker(0, 0));
  ASSERT_TRUE(game.engine.Click("Table/Hands/Hand0/Card3"));  // a joker: never held
  EXPECT_FALSE(Game::HandAt(0).GetCard(3)->IsHeld());
  const std::vector<Card> top = Game::HandAt(0).GetPack()->Peek(2);
  ASSERT_TRUE(game.Press("Draw"));
  TirwellHand& hand0 = Game::HandAt(0);
  // The pre-evaluation: the held Ace, the pack's next two in position order, then the mapped jokers.
  EXPECT_TRUE(hand0.PreEvalCards[0].Matches(Card(V::Ace, S::Spades)));
  EXPECT_TRUE(hand0.PreEvalCards[1].Matches(top[0]));
  EXPECT_TRUE(hand0.PreEvalCards[2].Matches(top[1]));
  for (int slot : {3, 4}) {
    EXPECT_NE(hand0.PreEvalCards[static_cast<size_t>(slot)].GetValue(), V::Joker);
    EXPECT_EQ(hand0.GetPack()->GetCardIndex(hand0.PreEvalCards[static_cast<size_t>(slot)]), -1);
  }
  // Each flip freezes the draw until it ends.
  int frozenFrames = 0;
  ASSERT_TRUE(game.engine.StepUntil([&] {
    frozenFrames += Game::Dealer().FreezeDraw ? 1 : 0;
    return Manager::GetState() == GameStateType::WaitingForDeal;
  }, 3000));
  EXPECT_GE(frozenFrames, 6 * static_cast<int>(TirwellCoverCard::kFlipSeconds * 60) - 6);
  for (int slot : {3, 4}) EXPECT_TRUE(hand0.GetCard(slot)->Matches(hand0.PreEvalCards[static_cast<size_t>(slot)]));
  EXPECT_NE(Game::Screen().persistentWinText->text, "WIN");
}

TEST(TirwellTable, ARoyalTheJokersMakeOnTheDealIsPaidOnEveryHandAndCreditedOnce) {
  Game game;
  const int before = Manager::GetCash();
  TirwellManager::debugNumberOfMagics() = 2;
  Game::Force({Card(V::Ten, S::Hearts), Card(V::Jack, S::Hearts), Card(V::Queen, S::Hearts), Card(V::Two, S::Clubs),
               Card(V::Two, S::Diamonds)});
  ASSERT_TRUE(game.Press("BetMax"));
  // No draw: the covers land, the royal shows on every hand and every cover flips, then the round collects.
  int drawFrames = 0;
  ASSERT_TRUE(game.engine.StepUntil([&] {
    drawFrames += Manager::GetState() == GameStateType::WaitingForDraw ? 1 : 0;
    return Manager::GetState() == GameStateType::WaitingForDeal;
  }, 3000));
  EXPECT_EQ(drawFrames, 0);
  const int pay = Manager::CollectWinnings(R::RoyalFlush, 10, 0, true, true);
  ASSERT_GT(pay, 0);
  for (int hand = 0; hand < 3; ++hand) {
    EXPECT_EQ(Game::HandAt(hand).GetResult(), R::RoyalFlush) << hand;
    EXPECT_TRUE(Game::HandAt(hand).GetCard(3)->Matches(Card(V::King, S::Hearts))) << hand;
    EXPECT_TRUE(Game::HandAt(hand).GetCard(4)->Matches(Card(V::Ace, S::Hearts))) << hand;
  }
  EXPECT_EQ(Manager::GetCash(), before - 30 + 3 * pay);
  EXPECT_EQ(Game::Covers(), 6);
  for (const auto& cover : Game::Jokers().animatedCards) EXPECT_TRUE(cover->revealed());
  // The next deal has every pack whole again, without a joker or a card twice.
  TirwellManager::debugNumberOfMagics() = 0;
  ASSERT_TRUE(game.Press("BetMax"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  for (int hand = 0; hand < 3; ++hand) {
    std::set<int> codes;
    for (const Card& card : Game::HandAt(hand).GetPack()->Cards) codes.insert(card.ToEval());
    for (int slot = 0; slot < 5; ++slot) codes.insert(Game::HandAt(hand).GetCard(slot)->ToEval());
    EXPECT_EQ(Game::HandAt(hand).GetPack()->Cards.size() + 5, 52u) << hand;
    EXPECT_EQ(codes.size(), 52u) << hand;
    EXPECT_EQ(codes.count(Card::JokerCode), 0u) << hand;
  }
}

TEST(TirwellTable, AJamTakesTheCoversAndFinishesTheDraw) {
  Game game;
  game.DealWithJokers(3);
  ASSERT_TRUE(game.Press("Draw"));
  ASSERT_TRUE(game.engine.StepUntil([] { return Game::Dealer().FreezeDraw; }, 300));
  ASSERT_TRUE(game.Press("Jam"));
  EXPECT_EQ(Game::Covers(), 0);
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 600));
  for (int hand = 0; hand < 3; ++hand) {
    for (int slot = 0; slot < 5; ++slot) EXPECT_FALSE(Game::IsJoker(hand, slot)) << hand << " " << slot;
  }
}

TEST(TirwellTable, WithoutTheBonusThereAreNoJokersAndTheWinTextsFollowTheRound) {
  Game game;
  TirwellManager::debugNumberOfMagics() = 3;  // forced, but the bonus is off
  EXPECT_EQ(Game::Screen().persistentWinText->text, "WIN");
  Game::Force({Card(V::Two, S::Spades), Card(V::Seven, S::Hearts), Card(V::Nine, S::Clubs), Card(V::Jack, S::Diamonds),
               Card(V::Four, S::Spades)});
  ASSERT_TRUE(game.Press("Deal"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_EQ(TirwellManager::NumberOfMagicCards(), 0);
  EXPECT_EQ(Game::Covers(), 0);
  EXPECT_TRUE(game.Playing("Table/Tirwell/BetMaxToActivate"));
  EXPECT_TRUE(Game::Screen().buttonDraw->interactable);
  // Three hands, the draw about to start: fifteen cards to draw.
  Game::Dealer().NextCard = 0;
  Game::Dealer().NextHand = 0;
  for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(game.engine.Click("Table/Hands/Hand0/Card" + std::to_string(slot)));
  ASSERT_TRUE(game.Press("Draw"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_EQ(Game::Screen().persistentWinText->text, "WIN 0");
}

TEST(TirwellTable, TheTurboDrawCountsTheCardsLeft) {
  Game game;
  Game::Bets().BetMax();
  Manager::SetHandsBet(3);
  Game::Dealer().NextCard = 0;
  Game::Dealer().NextHand = 0;
  EXPECT_EQ(TirwellPlayInterface::CardsToDraw(), 15);
  Game::Dealer().NextCard = 3;
  Game::Dealer().NextHand = 1;
  EXPECT_EQ(TirwellPlayInterface::CardsToDraw(), 7);
}

// The straight-flush row's place in the evaluation table, by game type: (game type, family, rows above it).
TEST(TirwellTable, TheStraightFlushRowMovesByGameType) {
  struct Case {
    GameFamily family;
    std::vector<R> above;  // the rows above the straight flush, in order
  };
  const Case cases[] = {
      {GameFamily::F0SF0, {R::RoyalFlush}},
      {GameFamily::F2SF0, {R::RoyalFlush, R::FourOfAKind}},
      {GameFamily::F1SF0, {R::RoyalFlush, R::FourOfAKind_Aces}},
      {GameFamily::F3SF0, {R::RoyalFlush, R::FourOfAKind_Aces, R::FourOfAKind_234, R::FourOfAKind_5ThruK}},
      {GameFamily::F4SF0, {R::RoyalFlush, R::FourOfAKind_AceKicker, R::FourOfAKind_234Kicker, R::FourOfAKind_Aces,
                           R::FourOfAKind_234, R::FourOfAKind_5ThruK}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.family));
    std::vector<Poker::PaytableValue> rows = *Poker::PaytableValues::GetPaytable(c.family);
    TirwellEvalManager::OrderForGameType(rows, Poker::PokerFamilies::GetGameType(c.family));
    std::vector<R> above;
    for (const auto& row : rows) {
      if (row.eval == R::StraightFlush) break;
      above.push_back(row.eval);
    }
    EXPECT_EQ(above, c.above);
  }
  // The deuces tables keep their stored order.
  for (GameFamily family : {GameFamily::F9SF0, GameFamily::F10SF0, GameFamily::F112SF0}) {
    std::vector<Poker::PaytableValue> rows = *Poker::PaytableValues::GetPaytable(family);
    const auto stored = rows;
    TirwellEvalManager::OrderForGameType(rows, Poker::PokerFamilies::GetGameType(family));
    EXPECT_EQ(rows, stored) << static_cast<int>(family);
  }
}

}  // namespace

namespace {

// The evaluator alone over one paytable, outside a round (nothing masked).
Poker::HandResultType EvaluateOn(Poker::GameFamily family, std::vector<int> codes, std::vector<int> wilds) {
  Engine::Testing::Harness engine;
  TirwellEvalManager* evaluator = nullptr;
  Poker::Paytable* paytable = nullptr;
  engine.LoadScene("Eval", [&](Engine::Scene& scene) {
    Engine::GameObject* root = scene.CreateRoot("Game");
    evaluator = root->AddComponent<TirwellEvalManager>();
    paytable = scene.CreateRoot("Paytable")->AddComponent<Poker::Paytable>();
    paytable->family = family;
  });
  evaluator->OnPaytableSet(paytable);
  R result = R::Nothing;
  evaluator->Evaluate(Poker::EvaluationHand(codes, wilds, [&result](R r) { result = r; }, 0));
  return result;
}

TEST(TirwellTable, JokersTurnTheirCategoriesAsTheGameNamesThem) {
  const int J = Card::JokerCode;
  // Three jokers beside a Three and a Nine make four Threes, not four Nines (Double Double Bonus).
  EXPECT_EQ(EvaluateOn(GameFamily::F4SF0, {1, 7, J, J, J}, {J}), R::FourOfAKind_234);
  // With two jokers the row found first stays.
  EXPECT_EQ(EvaluateOn(GameFamily::F4SF0, {7, 20, 1, J, J}, {J}), R::FourOfAKind_5ThruK);
  // Deuces Wild: a royal of jokers and naturals is the royal without wild Twos; with a natural Two it is wild.
  const std::vector<int> deuces = {0, 13, 26, 39, J};
  EXPECT_EQ(EvaluateOn(GameFamily::F9SF0, {8, 9, 10, J, J}, deuces), R::RoyalFlush_NoWild);
  EXPECT_EQ(EvaluateOn(GameFamily::F9SF0, {8, 9, 13, J, 12}, deuces), R::RoyalFlush_Wild);
}

}  // namespace
