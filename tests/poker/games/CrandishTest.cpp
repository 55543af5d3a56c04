// Crandish Poker, best of three hands: the featured-hand choice and move, swaps and the copy, the own-pack deal, the
// dealt top award paid once, the totals' sounds, the bet model's press tables and credit checks, the pays window
// and guides, the two roll-ups and Jam, a whole bonus round played by clicks, and what the game returns at Bet Max.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Str.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/core/views/HandGuides.h"
#include "poker/games/crandish/CrandishAudioManager.h"
#include "poker/games/crandish/CrandishBonusManager.h"
#include "poker/games/crandish/CrandishDealingSystem.h"
#include "poker/games/crandish/CrandishHand.h"
#include "poker/games/crandish/CrandishPlayScreenInterfaceBehaviour.h"
#include "poker/games/crandish/CrandishScenes.h"
#include "poker/games/crandish/CrandishSeePaysTable.h"
#include "poker/games/crandish/CrandishSplitBettingSystem.h"
#include "poker/games/crandish/CrandishSplitHandInterfaceBehaviour.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using namespace Poker::Crandish;
using Poker::Card;
using Poker::GameFamily;
using Poker::GameStateType;
using Manager = Poker::GameStateManagerBehaviour;
using R = Poker::HandResultType;
using V = Card::Value;
using S = Card::Suit;

// ---- the featured hand -----------------------------------------------------------------------------------------

TEST(CrandishChoiceTest, TheHighestExpectedValueIsFeaturedAndTiesGoToTheLowerHand) {
  struct Case {
    double e0, e1, e2;
    int featured;
  };
  for (const Case& c : {Case{1.2, 1.2, 0.9, 0}, Case{0.9, 1.4, 1.4, 1}, Case{0.9, 1.4, 1.5, 2}, Case{-1, -1, -1, 0},
                        Case{2.0, 1.0, 2.0, 0}, Case{0.5, 0.5, 0.5, 0}}) {
    EXPECT_EQ(CrandishBonusManager::ChooseFeatured(c.e0, c.e1, c.e2), c.featured) << c.e0 << " " << c.e1 << " " << c.e2;
  }
}

// ---- the table -------------------------------------------------------------------------------------------------

// Hands without a pay on Jacks or Better, and a royal flush.
const std::vector<Card> kJunk[3] = {
    {{V::Two, S::Hearts}, {V::Seven, S::Clubs}, {V::Nine, S::Diamonds}, {V::Four, S::Spades}, {V::Jack, S::Clubs}},
    {{V::Three, S::Clubs}, {V::Eight, S::Hearts}, {V::Ten, S::Spades}, {V::Five, S::Diamonds}, {V::Queen, S::Hearts}},
    {{V::Six, S::Spades}, {V::Two, S::Diamonds}, {V::Nine, S::Clubs}, {V::King, S::Hearts}, {V::Four, S::Diamonds}}};
const std::vector<Card> kRoyal = {
    {V::Ten, S::Spades}, {V::Jack, S::Spades}, {V::Queen, S::Spades}, {V::King, S::Spades}, {V::Ace, S::Spades}};
const std::vector<Card> kTrips = {
    {V::Eight, S::Spades}, {V::Eight, S::Hearts}, {V::Eight, S::Diamonds}, {V::Four, S::Clubs}, {V::Jack, S::Hearts}};

class CrandishTable : public RoundTest::SceneGame {
 public:
  explicit CrandishTable(int credits = 10000) : SceneGame(kCrandishRoot, BuildCrandishRoot, credits) {
    Use(GameFamily::F0SF0);
    Bets().SetAnyBetButtonPressed(false);
  }
  ~CrandishTable() { CrandishBonusManager::SetExpectedValue({}); }

