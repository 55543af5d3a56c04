// Jundrel Poker, the bonus hands with multipliers: the award's levels and multipliers, the bet ladders and the
// bonus's eligibility, and bonus rounds played by clicks on the table: the bonus screen slides down, the bonus
// hands draw from their own packs and pay at hand 0's bet times their multipliers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Str.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/games/jundrel/JundrelAudioManager.h"
#include "poker/games/jundrel/JundrelBettingSystem.h"
#include "poker/games/jundrel/JundrelBonusListener.h"
#include "poker/games/jundrel/JundrelDealingSystem.h"
#include "poker/games/jundrel/JundrelHands.h"
#include "poker/games/jundrel/JundrelPlayScreen.h"
#include "poker/games/jundrel/JundrelScenes.h"
#include "poker/games/jundrel/JundrelSeePays.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using namespace Poker::Jundrel;
using Poker::Card;
using Poker::GameFamily;
using Poker::GameStateType;
using Poker::HandResultType;
using Manager = Poker::GameStateManagerBehaviour;
using R = HandResultType;
using V = Card::Value;
using S = Card::Suit;

// ---- the award ---------------------------------------------------------------------------------------------------

TEST(JundrelAwardTest, MultipliersSpendTheWholeBudgetEachBetweenOneAndTheHandCount) {
  // The budget in these rows is (level - 1) times baseHands: level 9 with 3 hands gives 8 * 3 =
  // 24, level 5 with 4 hands gives 4 * 4 = 16. A new row has to keep that relation, and its hands
  // value has to agree with what BonusHandsFor gives for the same level and count.
  struct Case {
    int level, baseHands, hands, budget;
  };
  // The fixed seed makes the 300 draws per row repeat from run to run, so a failure can be
  // reproduced.
  Engine::Random::InitState(115);
  for (const Case& c : {Case{2, 3, 3, 3}, Case{3, 3, 6, 6}, Case{4, 3, 9, 9}, Case{9, 3, 9, 24}, Case{6, 3, 9, 15},
                        Case{2, 5, 3, 5}, Case{9, 5, 9, 40}, Case{5, 4, 9, 16}, Case{2, 1, 9, 1}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " hands " << c.baseHands);
    bool varied = false;
    for (int draw = 0; draw < 300; ++draw) {
      const JundrelAward award = JundrelBonusListener::AwardFor(c.level, c.baseHands);
      ASSERT_EQ(award.H(), c.hands);
      ASSERT_EQ(static_cast<int>(award.multipliers.size()), c.hands);
      // Level 2 with one base hand has a budget of 1 for 9 hands, so the sum expected is max(1, 9)
      // = 9, not 1.
      const int expectedSum = std::max(c.budget, c.hands);  // a budget the hands cannot spread leaves every hand at 1
      EXPECT_EQ(std::accumulate(award.multipliers.begin(), award.multipliers.end(), 0), expectedSum);
      for (int m : award.multipliers) {
        ASSERT_GE(m, 1);
        // With three base hands no multiplier passes 3, so level 9 can spread at most 27 over nine
        // hands and its 24 still fits.
        ASSERT_LE(m, std::max(1, c.baseHands));
      }
      if (c.budget <= c.hands) {
        // A cap of -1 stands for an award with nothing to draw: 3 over three hands or 9 over nine
        // leaves each multiplier at 1.
        EXPECT_EQ(award.Cap(), -1);
      } else {
        EXPECT_GE(award.Cap(), 1);
        EXPECT_LE(award.Cap(), c.baseHands);
        // Each pass compares this award with a second fresh one, and a single difference in 300
        // passes is enough. Once varied is true the || skips the extra draw.
        varied = varied || award.multipliers != JundrelBonusListener::AwardFor(c.level, c.baseHands).multipliers;
      }
    }
    if (c.budget > c.hands) {
      EXPECT_TRUE(varied) << "the multipliers are drawn";
    }
  }
}

// The entry left in place is part of the shuffle's contract here, so a change to a full shuffle
// that can reach the last index fails this test.
TEST(JundrelAwardTest, TheShuffleNeverMovesTheLastEntry) {
  Engine::Random::InitState(7);
  for (int round = 0; round < 200; ++round) {
    // The values are all different, so the 99 can be told from the rest wherever it ends up.
    std::vector<int> a = {1, 2, 3, 4, 5, 6, 7, 8, 99};
    JundrelBonusListener::ShuffleMultiplierArray(a);
    ASSERT_EQ(a.back(), 99);
    std::vector<int> sorted = a;
    std::ranges::sort(sorted);
    // Sorting a copy and comparing it with the input shows that the shuffle only reorders: an
    // entry lost or written twice would change the sorted list.
    ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 99}));
  }
}

