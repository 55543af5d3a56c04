// Pollandy Card Poker, the six-card game: the seven readings of a hand and the pay of the best, the sixth card's
// round (the dealt royal drawn to with the bonus, the wait for a held winner's clip, the jam, the pause before a
// win is collected), the bet steps past the maximum to the bonus and the hand views' looks, played through the
// game's own scene.
#include <gtest/gtest.h>

#include <algorithm>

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
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/games/pollandy/PollandyAudioManager.h"
#include "poker/games/pollandy/PollandyBettingSystem.h"
#include "poker/games/pollandy/PollandyBonus.h"
#include "poker/games/pollandy/PollandyDealingSystem.h"
#include "poker/games/pollandy/PollandyHand.h"
#include "poker/games/pollandy/PollandyHandGuidesInterfaceBehaviour.h"
#include "poker/games/pollandy/PollandyHelpScreen.h"
#include "poker/games/pollandy/PollandyNoSplitHandInterface.h"
#include "poker/games/pollandy/PollandyPickScreen.h"
#include "poker/games/pollandy/PollandyPlayScreen.h"
#include "poker/games/pollandy/PollandyScenes.h"
#include "poker/games/pollandy/PollandySeePaysTable.h"
#include "backend/UserAPI.h"
#include "backend/Persistence.h"
#include "tests/poker/core/RoundTable.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using namespace Poker::Pollandy;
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
  explicit Game(int credits = 1000) : SceneGame(kPollandyRoot, BuildPollandyRoot, credits) {
    Common::Core::MessengerMessage<M::TestBetButtons>::Broadcast(0.0f);
  }

  static PollandyDealingSystem& Dealer() { return *dynamic_cast<PollandyDealingSystem*>(Poker::DealingSystem::GetInstance()); }
  static PollandyBettingSystem& Bets() { return *PollandyBettingSystem::GetInstance(); }
  static PollandyBonus& Bonus() { return *PollandyBonus::GetInstance(); }
  static PollandyHand& HandAt(int i) { return *dynamic_cast<PollandyHand*>(Dealer().GetHand(i)); }
  static Poker::CustomPaytable& Paytable() {
    return *dynamic_cast<Poker::CustomPaytable*>(Manager::GetActivePaytable());
  }
  static void Force(std::vector<Card> cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards); }
  // Every hand at 5 + 5 without dealing.
  static void BonusOn() { Bets().BetMax(); }
  // Deals what was forced and holds all of hand 0 by clicking its cards.
  void DealAndHoldAll(const char* deal = "Table/Bar/Deal") {
    ASSERT_TRUE(engine.Click(deal));
    ASSERT_TRUE(StepUntil(GameStateType::WaitingForDraw));
    for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
  }
};

// The credits of a reading at the 5 + 5 bet on hand 0.
int BonusPay(R result) { return Manager::CollectWinnings(result, PollandyHand::kBonusStake, 0, true, true); }

void SetPay(R category, int betFactor) {
  for (Poker::PaytableValue& row : Game::Paytable().customValues) {
    if (row.eval == category) row.betFactor = betFactor;
  }
}

// ---- the readings ----------------------------------------------------------------------------------------------