  static CrandishSplitBettingSystem& Bets() { return *CrandishSplitBettingSystem::Current(); }
  static CrandishDealingSystem& Dealer() { return *CrandishDealingSystem::Current(); }
  static CrandishBonusManager& Bonus() { return *CrandishBonusManager::GetInstance(); }
  static CrandishPlayScreenInterfaceBehaviour& Screen() { return *CrandishPlayScreenInterfaceBehaviour::GetCrandishInstance(); }
  static CrandishAudioManager& Audio() { return *CrandishAudioManager::Current(); }
  static Poker::Hand& HandOf(int h) { return *Dealer().GetHand(h); }
  static CrandishSplitHandInterfaceBehaviour& View(int h) {
    return *dynamic_cast<CrandishSplitHandInterfaceBehaviour*>(HandOf(h).GetInterface());
  }
  // The featured hand is the one the expected values name; every other hand has the same value below it.
  static void Feature(int hand) {
    CrandishBonusManager::SetExpectedValue([hand](GameFamily, const std::array<int, 5>& codes) {
      for (int h = 0; h < 3; ++h) {
        if (HandOf(h).GetStopLightScenario().GetCards() == codes) return h == hand ? 2.0 : 1.0;
      }
      return 0.0;
    });
  }
  void Use(GameFamily family) {
    for (const auto& child : engine.Find("Table/Paytables")->children()) {
      if (auto* paytable = child->GetComponent<Poker::Paytable>(); paytable != nullptr && paytable->family == family) {
        paytable->SetAsActivePaytable();
      }
    }
    engine.Step(2);
  }
  // The deal under way gives hand h these cards (the packs are shuffled as the deal is asked for, so this comes
  // right after the press that deals).
  static void Stack(int h, const std::vector<Card>& cards) {
    std::vector<Card>& pack = HandOf(h).GetPack()->Cards;
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
      const auto at = std::find_if(pack.begin(), pack.end(), [&](const Card& c) {
        return c.GetValue() == it->GetValue() && c.GetSuit() == it->GetSuit();
      });
      ASSERT_NE(at, pack.end());
      const Card card = *at;
      pack.erase(at);
      pack.insert(pack.begin(), card);
    }
  }
  static void StackAll(const std::vector<Card>& h0, const std::vector<Card>& h1, const std::vector<Card>& h2) {
    Stack(0, h0);
    Stack(1, h1);
    Stack(2, h2);
  }
  bool Press(const std::string& path) { return engine.Click(path); }
  bool Bar(const char* button) { return Press(Engine::Str("Table/Bar/", button)); }
  // Bet Max deals the bonus round at once; steps until the round waits for the draw.
  bool DealBonusRound() { return Bar("BetMax") && StepUntil(GameStateType::WaitingForDraw); }
  bool Held(int slot) { return HandOf(0).GetCard(slot) && HandOf(0).GetCard(slot)->IsHeld(); }
  static std::vector<int> Positions() { return Bonus().currentHandIndices; }
  static int Filled(int h) {
    int n = 0;
    for (int s = 0; s < 5; ++s) n += HandOf(h).GetCard(s).has_value() ? 1 : 0;
    return n;
  }
  static bool Same(const std::optional<Card>& a, const Card& b) {
    return a && a->GetValue() == b.GetValue() && a->GetSuit() == b.GetSuit();
  }
  // The win meter as a number (its text stands in for the digit pictures).
  static std::string WinMeter() { return Screen().textWin->text; }
  static void WinAsText() { Screen().UseSpritesForNumbers = false; }
  std::string Text(const std::string& path) { return engine.Find(path)->GetComponent<Engine::Text>()->text; }
};

TEST(CrandishRoundTest, TheFeaturedHandMovesToTheMainPositionAndReleasesTheDrawAfterItsMove) {
  for (const int featured : {0, 1, 2}) {
    SCOPED_TRACE(featured);
    CrandishTable table;
    CrandishTable::Feature(featured);
    ASSERT_TRUE(table.Bar("BetMax"));
    CrandishTable::StackAll(kJunk[0], kJunk[1], kJunk[2]);
    ASSERT_TRUE(table.engine.StepUntil([] { return Manager::GetState() != GameStateType::Dealing; }, 600));
    const double held = Engine::Time::time();
    ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw, 600));
    const double waited = Engine::Time::time() - held;
    // No hand won on the deal, so nothing is counted first: hand 0 plays at once, another after 0.5 + 0.5 + 0.7 s.
    if (featured == 0) {
      EXPECT_LT(waited, 0.05);
    } else {
      EXPECT_NEAR(waited, 1.7, 0.05);
    }
    EXPECT_EQ(CrandishTable::Bonus().crandishIndex, featured);
    EXPECT_EQ(CrandishTable::Bonus().GetCurrentHandPosition(featured), 0);
    EXPECT_TRUE(CrandishTable::View(featured).isCrandish);
    EXPECT_EQ(CrandishTable::View(featured).leftAnimator->currentState(), "CrandishActive");
    for (int h = 0; h < 3; ++h) {
      if (h != featured) {
        EXPECT_EQ(CrandishTable::View(h).leftAnimator->currentState(), "SwapActive") << h;
      }
    }
  }
}

TEST(CrandishRoundTest, AFamilyWithoutAStrategyTableFeaturesHandZero) {
  CrandishTable table;
  CrandishBonusManager::SetExpectedValue([](GameFamily, const std::array<int, 5>&) { return -1.0; });
  ASSERT_TRUE(table.DealBonusRound());
  EXPECT_EQ(CrandishTable::Bonus().crandishIndex, 0);
  EXPECT_EQ(CrandishTable::Positions(), (std::vector<int>{0, 1, 2}));
}

