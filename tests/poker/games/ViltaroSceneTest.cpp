// Viltaro Poker, the split-card game: the split rule and its attached card, the best five of six and its ties, the
// round (a discarded splitting card, the pause and the wait for the win clip before collecting), the bet pair's
// first press, the views' offsets and clips, the play screen's nag, deal button and meter, the staff's forcing
// buttons, and the pays window and guides, played through the game's own scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "backend/UserAPI.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Str.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/CustomPaytable.h"
#include "poker/core/round/WinningsInfo.h"
#include "poker/games/viltaro/ViltaroAudioManager.h"
#include "poker/games/viltaro/ViltaroBettingSystem.h"
#include "poker/games/viltaro/ViltaroBonus.h"
#include "poker/games/viltaro/ViltaroDealingSystem.h"
#include "poker/games/viltaro/ViltaroEvalManager.h"
#include "poker/games/viltaro/ViltaroHand.h"
#include "poker/games/viltaro/ViltaroNoSplitHandInterface.h"
#include "poker/games/viltaro/ViltaroPickScreenInterfaceBehaviour.h"
#include "poker/games/viltaro/ViltaroPlayScreen.h"
#include "poker/games/viltaro/ViltaroScenes.h"
#include "poker/games/viltaro/ViltaroSeePaysTable.h"
#include "tests/poker/core/RoundTable.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using namespace Poker::Viltaro;
using Poker::Card;
using Poker::GameStateType;
using Manager = Poker::GameStateManagerBehaviour;
using R = Poker::HandResultType;
using V = Card::Value;
using S = Card::Suit;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

class Game : public RoundTest::SceneGame {
 public:
  explicit Game(int credits = 1000) : SceneGame(kViltaroRoot, BuildViltaroRoot, credits, 8000) {
    Common::Core::MessengerMessage<M::TestBetButtons>::Broadcast(0.0f);
  }

  static ViltaroDealingSystem& Dealer() { return *dynamic_cast<ViltaroDealingSystem*>(Poker::DealingSystem::GetInstance()); }
  static ViltaroBettingSystem& Bets() { return *dynamic_cast<ViltaroBettingSystem*>(Poker::BettingSystem::GetInstance()); }
  static ViltaroBonus& Bonus() { return *ViltaroBonus::GetInstance(); }
  static ViltaroHand& HandAt(int i) { return *dynamic_cast<ViltaroHand*>(Dealer().GetHand(i)); }
  static ViltaroPaytableData& Rule() {
    return *Manager::GetActivePaytable()->gameObject()->GetComponent<ViltaroPaytableData>();
  }
  static void Force(std::vector<Card> cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards); }
};

// The credits of a result at a stake on hand 0, pretended.
int PayAt(R result, int stake) { return Manager::CollectWinnings(result, stake, 0, true, true); }

// ---- the split rule and the attached card ----------------------------------------------------------------------

TEST(ViltaroTest, TheSplitRuleReadsThePaytableAndAForceLastsOneBonusDeal) {
  Game game;
  Game::Bets().BetMax();
  ASSERT_TRUE(Game::Bonus().IsBonusActive());
  const auto splitsOnDeal = [](int rounds) {
    int onDeal = 0;
    for (int round = 0; round < rounds; ++round) onDeal += Game::Bonus().SetupSplit() ? 1 : 0;
    return onDeal;
  };
  Game::Rule().splitOnDealMax = 0;
  Game::Rule().splitRangeMax = 0;
  EXPECT_EQ(splitsOnDeal(20), 20);
  Game::Rule().splitOnDealMax = -1;
  Game::Rule().splitRangeMax = 3;
  EXPECT_EQ(splitsOnDeal(20), 0);
  Game::Bonus().SetViltaroGaff(true, 1, 4);
  EXPECT_TRUE(Game::Bonus().SetupSplit());
  EXPECT_EQ(Game::Bonus().splitOnDealCardHandIndex, 4);
  Game::Bonus().MakeAtacchedCard(Card(V::Nine, S::Clubs));
  EXPECT_EQ(Game::Bonus().attachedCard->GetValue(), V::Ten);
  EXPECT_FALSE(Game::Bonus().SetupSplit());  // spent
}

