// Halvory Poker, the free game, played by mouse: the multiplier coin on Bet Per Hand, the deal that stops for the
// reveal and goes on when it ends, and pays multiplied by the revealed multiplier.
#include <gtest/gtest.h>

#include "engine/audio/AudioLog.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Str.h"
#include "engine/io/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawList.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "foundation/startup/FullGameResponder.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/halvory/HalvoryDealingSystem.h"
#include "poker/games/halvory/HalvoryHandBettingSystem.h"
#include "poker/games/halvory/HalvoryPickHandScreen.h"
#include "poker/games/halvory/HalvoryReveal.h"
#include "poker/games/halvory/HalvoryScenes.h"
#include "poker/trainer/light/StopLightInterfaceBehaviour.h"
#include "poker/games/tessaly/TessalyScenes.h"
#include "tests/poker/core/RoundTable.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using Games::Poker::Halvory::HalvoryBonusCardAnimationController;
using Games::Poker::Halvory::HalvoryDealingSystem;
using Games::Poker::Halvory::HalvoryHandBettingSystem;
using Poker::Card;
using Poker::GameStateType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;
using P = Common::Core::PublicMessengerMessageType;

// The same kind of table as the other scene tests use. Its accessors reach the scene's singletons,
// so they work only while a Game is alive.
class Game : public RoundTest::SceneGame {
 public:
  // The checks on cash count from these 1000 credits; the Bet Max test passes its own amount to
  // stand just at the limit.
  explicit Game(int credits = 1000) : SceneGame(Games::Poker::Halvory::kHalvoryRoot, Games::Poker::Halvory::BuildHalvoryRoot, credits) {}

  static HalvoryDealingSystem& Dealer() { return *dynamic_cast<HalvoryDealingSystem*>(Poker::DealingSystem::GetInstance()); }
  static HalvoryHandBettingSystem& Bets() { return *HalvoryHandBettingSystem::GetInstance(); }
  int DealtCards() const {
    int n = 0;
    // Hand 0 is filled slot by slot and an empty slot is null, so the count tells how far the deal
    // has come.
    for (int slot = 0; slot < 5; ++slot) n += Dealer().GetHand(0)->GetCard(slot) ? 1 : 0;
    return n;
  }
  // The next deal's cards and a forced multiplier revealed on `card`.
  static void Force(std::vector<Card> cards, int multiplier, int card) {
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards);
    // The multiplier travels as the same message the pick screen would send, so the dealer must
    // already be in the scene to hear it.
    Common::Core::PublicMessengerMessage<P::HalvoryPickMultiplier>::Broadcast(multiplier);
    // Set before the bet is clicked. A round with a forced multiplier keeps this position, while
    // any other round draws its own over it.
    Dealer().multiplyCard = card;
  }
  static std::vector<Card> Jacks() {
    return {{V::Jack, S::Spades}, {V::Seven, S::Diamonds}, {V::Jack, S::Hearts}, {V::Eight, S::Clubs}, {V::Three, S::Hearts}};
  }
};

TEST(HalvoryTest, TheRollsBandsGiveTheirMultipliers) {
  // Each band is checked at its first and last roll. Of the 1500 rolls, 0 .. 1399 give 1, and the
  // rest split into 17, 33, 16, 24, 6 and 4 for 2, 3, 4, 5, 8 and 10.
  const std::pair<int, int> cases[] = {{0, 1},    {1399, 1}, {1400, 2}, {1416, 2}, {1417, 3}, {1449, 3}, {1450, 4},
                                       {1465, 4}, {1466, 5}, {1489, 5}, {1490, 8}, {1495, 8}, {1496, 10}, {1499, 10}};
  for (const auto& [roll, multiplier] : cases) {
    EXPECT_EQ(HalvoryDealingSystem::MultiplierForRoll(roll), multiplier) << roll;
  }
}

// A seed replays the whole game, the multiplier's roll included: two tables started from the same seed roll the
// same numbers.
TEST(HalvoryTest, TheSameSeedRollsTheSameMultipliers) {
  // Each call builds its own table and drops it on return, so the second one starts afresh and
  // never meets the first one's singletons.
  const auto rolls = [] {
    Game game;
    std::vector<int> seen;
    for (int i = 0; i < 40; ++i) seen.push_back(Game::Dealer().GetRandom(HalvoryDealingSystem::kRollRange));
    return seen;
  };
  // All forty numbers are compared in order, so a single extra draw while a table loads would
  // already show.
  EXPECT_EQ(rolls(), rolls());
}