TEST(CrandishRoundTest, TheBonusDealGivesEveryHandItsOwnCardsThreeATimeFromItsOwnPack) {
  CrandishTable table;
  CrandishTable::Feature(0);
  ASSERT_TRUE(table.Bar("BetMax"));
  CrandishTable::StackAll(kJunk[0], kJunk[1], kJunk[2]);
  // One time step of 0.1 s per card index: every hand takes that card, so the dealt cards grow three at a time.
  for (int step = 1; step <= 5; ++step) {
    ASSERT_TRUE(table.engine.StepUntil([step] { return CrandishTable::Filled(0) == step; }, 30)) << step;
    EXPECT_EQ(CrandishTable::Filled(1), step);
    EXPECT_EQ(CrandishTable::Filled(2), step);
  }
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  for (int h = 0; h < 3; ++h) {
    for (int s = 0; s < 5; ++s) EXPECT_TRUE(CrandishTable::Same(CrandishTable::HandOf(h).GetCard(s), kJunk[h][static_cast<size_t>(s)])) << h;
    EXPECT_EQ(CrandishTable::HandOf(h).GetPack()->Cards.size(), 47u) << h;
  }
}

TEST(CrandishRoundTest, SwapsByClickKeepAPermutationAndBlockClicksUntilTheMoveIsOver) {
  CrandishTable table;
  CrandishTable::Feature(1);
  ASSERT_TRUE(table.Bar("BetMax"));
  CrandishTable::StackAll(kJunk[0], kJunk[1], kJunk[2]);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_EQ(CrandishTable::Positions(), (std::vector<int>{1, 0, 2}));
  // Hand 2's own swap sign, then the pad over the hand standing at position 1 (hand 0).
  Engine::AudioLog::Clear();
  ASSERT_TRUE(table.Press("Table/Hands/Hand2/LeftButton"));
  EXPECT_EQ(CrandishTable::Positions(), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(Engine::AudioLog::PlayCount("crandish_swap"), 1);  // one press, one swap sound
  table.engine.Advance(0.95);
  Engine::AudioLog::Clear();
  ASSERT_TRUE(table.Press("Table/Hands/SwapTo1"));  // the pad over hand 0, at position 1
  EXPECT_EQ(CrandishTable::Positions(), (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(Engine::AudioLog::PlayCount("crandish_swap"), 1);
  // A hold and another swap within the move's 0.9 s are ignored.
  ASSERT_TRUE(table.Press("Table/Hands/Main1"));
  ASSERT_TRUE(table.Press("Table/Hands/SwapTo1"));
  EXPECT_FALSE(table.Held(1));
  EXPECT_EQ(CrandishTable::Positions(), (std::vector<int>{0, 2, 1}));
  table.engine.Advance(0.95);
  ASSERT_TRUE(table.Press("Table/Hands/SwapTo2"));  // hand 1, the featured hand, stands at position 2
  EXPECT_EQ(CrandishTable::Positions(), (std::vector<int>{2, 0, 1}));
  std::vector<int> sorted = CrandishTable::Positions();
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2}));
  table.engine.Advance(0.95);
  // The first hold copies hand 1 (at the main position) into every hand, puts every hand back and holds.
  ASSERT_TRUE(table.Press("Table/Hands/Main1"));
  EXPECT_EQ(CrandishTable::Positions(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(CrandishTable::Bonus().crandishIndex, 0);
  EXPECT_TRUE(table.Held(1));
  for (int h = 0; h < 3; ++h) {
    for (int s = 0; s < 5; ++s) EXPECT_TRUE(CrandishTable::Same(CrandishTable::HandOf(h).GetCard(s), kJunk[1][static_cast<size_t>(s)])) << h;
  }
  EXPECT_EQ(CrandishTable::View(0).leftAnimator->currentState(), "CrandishDefault");
}

TEST(CrandishRoundTest, DealWinsStayWithTheirScreenPlaceAfterTheCopy) {
  CrandishTable table;
  CrandishTable::Feature(2);
  ASSERT_TRUE(table.Bar("BetMax"));
  CrandishTable::StackAll(kJunk[0], kJunk[1], kTrips);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  const int dealt = CrandishTable::HandOf(2).GetDealWinnings();
  EXPECT_EQ(dealt, 15);  // three of a kind at the 5 + 5 column
  EXPECT_EQ(Manager::GetCash(), 10000 - 30);  // the dealt win is counted, not credited
  ASSERT_TRUE(table.Bar("Draw"));  // no hold: the copy runs, then the draw
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  // Hand 2's trips were dealt at the main position: that win stays with hand 0's place.
  EXPECT_EQ(CrandishTable::HandOf(0).GetDealWinnings(), dealt);
  EXPECT_EQ(CrandishTable::HandOf(2).GetDealWinnings(), 0);
}

TEST(CrandishRoundTest, ARoyalDealtOnHandTwoIsMatchedOnEveryHandAndPaidOnceOnEach) {
  CrandishTable table;
  CrandishTable::Feature(0);
  ASSERT_TRUE(table.Bar("BetMax"));
  CrandishTable::StackAll(kJunk[0], kJunk[1], kRoyal);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 8000));
  const int royal = 4000;  // Jacks or Better 9/6 at five coins and more
  for (int h = 0; h < 3; ++h) {
    for (int s = 0; s < 5; ++s) EXPECT_TRUE(CrandishTable::Same(CrandishTable::HandOf(h).GetCard(s), kRoyal[static_cast<size_t>(s)])) << h;
    EXPECT_EQ(CrandishTable::HandOf(h).GetWinnings(), royal) << h;
  }
  EXPECT_EQ(Manager::GetCash(), 10000 - 30 + 3 * royal);
  EXPECT_EQ(CrandishTable::Positions(), (std::vector<int>{0, 1, 2}));
}