TEST(JundrelAwardTest, TheLevelTablesHoldTheTwentySevenFamiliesAndTheirLevels) {
  const auto tables = JundrelBonusListener::LevelTables();
  EXPECT_EQ(tables.size(), 27u);
  struct Case {
    GameFamily family;
    R result;
    int level;
  };
  for (const Case& c : {Case{GameFamily::F0SF1, R::TwoPair, 3}, Case{GameFamily::F0SF1, R::FullHouse, 9},
                        Case{GameFamily::F0SF1, R::JacksOrBetter, 2}, Case{GameFamily::F0SF1, R::Straight, 6},
                        Case{GameFamily::F0SF4, R::FourOfAKind, 4}, Case{GameFamily::F9SF3, R::RoyalFlush_Wild, 9},
                        Case{GameFamily::F9SF3, R::RoyalFlush_NoWild, 2}, Case{GameFamily::F4SF3, R::Flush, 6},
                        Case{GameFamily::F4SF4, R::Flush, 7}, Case{GameFamily::F10SF3, R::FullHouse, 4},
                        Case{GameFamily::F9SF7, R::FiveK, 7}}) {
    SCOPED_TRACE(static_cast<int>(c.family));
    // The assert comes first because at() throws on a missing family, which would hide which row
    // failed.
    ASSERT_TRUE(tables.contains(c.family));
    EXPECT_EQ(tables.at(c.family).at(c.result), c.level);
  }
  // H by level: 3, 6, then 9 with three or five base hands; 9 for every level with any other count.
  EXPECT_EQ(JundrelBonusListener::BonusHandsFor(2, 3), 3);
  EXPECT_EQ(JundrelBonusListener::BonusHandsFor(3, 5), 6);
  EXPECT_EQ(JundrelBonusListener::BonusHandsFor(4, 3), 9);
  // The step from 3 to 6 to 9 is not used with four base hands, so even level 2 gives nine.
  EXPECT_EQ(JundrelBonusListener::BonusHandsFor(2, 4), 9);
  EXPECT_EQ(JundrelBonusListener::BonusHandsFor(0, 3), 0);  // outside the tables: nothing
}

// ---- the table ---------------------------------------------------------------------------------------------------

class Game : public RoundTest::SceneGame {
 public:
  // Each test builds its own table, but the helpers below reach it through static instances. They
  // can therefore be called without the object, as long as a Game is alive.
  explicit Game(int credits = 10000) : SceneGame(kJundrelRoot, BuildJundrelRoot, credits, 8000) {
    // The flag is cleared before the first press, and the clearing test does the same again after
    // ZeroBet.
    Bets().SetAnyBetButtonPressed(false);
  }

  static JundrelSplitBettingSystem& Bets() { return *JundrelSplitBettingSystem::Instance(); }
  static JundrelDealingSystem& Dealer() { return *JundrelDealingSystem::GetInstance(); }
  static JundrelPlayScreen& Screen() { return *JundrelPlayScreen::GetInstance(); }
  static JundrelBonusListener& Listener() { return *JundrelBonusListener::GetInstance(); }
  // Returns what each hand has staked in total, as a new vector that leaves the betting system
  // alone. At the full bet a hand has 5 in Bets and 5 in BonusBets, which reads as 10. Both
  // vectors must cover the same hands, since one index walks them both.
  static std::vector<int> HandBets() {
    std::vector<int> bets = Bets().Bets;
    for (size_t i = 0; i < bets.size(); ++i) bets[i] += Bets().BonusBets[i];
    return bets;
  }
  bool Press(const char* button) { return engine.Click(Engine::Str("Table/Bar/", button)); }
  // The cards must be set before the press that deals. Bet Max deals at once, so forcing them
  // after it would be too late.
  static void Force(std::vector<Card> cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards); }
  // Bet Max with the dealt cards forced: the bonus is eligible and the deal runs to the draw.
  bool BetMaxDeal(std::vector<Card> cards) {
    Force(std::move(cards));
    // The && stops at a failed click, so the frames are stepped only when the button took the
    // press.
    return Press("BetMax") && StepUntil(GameStateType::WaitingForDraw);
  }
  // One letter per card from the left; a short text leaves the cards past its end as they are.
  bool Hold(std::string_view held) {
    // "HH" clicks the cards in slots 0 and 1 of hand 0. Any letter other than H skips its slot,
    // and letters past the fifth are ignored. A click that fails ends the loop with false, while
    // the cards clicked before it keep their clicks.
    for (size_t slot = 0; slot < held.size() && slot < 5; ++slot) {
      if (held[slot] == 'H' && !engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot))) return false;
    }
    return true;
  }
  // Collects the cards still in the hand's pack and those in its slots marked Replace, working on
  // a copy of the pack. The tests expect 52 after a bonus draw, so a card dropped or added on the
  // way shows up as another total. Empty slots are skipped.
  static std::vector<Card> Owned(Poker::Hand& hand) {
    std::vector<Card> cards = hand.GetPack()->Cards;
    for (const auto& slot : hand.Cards) {
      if (slot && slot->Replace) cards.push_back(*slot);
    }
    return cards;
  }
  static bool Has(const std::vector<Card>& cards, const Card& card) {
    return std::ranges::any_of(cards, [&](const Card& c) { return c.Matches(card); });
  }
  // The pair sits in slots 0 and 1 so that Hold("HH") keeps it. The other three cards add nothing
  // to it, which makes the deal jacks or better, and any hand that keeps the jacks is sure of a
  // paying result.
  static std::vector<Card> JacksPair() {
    return {{V::Jack, S::Hearts}, {V::Jack, S::Spades}, {V::Four, S::Diamonds}, {V::Seven, S::Clubs}, {V::Two, S::Hearts}};
  }
};