TEST(ViltaroTest, TheAttachedCardWrapsFromAceToKing) {
  struct Case {
    V value;
    int offset;
    V attached;
  };
  const Case cases[] = {{V::Ace, -1, V::King}, {V::King, 1, V::Ace}, {V::Seven, 0, V::Seven}, {V::Two, -1, V::Ace}};
  Game game;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.value) * 10 + c.offset);
    Game::Bonus().SetViltaroGaff(true, c.offset, 0);
    Game::Bets().BetMax();
    Game::Bonus().SetupSplit();
    Game::Bonus().MakeAtacchedCard(Card(c.value, S::Hearts));
    EXPECT_EQ(Game::Bonus().attachedCard->GetValue(), c.attached);
    EXPECT_EQ(Game::Bonus().attachedCard->GetSuit(), S::Hearts);
  }
}

// A force set while the bonus is off waits for the next bonus deal; it never reaches a tracked round.
TEST(ViltaroTest, AForceWaitsForTheBonusAndNeverReachesATrackedRound) {
  Game game;
  Game::Rule().splitOnDealMax = -1;  // never on the deal unless forced
  Game::Bonus().SetViltaroGaff(true, 0, 2);
  for (int press = 0; press < 5; ++press) Game::Bets().BetAllHands();  // the plain maximum
  ASSERT_TRUE(game.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_TRUE(Game::Bonus().forceViltaro);
  EXPECT_FALSE(Game::HandAt(0).attachedCard);
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  game.services.tracking = true;
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));  // the bonus, dealt at once, in a tracked round
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_FALSE(Game::Bonus().forceViltaro);
  EXPECT_FALSE(Game::Bonus().IsSplitOnDeal());
}