TEST(CrandishRoundTest, ARoyalDealtWithoutTheBonusIsPaidOnEveryBetHandOnceAtThePayout) {
  CrandishTable table;
  ASSERT_TRUE(table.Bar("BetAllHands"));  // 1-1-1
  ASSERT_TRUE(table.Bar("Deal"));
  CrandishTable::Stack(0, kRoyal);
  ASSERT_TRUE(table.engine.StepUntil([] { return Manager::GetState() == GameStateType::CollectWinnings; }, 600));
  const int paid = Manager::GetCash();
  EXPECT_EQ(paid, 10000 - 3 + 3 * 250);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_EQ(Manager::GetCash(), paid);  // the count that follows only shows it
  for (int h = 0; h < 3; ++h) {
    for (int s = 0; s < 5; ++s) EXPECT_TRUE(CrandishTable::Same(CrandishTable::HandOf(h).GetCard(s), kRoyal[static_cast<size_t>(s)])) << h;
  }
}

TEST(CrandishRoundTest, FourAcesWithALowKickerAreATopAwardOutsideDoubleDoubleBonus) {
  const std::vector<Card> aces = {
      {V::Ace, S::Spades}, {V::Ace, S::Hearts}, {V::Ace, S::Diamonds}, {V::Ace, S::Clubs}, {V::Three, S::Hearts}};
  {
    CrandishTable table;
    table.Use(GameFamily::F4SF1);
    EXPECT_FALSE(CrandishHand::IsTopAward(R::FourOfAKind_AceKicker));
    EXPECT_TRUE(CrandishHand::IsTopAward(R::RoyalFlush));
  }
  CrandishTable table;
  table.Use(GameFamily::F7SF2);
  ASSERT_TRUE(CrandishHand::IsTopAward(R::FourOfAKind_AceKicker));
  CrandishTable::Feature(0);
  ASSERT_TRUE(table.Bar("BetMax"));
  CrandishTable::StackAll(kJunk[0], aces, kJunk[2]);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 8000));
  // Dealt on hand 1, the award is matched on every hand and paid as such, not as hand 0's nothing.
  const int award = Manager::CalculateWinnings(R::FourOfAKind_AceKicker, 10, true);
  ASSERT_GT(award, 0);
  for (int h = 0; h < 3; ++h) {
    EXPECT_EQ(CrandishTable::HandOf(h).GetResult(), R::FourOfAKind_AceKicker) << h;
    EXPECT_EQ(CrandishTable::HandOf(h).GetWinnings(), award) << h;
  }
  EXPECT_EQ(Manager::GetCash(), 10000 - 30 + 3 * award);
}

TEST(CrandishRoundTest, ATotalAbove800AtCollectWinningsPlaysTheCoinShower) {
  for (const int each : {300, 266}) {
    SCOPED_TRACE(each);
    CrandishTable table;
    ASSERT_TRUE(table.Bar("BetAllHands"));  // 1-1-1
    for (int h = 0; h < 3; ++h) CrandishTable::HandOf(h).SetWinnings(each);
    Manager::SetState(GameStateType::CollectWinnings);
    table.engine.Step(1);
    EXPECT_EQ(CrandishTable::Audio().coinShowerSource->isPlaying(), 3 * each > 800);
  }
}

TEST(CrandishSoundTest, BetClipsFollowTheThreeBetsAndVolumesTheirOwnLevels) {
  CrandishTable table;
  CrandishAudioManager& audio = CrandishTable::Audio();
  EXPECT_EQ(audio.BetClipFor(2, 1, 1), audio.highBets[0]);
  EXPECT_EQ(audio.BetClipFor(1, 1, 0), audio.lowBets[1]);
  EXPECT_EQ(audio.BetClipFor(1, 0, 0), audio.lowBets[0]);
  EXPECT_EQ(audio.BetClipFor(5, 5, 5), audio.highBets[3]);
  EXPECT_FALSE(audio.BetClipFor(0, 0, 0));
  EXPECT_FALSE(audio.WinClipOf(R::FiveK_1Deuce));
  EXPECT_EQ(audio.WinClipOf(R::FourOfAKind_234Kicker), audio.resultFourKind);
  for (const auto& [level, volume] : std::vector<std::pair<int, float>>{{0, 0}, {1, 0.3f}, {3, 1}, {4, 0.4f}}) {
    audio.SetActualVolume(level);
    EXPECT_FLOAT_EQ(audio.winSource->volume, volume) << level;
    EXPECT_FLOAT_EQ(audio.coinShowerSource->volume, volume) << level;
  }
}