TEST(JundrelBetTest, BetOneFillsTheHandsThenRaisesThemTogetherThenAddsTheBonusAndStartsAgain) {
  Game game;
  const std::vector<std::vector<int>> ladder = {{1, 0, 0}, {1, 1, 0}, {1, 1, 1},    {2, 2, 2},  {3, 3, 3},
                                                {4, 4, 4}, {5, 5, 5}, {10, 10, 10}, {1, 0, 0}};
  // press counts from 0, so eligibility at press == 7 means the eighth press, the one that reaches
  // 10-10-10. The ninth wraps to 1-0-0 and has to end eligibility again.
  for (size_t press = 0; press < ladder.size(); ++press) {
    ASSERT_TRUE(game.Press("BetOne"));
    EXPECT_EQ(Game::HandBets(), ladder[press]) << "press " << press + 1;
    EXPECT_EQ(Game::Listener().IsBonusEligible(), press == 7) << "press " << press + 1;
    // Bet One never starts the deal, not even on the press that adds the bonus.
    EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal) << "press " << press + 1;
  }
}

TEST(JundrelBetTest, BetAllHandsRaisesEveryHandThenTheBonusAndAPressTooDearChangesNothing) {
  Game game;
  const std::vector<std::vector<int>> ladder = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4},
                                                {5, 5, 5}, {10, 10, 10}, {1, 1, 1}};
  for (size_t press = 0; press < ladder.size(); ++press) {
    ASSERT_TRUE(game.Press("BetAllHands"));
    EXPECT_EQ(Game::HandBets(), ladder[press]) << "press " << press + 1;
  }
  // 3 credits on the table and 2 more cannot pay a coin on each of the three hands.
  Manager::SetCash(5);
  // Raising to 2-2-2 would stake 6 credits against a cash of 5, so the press is accepted as a
  // click but the bets must stay.
  ASSERT_TRUE(game.Press("BetAllHands"));
  EXPECT_EQ(Game::HandBets(), (std::vector<int>{1, 1, 1}));
  // Bet One at 1-1-1 raises all three hands too: it is refused as well rather than leaving a bet Deal refuses.
  ASSERT_TRUE(game.Press("BetOne"));
  EXPECT_EQ(Game::HandBets(), (std::vector<int>{1, 1, 1}));
}

TEST(JundrelBetTest, ClearingTheBetEndsEligibilityAndBetMaxDealsAtOnce) {
  Game game;
  // Six presses climb 1, 2, 3, 4, 5 and then 10 on each hand, the first rung with the bonus in it.
  for (int press = 0; press < 6; ++press) ASSERT_TRUE(game.Press("BetAllHands"));
  ASSERT_TRUE(Game::Listener().IsBonusEligible());
  Game::Bets().ZeroBet();
  EXPECT_FALSE(Game::Listener().IsBonusEligible());
  EXPECT_EQ(Game::HandBets(), (std::vector<int>{0, 0, 0}));
  Game::Bets().SetAnyBetButtonPressed(false);
  ASSERT_TRUE(game.Press("BetMax"));
  EXPECT_EQ(Game::HandBets(), (std::vector<int>{10, 10, 10}));
  EXPECT_TRUE(Game::Listener().IsBonusEligible());
  EXPECT_NE(Manager::GetState(), GameStateType::WaitingForDeal);
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  // Three hands at 10 each cost 30, taken once for the deal. The bonus hands to come add no charge
  // of their own.
  EXPECT_EQ(Manager::GetCash(), 10000 - 30);
  game.engine.Step(2);
  EXPECT_NE(game.engine.Find("Table/Bar/Bet")->GetComponent<Engine::Text>()->text.find("bonus"), std::string::npos);
}