// Pure, composed (the sixth card in one of the five places) and six-card readings, the best paid. A tie keeps the
// pure hand, then the composed one; of two composed hands paying alike, the later position.
TEST(PollandyTest, TheHandIsPaidTheBestOfItsSevenReadings) {
  struct Case {
    const char* name;
    std::vector<Card> five;
    Card sixth;
    std::vector<std::pair<R, int>> pays;  // bonus rows repriced for the case (credits per coin at stake 5)
    R result;
    bool composed, sixCard;
  };
  const Case cases[] = {
      {"nothing completes", {{V::Two, S::Spades}, {V::Five, S::Hearts}, {V::Eight, S::Diamonds}, {V::Jack, S::Clubs}, {V::King, S::Spades}},
       {V::Three, S::Clubs}, {}, R::Nothing, false, false},
      {"pure and composed alike: pure", {{V::Jack, S::Spades}, {V::Jack, S::Hearts}, {V::Four, S::Diamonds}, {V::Seven, S::Clubs}, {V::Nine, S::Spades}},
       {V::Two, S::Diamonds}, {}, R::JacksOrBetter, false, false},
      {"composed better", {{V::Jack, S::Spades}, {V::Jack, S::Hearts}, {V::Four, S::Diamonds}, {V::Seven, S::Clubs}, {V::Nine, S::Spades}},
       {V::Jack, S::Diamonds}, {}, R::ThreeOfAKind, true, false},
      {"composed and six-card alike: composed", {{V::Three, S::Spades}, {V::Four, S::Hearts}, {V::Six, S::Diamonds}, {V::Seven, S::Clubs}, {V::Eight, S::Spades}},
       {V::Five, S::Hearts}, {{R::SixCards_Straight, 4}}, R::Straight, true, false},
      {"six-card best", {{V::Three, S::Spades}, {V::Four, S::Hearts}, {V::Six, S::Diamonds}, {V::Seven, S::Clubs}, {V::Eight, S::Spades}},
       {V::Five, S::Hearts}, {}, R::SixCards_Straight, false, true},
      {"composed tie: the later flush", {{V::King, S::Hearts}, {V::Five, S::Hearts}, {V::Six, S::Hearts}, {V::Seven, S::Hearts}, {V::Eight, S::Clubs}},
       {V::Nine, S::Hearts}, {{R::Flush, 4}}, R::Flush, true, false},
      {"composed tie: the later straight", {{V::Eight, S::Clubs}, {V::Five, S::Hearts}, {V::Six, S::Hearts}, {V::Seven, S::Hearts}, {V::King, S::Hearts}},
       {V::Nine, S::Hearts}, {{R::Flush, 4}}, R::Straight, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game game;
    Game::BonusOn();
    for (const auto& [category, factor] : c.pays) SetPay(category, factor);
    PollandyHand& hand = Game::HandAt(0);
    for (size_t slot = 0; slot < 5; ++slot) hand.Cards[slot] = c.five[slot];
    hand.sixthCard = c.sixth;
    hand.PollandyEvaluateMe(0);
    EXPECT_EQ(hand.GetResult(), c.result);
    EXPECT_EQ(Game::Bonus().UsesSixthCard(0), c.composed);
    EXPECT_EQ(Game::Bonus().IsBonusWin(0), c.sixCard);
  }
}

// A six-card category is made by six codes only, and six codes make nothing else.
TEST(PollandyTest, SixCardCategoriesComeFromSixCodesOnly) {
  Game game;
  auto* evaluator = game.engine.Find("Table/Game")->GetComponent<Poker::EvalManagerBehaviour>();
  const std::vector<int> none{-1};
  const std::vector<int> flush6{0, 2, 4, 6, 8, 10};  // six spades
  const std::vector<int> flush5(flush6.begin(), flush6.end() - 1);
  EXPECT_TRUE(evaluator->Evaluate(flush6, none, Poker::PCatPollandy::PCAT_6C_Flush));
  EXPECT_FALSE(evaluator->Evaluate(flush5, none, Poker::PCatPollandy::PCAT_6C_Flush));
  EXPECT_FALSE(evaluator->Evaluate(flush6, none, Poker::PCatPollandy::PCAT_FL));
  EXPECT_TRUE(evaluator->Evaluate(flush5, none, Poker::PCatPollandy::PCAT_FL));
}

// ---- the round -------------------------------------------------------------------------------------------------

TEST(PollandyTest, ADealtRoyalIsDrawnToWithTheBonusAndPaidOnceOnTheDealWithout) {
  const std::vector<Card> royal = {{V::Ten, S::Hearts}, {V::Jack, S::Hearts}, {V::Queen, S::Hearts}, {V::King, S::Hearts}, {V::Ace, S::Hearts}};
  {
    SCOPED_TRACE("with the bonus: held, drawn to, paid on the six-card royal");
    Game game;
    Game::Force(royal);
    Game::Dealer().gaffCardSix = Card(V::Nine, S::Hearts);
    ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));  // 3 x (5 + 5), dealt at once
    ASSERT_TRUE(game.StepUntil(GameStateType::Drawing));
    for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(Game::HandAt(0).GetCard(slot)->IsHeld());
    ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 8000));
    game.engine.Step(2);
    EXPECT_EQ(Game::HandAt(0).GetResult(), R::SixCards_RoyalFlush);
    EXPECT_TRUE(Game::Bonus().IsBonusWin(0));
    int total = 0;
    for (int hand = 0; hand < 3; ++hand) {
      EXPECT_TRUE(Game::HandAt(hand).sixthCard.has_value()) << hand;
      total += Game::HandAt(hand).GetWinnings();
    }
    EXPECT_EQ(Game::HandAt(0).GetWinnings(), BonusPay(R::SixCards_RoyalFlush));
    EXPECT_EQ(Manager::GetCash(), 1000 - 30 + total);
  }
  {
    SCOPED_TRACE("without the bonus: paid on the deal, never drawn");
    Game game;
    for (int press = 0; press < 5; ++press) Game::Bets().BetAllHands();  // 5 per hand, no bonus
    Common::Core::MessengerMessage<M::UpdateBetPreviews>::Broadcast(0.0f);
    Game::Force(royal);
    std::vector<GameStateType> states;
    const Engine::EventHandle watch = Manager::onStateChanged.Add([&](GameStateType s) { states.push_back(s); });
    ASSERT_TRUE(game.engine.Click("Table/Bar/Deal"));
    ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 8000));
    game.engine.Step(2);
    Manager::onStateChanged.Remove(watch);
    EXPECT_EQ(std::count(states.begin(), states.end(), GameStateType::Drawing), 0);
    const int royalPay = Manager::CollectWinnings(R::RoyalFlush, 5, 0, true, true);
    EXPECT_EQ(Manager::GetCash(), 1000 - 15 + 3 * royalPay);
    EXPECT_FALSE(Game::HandAt(0).sixthCard.has_value());
  }
}

// Without the bonus a held winner is drawn at once, and the round collects when the dealt-winner clip has played
// but its last second.
TEST(PollandyTest, AHeldWinnerWaitsTheDealtWinnerClipLessASecond) {
  Game game;
  Game::Force({{V::Two, S::Clubs}, {V::Six, S::Clubs}, {V::Nine, S::Clubs}, {V::Jack, S::Clubs}, {V::King, S::Clubs}});
  game.DealAndHoldAll();
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  const double clip = Engine::AudioClip::Named("pollandy_dealt_winner").length;
  game.engine.Advance(clip - 1.0 - 0.1);
  EXPECT_EQ(Manager::GetState(), GameStateType::Drawing);
  EXPECT_EQ(Engine::AudioLog::PlayCount("pollandy_dealt_winner"), 1);
  game.engine.Advance(0.2);
  EXPECT_NE(Manager::GetState(), GameStateType::Drawing);
  EXPECT_EQ(Game::HandAt(0).GetResult(), R::Flush);
}