TEST(HalvoryTest, BetPerHandClimbsToTheMaximumThenAddsTheCoinThenWraps) {
  Game game;
  // Hands are 1 at the start; three hands make the total bet show the coins too.
  ASSERT_TRUE(game.engine.Click("Table/Bar/SelectHands"));
  // The second click brings the count from 1 to 3 hands, which the totals below rely on.
  ASSERT_TRUE(game.engine.Click("Table/Bar/SelectHands"));
  // `coins` is the multiplier coin, kept apart from `bet`, so `total` is three times their sum.
  struct Step {
    const char* label;
    int bet, coins, total;
  };
  // After 5 the button adds the coin and not a sixth bet coin: the label reads 6, the bet stays 5
  // and the total is 3 x (5 + 1) = 18. One more click drops both and returns to 1.
  const Step steps[] = {{"2", 2, 0, 6}, {"3", 3, 0, 9},  {"4", 4, 0, 12},
                        {"5", 5, 0, 15}, {"6", 5, 1, 18}, {"1", 1, 0, 3}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.label);
    ASSERT_TRUE(game.engine.Click("Table/Bar/BetPerHand"));
    EXPECT_EQ(game.engine.TextOf("Table/Bar/BetPerHand/Count"), step.label);
    EXPECT_EQ(Game::Bets().GetCurrentBet(2), step.bet);  // the pays' bet never counts the coin
    EXPECT_EQ(Game::Bets().MultiplyBet, step.coins);
    EXPECT_EQ(Game::Bets().GetTotalBet(), step.total);
    EXPECT_EQ(game.engine.TextOf("Table/Bar/Bet"), Engine::Str("BET ", step.total));
  }
}

TEST(HalvoryTest, TheDealStopsBeforeTheRevealedCardAndGoesOnWhenTheRevealEnds) {
  for (const float timePerCard : {0.1f, 0.0f}) {  // timed and instant deals
    SCOPED_TRACE(timePerCard);
    Game game;
    // The speed is set before the bet, because an instant deal runs to its stop as soon as the
    // round begins.
    if (timePerCard == 0) Manager::SetGameSpeed(1, 0.0f);
    // The reveal belongs to slot 2 and the deal stops before that card, so slots 0 and 1 are the
    // two cards on the table.
    Game::Force(Game::Jacks(), 4, 2);
    ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));  // 3 x (5 + 1 coin), dealt at once
    EXPECT_EQ(Manager::GetCash(), 1000 - 18);
    ASSERT_TRUE(game.engine.StepUntil([] { return Game::Dealer().pauseDealing; }, 600));
    game.engine.Step(30);
    EXPECT_EQ(Manager::GetState(), GameStateType::Dealing);  // it waits for the reveal, however fast the deal
    EXPECT_EQ(game.DealtCards(), 2);
    // The reveal's object is there only while it plays; once the draw is waited for it has to be
    // gone.
    EXPECT_NE(game.engine.Find("Table/Halvory/Reveal"), nullptr);
    ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
    EXPECT_EQ(game.DealtCards(), 5);
    EXPECT_EQ(game.engine.Find("Table/Halvory/Reveal"), nullptr);
    // The revealed multiplier has to reach each of the three hands, not only the one it was
    // revealed on.
    for (int hand = 0; hand < 3; ++hand) EXPECT_EQ(Game::Dealer().GetHand(hand)->GetHandMultiplier(), 4);
    // The revealed number takes the place of the X on the spot, so the two are never shown
    // together.
    EXPECT_TRUE(game.engine.IsDrawn("Table/Halvory/Multiply4"));
    EXPECT_FALSE(game.engine.IsDrawn("Table/Halvory/Spot/X"));
  }
}