// ---- bonus rounds --------------------------------------------------------------------------------------------------

TEST(JundrelRoundTest, ABonusRoundSlidesTheScreenDownDrawsEachBonusHandFromItsOwnPackAndPaysItsMultiplier) {
  Game game;
  Engine::Random::InitState(11);
  ASSERT_TRUE(game.BetMaxDeal(Game::JacksPair()));
  // Jacks or better is level 2: three bonus hands of three base hands, each at x1.
  ASSERT_TRUE(Game::Listener().IsBonusActive());
  ASSERT_EQ(Game::Dealer().BonusHandCount(), 3);
  ASSERT_TRUE(game.Hold("HH"));
  for (int i = 0; i < 3; ++i) {
    JundrelBonusHand& bonus = *Game::Dealer().BonusHand(i);
    EXPECT_TRUE(bonus.GetCard(0)->IsHeld() && bonus.GetCard(1)->IsHeld()) << "hand 0's holds reach bonus hand " << i;
    EXPECT_FALSE(bonus.GetCard(2)->IsHeld());
  }
  // Read after the deal has taken the 30 credits, so whatever is added by the end of the round is
  // winnings alone.
  const int before = Manager::GetCash();
  ASSERT_TRUE(game.Press("Draw"));
  // The base hands draw, then the screen comes down in 1.0 s, and only then do the bonus hands draw.
  ASSERT_TRUE(game.engine.StepUntil([] { return Game::Dealer().IsCurrentlyDrawingToBonusHands(); }, 600));
  // The two flags differ during a slide: down turns true as the slide begins, revealed only when
  // it has ended.
  EXPECT_TRUE(Game::Screen().IsBonusScreenDown());
  EXPECT_FALSE(Game::Screen().IsBonusScreenRevealed());
  // Hand 0 has finished its draw by now, so these five cards are its final ones. They are copied
  // here for the check that no bonus hand draws one of them.
  const std::vector<Card> drawnBy0 = [] {
    std::vector<Card> cards;
    for (const auto& slot : Game::Dealer().GetHand(0)->Cards) cards.push_back(*slot);
    return cards;
  }();
  game.engine.Step(57);  // 0.95 s
  EXPECT_FALSE(Game::Screen().IsBonusScreenRevealed());
  // A tap while the bonus hands draw does nothing.
  ASSERT_TRUE(game.engine.StepUntil([] { return Game::Screen().IsBonusScreenRevealed(); }, 30));
  game.engine.ClickAt({640, 360});
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 6000));
  game.engine.Step(3);

  int bonusWins = 0;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    JundrelBonusHand& bonus = *Game::Dealer().BonusHand(i);
    EXPECT_EQ(Game::Owned(bonus).size(), 52u);
    // Slots 2 to 4 are the ones not held. The held jacks in slots 0 and 1 do match hand 0's cards,
    // so including them would fail the checks.
    for (int slot = 2; slot < 5; ++slot) {
      EXPECT_FALSE(Game::Has(Game::JacksPair(), *bonus.GetCard(slot))) << "a dealt card of hand 0";
      EXPECT_FALSE(Game::Has(drawnBy0, *bonus.GetCard(slot))) << "a card hand 0 drew";
    }
    EXPECT_TRUE(bonus.GetCard(0)->Matches(Game::JacksPair()[0]));
    EXPECT_NE(bonus.GetResult(), R::Nothing);  // the held jacks pay at least
    // Used as a pay lookup for a bet of 10, hand 0's stake. The cash comparison below relies on
    // this call leaving the cash as it is.
    const int pay = Manager::CollectWinnings(bonus.GetResult(), 10, 0, true, true);
    EXPECT_EQ(bonus.GetWinnings(), pay * bonus.GetHandMultiplier());
    bonusWins += bonus.GetWinnings();
  }
  int baseWins = 0;
  for (int h = 0; h < 3; ++h) baseWins += Game::Dealer().GetHand(h)->GetWinnings();
  EXPECT_EQ(Manager::GetCash(), before + baseWins + bonusWins);
  EXPECT_EQ(Game::Screen().topScreenWinLabel->text, "TOP SCREEN WIN: " + std::to_string(bonusWins));
  // The round waits for the next deal with the screen up again and the table's buttons back.
  game.engine.Step(400);
  EXPECT_FALSE(Game::Screen().IsBonusScreenDown());
  EXPECT_TRUE(game.engine.Find("Table/Bar/Deal")->GetComponent<Engine::Button>()->interactable);
}

