// The multi-play draw poker games played as a player plays them: by mouse through the engine's input (Bet Max,
// holds by tap and by swipe, Draw, Jam), watching the buttons follow the round and the credits count up and commit.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Str.h"
#include "engine/io/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/views/SwipeableObject.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/draw/DrawPokerScenes.h"
#include "tests/poker/core/RoundTable.h"

namespace {

using Poker::Card;
using Poker::GameStateType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;

// A registered, connected player without a session (rounds are not posted), on the player's own credits.
class Game {
 public:
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  RoundTest::StubServices services;

  Game(const char* scene, Engine::SceneBuilder build, int credits = 1000) {
    backend.session = false;
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    engine.LoadScene(scene, std::move(build));
    engine.Step(6);  // the default paytable is active two frames after the choice
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(credits);
  }

  std::string Hand(int hand, const std::string& rest) const { return Engine::Str("Table/Hands/Hand", hand, "/", rest); }
  bool StepUntil(GameStateType state, int frames = 3000) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, frames);
  }
  int MeterCredits() const { return std::stoi(engine.TextOf("Table/Bar/Credits")); }
  // A pair of jacks for the next deal.
  static void DealJacks() {
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(
        {{V::Jack, S::Spades}, {V::Seven, S::Diamonds}, {V::Jack, S::Hearts}, {V::Eight, S::Clubs}, {V::Three, S::Hearts}});
  }
};

TEST(DrawPokerSceneTest, EachGameOpensReadyToDeal) {
  const std::tuple<const char*, Engine::SceneBuilder, int> games[] = {
      {Poker::Draw::kGlendorRoot, Poker::Draw::BuildGlendorRoot, 3},
      {Poker::Draw::kQuistelRoot, Poker::Draw::BuildQuistelRoot, 5},
      {Poker::Draw::kDravikRoot, Poker::Draw::BuildDravikRoot, 10}};
  for (const auto& [name, build, hands] : games) {
    SCOPED_TRACE(name);
    Game game(name, build);
    EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
    EXPECT_TRUE(game.engine.IsInteractable("Table/Bar/Deal"));
    EXPECT_FALSE(game.engine.IsDrawn("Table/Bar/Draw"));
    EXPECT_EQ(game.engine.TextOf("Table/Bar/SelectHands/Count"), std::to_string(hands));
    EXPECT_EQ(game.engine.TextOf("Table/Bar/Bet"), Engine::Str("BET ", hands));  // every hand at one credit
    EXPECT_EQ(game.engine.TextOf("Table/Pays/Heading"), "JACKS OR BETTER  99.5439%");  // the highest return
    // The paytable's own name carries no return: the chooser's rows show the return in a column of their own.
    EXPECT_EQ(Manager::GetActivePaytable()->heading, "JACKS OR BETTER");
    EXPECT_NE(game.engine.Find(game.Hand(hands - 1, "Card4")), nullptr);
  }
}

TEST(DrawPokerSceneTest, ARoundByMouseHoldsByTapAndSwipeAndCommitsTheWin) {
  Game game(Poker::Draw::kGlendorRoot, Poker::Draw::BuildGlendorRoot);
  Game::DealJacks();
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));  // 3 hands x 5, and it deals
  EXPECT_EQ(Manager::GetState(), GameStateType::Dealing);
  EXPECT_EQ(game.engine.TextOf("Table/Bar/Bet"), "BET 15");
  EXPECT_FALSE(game.engine.IsInteractable("Table/Bar/BetMax"));
  EXPECT_EQ(game.MeterCredits(), 985);
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_TRUE(game.engine.IsDrawn("Table/Bar/Draw"));
  EXPECT_FALSE(game.engine.IsDrawn("Table/Bar/Deal"));
  EXPECT_EQ(game.engine.TextOf(game.Hand(0, "Banner/Name")), "Jacks or Better");  // the prospective win
  EXPECT_EQ(game.engine.TextOf(game.Hand(0, "Banner/Win")), "5");

  // A tap holds the first jack; a swipe over the second jack and the eight holds both.
  ASSERT_TRUE(game.engine.Click(game.Hand(0, "Card0")));
  ASSERT_TRUE(game.engine.Swipe(game.Hand(0, "Card2"), game.Hand(0, "Card3")));
  EXPECT_TRUE(game.engine.IsDrawn(game.Hand(0, "Held0")));
  EXPECT_FALSE(game.engine.IsDrawn(game.Hand(0, "Held1")));
  EXPECT_TRUE(game.engine.IsDrawn(game.Hand(0, "Held2")));
  EXPECT_TRUE(game.engine.IsDrawn(game.Hand(0, "Held3")));
  // The copies show the held cards, face up.
  EXPECT_EQ(Poker::DealingSystem::GetInstance()->GetHand(2)->CountHeld(), 3);

  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(game.StepUntil(GameStateType::CollectWinnings));
  int total = 0;
  for (int hand = 0; hand < 3; ++hand) total += Poker::DealingSystem::GetInstance()->GetHand(hand)->GetWinnings();
  EXPECT_GE(total, 15);  // at least the pair of jacks on every hand
  // The credit meter counts up from 985 while the credits themselves wait for the end of the count-up.
  std::set<int> shown;
  ASSERT_TRUE(game.engine.StepUntil([&] {
    shown.insert(game.MeterCredits());
    if (Poker::PlayScreenInterfaceBehaviour::GetInstance()->RollingUp) {
      EXPECT_EQ(Manager::GetCash(), 985);
    }
    return Manager::GetState() == GameStateType::WaitingForDeal;
  }));
  game.engine.Step(2);
  EXPECT_GT(shown.size(), 2u);
  EXPECT_EQ(Manager::GetCash(), 985 + total);
  EXPECT_EQ(game.MeterCredits(), 985 + total);
  EXPECT_EQ(game.engine.TextOf("Table/Bar/WinMeter/Win"), std::to_string(total));
  EXPECT_TRUE(game.engine.IsInteractable("Table/Bar/Deal"));
  EXPECT_TRUE(game.engine.IsDrawn("Table/GameOver"));
}

