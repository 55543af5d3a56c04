// Grevasse Poker launched from the hub on its shipped card-turn tables: a dealt hand the table holds turns the
// card its entry names, where the search by pays alone would turn another.
#include <gtest/gtest.h>

#include "engine/io/BackgroundQueue.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/grevasse/GrevasseBonusFeature.h"
#include "poker/games/grevasse/GrevasseScenes.h"
#include "shell/frame/GameUIController.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;
using Poker::Card;
using Poker::Grevasse::GrevasseBonusFeature;
using V = Card::Value;
using S = Card::Suit;

TEST(GrevasseTurnTableTest, TheShippedTableTurnsTheFiveIntoTripsWhereThePaysAloneWouldMakeAStraight) {
  ShellWorld world;
  Poker::Grevasse::RegisterScenes();
  ASSERT_TRUE(world.Launch(Game::Grevasse));
  Engine::Testing::Harness& engine = world.engine;
  // Training play takes the picked deal.
  Common::Mother::Universal::Game::GameUIController::Instance()->ToggleTrainingMode();
  // Either six turned up makes a straight (the better pay); the table names the five of spades turned up into
  // the third six, which is worth more to hold.
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(
      {Card(V::Six, S::Hearts), Card(V::Six, S::Diamonds), Card(V::Three, S::Hearts), Card(V::Four, S::Hearts), Card(V::Five, S::Spades)});
  // The table arrives from the file worker, behind whatever file work came first (a new data folder's settings
  // store is made there too); until then the game searches by the pays alone. It is in before the deal.
  Engine::BackgroundQueue::Drain();
  engine.Step(2);
  ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
  ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
  ASSERT_TRUE(engine.StepUntil([] { return !GrevasseBonusFeature::Instance()->Flipping(); }, 300));
  const GrevasseBonusFeature& feature = *GrevasseBonusFeature::Instance();
  ASSERT_TRUE(feature.LastRoundFlipped());
  EXPECT_EQ(feature.flipCardIndex, 4);
  EXPECT_EQ(feature.flipEval, Poker::HandResultType::ThreeOfAKind);
  for (int h = 0; h < Poker::Grevasse::kHands; ++h) {
    const Poker::Hand* hand = Poker::DealingSystem::GetInstance()->GetHand(h);
    EXPECT_TRUE(hand->GetCard(4)->Matches({V::Six, S::Spades})) << h;
  }
  ASSERT_TRUE(world.FinishRound());
}

}  // namespace