// With a single bet hand nobody has a secret card, so a split on the draw never happens; each copy's secret card
// is one that hand 0 was not dealt.
TEST(ViltaroTest, HandZeroNeverSplitsOnTheDraw) {
  Game game;
  Game::Bets().BetMax();
  Game::Rule().splitOnDealMax = -1;
  ASSERT_FALSE(Game::Bonus().SetupSplit());
  game.engine.Step(1);
  ASSERT_TRUE(game.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_FALSE(Game::Bonus().SecretCard(0));
  for (int hand = 1; hand < 5; ++hand) {
    const std::optional<Card> secret = Game::Bonus().SecretCard(hand);
    ASSERT_TRUE(secret) << hand;
    for (const auto& dealt : Game::HandAt(0).Cards) EXPECT_FALSE(ViltaroHand::IsSameCard(dealt, secret));
  }
}

// ---- best of six -----------------------------------------------------------------------------------------------

TEST(ViltaroTest, ASplitHandIsPaidTheBestFiveOfItsSix) {
  struct Case {
    const char* name;
    std::vector<Card> five;
    Card attached;
    R result;
  };
  const Case cases[] = {
      {"a 9 split to a 10 completes the straight",
       {{V::Six, S::Clubs}, {V::Seven, S::Hearts}, {V::Eight, S::Spades}, {V::Nine, S::Diamonds}, {V::Two, S::Clubs}},
       {V::Ten, S::Diamonds}, R::Straight},
      {"four aces and an ace split are five of a kind",
       {{V::Ace, S::Clubs}, {V::Ace, S::Hearts}, {V::Ace, S::Spades}, {V::Ace, S::Diamonds}, {V::Two, S::Clubs}},
       {V::Ace, S::Diamonds}, R::FiveK},
      {"nothing pays: the smallest result",
       {{V::Two, S::Clubs}, {V::Four, S::Hearts}, {V::Six, S::Spades}, {V::Eight, S::Diamonds}, {V::Ten, S::Clubs}},
       {V::Queen, S::Diamonds}, R::Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game game;
    Game::Bets().BetMax();
    ViltaroHand& hand = Game::HandAt(0);
    for (size_t slot = 0; slot < 5; ++slot) hand.Cards[slot] = c.five[slot];
    hand.attachedCard = c.attached;
    hand.SplitEvaluateMe(0);
    EXPECT_EQ(hand.GetResult(), c.result);
  }
}

// Two readings paying alike: the one with the smaller category value is reported.
TEST(ViltaroTest, EqualPaysGoToTheSmallerCategory) {
  Game game;
  Game::Bets().BetMax();
  auto& paytable = *dynamic_cast<Poker::CustomPaytable*>(Manager::GetActivePaytable());
  for (Poker::PaytableValue& row : paytable.customValues) {
    if (row.eval == R::Flush || row.eval == R::Straight) row.betFactor = 4, row.maxBonus = -1;
  }
  ViltaroHand& hand = Game::HandAt(0);
  // Five hearts 5..9 less the 9, with a 9 of clubs: a flush (5 6 7 8 K of hearts) and a straight both read.
  const std::vector<Card> five = {{V::Five, S::Hearts}, {V::Six, S::Hearts}, {V::Seven, S::Hearts}, {V::Eight, S::Hearts}, {V::King, S::Hearts}};
  for (size_t slot = 0; slot < 5; ++slot) hand.Cards[slot] = five[slot];
  hand.attachedCard = Card(V::Nine, S::Clubs);
  hand.SplitEvaluateMe(0);
  EXPECT_EQ(hand.GetResult(), R::Flush);  // 28 before 29
}

// The evaluator adds the bonus row to a paytable that lacks it, within the table and again after a paytable change;
// the game's own paytables list it already and get no second row. A paytable without the split rule splits only on
// the draw.
TEST(ViltaroTest, TheBonusRowIsAddedWhereThePaytableLacksIt) {
  Game game;
  Game::Bets().BetMax();
  auto* evaluator = game.engine.Find("Table/Game")->GetComponent<ViltaroEvalManager>();
  const auto rows = [evaluator] {
    return std::count_if(evaluator->EvaluationTable.begin(), evaluator->EvaluationTable.end(),
                         [](const Poker::EvaluationTableEntry& row) { return row.Result == R::FiveK; });
  };
  std::vector<int> fiveAces;
  for (S suit : {S::Clubs, S::Hearts, S::Spades, S::Diamonds, S::Spades}) fiveAces.push_back(Card(V::Ace, suit).ToEval());
  R result = R::Nothing;
  const auto evaluate = [&] {
    Poker::EvaluationHand hand;
    hand.SetHand(fiveAces, std::vector<int>{-1}, [&](R r) { result = r; }, 0);
    evaluator->Evaluate(hand);
  };
  evaluate();
  EXPECT_EQ(rows(), 1);
  EXPECT_EQ(result, R::FiveK);

  auto* plain = game.engine.Find("Table")->CreateChild("PlainPaytable")->AddComponent<Poker::CustomPaytable>();
  plain->useCustomValues = true;
  plain->customValues = {{R::RoyalFlush, 250, 4000}, {R::FourOfAKind, 25, -1}, {R::TwoPair, 2, -1}};
  for (const auto& [position, at, read] : {std::tuple{99, 3, R::FourOfAKind}, std::tuple{1, 1, R::FiveK}}) {
    SCOPED_TRACE(position);
    Game::Bonus().bonusCategoryPosition = position;
    Common::Core::MessengerMessage<M::OnPaytableSet>::Broadcast(static_cast<Poker::Paytable*>(plain));
    evaluate();
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(evaluator->EvaluationTable[static_cast<size_t>(at)].Result, R::FiveK);
    EXPECT_EQ(result, read);  // at the end it is read after the four of a kind it holds
  }
  Engine::Destroy(&Game::Rule());
  game.engine.Step(1);
  EXPECT_FALSE(Game::Bonus().SetupSplit());
}

// ---- the round -------------------------------------------------------------------------------------------------

// A split on the deal comes in every hand; a player who holds it keeps it through the draw and is paid the best
// five of six, and one who lets it go loses it on every hand.
TEST(ViltaroTest, AHeldSplitLastsThroughTheDrawAndADiscardedOneGoes) {
  const std::vector<Card> dealt = {{V::Nine, S::Spades}, {V::Nine, S::Hearts}, {V::Nine, S::Diamonds}, {V::Four, S::Clubs}, {V::Two, S::Spades}};
  for (const bool hold : {true, false}) {
    SCOPED_TRACE(hold);
    Game game;
    Game::Force(dealt);
    Game::Bonus().SetViltaroGaff(true, 0, 0);  // the nine of spades splits into two
    ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
    ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
    EXPECT_EQ(Manager::GetCash(), 1000 - 50);
    for (int hand = 0; hand < 5; ++hand) ASSERT_TRUE(Game::HandAt(hand).attachedCard) << hand;
    EXPECT_EQ(Game::HandAt(0).GetResult(), R::FourOfAKind);
    if (hold) {
      for (int slot = 0; slot < 3; ++slot) ASSERT_TRUE(game.engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
    }
    for (int hand = 1; hand < 5; ++hand) {
      auto* view = dynamic_cast<ViltaroNoSplitHandInterface*>(Game::HandAt(hand).GetInterface());
      ASSERT_TRUE(view->attachedCardSprite);
      EXPECT_EQ(view->attachedCardSprite->gameObject()->activeInHierarchy(), hold) << hand;
    }
    ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
    ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
    game.engine.Step(2);
    int total = 0;
    for (int hand = 0; hand < 5; ++hand) {
      EXPECT_EQ(Game::HandAt(hand).attachedCard.has_value(), hold) << hand;
      if (hold) {
        EXPECT_GE(Game::HandAt(hand).GetWinnings(), PayAt(R::FourOfAKind, 5)) << hand;
      }
      total += Game::HandAt(hand).GetWinnings();
    }
    EXPECT_EQ(Manager::GetCash(), 1000 - 50 + total);
  }
}

// A split on the draw: a copy whose draw brings its secret card splits it with an attached card of its own; the
// other copies do not.
TEST(ViltaroTest, ACopyThatDrawsItsSecretCardSplitsIt) {
  Game game;
  Game::Rule().splitOnDealMax = -1;  // never on the deal
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  ASSERT_FALSE(Game::Bonus().IsSplitOnDeal());
  // Hand 1's first drawn card is its pack's top card: make it hand 1's secret card.
  const Card top = Game::HandAt(1).GetPack()->Cards.front();
  Game::Bonus().splitOnDrawCardsDeckIndex[1] = top;
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  ASSERT_TRUE(Game::HandAt(1).attachedCard);
  EXPECT_EQ(Game::HandAt(1).attachedCard->GetSuit(), top.GetSuit());
  EXPECT_FALSE(Game::HandAt(0).attachedCard);
  auto* view = dynamic_cast<ViltaroNoSplitHandInterface*>(Game::HandAt(1).GetInterface());
  ASSERT_TRUE(view->attachedCardSprite);
  EXPECT_TRUE(view->attachedCardSprite->gameObject()->activeInHierarchy());
  EXPECT_EQ(view->viltaroIndex, 0);
}

// A round whose last hand won pauses 0.3 s, then waits for the win clip before it collects.
TEST(ViltaroTest, TheCollectWaitsThePauseAndTheWinClip) {
  Game game;
  Game::Force({{V::Ace, S::Spades}, {V::Ace, S::Hearts}, {V::Ace, S::Diamonds}, {V::Seven, S::Clubs}, {V::Seven, S::Spades}});
  for (int press = 0; press < 5; ++press) Game::Bets().BetAllHands();
  ASSERT_TRUE(game.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(game.engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
  std::vector<std::pair<GameStateType, double>> states;
  const Engine::EventHandle watch =
      Manager::onStateChanged.Add([&](GameStateType s) { states.emplace_back(s, Engine::Time::time()); });
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));  // every hand keeps the full house
  ASSERT_TRUE(game.StepUntil(GameStateType::Pause));
  ViltaroAudioManager::SplitAMInstance->PlayWinSoundFromResult(R::FullHouse);
  const double clipEnds = Engine::Time::time() + Engine::AudioClip::Named("viltaro_win_8").length;
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  Manager::onStateChanged.Remove(watch);
  const auto at = [&](GameStateType s) {
    return std::find_if(states.begin(), states.end(), [s](const auto& e) { return e.first == s; });
  };
  ASSERT_NE(at(GameStateType::CollectWinnings), states.end());
  EXPECT_GE(at(GameStateType::CollectWinnings)->second - at(GameStateType::Pause)->second,
            ViltaroDealingSystem::kCollectPauseSeconds - game.engine.frameSeconds());
  EXPECT_NEAR(at(GameStateType::CollectWinnings)->second, clipEnds, 3 * game.engine.frameSeconds());
}

// ---- the bets --------------------------------------------------------------------------------------------------

// Within a round Bet One climbs to 5 + 5 and back to 1, with only the click; the round's first press after a
// plain maximum goes back to 1.
TEST(ViltaroTest, BetOneClimbsToTheBonusAndTheFirstPressStepsTheLastBet) {
  Game game;
  std::vector<bool> bonus;
  using Common::Core::PublicMessengerMessage;
  PublicMessengerMessage<P::ViltaroBonusEnabled>::Handler onBonus(&game, [&](const bool& on) { bonus.push_back(on); });
  PublicMessengerMessage<P::ViltaroBonusEnabled>::AddListener(onBonus);
  for (int press = 0; press < 5; ++press) Game::Bets().BetAllHands();  // the plain maximum, 25
  Common::Core::MessengerMessage<M::UpdateBetPreviews>::Broadcast(0.0f);
  Game::Bets().SetAnyBetButtonPressed(false);  // as a new round clears it
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));
  EXPECT_EQ(Game::Bets().GetTotalBet(), 1);
  EXPECT_FALSE(Game::Bonus().IsBonusActive());
  for (int press = 0; press < 8; ++press) ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));  // 5 hands, then 10 .. 25
  EXPECT_EQ(Game::Bets().GetTotalBet(), 25);
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));
  EXPECT_EQ(Game::Bets().GetTotalBet(), 50);
  EXPECT_TRUE(game.engine.IsDrawn("Table/Viltaro/BannerOn"));
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));
  EXPECT_EQ(Game::Bets().GetTotalBet(), 1);
  PublicMessengerMessage<P::ViltaroBonusEnabled>::RemoveListener(onBonus);
  EXPECT_EQ(std::count(bonus.begin(), bonus.end(), true), 1);
}