TEST(HalvoryTest, APlayersRoundByMousePaysTheMultipliedWin) {
  Game game;
  // Slot 0 puts the reveal before the first card, the earliest place the deal can stop.
  Game::Force(Game::Jacks(), 5, 0);
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_EQ(game.engine.TextOf("Table/Hands/Hand0/Banner/Win"), "25");  // the jacks' 5 at the multiplier
  ASSERT_TRUE(game.engine.Click("Table/Hands/Hand0/Card0"));
  ASSERT_TRUE(game.engine.Click("Table/Hands/Hand0/Card2"));
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  // The wins are read in this state, since by the next wait for a deal the hands' multipliers are
  // back at 1.
  ASSERT_TRUE(game.StepUntil(GameStateType::CollectWinnings));
  int plain = 0, total = 0;
  for (int hand = 0; hand < 3; ++hand) {
    Poker::Hand* h = Game::Dealer().GetHand(hand);
    total += h->GetWinnings();
    // Used as a lookup of the pay without the multiplier. It moves no credits, or the cash check
    // further down would not come out.
    plain += Manager::CollectWinnings(h->GetResult(), 5, hand, true, true);
  }
  EXPECT_GE(plain, 15);  // at least the pair of jacks on each hand
  // Holds whatever the draw brings: three plain pairs make 15, for example, and 75 after the
  // multiplier.
  EXPECT_EQ(total, 5 * plain);
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  // The paid credits and their text need a moment to settle after the state has changed.
  game.engine.Step(2);
  EXPECT_EQ(Manager::GetCash(), 1000 - 18 + total);
  EXPECT_EQ(game.engine.TextOf("Table/Bar/Credits"), std::to_string(1000 - 18 + total));
  // Back to 1 for the next round; the table shows the paid look and the x5 until the bets change.
  for (int hand = 0; hand < 3; ++hand) EXPECT_EQ(Game::Dealer().GetHand(hand)->GetHandMultiplier(), 1);
  EXPECT_TRUE(game.engine.IsDrawn("Table/Backdrop/Paid"));
  EXPECT_TRUE(game.engine.IsDrawn("Table/Halvory/Multiply5"));
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetPerHand"));  // 6 wraps to 1, the coin off
  EXPECT_TRUE(game.engine.IsDrawn("Table/Halvory/Spot/X"));
  // A null here means the object is gone and not merely hidden, unlike the paid look, which stays
  // in the scene undrawn.
  EXPECT_EQ(game.engine.Find("Table/Halvory/Multiply5"), nullptr);
  EXPECT_FALSE(game.engine.IsDrawn("Table/Backdrop/Paid"));
}

TEST(HalvoryTest, ADealtRoyalIsPaidAtOnceMultiplied) {
  Game game;
  // The reveal sits on the last card, so the royal is completed only after the multiplier is
  // known.
  Game::Force({{V::Ten, S::Hearts}, {V::Jack, S::Hearts}, {V::Queen, S::Hearts}, {V::King, S::Hearts}, {V::Ace, S::Hearts}},
              3, 4);
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
  // No draw is clicked: the dealt royal runs through its pays by itself, and the larger limit
  // leaves room for the long count of a big win.
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 8000));
  game.engine.Step(2);
  // The plain pay for a royal at 5 coins, without the coin or the multiplier, is the unit for both
  // checks below.
  const int royal = Manager::CollectWinnings(Poker::HandResultType::RoyalFlush, 5, 0, true, true);
  EXPECT_EQ(Game::Dealer().GetHand(1)->GetWinnings(), 3 * royal);
  // Three hands, each paid three times the royal, less the 18 bet.
  EXPECT_EQ(Manager::GetCash(), 1000 - 18 + 3 * 3 * royal);
}

TEST(HalvoryTest, AForcedMultiplierNeverReachesATrackedRound) {
  Game game;
  // Tracking is switched on before anything is forced, so the forced values have to be refused or
  // dropped by the time the round begins.
  game.services.tracking = true;
  // Slot 4 is chosen on purpose: a round's own draw stays within 0 .. 3, so finding 4 later could
  // only come from the forcing.
  Game::Force(Game::Jacks(), 10, 4);
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
  EXPECT_FALSE(Game::Dealer().multiplyPicked);
  EXPECT_LT(Game::Dealer().multiplyCard, 4);  // the round's own draw: never the fifth card
}