TEST(CrandishRoundTest, OutsideTheBonusRoundOnlyHandZeroShowsItsDealtResultWithItsPay) {
  CrandishTable table;
  const std::vector<Card> jacks = {
      {V::Jack, S::Spades}, {V::Jack, S::Hearts}, {V::Four, S::Clubs}, {V::Seven, S::Diamonds}, {V::Nine, S::Spades}};
  ASSERT_TRUE(table.Bar("BetAllHands"));  // 1-1-1
  ASSERT_TRUE(table.Bar("Deal"));
  CrandishTable::Stack(0, jacks);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_FALSE(CrandishTable::Bonus().IsBonusActive());
  EXPECT_EQ(table.Text("Table/Hands/Hand0/Result/Name"), "Jacks or Better");
  EXPECT_TRUE(table.engine.IsDrawn("Table/Hands/Hand0/Result/Name"));
  EXPECT_EQ(table.Text("Table/Hands/Hand0/Result/Amount"), "1");
  for (int h : {1, 2}) {
    EXPECT_FALSE(table.engine.IsDrawn(Engine::Str("Table/Hands/Hand", h, "/Result/Name"))) << h;
    EXPECT_FALSE(table.engine.IsDrawn(Engine::Str("Table/Hands/Hand", h, "/LeftBanner"))) << h;
  }
  // Without the bonus there is no featured hand and nothing to swap: the hold is the engine's own.
  ASSERT_TRUE(table.Press("Table/Hands/Main0"));
  EXPECT_TRUE(table.Held(0));
  EXPECT_EQ(CrandishTable::Positions(), (std::vector<int>{0, 1, 2}));
}

// ---- bets ------------------------------------------------------------------------------------------------------

std::vector<int> BetsOf(const CrandishSplitBettingSystem& bets) {
  std::vector<int> out;
  for (size_t h = 0; h < bets.Bets.size(); ++h) out.push_back(bets.Bets[h] + bets.BonusBets[h]);
  return out;
}

TEST(CrandishBetTest, BetOneAndBetAllHandsClimbToFivePlusFiveAndBackToOne) {
  const std::vector<std::vector<int>> betOne = {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3},
                                                {4, 4, 4}, {5, 5, 5}, {10, 10, 10}, {1, 0, 0}};
  const std::vector<std::vector<int>> betAll = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4},
                                                {5, 5, 5}, {10, 10, 10}, {1, 0, 0}};
  for (const bool one : {true, false}) {
    SCOPED_TRACE(one ? "Bet One" : "Bet All Hands");
    CrandishTable table;
    const auto& presses = one ? betOne : betAll;
    for (size_t p = 0; p < presses.size(); ++p) {
      ASSERT_TRUE(table.Bar(one ? "BetOne" : "BetAllHands"));
      EXPECT_EQ(BetsOf(CrandishTable::Bets()), presses[p]) << p;
      const bool bonus = presses[p][2] == 10;
      EXPECT_EQ(CrandishTable::Bonus().IsBonusActive(), bonus) << p;
      EXPECT_EQ(CrandishTable::Screen().isBetMax, bonus) << p;
      EXPECT_EQ(CrandishTable::Bets().GetDealHandsBet(), bonus ? 3 : 1);
    }
    EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);  // the bonus step never deals by itself
    for (int h = 0; h < 3; ++h) EXPECT_EQ(CrandishTable::View(h).leftAnimator->currentState(), "DefaultBlank");
  }
}

TEST(CrandishBetTest, ARaiseTheCreditsDoNotCoverIsSkipped) {
  {
    CrandishTable table(2);
    ASSERT_TRUE(table.Bar("BetOne"));
    ASSERT_TRUE(table.Bar("BetOne"));
    ASSERT_EQ(BetsOf(CrandishTable::Bets()), (std::vector<int>{1, 1, 0}));
    ASSERT_TRUE(table.Bar("BetOne"));  // 2 + 2 needed
    EXPECT_EQ(BetsOf(CrandishTable::Bets()), (std::vector<int>{1, 1, 0}));
  }
  {
    // Bet One's step from 1-1-1 raises every hand: the whole raise of 3 is counted, not one coin.
    CrandishTable table(4);
    for (int p = 0; p < 4; ++p) ASSERT_TRUE(table.Bar("BetOne"));
    EXPECT_EQ(BetsOf(CrandishTable::Bets()), (std::vector<int>{1, 1, 1}));
  }
  CrandishTable table(16);
  for (int p = 0; p < 5; ++p) ASSERT_TRUE(table.Bar("BetAllHands"));
  ASSERT_EQ(BetsOf(CrandishTable::Bets()), (std::vector<int>{5, 5, 5}));
  ASSERT_TRUE(table.Bar("BetOne"));
  ASSERT_TRUE(table.Bar("BetAllHands"));
  EXPECT_EQ(BetsOf(CrandishTable::Bets()), (std::vector<int>{5, 5, 5}));
  EXPECT_FALSE(CrandishTable::Bonus().IsBonusActive());
}