// ---- the views and sounds --------------------------------------------------------------------------------------

TEST(ViltaroTest, TheAttachedCardsOffsetsAndTheWinClips) {
  struct Offset {
    int hands, hand, slot;
    float x, y;
  };
  const Offset offsets[] = {{10, 2, 4, 10, -18}, {10, 2, 1, -8, -13}, {10, 0, 1, 10, -18}, {5, 1, 0, -7, -21},
                            {5, 3, 4, 15, -26},  {5, 0, 4, 10, -18},  {3, 1, 1, 10, -18}};
  for (const Offset& o : offsets) {
    const Engine::Vector2 at = ViltaroNoSplitHandInterface::AttachedOffset(o.hands, o.hand, o.slot);
    EXPECT_EQ(at.x, o.x) << o.hands << " " << o.hand << " " << o.slot;
    EXPECT_EQ(at.y, o.y) << o.hands << " " << o.hand << " " << o.slot;
  }
  EXPECT_EQ(ViltaroAudioManager::GroupOf(R::Straight), 10);
  EXPECT_EQ(ViltaroAudioManager::GroupOf(R::FourOfAKind_234), 5);
  EXPECT_EQ(ViltaroAudioManager::GroupOf(R::RoyalFlush_Wild), 10);
  EXPECT_EQ(ViltaroAudioManager::GroupOf(R::JacksOrBetter), 13);
}