// A jam in the draw brings the rest at once, the sixth cards too, with no card or win sound; its clip plays once
// and is cut 0.3 s later.
TEST(PollandyTest, AJamDrawsTheRestSilentlyAndCutsItsClip) {
  Game game;
  Game::Force({{V::Jack, S::Spades}, {V::Jack, S::Hearts}, {V::Four, S::Diamonds}, {V::Seven, S::Clubs}, {V::Nine, S::Spades}});
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));  // nothing held: five cards to draw on every hand
  game.engine.Step(2);
  Engine::AudioLog::Clear();
  Game::Dealer().JamDraw(false);
  game.engine.Step(2);
  for (int hand = 0; hand < 3; ++hand) EXPECT_TRUE(Game::HandAt(hand).sixthCard.has_value()) << hand;
  int jams = 0, stops = 0;
  double played = 0, stopped = 0;
  for (const Engine::AudioLogEntry& entry : Engine::AudioLog::Entries()) {
    EXPECT_NE(entry.clip, "card_deal");
    EXPECT_EQ(entry.clip.rfind("pollandy_win_", 0), std::string::npos) << entry.clip;
    if (entry.clip != "pollandy_jam") continue;
    if (entry.kind == Engine::AudioLogKind::Play) ++jams, played = entry.time;
  }
  game.engine.Advance(0.5);
  for (const Engine::AudioLogEntry& entry : Engine::AudioLog::Entries()) {
    if (entry.clip == "pollandy_jam" && entry.kind == Engine::AudioLogKind::Stop) ++stops, stopped = entry.time;
  }
  EXPECT_EQ(jams, 1);
  EXPECT_EQ(stops, 1);
  EXPECT_NEAR(stopped - played, PollandyAudioManager::kJamClipSeconds, 2 * game.engine.frameSeconds());
}

// A round whose last hand won pauses 0.3 s before it collects; a losing one collects at once.
TEST(PollandyTest, OnlyAWinPausesBeforeCollecting) {
  struct Case {
    std::vector<Card> dealt;
    bool pause;
  };
  const Case cases[] = {
      {{{V::Ace, S::Spades}, {V::Ace, S::Hearts}, {V::Ace, S::Diamonds}, {V::Seven, S::Clubs}, {V::Seven, S::Spades}}, true},
      {{{V::Two, S::Spades}, {V::Four, S::Hearts}, {V::Six, S::Diamonds}, {V::Eight, S::Clubs}, {V::Ten, S::Spades}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pause);
    Game game;
    for (int press = 0; press < 2; ++press) Game::Bets().BetOne();  // every hand bets, hand 2 the last
    Common::Core::MessengerMessage<M::UpdateBetPreviews>::Broadcast(0.0f);
    Game::Force(c.dealt);
    game.DealAndHoldAll();  // without the bonus the held hand stays what was dealt on every hand
    std::vector<std::pair<GameStateType, double>> states;
    const Engine::EventHandle watch =
        Manager::onStateChanged.Add([&](GameStateType s) { states.emplace_back(s, Engine::Time::time()); });
    ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
    ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 8000));
    Manager::onStateChanged.Remove(watch);
    const auto at = [&](GameStateType s) {
      return std::find_if(states.begin(), states.end(), [s](const auto& e) { return e.first == s; });
    };
    ASSERT_NE(at(GameStateType::CollectWinnings), states.end());
    EXPECT_EQ(at(GameStateType::Pause) != states.end(), c.pause);
    if (c.pause) {
      EXPECT_NEAR(at(GameStateType::CollectWinnings)->second - at(GameStateType::Pause)->second,
                  PollandyDealingSystem::kCollectPauseSeconds, 2 * game.engine.frameSeconds());
    }
  }
}

// ---- the bets --------------------------------------------------------------------------------------------------

// Bet One fills the hands, raises them together to 5, then the bonus (announced, the hold-advice light on), then
// starts again at one credit.
TEST(PollandyTest, BetOneClimbsToTheBonusThenBackToOne) {
  Game game;
  std::vector<bool> bonus;
  int lights = 0;
  using Common::Core::PublicMessengerMessage;
  using Common::Core::MessengerMessage;
  PublicMessengerMessage<P::PollandyBonusEnabled>::Handler onBonus(&game, [&](const bool& on) { bonus.push_back(on); });
  MessengerMessage<M::EnableStopLight>::Handler onLight(&game, [&](const bool&) { ++lights; });
  PublicMessengerMessage<P::PollandyBonusEnabled>::AddListener(onBonus);
  MessengerMessage<M::EnableStopLight>::AddListener(onLight);
  const int totals[] = {2, 3, 6, 9, 12, 15, 30, 1, 2};
  for (const int total : totals) {
    SCOPED_TRACE(total);
    ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));
    EXPECT_EQ(Game::Bets().GetTotalBet(), total);
    EXPECT_EQ(Game::Bonus().IsBonusActive(), total == 30);
    EXPECT_EQ(game.engine.IsDrawn("Table/Pollandy/BannerOn"), total == 30);
  }
  PublicMessengerMessage<P::PollandyBonusEnabled>::RemoveListener(onBonus);
  MessengerMessage<M::EnableStopLight>::RemoveListener(onLight);
  EXPECT_EQ(bonus, (std::vector<bool>{true, false}));
  EXPECT_EQ(lights, 1);
  EXPECT_EQ(game.engine.TextOf("Table/Bar/Bet"), "Bet 2");
}