TEST(HalvoryTest, WithoutTheCoinNothingIsDrawnOrRevealed) {
  Game game;
  // Only the cards are picked. The multiplier is not forced, and the bet stays at the opening
  // level, where no coin is in play.
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(Game::Jacks());
  ASSERT_TRUE(game.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_EQ(Game::Dealer().multiplyBet, 0);
  EXPECT_EQ(Game::Dealer().multiply, 1);
  EXPECT_EQ(Game::Dealer().GetHand(0)->GetHandMultiplier(), 1);
}

TEST(HalvoryTest, TheRevealsPassingDigitsAvoidThePreviousFrameOneAndTheTarget) {
  // The reveal needs no table, so it runs alone in a small scene that is loaded again for every
  // seed.
  Engine::Testing::Harness engine;
  for (int seed = 1; seed <= 20; ++seed) {
    Engine::Random::InitState(seed);
    engine.LoadScene("Reveal", [](Engine::Scene& scene) {
      Engine::GameObject* root = scene.CreateRoot("Reveal");
      auto* digits = root->AddComponent<Games::Poker::Halvory::HalvoryDigitAnimation>();
      // Six frames, one for each multiplier the reveal can land on; the last, index 5, stands for
      // 10.
      for (int i = 0; i < 6; ++i) digits->frames.emplace_back(root->CreateChild(Engine::Str("F", i)));
      root->AddComponent<HalvoryBonusCardAnimationController>()->digitAnimation = digits;
    });
    auto* reveal = engine.Find("Reveal")->GetComponent<HalvoryBonusCardAnimationController>();
    // Shortened before the reveal is started, so that the passing digits go by quickly.
    reveal->initialTime = 0.05f;
    reveal->ChooseMultiply(10);
    // The reveal reports by itself when it has settled; until then the list of frames is still
    // growing.
    ASSERT_TRUE(engine.StepUntil([&] { return reveal->targetSet; }, 2000));
    const std::vector<int32_t>& shown = reveal->shownFrames;
    ASSERT_EQ(shown.size(), 16u);  // the opening target, fourteen passing digits, the settled target
    EXPECT_EQ(shown.front(), 5);
    EXPECT_EQ(shown.back(), 5);
    // The first and last entries are the target itself and are left out; the fourteen between them
    // must differ from the entry before, from frame 1 and from frame 5.
    for (size_t i = 1; i + 1 < shown.size(); ++i) {
      EXPECT_NE(shown[i], shown[i - 1]);
      EXPECT_NE(shown[i], 1);
      EXPECT_NE(shown[i], 5);
    }
  }
}

TEST(HalvoryTest, TheSpeedButtonStepsThroughThreeTimesAndTurbo) {
  Game game;  // the stored level starts at 1
  struct Step {
    int level;
    bool turbo;
  };
  // Four clicks go once around: from 1 to 2, then 3, then 0, and back to 1. Only level 3 is turbo.
  const Step steps[] = {{2, false}, {3, true}, {0, false}, {1, false}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.level);
    ASSERT_TRUE(game.engine.Click("Table/Top/Speed"));
    EXPECT_TRUE(game.engine.IsDrawn(Engine::Str("Table/Top/Speed/Level", step.level)));
    EXPECT_EQ(Manager::IsTurboSpeed(), step.turbo);
    // The level has to be stored as well as shown, since the next table opens at the stored one.
    EXPECT_EQ(Poker::PlayScreenInterfaceBehaviour::GetInstance()->savedSpeedLevel(), step.level);
  }
}