TEST(JundrelRoundTest, AllFiveHeldFinishesAtOnceAndShowsTheBonusHandsForThreeSeconds) {
  Game game;
  Engine::Random::InitState(3);
  const std::vector<Card> fullHouse = {{V::Queen, S::Hearts}, {V::Queen, S::Spades}, {V::Queen, S::Diamonds},
                                       {V::Five, S::Clubs}, {V::Five, S::Hearts}};
  ASSERT_TRUE(game.BetMaxDeal(fullHouse));
  // A full house is level 9: nine bonus hands whose multipliers (1 to 3) add up to 24.
  ASSERT_EQ(Game::Dealer().BonusHandCount(), 9);
  int sum = 0;
  for (int i = 0; i < 9; ++i) {
    const int m = Game::Dealer().BonusHand(i)->GetHandMultiplier();
    // The sum is gathered over all nine hands because single multipliers are drawn and differ from
    // run to run; only their total of 24 is fixed.
    sum += m;
    // A multiplier above 1 shows on the hand's badge.
    const JundrelBonusHandInterface& view = *Game::Dealer().bonusHandInterfaces[static_cast<size_t>(i)];
    EXPECT_EQ(view.multiplierImage->gameObject()->activeSelf(), m > 1) << i;
    if (m > 1) {
      EXPECT_EQ(view.multiplierText->text, std::to_string(m) + "X");
    }
  }
  EXPECT_EQ(sum, 24);
  ASSERT_TRUE(game.Hold("HHHHH"));
  const int before = Manager::GetCash();
  ASSERT_TRUE(game.Press("Draw"));
  // Holding all five leaves no card to draw, so two frames are enough for the timed show to be
  // under way.
  game.engine.Step(2);
  EXPECT_TRUE(Game::Screen().IsBonusScreenTempSliding());
  // The screen comes down after 1 s, shows the hands for 3 s and goes up again before the round totals.
  ASSERT_TRUE(game.engine.StepUntil([] { return Game::Screen().IsBonusScreenRevealed(); }, 400));
  // The state has already moved on to collecting while the hands are on show, so the screen's
  // position cannot be read from the state.
  EXPECT_EQ(Manager::GetState(), GameStateType::CollectWinnings);
  // 170 frames are about 2.8 s, just short of the 3 s for which the screen stays.
  game.engine.Step(170);
  EXPECT_TRUE(Game::Screen().IsBonusScreenRevealed());
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 3000));
  const int fullHousePay = Manager::CollectWinnings(R::FullHouse, 10, 0, true, true);
  // All nine hands hold the same full house, so their wins add up to one pay times the sum of the
  // multipliers. With the three base hands the round brings 27 pays.
  EXPECT_EQ(Game::Dealer().GetBonusWinnings(), fullHousePay * 24);
  EXPECT_EQ(Manager::GetCash(), before + 3 * fullHousePay + fullHousePay * 24);
}

TEST(JundrelRoundTest, ADealtRoyalShowsOnTheBonusHandsWithTheirMultipliersAndIsCreditedOnce) {
  Game game;
  const std::vector<Card> royal = {{V::Ten, S::Spades}, {V::Jack, S::Spades}, {V::Queen, S::Spades},
                                   {V::King, S::Spades}, {V::Ace, S::Spades}};
  Game::Force(royal);
  // BetMaxDeal is not used here because it waits for WaitingForDraw. A dealt royal runs through to
  // the next deal with no press of Draw.
  ASSERT_TRUE(game.Press("BetMax"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 3000));
  game.engine.Step(3);
  // A royal is level 2 in every family: three bonus hands of three base hands, each at x1 on a budget of 3.
  ASSERT_EQ(Game::Dealer().BonusHandCount(), 3);
  const int royalPay = Manager::CollectWinnings(R::RoyalFlush, 10, 0, true, true);
  for (int i = 0; i < 3; ++i) {
    JundrelBonusHand& bonus = *Game::Dealer().BonusHand(i);
    EXPECT_EQ(bonus.GetResult(), R::RoyalFlush);
    EXPECT_EQ(bonus.GetWinnings(), royalPay * bonus.GetHandMultiplier());
    for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(bonus.GetCard(slot)->Matches(royal[static_cast<size_t>(slot)]));
  }
  // Bonus wins enter the cash once. At x1 the three bonus hands equal the three base hands, six
  // royal pays in all, and a second credit would make it nine.
  EXPECT_EQ(Manager::GetCash(), 10000 - 30 + 3 * royalPay + Game::Dealer().GetBonusWinnings());
}