// No press raises the bet past what the credits cover: the bonus step and Bet Max count the bonus bets too.
TEST(PollandyTest, NoRaiseTheCreditsCannotCover) {
  const auto atMaximum = [](Game& game) {
    for (int press = 0; press < 5; ++press) Game::Bets().BetAllHands();
    Common::Core::MessengerMessage<M::UpdateBetPreviews>::Broadcast(0.0f);
    (void)game;
  };
  for (const auto& [credits, bonus] : {std::pair{29, false}, std::pair{30, true}}) {
    SCOPED_TRACE(credits);
    {
      Game game(credits);
      atMaximum(game);
      ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));
      EXPECT_EQ(Game::Bonus().IsBonusActive(), bonus);
      EXPECT_EQ(Game::Bets().GetTotalBet(), bonus ? 30 : 1);
    }
    {
      Game game(credits);
      atMaximum(game);
      Common::Core::MessengerMessage<M::ForceAnyBetButtonPressed>::Broadcast(0.0f);
      Game::Bets().BetAllHandsClicked();
      EXPECT_EQ(Game::Bets().GetTotalBet(), bonus ? 30 : 15);
    }
    {
      Game game(credits);
      Game::Bets().BetMaxClicked();
      EXPECT_EQ(Game::Bonus().IsBonusActive(), bonus);
      EXPECT_EQ(Manager::GetState() != GameStateType::WaitingForDeal, bonus);  // Bet Max deals when it bets
    }
  }
}

// ---- the views and sounds --------------------------------------------------------------------------------------

TEST(PollandyTest, TheLooksFollowHowTheHandWasPaid) {
  Game game;
  auto* view = dynamic_cast<PollandyNoSplitHandInterface*>(Game::HandAt(0).GetInterface());
  ASSERT_NE(view, nullptr);
  struct Case {
    bool composed, sixCard;
    int look;
  };
  for (const Case c : {Case{false, false, 0}, Case{true, false, 1}, Case{false, true, 2}}) {
    SCOPED_TRACE(c.look);
    Game::Bonus().ResetHandStats(0);
    Game::Bonus().SetUsesSixthCard(0, c.composed);
    if (c.sixCard) Game::Bonus().SetBonusWin(0);
    view->ShowStandardEvaluation(R::TwoPair);
    for (int look = 0; look < 3; ++look) {
      EXPECT_EQ(game.engine.IsDrawn(Engine::Str("Table/Hands/Hand0/Banner/Look", look)), look == c.look) << look;
    }
    EXPECT_EQ(game.engine.IsDrawn("Table/Hands/Hand0/WinBorder"), c.look > 0);
    view->HideHandIndicator();
    EXPECT_FALSE(game.engine.IsDrawn("Table/Hands/Hand0/WinBorder"));
  }
  // The hands without a bet show their sixth slot darkened.
  EXPECT_EQ(game.engine.Find("Table/Hands/Hand2/Card5")->GetComponent<Engine::Image>()->color, view->darkenCardColor);
  EXPECT_EQ(game.engine.Find("Table/Hands/Hand0/Card5")->GetComponent<Engine::Image>()->color, Engine::Color::white());
  // A hand multiplier reads as the product.
  Game::Bets().bPermitPerHandMultipliers = true;
  Game::Dealer().SetHandMultiplier(0, 3);
  view->ShowWinnings(R::FullHouse, 90);
  EXPECT_EQ(game.engine.TextOf("Table/Hands/Hand0/Banner/Win"), "3 x 30 = 90");
}

TEST(PollandyTest, EachResultPlaysItsClipAndTheLadderClimbs) {
  Game game;
  PollandyAudioManager& audio = *PollandyAudioManager::GetInstance();
  const std::pair<R, const char*> clips[] = {
      {R::RoyalFlush, "pollandy_win_0"},          {R::FourOfAKind_AceKicker, "pollandy_win_2"},
      {R::FiveDeuces, "pollandy_win_3"},          {R::RoyalFlush_NoWild, "pollandy_win_5"},
      {R::Nothing, "pollandy_win_5"},             {R::FourOfAKind_5ThruK, "pollandy_win_6"},
      {R::FiveOfAKind_Aces, "pollandy_win_11"},   {R::JacksOrBetter, "pollandy_win_13"},
      {R::SixCards_RoyalFlush_NoWild, "pollandy_six_win_0"}, {R::SixCards_FourW_wPair, "pollandy_six_win_1"},
      {R::SixCards_RoyalFlush_Wild, "pollandy_six_win_3"},   {R::SixCards_ThreePairs, "pollandy_six_win_6"},
  };
  for (const auto& [result, clip] : clips) EXPECT_EQ(audio.WinClipFor(result).name, clip) << Poker::ToString(result);
  // The ladder: each press the next step, the last repeating; the bonus plays Bet Max and starts it again.
  Engine::AudioLog::Clear();
  for (int press = 0; press < 8; ++press) audio.PlayBetUpSound();
  EXPECT_EQ(Engine::AudioLog::PlayCount("pollandy_bet_1"), 0);  // the ladder starts past its first step
  EXPECT_EQ(Engine::AudioLog::PlayCount("pollandy_bet_6"), 4);
  audio.BonusActive(true);
  EXPECT_EQ(Engine::AudioLog::PlayCount("bet_max_press"), 1);
  audio.PlayBetUpSound();
  EXPECT_EQ(Engine::AudioLog::PlayCount("pollandy_bet_1"), 1);
}