TEST(HalvoryTest, TheHelpButtonRestsWhileCardsAreDealtOrDrawn) {
  Game game;
  EXPECT_TRUE(game.engine.IsInteractable("Table/Top/Help"));
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(Game::Jacks());
  ASSERT_TRUE(game.engine.Click("Table/Bar/Deal"));
  // Checked with no step after the click, so the button has to go dead in the click itself and not
  // one frame later.
  EXPECT_FALSE(game.engine.IsInteractable("Table/Top/Help"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_TRUE(game.engine.IsInteractable("Table/Top/Help"));
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  EXPECT_FALSE(game.engine.IsInteractable("Table/Top/Help"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  // Two steps let the table finish its return to the waiting state before the button is tried.
  game.engine.Step(2);
  EXPECT_TRUE(game.engine.IsInteractable("Table/Top/Help"));
}

TEST(HalvoryTest, PickButtonsForceTheMultiplierOnlyWhereForcingIsAllowed) {
  for (const bool fullApp : {false, true}) {
    SCOPED_TRACE(fullApp);
    Game game;
    if (fullApp) {  // inside the full app, outside training, nothing may be forced
      // Added before the pick screen is opened, so the choice is already made inside the full app.
      Engine::SceneManager::GetActiveScene()->CreateRoot("Full")->AddComponent<Common::Init::FullGameResponder>();
    }
    Common::Core::MessengerMessage<Common::Core::MessengerMessageType::OpenPickScreen>::Broadcast(0.0f);
    game.engine.Step();
    ASSERT_TRUE(game.engine.Click("Table/PickBoard/Forcing/Multiply8"));
    // The label follows the button in both cases; only the dealer tells whether the choice was
    // accepted.
    EXPECT_EQ(game.engine.TextOf("Table/PickBoard/Forcing/Label"), "Multiply 8");
    EXPECT_EQ(Game::Dealer().multiplyPicked, !fullApp);
    // Compares two truth values, so one line covers both passes: 8 where forcing is allowed,
    // anything but 8 where it is not.
    EXPECT_EQ(Game::Dealer().multiply == 8, !fullApp);
    // The collect state's reset puts the screen back to 1.
    Common::Core::MessengerMessage<Common::Core::MessengerMessageType::ResetPickedCards>::Broadcast(0.0f);
    EXPECT_EQ(game.engine.TextOf("Table/PickBoard/Forcing/Label"), "Multiply 1");
    EXPECT_NE(Game::Dealer().multiply, 8);
  }
}

TEST(HalvoryTest, GuidesShowThePaysTimesTheRoundsMultiplier) {
  Game game;
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetPerHand"));  // 2 coins: two pair pays 4
  // At 2 coins two pair pays 2 x 2 = 4 and the royal 2 x 250 = 500. These are the plain figures
  // the multiplied ones build on.
  EXPECT_EQ(game.engine.TextOf("Table/Guides/Row7/Pay"), "4");
  EXPECT_EQ(game.engine.TextOf("Table/Guides/Row0/Pay"), "500");
  using P2 = Common::Core::PublicMessengerMessageType;
  // Sent with no round in play, so the guides must follow the message alone: 4 x 5 = 20 and 500 x
  // 5 = 2500.
  Common::Core::PublicMessengerMessage<P2::HalvorySetTotalMultiplier>::Broadcast(5);
  EXPECT_EQ(game.engine.TextOf("Table/Guides/Row7/Pay"), "20");
  EXPECT_EQ(game.engine.TextOf("Table/Guides/Row0/Pay"), "2500");
  // The reset has to bring back the pays of the current bet, 4 for two pair, and not those of a
  // single coin.
  Common::Core::PublicMessengerMessage<P2::HalvoryResetMultiplier>::Broadcast(1);
  EXPECT_EQ(game.engine.TextOf("Table/Guides/Row7/Pay"), "4");
}

TEST(HalvoryTest, BetMaxNeedsTheCoinsToo) {
  // The two amounts stand on either side of the cost, 3 x (5 + 1) = 18: one credit short leaves
  // the button dead, the exact amount is enough.
  for (const auto& [credits, usable] : {std::pair{17, false}, std::pair{18, true}}) {
    SCOPED_TRACE(credits);
    Game game(credits);  // three hands x (5 + the coin)
    // Makes the bar test its buttons again now, so the result does not hang on when it last did
    // so.
    Common::Core::MessengerMessage<Common::Core::MessengerMessageType::TestBetButtons>::Broadcast(0.0f);
    EXPECT_EQ(game.engine.IsInteractable("Table/Bar/BetMax"), usable);
  }
}

TEST(HalvoryTest, InTurboOnlyTheFifthDealtCardSounds) {
  Game game;
  ASSERT_TRUE(game.engine.Click("Table/Top/Speed"));
  ASSERT_TRUE(game.engine.Click("Table/Top/Speed"));  // level 3: turbo
  ASSERT_TRUE(Manager::IsTurboSpeed());
  // Cleared after the speed clicks, so the counts below hold only what the deal and the draw play.
  Engine::AudioLog::Clear();
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(Game::Jacks());
  ASSERT_TRUE(game.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  // Five cards land but the clip plays once, so the other four have to stay silent.
  EXPECT_EQ(Engine::AudioLog::PlayCount("turbo_deal"), 1);
  EXPECT_EQ(Engine::AudioLog::PlayCount("card_deal"), 1);  // the Deal button's dealing clip, no card's
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  // The count still stands at 1 after the draw, so the draw adds no turbo clip.
  EXPECT_EQ(Engine::AudioLog::PlayCount("turbo_deal"), 1);
}

// The PAYS plate and its multiplier stand in the left column on both tables that carry the feature: clear of every
// hand's cards, held marks and result banner (on the twenty-five-hand table the lowest copies' banners end just
// above it), so a multiplied round's plate never hides a copy's win.
TEST(HalvoryTest, ThePaysPlateCoversNoHand) {
  // Each table comes with the function that builds it, so another table with the plate needs only
  // one more row here.
  const std::pair<const char*, void (*)(Engine::Scene&)> tables[] = {
      {Games::Poker::Halvory::kHalvoryRoot, Games::Poker::Halvory::BuildHalvoryRoot},
      {Games::Poker::Tessaly::kHalvory25Root, Games::Poker::Tessaly::BuildHalvory25Root}};
  for (const auto& [name, build] : tables) {
    SCOPED_TRACE(name);
    Engine::Testing::Harness engine;
    Engine::ScopedDataFolder folder;
    RoundTest::StubBackend backend;
    RoundTest::StubServices services;
    // The stubs go in before the scene is loaded, because its objects may ask for them as they
    // start.
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    engine.LoadScene(name, build);
    // A few steps let the layout settle, so that the rectangles read below are the final ones.
    engine.Step(6);
    for (const char* feature : {"Table/Halvory/Plate", "Table/Halvory/Spot"}) {
      const Engine::Rect plate = Engine::RectTransform::On(*engine.Find(feature)).ScreenRect();
      int parts = 0;
      for (const auto& hand : engine.Find("Table/Hands")->children()) {
        for (const auto& part : hand->children()) {
          const std::string& partName = part->name();
          // Only what the player has to read is compared: cards, held marks and banners. Other
          // children of a hand may lie under the plate.
          if (!partName.starts_with("Card") && !partName.starts_with("Held") && partName != "Banner") continue;
          ++parts;
          EXPECT_FALSE(plate.Overlaps(Engine::RectTransform::On(*part).ScreenRect())) << feature << " / " << hand->name() << "/" << partName;
        }
      }
      // Guards the loop above: if the names changed and nothing matched, no overlap would be found
      // and the test would pass without having compared anything.
      EXPECT_GT(parts, 0);
    }
    // Both stubs are locals of this pass, so the pointers are taken back before they go out of
    // scope; the next pass installs its own.
    Poker::RoundServices::Install(nullptr);
    Common::Core::API::APIInterface::SetBackend(nullptr);
  }
}

// In training play the strategy trainer's panel takes the left column under the pays: it is drawn over the
// multiplier's plate and prompt there (a panel that reads through them would be neither), while the feature
// still draws over the cards (the reveal plays on the dealt card).
TEST(HalvoryTest, TheTrainersPanelDrawsOverThePlateAndThePrompt) {
  Game game;
  Common::Stoplight::StopLightInterfaceBehaviour::GetInstance()->ActivateTrainingMode();
  game.engine.Step(2);
  ASSERT_TRUE(game.engine.IsDrawn("Table/Trainer/Back"));
  // The layout is brought up to date first, since the draw list is collected directly and not by a
  // drawn frame.
  Engine::LayoutRebuilder::RebuildAll();
  const std::vector<Engine::DrawItem> drawn = Engine::UIDrawList::Collect();
  // Gives an object's place in the draw list, where a later item is painted over an earlier one,
  // or -1 if it is not drawn.
  auto order = [&](const char* path) {
    const Engine::GameObject* object = game.engine.Find(path);
    for (size_t i = 0; i < drawn.size(); ++i)
      if (drawn[i].object == object) return static_cast<int>(i);
    return -1;
  };
  const int panel = order("Table/Trainer/Back");
  for (const char* part : {"Table/Halvory/Plate", "Table/Halvory/Centre"}) {
    // Needed before the comparison: a part that is not drawn gives -1, which would count as lying
    // below the panel.
    ASSERT_GE(order(part), 0) << part;
    EXPECT_LT(order(part), panel) << part;
  }
  // The feature as a whole still lies above the cards, so the order from back to front is cards,
  // plate, trainer's panel.
  EXPECT_GT(order("Table/Halvory/Plate"), order("Table/Hands/Hand0/Card4"));
}

}  // namespace