TEST(JundrelRoundTest, WithoutTheBonusBetNothingIsAwardedAndTapsOnTheStripDoNothing) {
  Game game;
  for (int press = 0; press < 5; ++press) ASSERT_TRUE(game.Press("BetAllHands"));  // 5-5-5, no bonus
  Game::Force(Game::JacksPair());
  ASSERT_TRUE(game.Press("Deal"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_FALSE(Game::Listener().IsBonusActive());
  EXPECT_EQ(Game::Dealer().BonusHandCount(), 0);
  Game::Screen().BonusScreenButtonClicked();
  // 80 frames outlast the 1.0 s a slide needs, so a slide started by mistake would have had time
  // to show.
  game.engine.Step(80);
  EXPECT_FALSE(Game::Screen().IsBonusScreenDown());
}

TEST(JundrelRoundTest, WaitingForTheDrawTheStripSlidesTheScreenDownAndATapSendsItUpWithDrawUsableAgain) {
  Game game;
  ASSERT_TRUE(game.BetMaxDeal(Game::JacksPair()));
  ASSERT_TRUE(game.engine.Click("Table/TopScreen"));
  EXPECT_TRUE(Game::Screen().IsBonusScreenDown());
  auto* draw = game.engine.Find("Table/Bar/Draw")->GetComponent<Engine::Button>();
  // Draw is locked from the moment the screen starts down, so the round cannot move on behind it.
  EXPECT_FALSE(draw->interactable);
  game.engine.Step(57);
  EXPECT_FALSE(Game::Screen().IsBonusScreenRevealed());  // a slide takes 1.0 s
  // 57 + 8 = 65 frames, just past the 60 of a full slide.
  game.engine.Step(8);
  EXPECT_TRUE(Game::Screen().IsBonusScreenRevealed());
  game.engine.ClickAt({300, 300});
  ASSERT_TRUE(game.engine.StepUntil([] { return !Game::Screen().IsBonusScreenDown(); }, 10));
  // The down flag drops as the screen starts up. These 70 frames let the slide finish before Draw
  // is expected back.
  game.engine.Step(70);
  EXPECT_FALSE(Game::Screen().IsBonusScreenRevealed());
  EXPECT_TRUE(draw->interactable);
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDraw);
}

TEST(JundrelRoundTest, DrawPressedTwiceFinishesTheBonusHandsTooWithoutTheTimedShow) {
  Game game;
  ASSERT_TRUE(game.BetMaxDeal(Game::JacksPair()));
  ASSERT_TRUE(game.Hold("HH"));
  ASSERT_TRUE(game.Press("Draw"));
  // One frame passes between the presses, so the second one meets a draw that has begun and has
  // not finished.
  game.engine.Step(1);
  ASSERT_TRUE(game.Press("Draw"));
  EXPECT_EQ(Manager::GetState(), GameStateType::CollectWinnings);
  EXPECT_FALSE(Game::Screen().IsBonusScreenTempSliding());
  // The held jacks guarantee a pay, so Nothing here would mean a bonus hand that was never
  // evaluated.
  for (int i = 0; i < 3; ++i) EXPECT_NE(Game::Dealer().BonusHand(i)->GetResult(), R::Nothing);
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 3000));
}