// ---- the play screen -------------------------------------------------------------------------------------------

TEST(ViltaroTest, TheBetNagCallsForTheFullBetUntilTheBonusIsOn) {
  Game game;
  EXPECT_EQ(game.engine.TextOf("Table/BetNag/Text"), "PLAY 50 CREDITS");
  EXPECT_TRUE(game.engine.IsDrawn("Table/BetNag"));
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));  // bonus on, dealt at once
  EXPECT_FALSE(game.engine.IsDrawn("Table/BetNag"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  game.engine.Step(2);
  EXPECT_FALSE(game.engine.IsDrawn("Table/BetNag"));
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));  // back to 1, the bonus off
  EXPECT_TRUE(game.engine.IsDrawn("Table/BetNag"));
}

TEST(ViltaroTest, ADealEnableDuringTheDrawWaitsForTheNextDeal) {
  Game game;
  ASSERT_TRUE(game.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(game.StepUntil(GameStateType::Drawing));
  auto* screen = dynamic_cast<ViltaroPlayScreen*>(Poker::PlayScreenInterfaceBehaviour::GetInstance());
  screen->buttonDeal->interactable = false;
  screen->EnableDealButton(0);
  game.engine.Step(1);
  EXPECT_FALSE(screen->buttonDeal->interactable);
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  game.engine.Advance(ViltaroPlayScreen::kDealRecheckSeconds + 0.05);
  EXPECT_TRUE(screen->buttonDeal->interactable);
}

// The credit meter's digits run left to right from the meter's edge, at most seven.
TEST(ViltaroTest, TheCreditDigitsRunLeftToRight) {
  Game game;
  auto* screen = dynamic_cast<ViltaroPlayScreen*>(Poker::PlayScreenInterfaceBehaviour::GetInstance());
  for (const auto& [credits, shown] : {std::pair{1234567, "1234567"}, std::pair{123456789, "1234567"}}) {
    screen->SetCash(credits);
    std::string digits;
    float x = -1e9f;
    for (const auto& digit : screen->CreditsSprites) {
      digits += digit->GetComponentInChildren<Engine::Text>(true)->text;
      EXPECT_GT(digit->transform.localPosition.x, x);
      x = digit->transform.localPosition.x;
    }
    EXPECT_EQ(digits, shown);
  }
}

TEST(ViltaroTest, AJamInTheRollUpCommitsAtOnceAndFinishesOnce) {
  Game game(1000);
  int finished = 0;
  Common::Core::MessengerMessage<M::RollUpFinished>::Handler onDone(&game, [&](const float&) { ++finished; });
  Common::Core::MessengerMessage<M::RollUpFinished>::AddListener(onDone);
  Common::Core::MessengerMessage<M::RollUpWinnings>::Broadcast(Poker::WinningsInfo(500, 10.0f));
  game.engine.Step(3);
  EXPECT_EQ(Manager::GetCash(), 1000);
  Poker::PlayScreenInterfaceBehaviour::GetInstance()->Jam();
  game.engine.Step(3);
  Common::Core::MessengerMessage<M::RollUpFinished>::RemoveListener(onDone);
  EXPECT_EQ(Manager::GetCash(), 1500);
  EXPECT_EQ(finished, 1);
}

// ---- the staff's forcing buttons -------------------------------------------------------------------------------

TEST(ViltaroTest, TheForcingButtonsAreTheStaffsAndPushIntoTheBonus) {
  Game game;
  auto* pick = dynamic_cast<ViltaroPickScreenInterfaceBehaviour*>(Poker::PickScreenInterfaceBehaviour::GetInstance());
  ASSERT_NE(pick, nullptr);
  ASSERT_TRUE(pick->placementArea);
  ASSERT_TRUE(pick->useViltaroText && pick->viltaroValueText && pick->viltaroIndexText);
  using Common::Core::API::UserAPI;
  UserAPI::OnUserDetailsResponse(R"({"success":true,"qvid":7,"orvix":0})");
  EXPECT_FALSE(pick->StaffControlsShown());
  EXPECT_EQ(pick->placementArea->transform.localPosition.y, ViltaroPickScreenInterfaceBehaviour::kOtherUsersDrop);
  pick->UseViltaroButtonPressed();
  EXPECT_FALSE(Game::Bonus().forceViltaro);
  pick->Reset(0);
  UserAPI::OnUserDetailsResponse(R"({"success":true,"qvid":7,"orvix":1})");
  ASSERT_TRUE(pick->StaffControlsShown());
  EXPECT_EQ(pick->placementArea->transform.localPosition.y, 0);
  pick->Open(0);
  game.engine.Step(1);
  ASSERT_TRUE(game.engine.Click("Table/PickBoard/Forcing/UseViltaro"));
  EXPECT_EQ(pick->useViltaroText->text, "Use Viltaro: True");
  std::vector<int> offsets;
  for (int press = 0; press < 3; ++press) {
    pick->ViltaroValueButtonPressed();
    offsets.push_back(Game::Bonus().forceViltaroOffset);
  }
  EXPECT_EQ(offsets, (std::vector<int>{1, -1, 0}));
  for (int press = 0; press < 4; ++press) pick->ViltaroIndexButtonPressed();
  EXPECT_EQ(pick->viltaroIndexText->text, "Viltaro: 5");
  EXPECT_EQ(Game::Bonus().forceViltaroIndex, 4);
  pick->ViltaroIndexButtonPressed();
  EXPECT_EQ(pick->viltaroIndexText->text, "Viltaro: 1");
  EXPECT_TRUE(Game::Bonus().forceViltaro);
  pick->Reset(0);
  EXPECT_EQ(pick->useViltaroText->text, "Use Viltaro: False");
  EXPECT_TRUE(Game::Bonus().forceViltaro);  // the reset pushes nothing
}

// ---- the pays window and the guides ----------------------------------------------------------------------------

TEST(ViltaroTest, ThePaysWindowShowsTheBonusRowAndOpensAtTheBet) {
  struct Case {
    const char* name;
    bool bonus;
    const char* label;
    int mark;
    bool betUp;
  };
  const Case cases[] = {{"at 3", false, "Bet 3", 2, true}, {"at 5 + 5", true, "Bet 10", 4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game game;
    // From one credit on hand 0: four presses fill the five hands, then one credit a press on every hand.
    const int presses = c.bonus ? 4 + 4 + 1 : 4 + 2;
    for (int press = 0; press < presses; ++press) ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));
    ASSERT_TRUE(game.engine.Click("Table/Top/SeePays"));
    EXPECT_EQ(game.engine.TextOf("Table/SeePays/Window/Panel/Bet"), c.label);
    for (int mark = 0; mark < 5; ++mark) {
      EXPECT_EQ(game.engine.IsDrawn(Engine::Str("Table/SeePays/Window/Panel/Mark", mark)), mark == c.mark) << mark;
    }
    EXPECT_EQ(game.engine.IsDrawn("Table/SeePays/Window/Panel/BetUp"), c.betUp);
    auto& table = *game.engine.Find("Table/SeePays")->GetComponent<ViltaroSeePaysTable>();
    const auto row = std::find(table.PayList.begin(), table.PayList.end(), R::FiveK) - table.PayList.begin();
    ASSERT_LT(row, table.NumCategories);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(table.frontPayColumns[static_cast<size_t>(row * 4 + k)]->text, "-");
    EXPECT_EQ(table.createdPayColumns[static_cast<size_t>(row)]->text, "5000");
  }
}