TEST(CrandishBetTest, BetMaxWithoutCreditsForTheBonusBetsPlacesNoBetAndAsksNoDeal) {
  CrandishTable table(15);
  ASSERT_TRUE(table.Bar("BetMax"));  // the panel keeps the button unusable
  table.engine.Step(3);
  EXPECT_EQ(BetsOf(CrandishTable::Bets()), (std::vector<int>{1, 0, 0}));
  CrandishTable::Bets().BetMaxClicked();  // and the model itself places nothing the credits cannot pay
  table.engine.Step(3);
  EXPECT_EQ(BetsOf(CrandishTable::Bets()), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  EXPECT_FALSE(CrandishTable::Bonus().IsBonusActive());
  EXPECT_EQ(Manager::GetCash(), 15);
  Manager::SetCash(30);
  ASSERT_TRUE(table.Bar("BetMax"));
  EXPECT_EQ(BetsOf(CrandishTable::Bets()), (std::vector<int>{10, 10, 10}));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_EQ(Manager::GetCash(), 0);
}

// ---- the pays window and the guides ----------------------------------------------------------------------------

TEST(CrandishPaysTest, TheWindowAndTheGuidesReadHandZerosBetCappedAtTheBonusColumn) {
  struct Case {
    int betAllPresses;  // 0: one Bet One press
    const char* label;
    int mark;
    bool up, down;
    int fullHouseGuide;
  };
  for (const Case& c : {Case{0, "Bet 1", 0, true, false, 9}, Case{5, "Bet 5", 3, true, true, 45},
                        Case{6, "Bet 5 + 5", 4, false, true, 45}}) {
    SCOPED_TRACE(c.label);
    CrandishTable table;
    if (c.betAllPresses == 0) {
      ASSERT_TRUE(table.Bar("BetOne"));
    }
    for (int p = 0; p < c.betAllPresses; ++p) ASSERT_TRUE(table.Bar("BetAllHands"));
    table.engine.Step(2);
    EXPECT_EQ(table.Text("Table/Crandish/Guides/2/Pay"), std::to_string(c.fullHouseGuide));
    ASSERT_TRUE(table.Press("Table/Top/SeePays"));
    table.engine.Step(2);
    auto* window = dynamic_cast<CrandishSeePaysTable*>(table.engine.Find("Table/SeePays")->GetComponent<Poker::SeePaysTable>());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->betLabel->text, c.label);
    for (int m = 0; m < 5; ++m) EXPECT_EQ(window->redColumns[static_cast<size_t>(m)]->activeSelf(), m == c.mark) << m;
    EXPECT_EQ(window->buttonBetUp->gameObject()->activeSelf(), c.up);
    EXPECT_EQ(window->buttonBetDown->gameObject()->activeSelf(), c.down);
  }
}

// The panel's rows all keep the table's size: a name too wide for its column (Triple Double Bonus's "4 2S, 3S, 4S
// W/Ace,2,3,4") takes a second line of a row twice as tall, and none shrinks or loses a character.
TEST(CrandishPaysTest, ThePanelsNamesKeepTheRowsSizeAndALongOneTakesASecondLine) {
  CrandishTable table;
  table.Use(GameFamily::F7SF2);
  float oneLine = 0;
  int twoLines = 0;
  for (int row = 0;; ++row) {
    Engine::GameObject* object = table.engine.Find(Engine::Str("Table/Pays/Name", row));
    if (object == nullptr) break;
    const auto* name = object->GetComponent<Engine::Text>();
    if (name->text.empty()) continue;
    SCOPED_TRACE(name->text);
    const auto* pay = table.engine.Find(Engine::Str("Table/Pays/Pay", row, "_1"))->GetComponent<Engine::Text>();
    EXPECT_FALSE(name->resizeTextForBestFit);
    EXPECT_EQ(name->fontSize, pay->fontSize);
    EXPECT_GE(name->fontSize, 15);
    const Engine::LaidOutText laid = name->Layout();
    std::string read;
    for (const Engine::TextLine& line : laid.lines)
      for (const Engine::GlyphRun& run : line.runs) read += run.text;
    std::erase(read, ' ');
    std::string whole = name->text;
    std::erase(whole, ' ');
    EXPECT_EQ(read, whole);
    const float height = Engine::RectTransform::On(*object).sizeDelta.y;
    if (laid.lines.size() == 1) oneLine = height;
    if (laid.lines.size() == 2) {
      ++twoLines;
      EXPECT_NEAR(height, 2 * oneLine, 0.01f);
    }
  }
  EXPECT_EQ(twoLines, 1);
}

// ---- the two roll-ups and Jam ----------------------------------------------------------------------------------

// Every hand's next cards from its own pack: what the draw brings to the unheld slots.
void StackDraws(const std::vector<Card>& cards) {
  for (int h = 0; h < 3; ++h) CrandishTable::Stack(h, cards);
}
const std::vector<Card> kBlanks = {{V::Two, S::Clubs}, {V::Seven, S::Diamonds}};