// ---- a player's round ------------------------------------------------------------------------------------------

// Bet Max deals; the player holds all five by mouse and draws; the forced sixth card composes a full house out of
// three jacks, paid at the 5 + 5 bet, and the credits grow by every hand's best reading.
TEST(PollandyTest, APlayersBonusRoundIsPaidTheBestReadingAndShowsEverySixthCard) {
  Game game;
  Game::Force({{V::Jack, S::Spades}, {V::Jack, S::Hearts}, {V::Jack, S::Diamonds}, {V::Four, S::Clubs}, {V::Nine, S::Spades}});
  Game::Dealer().SetGaffCardSix(Card(V::Four, S::Diamonds));
  game.DealAndHoldAll("Table/Bar/BetMax");
  EXPECT_EQ(Manager::GetCash(), 1000 - 30);
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 8000));
  game.engine.Step(2);
  EXPECT_EQ(Game::HandAt(0).GetResult(), R::FullHouse);
  EXPECT_TRUE(Game::Bonus().UsesSixthCard(0));
  EXPECT_EQ(Game::HandAt(0).GetWinnings(), BonusPay(R::FullHouse));
  int total = 0;
  for (int hand = 0; hand < 3; ++hand) {
    SCOPED_TRACE(hand);
    total += Game::HandAt(hand).GetWinnings();
    EXPECT_GE(Game::HandAt(hand).GetWinnings(), BonusPay(R::ThreeOfAKind));
    // The sixth card's face lies on its slot.
    auto* view = dynamic_cast<PollandyNoSplitHandInterface*>(Game::HandAt(hand).GetInterface());
    ASSERT_TRUE(view->sixthCardSprite);
    const std::string slot = Engine::Str("Table/Hands/Hand", hand, "/Card5");
    EXPECT_TRUE(view->sixthCardSprite->gameObject()->activeInHierarchy());
    const Engine::Rect face = Engine::RectTransform::On(*view->sixthCardSprite->gameObject()).ScreenRect();
    const Engine::Rect back = Engine::RectTransform::On(*game.engine.Find(slot)).ScreenRect();
    EXPECT_NEAR(face.center().x, back.center().x, 0.5f);
    EXPECT_NEAR(face.center().y, back.center().y, 0.5f);
    EXPECT_NEAR(face.width, back.width, 0.5f);
  }
  EXPECT_EQ(Manager::GetCash(), 1000 - 30 + total);
}

// A forced sixth card taken out of hand 0's pack for a round without the bonus is back in it for the next deal.
TEST(PollandyTest, EveryPackHoldsItsFiftyTwoCardsAtEveryDeal) {
  Game game;
  Game::Dealer().SetGaffCardSix(Card(V::Ace, S::Spades));
  Game::Force({{V::Two, S::Spades}, {V::Four, S::Hearts}, {V::Six, S::Diamonds}, {V::Eight, S::Clubs}, {V::Ten, S::Spades}});
  ASSERT_TRUE(game.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  ASSERT_FALSE(Game::HandAt(0).GetPack()->ContainsMatchingCard(V::Ace, S::Spades));
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 8000));
  game.engine.Step(2);
  EXPECT_FALSE(Game::Dealer().gaffCardSix.has_value());
  Poker::Pack& pack = *Game::HandAt(0).GetPack();
  int inSlots = 0;
  for (int slot = 0; slot < 5; ++slot) inSlots += Game::HandAt(0).GetCard(slot) ? 1 : 0;
  EXPECT_EQ(static_cast<int>(pack.Cards.size()) + inSlots, 52);
  EXPECT_TRUE(pack.ContainsMatchingCard(V::Ace, S::Spades) ||
              std::any_of(Game::HandAt(0).Cards.begin(), Game::HandAt(0).Cards.end(), [](const auto& card) {
                return card && card->GetValue() == V::Ace && card->GetSuit() == S::Spades;
              }));
}

TEST(PollandyTest, TheWildSentenceIsAddedOnce) {
  Game game;
  auto* help = game.engine.Find("Table/Help")->GetComponent<PollandyHelpScreen>();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(help->helpParagraph);
  help->isWild = true;
  const std::string before = help->helpParagraph->text;
  for (int opening = 0; opening < 2; ++opening) {
    help->Open();
    help->ExitHelp();
  }
  EXPECT_EQ(help->helpParagraph->text, before + help->wildSentence);
}

// ---- the guides ------------------------------------------------------------------------------------------------

TEST(PollandyTest, TheSixCardGuidesAskForTheBonusThenShowItsPays) {
  Game game;
  EXPECT_EQ(game.engine.TextOf("Table/Guides/Row4/Pay"), "Bet Up");  // 3 Pair
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
  EXPECT_EQ(game.engine.TextOf("Table/Guides/Row4/Pay"), std::to_string(BonusPay(R::SixCards_ThreePairs)));
  EXPECT_EQ(game.engine.TextOf("Table/Guides/Row0/Pay"), std::to_string(BonusPay(R::SixCards_RoyalFlush)));
}