// The pays panel beside the table has a row for every row of the game's paytable, the five of a kind's too.
TEST(ViltaroTest, ThePaysPanelListsEveryRow) {
  Game game;
  game.engine.Step(2);
  EXPECT_EQ(game.engine.TextOf("Table/Pays/Name1"), "5 of a Kind");
  EXPECT_EQ(game.engine.TextOf("Table/Pays/Name9"), "Jacks or Better");
}

// A paytable of other categories relabels every row.
TEST(ViltaroTest, APaytableChangeRelabelsEveryRow) {
  Game game;
  auto* paytable = game.engine.Find("Table")->CreateChild("TestPaytable")->AddComponent<Poker::CustomPaytable>();
  paytable->useCustomValues = true;
  paytable->overrideType = Poker::Paytable::PaytableType::Standard;
  paytable->customValues = {{R::RoyalFlush, 250, 4000}, {R::FiveK, -1, 5000}, {R::TwoPair, 2, -1}};
  Common::Core::MessengerMessage<M::OnPaytableSet>::Broadcast(static_cast<Poker::Paytable*>(paytable));
  auto& table = *game.engine.Find("Table/SeePays")->GetComponent<ViltaroSeePaysTable>();
  std::vector<std::string> names;
  for (const auto& name : table.createdEvalNames) {
    if (name) names.push_back(name->text.substr(0, name->text.find('.')));
  }
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0], "Royal Flush");
  EXPECT_EQ(names[2], "2 Pair");
}