// The credits' digit pictures stay under their caption when the window's width changes after they were drawn (the
// frame's arrival, a resized window): set in the bar's space they had kept the old width's place, off the screen.
TEST(CrandishMeterTest, TheCreditDigitsStayUnderTheirCaptionWhenTheWidthChanges) {
  CrandishTable table;
  CrandishTable::Screen().SetCash(10000);
  for (const int width : {1560, 1024, 1280}) {
    Engine::Screen::SetSize(width, 720);
    table.engine.Step(2);
    const Engine::Rect caption = Engine::RectTransform::On(*table.engine.Find("Table/Bar/CreditsCaption")).ScreenRect();
    ASSERT_FALSE(CrandishTable::Screen().CreditsSprites.empty());
    const Engine::Rect first = Engine::RectTransform::On(*CrandishTable::Screen().CreditsSprites.front()).ScreenRect();
    EXPECT_NEAR(first.x, caption.x, 30) << "at " << width << " wide";
  }
}

TEST(CrandishRollupTest, TheDealCountLeavesTheCreditsAndTheFinalCountStartsAtTheDealtSumAndCommitsOnce) {
  CrandishTable table;
  CrandishTable::WinAsText();
  CrandishTable::Feature(0);
  ASSERT_TRUE(table.Bar("BetMax"));
  CrandishTable::StackAll(kTrips, kJunk[1], kJunk[2]);
  ASSERT_TRUE(table.engine.StepUntil([] { return CrandishTable::Screen().dealRollingUp; }, 600));
  std::vector<int> credits;  // the stored credits, every frame from the deal count to the round's end
  ASSERT_TRUE(table.engine.StepUntil([&] {
    credits.push_back(Manager::GetCash());
    return Manager::GetState() == GameStateType::WaitingForDraw;
  }, 600));
  for (int s = 0; s < 3; ++s) ASSERT_TRUE(table.Press(Engine::Str("Table/Hands/Main", s)));  // hold the trips
  StackDraws(kBlanks);
  ASSERT_TRUE(table.engine.StepUntil([] { return CrandishTable::Screen().buttonDraw->interactable; }, 600));
  ASSERT_TRUE(table.Bar("Draw"));
  ASSERT_TRUE(table.engine.StepUntil([&] {
    credits.push_back(Manager::GetCash());
    return CrandishTable::Screen().RollingUp && Manager::GetState() == GameStateType::CollectWinnings;
  }, 2000));
  table.engine.Step(1);
  // The final count goes on from the 15 counted on the deal.
  EXPECT_GE(std::stoi(CrandishTable::WinMeter()), 15);
  ASSERT_TRUE(table.engine.StepUntil([&] {
    credits.push_back(Manager::GetCash());
    return Manager::GetState() == GameStateType::WaitingForDeal;
  }, 3000));
  EXPECT_EQ(CrandishTable::HandOf(0).GetDealWinnings(), 15);
  int total = 0;
  for (int h = 0; h < 3; ++h) total += CrandishTable::HandOf(h).GetWinnings();
  EXPECT_EQ(total, 15 + 3 * 15);
  credits.erase(std::unique(credits.begin(), credits.end()), credits.end());
  EXPECT_EQ(credits, (std::vector<int>{10000 - 30, 10000 - 30 + total}));
}

TEST(CrandishRollupTest, ACardClickEndsTheDealCountAtTheDealtTotal) {
  CrandishTable table;
  CrandishTable::WinAsText();
  CrandishTable::Feature(0);
  const std::vector<Card> nines = {
      {V::Nine, S::Spades}, {V::Nine, S::Hearts}, {V::Nine, S::Diamonds}, {V::Three, S::Spades}, {V::Queen, S::Diamonds}};
  ASSERT_TRUE(table.Bar("BetMax"));
  CrandishTable::StackAll(kTrips, nines, kJunk[2]);
  ASSERT_TRUE(table.engine.StepUntil([] { return CrandishTable::Screen().dealRollingUp; }, 600));
  table.engine.Step(2);
  ASSERT_TRUE(CrandishTable::Screen().dealRollingUp);
  ASSERT_TRUE(table.Press("Table/Hands/Main4"));
  table.engine.Step(1);
  EXPECT_FALSE(CrandishTable::Screen().dealRollingUp);
  EXPECT_EQ(CrandishTable::WinMeter(), "30");
  EXPECT_EQ(Manager::GetCash(), 10000 - 30);
  // The count began after the dealt win's sound, so the round already waits for the draw: the tap holds too.
  EXPECT_TRUE(table.Held(4));
}