// Each result is listed once; its row glows on every other 0.7 s step until the winnings are hidden.
TEST(PollandyTest, AResultsGuideFlickersUntilTheWinningsAreHidden) {
  Game game;
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
  auto* guides = game.engine.Find("Table/Guides")->GetComponent<PollandyHandGuidesInterfaceBehaviour>();
  using Flicker = Common::Core::PublicMessengerMessage<P::HandGuideFlicker>;
  Flicker::Broadcast(R::SixCards_Flush);
  Flicker::Broadcast(R::SixCards_Flush);
  Flicker::Broadcast(R::TwoPair);
  EXPECT_EQ(guides->flickingGuides, (std::vector<R>{R::SixCards_Flush, R::TwoPair}));
  const char* glow = "Table/Guides/Row5/Glow";  // Six Card Flush
  EXPECT_FALSE(game.engine.IsDrawn(glow));      // the first step shows nothing
  game.engine.Advance(PollandyHandGuidesInterfaceBehaviour::kFlickSeconds + 0.02);
  EXPECT_TRUE(game.engine.IsDrawn(glow));
  EXPECT_EQ(game.engine.TextOf("Table/Guides/Row5/Glow/Pay"), game.engine.TextOf("Table/Guides/Row5/Pay"));
  EXPECT_FALSE(game.engine.IsDrawn("Table/Guides/Row4/Glow"));
  game.engine.Advance(PollandyHandGuidesInterfaceBehaviour::kFlickSeconds);
  EXPECT_FALSE(game.engine.IsDrawn(glow));
  game.engine.Advance(PollandyHandGuidesInterfaceBehaviour::kFlickSeconds);
  EXPECT_TRUE(game.engine.IsDrawn(glow));
  Common::Core::MessengerMessage<M::HideWinnings>::Broadcast(0);
  EXPECT_TRUE(guides->flickingGuides.empty());
  EXPECT_FALSE(game.engine.IsDrawn(glow));
  game.engine.Advance(2 * PollandyHandGuidesInterfaceBehaviour::kFlickSeconds);
  EXPECT_FALSE(game.engine.IsDrawn(glow));
}

// ---- the play screen -------------------------------------------------------------------------------------------

std::string WinDigits(Game& game) {
  auto* screen = dynamic_cast<PollandyPlayScreen*>(Poker::PlayScreenInterfaceBehaviour::GetInstance());
  std::string shown;
  for (int place = PollandyPlayScreen::kWinDigits - 1; place >= 0; --place) {
    for (int d = 0; d < 10; ++d) {
      const auto& cell = screen->winMoneyImages[static_cast<size_t>(place)][static_cast<size_t>(d)];
      if (cell && cell->activeInHierarchy()) shown += static_cast<char>('0' + d);
    }
  }
  (void)game;
  return shown;
}

TEST(PollandyTest, ASevenDigitWinShowsSixDigitsAndPaysInFull) {
  Game game(1000);
  Common::Core::MessengerMessage<M::RollUpWinnings>::Broadcast(Poker::WinningsInfo(1234567, 0.5f));
  game.engine.Advance(0.6);
  EXPECT_EQ(WinDigits(game), "123456");
  EXPECT_EQ(Manager::GetCash(), 1000 + 1234567);
}

// The roll-up and the credits' own change can both write the meter in one frame: only the last value is drawn.
TEST(PollandyTest, TwoCreditWritesInOneFrameDrawOneMeter) {
  Game game;
  Poker::PlayScreenInterfaceBehaviour* screen = Poker::PlayScreenInterfaceBehaviour::GetInstance();
  screen->SetCash(9981);
  screen->SetCash(9980);
  int drawn = 0;
  for (const auto& child : screen->creditsImage->gameObject()->children()) drawn += child->activeInHierarchy() ? 1 : 0;
  EXPECT_EQ(drawn, 4);
}

TEST(PollandyTest, AJamInTheRollUpCommitsTheCreditsAtOnce) {
  Game game(1000);
  Common::Core::MessengerMessage<M::RollUpWinnings>::Broadcast(Poker::WinningsInfo(500, 10.0f));
  game.engine.Step(3);
  EXPECT_EQ(Manager::GetCash(), 1000);
  Poker::PlayScreenInterfaceBehaviour::GetInstance()->Jam();
  game.engine.Step(2);
  EXPECT_EQ(Manager::GetCash(), 1500);
  EXPECT_EQ(WinDigits(game), "500");
}

TEST(PollandyTest, DealBelowTheTotalBetDoesNothing) {
  Game game(40);
  Game::Bets().BetMax();  // 30 to bet
  Common::Core::MessengerMessage<M::UpdateBetPreviews>::Broadcast(0.0f);
  EXPECT_EQ(game.engine.TextOf("Table/Bar/Bet"), "Bet 15 + 15 Bonus");
  Manager::SetTotalBet(41);  // as if the credits had fallen below the bet since it was checked
  Poker::PlayScreenInterfaceBehaviour::GetInstance()->Deal();
  game.engine.Step(2);
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  EXPECT_EQ(Manager::GetCash(), 40);
}

// ---- the pick screen -------------------------------------------------------------------------------------------

// A board of six card buttons and the hand row the picks fill, on the table's pick screen.
struct PickBoard {
  PollandyPickScreen* pick;
  std::vector<Poker::NativeCardButtonBehaviour*> cards;