TEST(ViltaroTest, TheBonusGuideAsksForTheMaxBetThenShowsItsPay) {
  Game game;
  EXPECT_EQ(game.engine.TextOf("Table/Guides/Bonus/Pay"), "At Max Bet Only");
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
  game.engine.Step(2);
  EXPECT_EQ(game.engine.TextOf("Table/Guides/Bonus/Pay"), "5000");
  EXPECT_EQ(game.engine.TextOf("Table/Guides/ROYAL FLUSH/Pay"), std::to_string(PayAt(R::RoyalFlush, 5)));
}

// A royal made with the attached card is a dealt royal: the deal ends with every hand paid for it, at every speed.
// Each reading of the six used to tell the deal whether it could be beaten, and the deal took the first: a royal in
// the first reading ended it with the hand's result still empty, and at the fastest speed dealt again and left the
// table waiting for a draw that the Draw button never came back for.
TEST(ViltaroTest, ARoyalMadeWithTheAttachedCardSettlesAsADealtRoyal) {
  // The jack of spades splits into the ten below it: the reading without the two of clubs is the royal.
  const std::vector<Card> dealt = {{V::Two, S::Clubs}, {V::Jack, S::Spades}, {V::Queen, S::Spades}, {V::King, S::Spades}, {V::Ace, S::Spades}};
  for (const float speed : {0.0f, 0.1f}) {
    SCOPED_TRACE(speed);
    Game game(100000);
    Manager::SetGameSpeed(1, speed);
    Game::Force(dealt);
    Game::Bonus().SetViltaroGaff(true, -1, 1);
    ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
    ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
    game.engine.Step(200);
    EXPECT_EQ(Game::HandAt(0).GetResult(), R::RoyalFlush);
    int total = 0;
    for (int hand = 0; hand < 5; ++hand) {
      EXPECT_EQ(Game::HandAt(hand).GetWinnings(), PayAt(R::RoyalFlush, 5)) << hand;
      total += Game::HandAt(hand).GetWinnings();
    }
    EXPECT_EQ(Manager::GetCash(), 100000 - 50 + total);
    // And the next round deals and draws as any other.
    ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
    ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
    EXPECT_TRUE(game.engine.StepUntil([&] { return game.engine.IsInteractable("Table/Bar/Draw"); }, 400));
  }
}

}  // namespace