TEST(JundrelRoundTest, TurboDuringTheBonusDrawFinishesOnlyTheCardsStillToCome) {
  Game game;
  Engine::Random::InitState(5);
  ASSERT_TRUE(game.BetMaxDeal(Game::JacksPair()));
  ASSERT_TRUE(game.Hold("HH"));
  ASSERT_TRUE(game.Press("Draw"));
  // NextHand == 1 is the point where bonus hand 0 has its cards and hands 1 and 2 are still to
  // draw.
  ASSERT_TRUE(game.engine.StepUntil([] { return Game::Dealer().IsCurrentlyDrawingToBonusHands() && Game::Dealer().NextHand == 1; }, 2000));
  // The card is copied by value, so the comparison below still sees the old one if the slot is
  // drawn again.
  const Card firstHands = *Game::Dealer().BonusHand(0)->GetCard(4);
  int evaluations = 0;
  using Final = Common::Core::PublicMessengerMessage<Common::Core::PublicMessengerMessageType::FinalEvaluationReceived>;
  const Final::Handler counted{&evaluations, [&evaluations](const HandResultType&) { ++evaluations; }};
  Final::AddListener(counted);
  Game::Dealer().FinishDrawingInstantly();
  // The handler refers to a local of this test, so it must be removed before the test returns.
  // Listening just around the finish also keeps hand 0's earlier evaluation out of the count.
  Final::RemoveListener(counted);
  EXPECT_EQ(evaluations, 2) << "bonus hands 1 and 2, once each";
  EXPECT_TRUE(Game::Dealer().BonusHand(0)->GetCard(4)->Matches(firstHands)) << "bonus hand 0 keeps its draw";
  EXPECT_EQ(Manager::GetState(), GameStateType::CollectWinnings);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Game::Owned(*Game::Dealer().BonusHand(i)).size(), 52u);
}

TEST(JundrelRoundTest, WhileTheBonusHandsDrawEveryHandIndexAnswersHandZerosBet) {
  Game game;
  ASSERT_TRUE(game.BetMaxDeal(Game::JacksPair()));
  Game::Bets().Bets[2] = 3;  // a stand-in difference: the answer must come from hand 0
  // 3 in Bets and 5 in BonusBets make 8, which shows that the index counts outside the bonus draw.
  EXPECT_EQ(Game::Bets().GetCurrentBet(2), 8);
  Game::Dealer().isCurrentlyDrawingToBonusHands = true;
  // Nine bonus hands use indices 0 to 8 while there are only three base bets, so reading a bet by
  // the bonus hand's index would run past the end from 3 on.
  for (int h = 0; h < 9; ++h) EXPECT_EQ(Game::Bets().GetCurrentBet(h), 10) << h;
  Game::Dealer().isCurrentlyDrawingToBonusHands = false;
  Game::Bets().Bets[2] = 5;
}

TEST(JundrelViewTest, AMultipliedWinReadsMultiplierTimesWinEqualsTotal) {
  EXPECT_EQ(MultiplierLabel(3, 45), "3 x 45 = 135");
  // At x1 the sum would say nothing new, so the win stands alone.
  EXPECT_EQ(MultiplierLabel(1, 45), "45");
}

// ---- the pay window and the sounds ---------------------------------------------------------------------------

TEST(JundrelSeePaysTest, TheBonusTableShowsHandsAndTheHighestMultiplierOfEachCategory) {
  Game game;
  auto* pays = dynamic_cast<JundrelSeePays*>(Engine::GameObject::FindObjectOfType<Poker::SeePaysTable>());
  ASSERT_NE(pays, nullptr);
  ASSERT_EQ(Manager::GetActivePaytable()->family, GameFamily::F0SF1);
  // Three texts a row: name, bonus hands, multiplier cell; rows in paytable order.
  ASSERT_EQ(pays->bonusCreatedPayColumns.size(), 3u * static_cast<size_t>(pays->NumCategories));
  std::map<R, std::pair<std::string, std::string>> shown;
  for (int r = 0; r < pays->NumCategories; ++r) {
    // Row r starts at text 3 * r, so row 1 has its name at 3, its hand count at 4 and its
    // multiplier at 5. The size check above keeps these indices in range.
    shown[pays->PayList[static_cast<size_t>(r)]] = {pays->bonusCreatedPayColumns[3 * r + 1]->text,
                                                    pays->bonusCreatedPayColumns[3 * r + 2]->text};
  }
  const std::map<R, std::pair<std::string, std::string>> expected = {
      {R::RoyalFlush, {"3", "-"}}, {R::StraightFlush, {"3", "-"}}, {R::FourOfAKind, {"3", "-"}},
      {R::FullHouse, {"9", "3X"}}, {R::Flush, {"9", "3X"}},         {R::Straight, {"9", "3X"}},
      {R::ThreeOfAKind, {"9", "-"}}, {R::TwoPair, {"6", "-"}},      {R::JacksOrBetter, {"3", "-"}}};
  EXPECT_EQ(shown, expected);
  // The cell the budget allows: five hands at level 9 (40 over 9 hands) reach x5, four hands (9 hands, 32) x4.
  EXPECT_EQ(JundrelSeePays::MultiplierCell(9, 5), "5X");
  // Level 2 with four hands has a budget of 4 for nine bonus hands, too little for any multiplier
  // above 1, hence the dash.
  EXPECT_EQ(JundrelSeePays::MultiplierCell(2, 4), "-");
  EXPECT_EQ(JundrelSeePays::MultiplierCell(0, 3), "-");
}