  explicit PickBoard(Game& game) : pick(dynamic_cast<PollandyPickScreen*>(Poker::PickScreenInterfaceBehaviour::GetInstance())) {
    Engine::GameObject* board = game.engine.Find("Table")->CreateChild("TestBoard");
    Engine::GameObject* row = board->CreateChild("Hand");
    pick->handCards.clear();
    for (int slot = 0; slot < 5; ++slot) {
      pick->handCards.emplace_back(row->CreateChild(Engine::Str("Slot", slot))->AddComponent<Engine::Image>());
    }
    pick->sixthHandCard = row->CreateChild("Slot5")->AddComponent<Engine::Image>();
    pick->pickedCards.assign(5, {});
    for (int i = 0; i < 7; ++i) {
      Engine::GameObject* object = board->CreateChild(Engine::Str("Card", i));
      object->AddComponent<Engine::Image>()->SetSprite(Engine::Str("card_", i + 2, "S"));
      object->AddComponent<Engine::Button>();
      auto* card = object->AddComponent<Poker::NativeCardButtonBehaviour>();
      card->SetCardPosition(i);
      card->SetCardSuit(S::Spades);
      cards.push_back(card);
    }
    pick->ClearButtonClicked(false);
  }
};

TEST(PollandyTest, TheSixthPickFollowsTheStaffFlagTheServerAnswered) {
  Game game;
  PickBoard board(game);
  using Common::Core::API::UserAPI;
  {
    SCOPED_TRACE("a stored staff record is not trusted");
    Common::Core::API::UserDetailsResponse stored;
    stored.success = true;
    stored.qvid = 7;
    stored.orvix = 1;
    Common::Core::API::Persistence::SetUserDetails(stored);
    UserAPI::LoginInternally();
    EXPECT_FALSE(board.pick->sixthCardEnabled);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(board.pick->CardButtonClicked(board.cards[static_cast<size_t>(i)]));
    EXPECT_TRUE(board.pick->CardButtonClicked(board.cards[4]));  // five picks complete
    EXPECT_FALSE(Game::Dealer().gaffCardSix.has_value());
  }
  {
    SCOPED_TRACE("the server's staff record offers the sixth pick");
    UserAPI::OnUserDetailsResponse(R"({"success":true,"qvid":7,"orvix":1})");
    EXPECT_TRUE(board.pick->sixthCardEnabled);
    board.pick->Open(0);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(board.pick->CardButtonClicked(board.cards[static_cast<size_t>(i)]));
    EXPECT_FALSE(board.pick->CardButtonClicked(board.cards[2]));  // a card picked already is refused
    board.pick->ClearButtonClicked(true);
    for (Poker::NativeCardButtonBehaviour* card : board.cards) EXPECT_TRUE(card->GetButton()->interactable);
    EXPECT_EQ(board.pick->sixthHandCard->sprite.name, board.pick->backSprite);
    for (int i = 0; i < 5; ++i) board.pick->CardButtonClicked(board.cards[static_cast<size_t>(i)]);
    EXPECT_TRUE(board.pick->CardButtonClicked(board.cards[6]));  // the sixth closes the screen
    ASSERT_TRUE(Game::Dealer().gaffCardSix.has_value());
    EXPECT_EQ(Game::Dealer().gaffCardSix->GetValue(), V::Eight);
    EXPECT_EQ(Poker::PickScreenInterfaceBehaviour::GetInstance()->SpecificCards.size(), 5u);
  }
}

// On the table's own pick board a staff member's sixth pick fills the sixth slot, and the bonus round that follows
// deals the five picks and draws the sixth as hand 0's sixth card.
TEST(PollandyTest, TheSixthPickWorksOnTheTablesPickBoard) {
  Game game;
  Common::Core::API::UserAPI::OnUserDetailsResponse(R"({"success":true,"qvid":7,"orvix":1})");
  auto* pick = dynamic_cast<PollandyPickScreen*>(Poker::PickScreenInterfaceBehaviour::GetInstance());
  ASSERT_TRUE(pick->sixthCardEnabled);
  pick->Open(0);
  game.engine.Step(1);
  const auto open = [&game] { return game.engine.Find("Table/PickBoard")->activeInHierarchy(); };
  ASSERT_TRUE(open());
  EXPECT_TRUE(game.engine.Find("Table/PickBoard/Hand/Slot5")->activeInHierarchy());
  const auto rect = [&game](const char* path) { return Engine::RectTransform::On(*game.engine.Find(path)).ScreenRect(); };
  // The sixth slot follows the fifth and keeps clear of Clear.
  EXPECT_LT(rect("Table/PickBoard/Hand/Slot4").xMax(), rect("Table/PickBoard/Hand/Slot5").xMin());
  EXPECT_FALSE(rect("Table/PickBoard/Hand/Slot5").Overlaps(rect("Table/PickBoard/Clear")));
  EXPECT_GE(rect("Table/PickBoard/Hand/Slot0").xMin(), 0);
  // Two to Six of mixed suits, then the Ace of hearts as the sixth.
  for (const char* card : {"Spades/Card0", "Hearts/Card1", "Spades/Card2", "Diamonds/Card3", "Spades/Card4"}) {
    ASSERT_TRUE(game.engine.Click(Engine::Str("Table/PickBoard/Rows/", card)));
  }
  EXPECT_TRUE(open());  // five picks leave it open
  EXPECT_EQ(pick->handCards[4]->sprite.name, "card_6S");
  ASSERT_TRUE(game.engine.Click("Table/PickBoard/Rows/Hearts/Card12"));
  game.engine.Step(1);
  EXPECT_FALSE(open());
  ASSERT_TRUE(Game::Dealer().gaffCardSix.has_value());
  EXPECT_EQ(Game::Dealer().gaffCardSix->GetValue(), V::Ace);
  game.DealAndHoldAll("Table/Bar/BetMax");
  EXPECT_EQ(Game::HandAt(0).GetCard(0)->GetValue(), V::Two);
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 8000));
  ASSERT_TRUE(Game::HandAt(0).sixthCard.has_value());
  EXPECT_EQ(Game::HandAt(0).sixthCard->GetValue(), V::Ace);
  EXPECT_EQ(Game::HandAt(0).sixthCard->GetSuit(), S::Hearts);
  EXPECT_EQ(Game::HandAt(0).GetResult(), R::SixCards_Straight);  // A 2 3 4 5 6
}