// Every evaluation sends its side-check report, each of a split hand's six readings too, while whether the hand
// can be beaten goes out once, for the reading it is paid on.
TEST(ViltaroTest, EachSplitReadingSendsItsSideCheckReportAndTheHandOneBeatableReport) {
  Game game(100000);
  using Common::Core::MessengerMessage;
  using Common::Core::PublicMessengerMessage;
  int requests = 0, reports = 0, beatable = 0;
  MessengerMessage<M::EvaluateThisHand>::Handler onRequest(&game, [&](const Poker::EvaluationHand& hand) {
    if (hand.GetHandIndex() == 0) ++requests;
  });
  PublicMessengerMessage<P::BrondelEvaluationComplete>::Handler onReport(&game, [&](const Poker::BrondelInfo& info) {
    if (info.iHandIndex == 0) ++reports;
  });
  MessengerMessage<M::BeatableHandDealt>::Handler onBeatable(&game, [&](const bool&) { ++beatable; });
  MessengerMessage<M::UnbeatableHandDealt>::Handler onUnbeatable(&game, [&](const bool&) { ++beatable; });
  MessengerMessage<M::EvaluateThisHand>::AddListener(onRequest);
  PublicMessengerMessage<P::BrondelEvaluationComplete>::AddListener(onReport);
  MessengerMessage<M::BeatableHandDealt>::AddListener(onBeatable);
  MessengerMessage<M::UnbeatableHandDealt>::AddListener(onUnbeatable);
  // A pair of kings, its king of hearts split into the queen below it: a hand a draw can still better.
  Game::Force({{V::Two, S::Clubs}, {V::King, S::Hearts}, {V::King, S::Spades}, {V::Seven, S::Diamonds}, {V::Four, S::Clubs}});
  Game::Bonus().SetViltaroGaff(true, -1, 1);
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  ASSERT_TRUE(Game::HandAt(0).attachedCard.has_value());
  EXPECT_EQ(requests, 6);
  EXPECT_EQ(reports, requests);
  EXPECT_EQ(beatable, 1);
  MessengerMessage<M::EvaluateThisHand>::RemoveListener(onRequest);
  PublicMessengerMessage<P::BrondelEvaluationComplete>::RemoveListener(onReport);
  MessengerMessage<M::BeatableHandDealt>::RemoveListener(onBeatable);
  MessengerMessage<M::UnbeatableHandDealt>::RemoveListener(onUnbeatable);
}