TEST(JundrelSeePaysTest, OpeningAtTheFullBonusBetReadsBetTenOnTheLastColumnsFromTwoToFiveCoins) {
  Game game;
  for (int press = 0; press < 6; ++press) ASSERT_TRUE(game.Press("BetAllHands"));
  ASSERT_EQ(Game::HandBets(), (std::vector<int>{10, 10, 10}));
  auto* pays = dynamic_cast<JundrelSeePays*>(Engine::GameObject::FindObjectOfType<Poker::SeePaysTable>());
  ASSERT_TRUE(game.engine.Click("Table/Top/SeePays"));
  game.engine.Step(2);
  EXPECT_EQ(pays->betLabel->text, "Bet 10");
  EXPECT_TRUE(pays->redColumns[4]->activeSelf());
  EXPECT_FALSE(pays->redColumns[3]->activeSelf());
  // The royal flush's row for two to five coins.
  const char* royal[] = {"500", "750", "1000", "4000"};
  // 500, 750 and 1000 are 250 a coin. Five coins pay 4000 where the same rate would give 1250.
  for (size_t c = 0; c < 4; ++c) EXPECT_EQ(pays->frontPayColumns[c]->text, royal[c]);
  // The fifth column pays five coins: the bonus bet buys bonus hands, not more.
  EXPECT_EQ(pays->createdPayColumns[0]->text, "4000");
}

TEST(JundrelSoundTest, WinClipsFollowTheGameTypesColumnAndIntrosFollowTheDealtResult) {
  using A = JundrelAudioManager;
  using T = Poker::GameType;
  struct Case {
    T type;
    R result;
    int entry;
  };
  // One result can have different entries by game type: four of a kind is 2 for Jacks and 7 for
  // Deuces. -1 means no clip, as for jacks or better in Deuces.
  for (const Case& c : {Case{T::Jacks, R::FourOfAKind, 2}, Case{T::Deuces, R::FourOfAKind, 7}, Case{T::Deuces, R::Flush, 7},
                        Case{T::Jacks, R::RoyalFlush, 0}, Case{T::DeucesWildBonus, R::RoyalFlush_NoWild, 0},
                        Case{T::Jacks, R::JacksOrBetter, 13}, Case{T::Deuces, R::JacksOrBetter, -1},
                        Case{T::DoubleDoubleBonus, R::FourOfAKind_234Kicker, 3}, Case{T::Jacks, R::Nothing, -1}}) {
    EXPECT_EQ(A::CategorySoundIndex(c.type, c.result), c.entry) << static_cast<int>(c.type) << " " << static_cast<int>(c.result);
  }
  EXPECT_EQ(A::BonusIntroIndex(R::TwoPair), 0);
  EXPECT_EQ(A::BonusIntroIndex(R::ThreeOfAKind), 1);
  EXPECT_EQ(A::BonusIntroIndex(R::Flush), 2);
  EXPECT_EQ(A::BonusIntroIndex(R::JacksOrBetter), -1);
  EXPECT_EQ(A::GetBonusLevelByResult(R::PairAces), 2);
}

TEST(JundrelSoundTest, TheElectricityLoopFadesToAQuarterAfterTwoSecondsAndStopsWithTheBonus) {
  Game game;
  JundrelAudioManager& audio = *JundrelAudioManager::GetInstance();
  ASSERT_TRUE(game.BetMaxDeal(Game::JacksPair()));  // the award starts the loop and the intro (none for jacks)
  Engine::AudioSource& loop = *audio.electricitySource;
  ASSERT_TRUE(loop.isPlaying());
  const float volume = audio.currentVolume;
  // The quarter has to be clearly apart from the full volume. At 0.1 they differ by 0.075, well
  // above the 0.011 allowed below.
  ASSERT_GT(volume, 0.1f);
  EXPECT_FLOAT_EQ(loop.volume, volume);
  game.engine.Step(100);  // 1.7 s: not faded yet
  EXPECT_FLOAT_EQ(loop.volume, volume);
  // 300 frames in all, 5 s, which leaves the fade time to run its course after the two seconds.
  game.engine.Step(200);
  EXPECT_NEAR(loop.volume, volume * 0.25f, 0.011f);
  EXPECT_FALSE(audio.bonusIntroSource->isPlaying());
  JundrelAudioManager::StopBonusLoops();
  game.engine.Step(2);
  EXPECT_FALSE(loop.isPlaying());
}

}  // namespace