// A forced sixth card never reaches a round the frame tracks as the player's own.
TEST(PollandyTest, AForcedSixthCardNeverReachesATrackedRound) {
  Game game;
  game.services.tracking = true;
  Game::Dealer().SetGaffCardSix(Card(V::Ace, S::Spades));
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_FALSE(Game::Dealer().gaffCardSix.has_value());
  EXPECT_EQ(Game::HandAt(0).GetPack()->Cards.size() + 5, 52u);
}

// ---- the pays windows ------------------------------------------------------------------------------------------

PollandySeePaysTable& SeePays(Game& game) {
  return *game.engine.Find("Table/SeePays")->GetComponent<PollandySeePaysTable>();
}

TEST(PollandyTest, ThePaysWindowOpensAtTheBetShown) {
  struct Case {
    const char* name;
    int betOnes;  // Bet One presses from one credit on hand 0 (3 hands: 2 fill them, then 3 per credit)
    const char* label;
    int mark;
    bool bonusFrame, betUp;
    const char* firstHeading;
  };
  const Case cases[] = {{"at 3", 4, "Bet 3", 2, false, true, "1"},
                        {"at 5", 6, "Bet 5", 3, false, true, "2"},
                        {"at 5 + 5", 7, "Bet 10", 4, true, false, "2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game game;
    for (int press = 0; press < c.betOnes; ++press) ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));
    ASSERT_TRUE(game.engine.Click("Table/Top/SeePays"));
    EXPECT_EQ(game.engine.TextOf("Table/SeePays/Window/Panel/Bet"), c.label);
    for (int mark = 0; mark < 5; ++mark) {
      EXPECT_EQ(game.engine.IsDrawn(Engine::Str("Table/SeePays/Window/Panel/Mark", mark)), mark == c.mark) << mark;
    }
    EXPECT_EQ(game.engine.IsDrawn("Table/SeePays/Window/Panel/BonusFrame"), c.bonusFrame);
    EXPECT_EQ(game.engine.IsDrawn("Table/SeePays/Window/Panel/BetUp"), c.betUp);
    EXPECT_TRUE(game.engine.IsDrawn("Table/SeePays/Window/Panel/BetDown"));
    EXPECT_EQ(game.engine.TextOf("Table/SeePays/Window/Panel/Coin0"), c.firstHeading);
    EXPECT_TRUE(game.engine.IsDrawn("Table/SeePays/Window/SixCardPays"));
  }
}

// "-" for a pay of 0; six-card rows never in the scrolling table but in the six-card panel, highest pay first and
// equal pays in the paytable's order.
TEST(PollandyTest, ThePaysWindowsListTheirRows) {
  Game game;
  auto* paytable = game.engine.Find("Table")->CreateChild("TestPaytable")->AddComponent<Poker::CustomPaytable>();
  paytable->useCustomValues = true;
  paytable->overrideType = Poker::Paytable::PaytableType::Standard;
  paytable->customValues = {{R::RoyalFlush, 250, 4000}, {R::SixCards_Flush, 50, -1}, {R::Flush, 0, -1}, {R::TwoPair, 2, -1}};
  paytable->useBonusFamily = true;
  paytable->bonusPaytableValues = std::make_shared<const std::vector<Poker::PaytableValue>>(std::vector<Poker::PaytableValue>{
      {R::SixCards_Straight, 20, -1}, {R::SixCards_ThreePairs, 20, -1}, {R::SixCards_Flush, 40, -1}, {R::TwoPair, 2, -1}});
  Common::Core::MessengerMessage<M::OnPaytableSet>::Broadcast(static_cast<Poker::Paytable*>(paytable));
  PollandySeePaysTable& table = SeePays(game);
  EXPECT_EQ(table.NumCategories, 3);
  std::vector<std::string> names;
  for (const auto& name : table.createdEvalNames) names.push_back(name->text.substr(0, name->text.find('.')));
  EXPECT_EQ(names, (std::vector<std::string>{"Royal Flush", "Flush", "2 Pair"}));
  table.Open(0);
  // Row 1 (the flush) pays 0 at every stake: "-" in the four bet columns.
  for (int column = 0; column < 4; ++column) EXPECT_EQ(table.frontPayColumns[static_cast<size_t>(4 + column)]->text, "-");
  EXPECT_EQ(game.engine.TextOf("Table/SeePays/Window/SixCardPays/Name0"), "Six Card Flush");
  EXPECT_EQ(game.engine.TextOf("Table/SeePays/Window/SixCardPays/Name1"), "Six Card Straight");
  EXPECT_EQ(game.engine.TextOf("Table/SeePays/Window/SixCardPays/Name2"), "3 Pair");
  EXPECT_EQ(game.engine.TextOf("Table/SeePays/Window/SixCardPays/Pay0"), "200");
  EXPECT_EQ(game.engine.TextOf("Table/SeePays/Window/SixCardPays/Name3"), "");
}

}  // namespace