TEST(DrawPokerSceneTest, DealDealsHandZeroCardByCardAndHidesTheCopies) {
  Game game(Poker::Draw::kQuistelRoot, Poker::Draw::BuildQuistelRoot);
  Poker::Hand* hand0 = Poker::DealingSystem::GetInstance()->GetHand(0);
  ASSERT_TRUE(game.engine.Click("Table/Bar/Deal"));
  EXPECT_EQ(Manager::GetState(), GameStateType::Dealing);
  EXPECT_EQ(game.engine.TextOf("Table/Bar/Credits"), "995");  // five hands at one credit
  // At the default 0.1 s per card the slots fill one at a time.
  std::vector<int> filled;
  game.engine.StepUntil([&] {
    int n = 0;
    for (const auto& card : hand0->Cards) n += card ? 1 : 0;
    if (filled.empty() || filled.back() != n) filled.push_back(n);
    return Manager::GetState() == GameStateType::WaitingForDraw;
  });
  EXPECT_EQ(filled, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  // The copies hold hand 0's cards with their faces hidden: their backs show.
  EXPECT_TRUE(game.engine.IsDrawn(game.Hand(3, "Card2")));
  EXPECT_TRUE(Poker::DealingSystem::GetInstance()->GetHand(3)->Cards[2]->Matches(*hand0->Cards[2]));
}

TEST(DrawPokerSceneTest, ASwipeTogglesEachCardItCrossesOnce) {
  Game game(Poker::Draw::kGlendorRoot, Poker::Draw::BuildGlendorRoot);
  ASSERT_TRUE(game.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  // Out to the third card and back to the first in one gesture: the first three are held once each.
  const Engine::Vector2 first = game.engine.ScreenCenterOf(game.Hand(0, "Card0"));
  const Engine::Vector2 third = game.engine.ScreenCenterOf(game.Hand(0, "Card2"));
  game.engine.PointerDown(first);
  game.engine.Step();
  for (float t : {0.25f, 0.5f, 0.75f, 1.0f, 0.5f, 0.0f}) {
    game.engine.PointerMove({first.x + (third.x - first.x) * t, first.y});
    game.engine.Step();
  }
  game.engine.PointerUp(first);
  game.engine.Step(2);
  const Poker::Hand* hand0 = Poker::DealingSystem::GetInstance()->GetHand(0);
  EXPECT_EQ(hand0->CountHeld(), 3);
  for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(hand0->Cards[static_cast<size_t>(slot)]->IsHeld()) << slot;
  // A tap on a held card releases it, and its copies in the other hands hide again.
  ASSERT_TRUE(game.engine.Click(game.Hand(0, "Card1")));
  EXPECT_FALSE(hand0->Cards[1]->IsHeld());
  EXPECT_FALSE(Poker::DealingSystem::GetInstance()->GetHand(1)->Cards[1]->IsHeld());
  EXPECT_FALSE(game.engine.IsDrawn(game.Hand(0, "Held1")));
}

TEST(DrawPokerSceneTest, AnIgnoredLayerInFrontStopsATapAndAnOffCardIsPassedOver) {
  Game game(Poker::Draw::kGlendorRoot, Poker::Draw::BuildGlendorRoot);
  ASSERT_TRUE(game.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  // A picture on layer 2 over the second card ends the walk there.
  Engine::GameObject* hand = game.engine.Find(game.Hand(0, ""));
  Engine::Image* cover = Engine::UI::NewImage(hand, "Cover", "ui_white", Engine::UI::At(0, 0, 10, 10), Engine::Color(1, 1, 1, 0.1f));
  cover->gameObject()->SetLayer(Poker::SwipeableObject::kIgnoreRaycastLayer);
  Engine::RectTransform::On(*cover->gameObject()).SetAnchoredPosition(
      Engine::RectTransform::On(*game.engine.Find(game.Hand(0, "Card1"))).anchoredPosition());
  game.engine.ClickAt(game.engine.ScreenCenterOf(game.Hand(0, "Card1")));
  game.engine.Step();
  const Poker::Hand* hand0 = Poker::DealingSystem::GetInstance()->GetHand(0);
  EXPECT_FALSE(hand0->Cards[1]->IsHeld());
  // A card whose button is off is not toggled.
  game.engine.Find(game.Hand(0, "Card3"))->GetComponent<Engine::Button>()->interactable = false;
  game.engine.ClickAt(game.engine.ScreenCenterOf(game.Hand(0, "Card3")));
  game.engine.Step();
  EXPECT_FALSE(hand0->Cards[3]->IsHeld());
  EXPECT_EQ(hand0->CountHeld(), 0);
}

TEST(DrawPokerSceneTest, JamCommitsTheWholeWinAtOnce) {
  Game game(Poker::Draw::kDravikRoot, Poker::Draw::BuildDravikRoot);
  Game::DealJacks();
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  for (int slot : {0, 2}) ASSERT_TRUE(game.engine.Click(game.Hand(0, Engine::Str("Card", slot))));
  const int before = Manager::GetCash();
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(game.StepUntil(GameStateType::CollectWinnings));
  const int total = Poker::DealingSystem::GetInstance()->GetGameWinnings(false);
  ASSERT_GE(total, 50);
  game.engine.Step(2);
  EXPECT_TRUE(game.engine.IsDrawn("Table/Bar/Jam") || game.engine.IsInteractable("Table/Bar/Jam"));
  ASSERT_TRUE(game.engine.Click("Table/Bar/Jam"));
  game.engine.Step(2);
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  EXPECT_EQ(Manager::GetCash(), before + total);
  EXPECT_EQ(game.engine.TextOf("Table/Bar/WinMeter/Win"), std::to_string(total));
}

TEST(DrawPokerSceneTest, BetButtonsFollowTheCredits) {
  Game game(Poker::Draw::kQuistelRoot, Poker::Draw::BuildQuistelRoot, 24);
  // Five hands at the maximum need 25 credits: Bet Max is off; the counters still move.
  EXPECT_FALSE(game.engine.IsInteractable("Table/Bar/BetMax"));
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetPerHand"));
  EXPECT_EQ(game.engine.TextOf("Table/Bar/BetPerHand/Count"), "2");
  EXPECT_EQ(game.engine.TextOf("Table/Bar/Bet"), "BET 10");
  ASSERT_TRUE(game.engine.Click("Table/Bar/SelectHands"));  // all hands bet: wraps to one
  EXPECT_EQ(game.engine.TextOf("Table/Bar/SelectHands/Count"), "1");
  EXPECT_EQ(game.engine.TextOf("Table/Bar/Bet"), "BET 2");
  // A copy that is not bet has its bet chip greyed and its cards off.
  EXPECT_FALSE(game.engine.IsInteractable(game.Hand(1, "Card0")));
  Manager::SetCash(1);
  ASSERT_TRUE(game.engine.Click("Table/Bar/Deal"));  // 1 credit does not cover the bet of 2
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  EXPECT_FALSE(game.engine.IsInteractable("Table/Bar/Deal"));
}

TEST(DrawPokerSceneTest, SpeedAndSoundKeysStepThroughTheirLevels) {
  Game game(Poker::Draw::kGlendorRoot, Poker::Draw::BuildGlendorRoot);
  EXPECT_TRUE(game.engine.IsDrawn("Table/Top/Speed/Level1"));  // the stored default
  ASSERT_TRUE(game.engine.Click("Table/Top/Speed"));
  EXPECT_TRUE(game.engine.IsDrawn("Table/Top/Speed/Level2"));
  EXPECT_FLOAT_EQ(Manager::GetTimePerCard(true), 0.05f);
  ASSERT_TRUE(game.engine.Click("Table/Top/Speed"));  // wraps
  EXPECT_TRUE(game.engine.IsDrawn("Table/Top/Speed/Level0"));
  EXPECT_EQ(Engine::Prefs::GetInt("42_GameSpeed", -1), 0);
  ASSERT_TRUE(game.engine.Click("Table/Top/Volume"));
  EXPECT_TRUE(game.engine.IsDrawn("Table/Top/Volume/Level3"));
  EXPECT_EQ(Engine::Prefs::GetInt("AudioVolume", -1), 3);
  EXPECT_EQ(game.services.volume, 3);
}

}  // namespace