TEST(CrandishRollupTest, InTheBonusRoundJamWaitsForCanJam) {
  CrandishTable table;
  CrandishTable::Feature(0);
  const std::vector<Card> fourHearts = {
      {V::Two, S::Hearts}, {V::Six, S::Hearts}, {V::Nine, S::Hearts}, {V::King, S::Hearts}, {V::Three, S::Clubs}};
  ASSERT_TRUE(table.Bar("BetMax"));
  CrandishTable::StackAll(fourHearts, kJunk[1], kJunk[2]);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_FALSE(CrandishTable::Screen().dealRollingUp);
  for (int s = 0; s < 4; ++s) ASSERT_TRUE(table.Press(Engine::Str("Table/Hands/Main", s)));
  StackDraws({{V::Ace, S::Hearts}});
  ASSERT_TRUE(table.engine.StepUntil([] { return CrandishTable::Screen().buttonDraw->interactable; }, 600));
  ASSERT_TRUE(table.Bar("Draw"));
  ASSERT_TRUE(table.engine.StepUntil([] { return CrandishTable::Screen().RollingUp; }, 2000));
  CrandishPlayScreenInterfaceBehaviour& screen = CrandishTable::Screen();
  ASSERT_FALSE(screen.canJam);
  screen.Jam();
  EXPECT_TRUE(screen.RollingUp);  // refused
  ASSERT_TRUE(table.engine.StepUntil([&] { return screen.canJam; }, 600));
  ASSERT_TRUE(table.Bar("Jam"));
  EXPECT_FALSE(screen.RollingUp);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_EQ(Manager::GetCash(), 10000 - 30 + 3 * 30);  // three flushes at 5 + 5
}

TEST(CrandishRollupTest, DrawPressedWhileDrawingFinishesTheDrawAtOnce) {
  CrandishTable table;
  CrandishTable::Feature(0);
  ASSERT_TRUE(table.Bar("BetMax"));
  CrandishTable::StackAll(kJunk[0], kJunk[1], kJunk[2]);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  ASSERT_TRUE(table.engine.StepUntil([] { return CrandishTable::Screen().buttonDraw->interactable; }, 600));
  ASSERT_TRUE(table.Bar("Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::Drawing, 60));
  ASSERT_LT(CrandishTable::Dealer().NextHand, 3);  // hand by hand, five slots each
  ASSERT_TRUE(table.Bar("Draw"));
  EXPECT_TRUE(CrandishTable::Dealer().bFinishingEarly);
  EXPECT_EQ(CrandishTable::Dealer().NextHand, 3);
  EXPECT_NE(Manager::GetState(), GameStateType::Drawing);
}

TEST(CrandishNagTest, TheBetNagPlaysItsIntroThenItsLoopWhileTheBonusRoundIsOff) {
  CrandishTable table;
  Engine::Animator& nag = *CrandishTable::Screen().betNagAnimator;
  ASSERT_TRUE(table.Bar("BetOne"));  // a fresh bet: the bonus round is off
  EXPECT_EQ(nag.currentState(), "NagIntro");
  table.engine.Advance(1.05);
  EXPECT_EQ(nag.currentState(), "NagLoop");
  for (int p = 0; p < 6; ++p) ASSERT_TRUE(table.Bar("BetAllHands"));  // 5 + 5 on every hand
  EXPECT_FALSE(table.engine.IsDrawn("Table/Crandish/BetNag"));
}

// ---- a whole bonus round by clicks -----------------------------------------------------------------------------

TEST(CrandishPlayTest, ABonusRoundPlaysByClicksAndTheCreditsRiseOnceByTheTotal) {
  CrandishTable table;
  CrandishTable::Feature(2);
  ASSERT_TRUE(table.Bar("BetMax"));
  CrandishTable::StackAll(kJunk[0], kJunk[1], kTrips);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_EQ(CrandishTable::Positions(), (std::vector<int>{2, 1, 0}));
  table.engine.Advance(1.0);
  ASSERT_TRUE(table.Press("Table/Hands/Hand0/LeftButton"));  // hand 0 back in
  table.engine.Advance(1.0);
  ASSERT_TRUE(table.Press("Table/Hands/SwapTo2"));  // and hand 2 again (it stands at position 2 now)
  table.engine.Advance(1.0);
  ASSERT_EQ(CrandishTable::Positions(), (std::vector<int>{2, 1, 0}));
  for (int s = 0; s < 3; ++s) ASSERT_TRUE(table.Press(Engine::Str("Table/Hands/Main", s)));
  for (int s = 0; s < 3; ++s) EXPECT_TRUE(table.Held(s));
  const int before = Manager::GetCash();
  EXPECT_EQ(before, 10000 - 30);
  ASSERT_TRUE(table.engine.StepUntil([] { return CrandishTable::Screen().buttonDraw->interactable; }, 600));
  ASSERT_TRUE(table.Bar("Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::CollectWinnings));
  std::vector<int> rises;
  int last = Manager::GetCash();
  ASSERT_TRUE(table.engine.StepUntil([&] {
    if (Manager::GetCash() != last) rises.push_back(Manager::GetCash() - last);
    last = Manager::GetCash();
    return Manager::GetState() == GameStateType::WaitingForDeal;
  }, 6000));
  int total = 0;
  for (int h = 0; h < 3; ++h) total += CrandishTable::HandOf(h).GetWinnings();
  EXPECT_EQ(rises, (std::vector<int>{total}));
  EXPECT_EQ(Manager::GetCash(), before + total);
  EXPECT_GE(total, 3 * 15 + 15);  // trips on every hand at 5 + 5, and the dealt 15
}

}  // namespace
