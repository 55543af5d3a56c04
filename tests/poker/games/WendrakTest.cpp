// Wendrak Poker, the deck-stacking game: which dealt hands add which extra cards, the packs put back at the next
// deal, the held round and its length, the pays at the bet with bonus, the bonus rows, sounds and labels, the
// maximum-bet prompt, the pays button and the pays window, and a round with extra cards played by mouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Str.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "poker/core/bets/ComplexBetHandBettingSystem.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/CustomPaytable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "poker/games/noxabel/NoxabelHandGuides.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/wendrak/WendrakAudio.h"
#include "poker/games/wendrak/WendrakBonusFeature.h"
#include "poker/games/wendrak/WendrakBonusPaycat.h"
#include "poker/games/wendrak/WendrakDealingSystem.h"
#include "poker/games/wendrak/WendrakHand.h"
#include "poker/games/wendrak/WendrakPlayScreen.h"
#include "poker/games/wendrak/WendrakScenes.h"
#include "shell/help/HelpScreen.h"
#include "tests/poker/core/RoundTable.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using Poker::Card;
using Poker::GameFamily;
using Poker::GameStateType;
using Poker::HandResultType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;
using R = HandResultType;
using namespace Poker::Wendrak;

// The tests run on the real scene, driven through this fixture: it builds the table, picks the
// paytable, raises the bet by button, forces a deal and draws with chosen cards held. A typical
// round is Play, BetAll, StartDeal, a wait for WaitingForDraw, then DrawHolding. BonusDraw on the
// feature tells whether the extra cards are being shown, and the dealer's bonusCards lists what
// was added for each hand. The scene's objects are reached through static instances, so the
// accessors work only while a Game is alive.
struct Game : RoundTest::SceneGame {
  // The table plays Deuces Wild, whichever paytable the game's figures put first.
  explicit Game(Engine::SceneBuilder build = BuildWendrakRoot) : SceneGame(kWendrakRoot, std::move(build), 5000) {
    // Tests that never call Play themselves, such as the two view tests, rely on this paytable
    // being active.
    Play(GameFamily::F9SF1);
  }

  static Poker::ComplexBetHandBettingSystem& Bets() {
    return *dynamic_cast<Poker::ComplexBetHandBettingSystem*>(Poker::BettingSystem::GetInstance());
  }
  static WendrakDealingSystem& Dealer() { return *WendrakDealingSystem::Instance(); }
  static WendrakPlayScreen& Screen() { return *dynamic_cast<WendrakPlayScreen*>(Poker::PlayScreenInterfaceBehaviour::GetInstance()); }
  // Switches to the paytable of this family unless it is already active. A family that matches no
  // paytable changes nothing and raises no failure here.
  void Play(GameFamily family) {
    for (auto* paytable : Engine::GameObject::FindObjectsOfType<Poker::CustomPaytable>()) {
      if (paytable->family == family && Manager::GetActivePaytable() != paytable) Manager::SetActivePaytable(paytable);
    }
    // The frames pass even when nothing was switched, so a caller can read the table straight
    // after this call.
    engine.Step(3);
  }
  // Bet Per Hand until every hand carries the bet (5 + 2 with the bonus).
  void BetAll(int coins) {
    // Both the number of hands and the coins must fit, so a table already at the target gets no
    // press. The cap of 14 ends the loop when the target is never met, and the check below then
    // reports it. BetAll(7) after BetAll(5) goes on from the five coins with the same button.
    for (int press = 0; press < 14 && !(Bets().HandsBet == 3 && Bets().BetPerHand == coins); ++press) {
      ASSERT_TRUE(engine.Click("Table/Bar/BetPerHand"));
    }
    // A failed ASSERT leaves only this helper: the test that called it goes on.
    ASSERT_EQ(Bets().BetPerHand, coins);
  }
  void StartDeal(const std::vector<Card>& cards) {
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards);
    ASSERT_TRUE(engine.Click("Table/Bar/Deal"));
  }
  // Each 'H' clicks the card at its position and any other character leaves that card alone, so
  // "HHHHH" keeps the whole hand and "HH" touches slots 0 and 1 only. Failures come back as false,
  // so that the caller's ASSERT_TRUE can stop the test itself.
  bool DrawHolding(std::string_view held) {
    for (size_t slot = 0; slot < held.size() && slot < 5; ++slot) {
      if (held[slot] == 'H' && !engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot))) return false;
    }
    // Draw needs the table to be waiting for it. A failed click returns at once instead of
    // stepping through up to 8000 frames for a state that will not come.
    if (!engine.Click("Table/Bar/Draw") || !StepUntil(GameStateType::WaitingForDeal, 8000)) return false;
    engine.Step(3);
    return true;
  }
  // Every hand has its own pack, and dealt cards are gone from it: 52 cards before the deal, 47
  // once five are out.
  static size_t PackSize(int hand) { return Dealer().GetHand(hand)->GetPack()->Cards.size(); }
};

// ---- which extra cards ---------------------------------------------------------------------------------------------

TEST(WendrakBonusTest, EachNearWinAddsTheCardsThatCompleteItsBiggerHand) {
  // No round is played here. The choice takes only the result and the cards, yet the same kings
  // full expects 5 kings under one family and 3 under another, so the active paytable has to be
  // set before each call.
  Game game;
  struct Case {
    const char* name;
    GameFamily family;
    R result;
    std::vector<Card> cards;
    // With a count of 0 the value and suit of the case are never compared, because the loop over
    // the extra cards has nothing to visit.
    int count;
    V value;
    S suit;  // S::Spades with anySuit: all of one suit, which one is drawn
    bool anySuit = false;
  };
  // The extra cards are copies of one card. Two deuces of clubs and hearts leave diamonds and
  // spades open, and diamonds is expected; three deuces leave only hearts. With all four suits
  // dealt there is no missing one, so those cases set anySuit.
  const std::vector<Case> cases = {
      {"four nines", GameFamily::F0SF0, R::FourOfAKind,
       {{V::Nine, S::Clubs}, {V::Nine, S::Hearts}, {V::Nine, S::Spades}, {V::Nine, S::Diamonds}, {V::Four, S::Clubs}},
       5, V::Nine, S::Spades, true},
      {"kings full", GameFamily::F0SF0, R::FullHouse,
       {{V::King, S::Clubs}, {V::Five, S::Hearts}, {V::King, S::Spades}, {V::King, S::Diamonds}, {V::Five, S::Clubs}},
       5, V::King, S::Hearts},
      {"kings full, triple double bonus", GameFamily::F7SF0, R::FullHouse,
       {{V::King, S::Clubs}, {V::Five, S::Hearts}, {V::King, S::Spades}, {V::King, S::Diamonds}, {V::Five, S::Clubs}},
       3, V::King, S::Hearts},
      {"hearts nine to king", GameFamily::F0SF0, R::Wendrak_BabyRoyalFlush,
       {{V::Nine, S::Hearts}, {V::Ten, S::Hearts}, {V::Jack, S::Hearts}, {V::Queen, S::Hearts}, {V::King, S::Hearts}},
       5, V::Ace, S::Hearts},
      {"four to a spades royal with a three", GameFamily::F0SF0, R::Nothing,
       {{V::Ten, S::Spades}, {V::Queen, S::Spades}, {V::King, S::Spades}, {V::Ace, S::Spades}, {V::Three, S::Hearts}},
       5, V::Jack, S::Spades},
      {"two deuces", GameFamily::F9SF1, R::ThreeOfAKind,
       {{V::Two, S::Clubs}, {V::Two, S::Hearts}, {V::Seven, S::Spades}, {V::Nine, S::Diamonds}, {V::Four, S::Clubs}},
       4, V::Two, S::Diamonds},
      {"three deuces", GameFamily::F9SF1, R::FourOfAKind,
       {{V::Two, S::Clubs}, {V::Two, S::Diamonds}, {V::Two, S::Spades}, {V::Nine, S::Diamonds}, {V::Four, S::Clubs}},
       4, V::Two, S::Hearts},
      {"four deuces", GameFamily::F9SF1, R::FourW,
       {{V::Two, S::Clubs}, {V::Two, S::Diamonds}, {V::Two, S::Spades}, {V::Two, S::Hearts}, {V::Four, S::Clubs}},
       4, V::Two, S::Spades, true},
      {"one deuce", GameFamily::F9SF1, R::ThreeOfAKind,
       {{V::Two, S::Clubs}, {V::Seven, S::Diamonds}, {V::Seven, S::Spades}, {V::Nine, S::Diamonds}, {V::Four, S::Clubs}},
       0, V::Two, S::Spades},
      {"a pair", GameFamily::F0SF0, R::JacksOrBetter,
       {{V::Jack, S::Clubs}, {V::Jack, S::Diamonds}, {V::Seven, S::Spades}, {V::Nine, S::Diamonds}, {V::Four, S::Clubs}},
       0, V::Two, S::Spades},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases mix families, so each one sets its own before anything is asked; otherwise it
    // would be judged by the paytable of the case before it.
    game.Play(c.family);
    // A lone deuce's trips is eligible but adds nothing: the round goes on at once.
    EXPECT_EQ(WendrakBonusFeature::IsEvalBonusEligible(c.result, c.cards), c.count > 0 || c.result == R::ThreeOfAKind);
    const std::vector<Card> extra = WendrakBonusFeature::ChooseBonusCards(c.result, c.cards);
    // The exact count is checked before the cards, as a loop over too few or no cards would pass
    // without comparing them all.
    ASSERT_EQ(static_cast<int>(extra.size()), c.count);
    for (const Card& card : extra) {
      EXPECT_EQ(card.GetValue(), c.value);
      // For a drawn suit the first extra card sets the standard: five nines of hearts pass, four
      // of hearts and one of clubs do not. The front is read only inside the loop, so an empty
      // list is never touched.
      EXPECT_EQ(card.GetSuit(), c.anySuit ? extra.front().GetSuit() : c.suit);
    }
  }
}

TEST(WendrakBonusTest, AJokerTripletAddsNothingAndTheHelpersReadNaturalCardsOnly) {
  Game game;
  game.Play(GameFamily::F0SF0);
  // Kings full with a joker: no three natural kings, so no fourth king to copy (and never five aces).
  const std::vector<Card> jokerFull = {
      {V::King, S::Clubs}, {V::King, S::Spades}, {V::Joker, S::Spades}, {V::Five, S::Hearts}, {V::Five, S::Clubs}};
  EXPECT_TRUE(WendrakBonusFeature::ChooseBonusCards(R::FullHouse, jokerFull).empty());
  EXPECT_TRUE(WendrakBonusFeature::ChooseBonusCards(R::ThreeOfAKind, jokerFull).empty());
  // A royal draw and a pair: eligible by the royal rule.
  const std::vector<Card> royalAndPair = {
      {V::Ten, S::Clubs}, {V::Jack, S::Clubs}, {V::Queen, S::Clubs}, {V::King, S::Clubs}, {V::King, S::Hearts}};
  // The four clubs from ten to king decide the suit and the pairing king of hearts is ignored. The
  // missing card comes back in its evaluator form, hence the conversion of the expected ace.
  EXPECT_EQ(WendrakBonusFeature::IsHandFourToANaturalRoyal(royalAndPair), Card(V::Ace, S::Clubs).ToEval());
  // All four suits are present, so nothing is missing, and spades is the answer for that case.
  EXPECT_EQ(WendrakBonusFeature::GetMissingSuit({{V::Two, S::Clubs}, {V::Two, S::Diamonds}, {V::Two, S::Hearts},
                                                 {V::Two, S::Spades}}),
            S::Spades);
  EXPECT_EQ(WendrakBonusFeature::OrderIntArray({3, 1, 2}), (std::vector<int>{1, 2, 3}));
  for (R win : {R::FiveDeuces, R::Wendrak_FiveAces, R::Wendrak_BabyRoyalFlush, R::Wendrak_Five234s, R::Wendrak_Five5thruK,
                R::Wendrak_BabyRoyalFlushNoDeuces}) {
    EXPECT_TRUE(WendrakBonusFeature::IsEvalBonusWin(win));
  }
  // An ordinary royal does not count as a bonus win, even though the extra jacks, for one, can
  // complete it.
  EXPECT_FALSE(WendrakBonusFeature::IsEvalBonusWin(R::RoyalFlush));
}

// ---- the held round ------------------------------------------------------------------------------------------------

const std::vector<Card> kFourNines = {
    {V::Nine, S::Clubs}, {V::Nine, S::Hearts}, {V::Nine, S::Spades}, {V::Nine, S::Diamonds}, {V::Four, S::Clubs}};

// Five coins a hand leave the two bonus coins unbet. The same four nines that would bring extra
// cards then leave each pack at 52 - 5 = 47, and the table reaches the draw within 200 frames.
TEST(WendrakRoundTest, WithoutTheBonusBetNothingIsAddedAndTheRoundNeverHolds) {
  Game game;
  game.Play(GameFamily::F0SF0);
  game.BetAll(5);
  game.StartDeal(kFourNines);
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw, 200));
  EXPECT_FALSE(WendrakBonusFeature::Instance()->BonusDraw);
  for (int hand = 0; hand < 3; ++hand) EXPECT_EQ(Game::PackSize(hand), 47u) << hand;
  EXPECT_TRUE(game.engine.IsDrawn("Table/BonusNag"));
}

// The hold is timed from the first frame that shows BonusDraw to the first that shows
// WaitingForDraw, so the time spent dealing does not count towards the four seconds.
TEST(WendrakRoundTest, FourNinesHoldTheRoundFourSecondsAndStackEveryPackForOneDraw) {
  Game game;
  game.Play(GameFamily::F0SF0);
  game.BetAll(7);
  EXPECT_FALSE(game.engine.IsDrawn("Table/BonusNag"));
  game.StartDeal(kFourNines);
  ASSERT_TRUE(game.engine.StepUntil([] { return WendrakBonusFeature::Instance()->BonusDraw; }, 400));
  // This has to be read before any further stepping, or the measured hold comes out short.
  const float start = Engine::Time::time();
  // Every hand's pack, bet or not, holds five more nines of one suit.
  const Card extra = Game::Dealer().bonusCards.at(0).at(0);
  // The suit is drawn anew each round, so it is read from the first extra card. All four natural
  // nines are in the dealt hand and out of every pack, so the count is exactly 5; a dealt nine
  // still left in a pack could make it 6.
  for (int hand = 0; hand < 3; ++hand) {
    ASSERT_EQ(Game::Dealer().bonusCards.at(static_cast<size_t>(hand)).size(), 5u);
    const auto& cards = Game::Dealer().GetHand(hand)->GetPack()->Cards;
    EXPECT_EQ(std::count_if(cards.begin(), cards.end(), [&](const Card& c) {
                return c.GetValue() == V::Nine && c.GetSuit() == extra.GetSuit();
              }),
              5)
        << hand;
    // 47 cards left after the deal and 5 added make 52, the size of a full pack. Size alone
    // therefore cannot tell a stacked pack from a fresh one, which is why the nines are counted as
    // well.
    EXPECT_EQ(Game::PackSize(hand), 52u) << hand;
  }
  // The extra cards are already in the packs while the draw is still closed, so the player can't
  // hold or draw during the pause.
  EXPECT_NE(Manager::GetState(), GameStateType::WaitingForDraw);
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw, 600));
  EXPECT_NEAR(Engine::Time::time() - start, 4.0f, 0.1f);
  EXPECT_TRUE(game.engine.IsDrawn("Table/BonusCards/Info5") || WendrakBonusFeature::Instance()->BonusDraw);
  // The draw state opens before the extra cards are required to be off the screen. Other tests
  // also let 0.6 seconds pass after a bonus deal before they hold cards or open the help.
  game.engine.Advance(0.6);
  EXPECT_FALSE(WendrakBonusFeature::Instance()->BonusDraw);
  EXPECT_FALSE(game.engine.IsDrawn("Table/BonusCards/Card0"));
  // The round has to be finished first, as the next deal can only start from WaitingForDeal.
  ASSERT_TRUE(game.DrawHolding("HHHHH"));
  // The next deal starts with every pack back at its 52 cards.
  game.StartDeal({});
  game.engine.Step(1);
  EXPECT_TRUE(Game::Dealer().bonusCards.empty());
  // One frame into the deal these two packs are still whole; they drop to 47 only when their cards
  // are out. Hand 0 is not counted.
  for (int hand = 1; hand < 3; ++hand) EXPECT_EQ(Game::PackSize(hand), 52u) << hand;
}

// ---- pays, sounds and views ----------------------------------------------------------------------------------------

TEST(WendrakPayTest, PaysAtTheBetWithBonusAndARoyalAtStakeFive) {
  Game game;
  game.Play(GameFamily::F0SF0);
  game.BetAll(7);
  Poker::Paytable* paytable = Manager::GetActivePaytable();
  using T = Poker::Paytable::PaytableType;
  // Seven coins is the stake with the bonus, 5 + 2, and the pay is read from the bonus values of
  // the paytable.
  EXPECT_EQ(WendrakHand::PayAtBetWithBonus(R::FullHouse, 0), paytable->CalculateWinnings(R::FullHouse, 7, T::Bonus));
  EXPECT_EQ(WendrakHand::PayAtBetWithBonus(R::Wendrak_FiveAces, 0), 7500);  // Jacks or Better's own rows
  // A dealt full house held whole pays from the bonus values; a bonus row reads its flat pay.
  game.StartDeal({{V::King, S::Clubs}, {V::Five, S::Hearts}, {V::King, S::Spades}, {V::King, S::Diamonds}, {V::Five, S::Clubs}});
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw, 800));
  game.engine.Advance(0.6);
  // The bet has already been taken by now, so the later difference is the win alone: three times
  // the full house pay, one for each hand.
  const int credits = Manager::GetCash();
  // Holding all five cards keeps the extra kings out of play, so every hand ends as the dealt full
  // house.
  ASSERT_TRUE(game.DrawHolding("HHHHH"));
  EXPECT_EQ(Game::Dealer().GetHand(0)->GetWinnings(), paytable->CalculateWinnings(R::FullHouse, 7, T::Bonus));
  EXPECT_EQ(Manager::GetCash(), credits + 3 * paytable->CalculateWinnings(R::FullHouse, 7, T::Bonus));
  auto* row = game.engine.Find("Table/BonusRows/" + Poker::ToString(R::Wendrak_FiveAces))->GetComponent<WendrakBonusPaycat>();
  EXPECT_EQ(row->valueText->text, "7500");
  // A dealt royal is paid at once to every bet hand, at stake 5 of the bonus values.
  const int before = Manager::GetCash();
  game.StartDeal({{V::Ten, S::Spades}, {V::Jack, S::Spades}, {V::Queen, S::Spades}, {V::King, S::Spades}, {V::Ace, S::Spades}});
  // The wait is for winnings, not for a state: the royal pays without any Draw click.
  ASSERT_TRUE(game.engine.StepUntil([] { return Game::Dealer().GetHand(0)->GetWinnings() > 0; }, 400));
  const int royal = paytable->CalculateWinnings(R::RoyalFlush, 5, T::Bonus);
  EXPECT_EQ(Game::Dealer().GetHand(0)->GetWinnings(), royal);
  // Here the credits were read before the deal, so the bet of 3 x 7 = 21 comes off as well. The
  // royal itself is counted at stake 5, not 7.
  EXPECT_EQ(Manager::GetCash(), before - 21 + 3 * royal);
}

TEST(WendrakViewTest, BonusWinsSoundTheBonusClipAndTheirBannerCannotBeTapped) {
  Game game;
  game.BetAll(7);
  WendrakAudio& audio = *WendrakAudio::Instance();
  // The sound and the banner are asked for directly, so no hand has to be dealt to reach these
  // rare results.
  Game::Dealer().PlayWinSound(0, R::FiveDeuces);
  EXPECT_EQ(audio.bonusSource->clip.name, audio.bonusWin.name);
  EXPECT_TRUE(audio.bonusSource->isPlaying());
  Poker::Hand* hand = Game::Dealer().GetHand(0);
  auto* view = dynamic_cast<WendrakHandInterface*>(hand->GetInterface());
  ASSERT_NE(view, nullptr);
  hand->SetResult(R::Wendrak_FiveAces);
  view->ShowHandIndicator();
  EXPECT_FALSE(view->handIndicatorObject->interactable);
  // The same banner is used again with an ordinary win, which shows that the tap is switched back
  // on and does not stay off after a bonus win.
  hand->SetResult(R::FullHouse);
  view->ShowHandIndicator();
  EXPECT_TRUE(view->handIndicatorObject->interactable);
  // The last two entries are results without a label, one of them a bare number cast to the type;
  // both must give an empty text.
  const std::pair<R, const char*> labels[] = {{R::RoyalFlush, "Royal Flush"},   {R::FiveDeuces, "5 Deuces"},
                                              {R::Wendrak_FiveAces, "Five Aces"}, {R::Wendrak_BabyRoyalFlushNoDeuces, "Baby Royal No Deuces"},
                                              {static_cast<R>(50), ""},           {R::Nothing, ""}};
  for (const auto& [result, text] : labels) EXPECT_EQ(view->SetHandIndicatorLabel(result), text);
}

TEST(WendrakViewTest, WinsFlashOnTheFaceCardGuidesAndWonRowsBlinkUntilTheNextDeal) {
  // Filled in by the scene builder while Game is being constructed, so it has to be declared
  // before the game and can only be checked after it.
  Poker::Noxabel::NoxabelHandGuideBehaviour* fullHouse = nullptr;
  Game game([&fullHouse](Engine::Scene& scene) {
    Poker::Table::TableDesign design = WendrakTableDesign();
    // The design's own finish step is copied into the lambda before the assignment replaces it.
    // Captured by reference it would be this lambda itself and call itself without end.
    design.finish = [finish = design.finish, &fullHouse](const Poker::Table::TableParts& parts) {
      finish(parts);
      // The face-card game's guides, as a scene of this game may carry them.
      Engine::GameObject* guides = Engine::UI::NewRect(parts.canvas, "FaceGuides", Engine::UI::Fill())->gameObject();
      auto* manager = guides->AddComponent<Poker::Noxabel::NoxabelHandGuideInterface>();
      Engine::GameObject* row = Engine::UI::NewRect(guides, "FullHouse", Engine::UI::Fill())->gameObject();
      fullHouse = row->AddComponent<Poker::Noxabel::NoxabelHandGuideBehaviour>();
      // The guide is tied to its win by this result: a final full house is what sets this row
      // flashing.
      fullHouse->Hand = R::FullHouse;
      fullHouse->highlightObject = Engine::UI::NewRect(row, "Highlight", Engine::UI::Fill())->gameObject();
      manager->HandGuides.emplace_back(fullHouse);
    };
    Poker::Table::BuildPokerTable(scene, design);
  });
  ASSERT_NE(fullHouse, nullptr);
  game.BetAll(7);
  game.StartDeal({{V::King, S::Clubs}, {V::Five, S::Hearts}, {V::King, S::Spades}, {V::King, S::Diamonds}, {V::Five, S::Clubs}});
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw, 800));
  game.engine.Advance(0.6);
  ASSERT_TRUE(game.DrawHolding("HHHHH"));
  EXPECT_TRUE(fullHouse->isFlashing);

  // A won row (the table plays a deuces game: its five deuces row) blinks its mark until the next deal begins.
  auto& rows = *Poker::Noxabel::NoxabelBonusCatsInterface::Instance();
  auto* fiveDeuces = game.engine.Find("Table/BonusRows/" + Poker::ToString(R::FiveDeuces))->GetComponent<WendrakBonusPaycat>();
  ASSERT_TRUE(fiveDeuces->gameObject()->activeInHierarchy());
  // The row is marked as won first and then set flashing, both by direct call, so no five deuces
  // have to be dealt.
  rows.ShowBonusWin(R::FiveDeuces);
  rows.StartFlashing();
  EXPECT_TRUE(fiveDeuces->FlashState);
  // The blink may start lit or dark, so the test notes the present state and only asks for the
  // opposite after 0.6 seconds.
  const bool lit = fiveDeuces->highlight->enabled();
  game.engine.Advance(0.6);
  EXPECT_NE(fiveDeuces->highlight->enabled(), lit);
  // The deal has to clear the flash state and also put the mark out, whichever phase of the blink
  // it falls in.
  game.StartDeal({{V::Two, S::Clubs}, {V::Seven, S::Hearts}, {V::Nine, S::Spades}, {V::Jack, S::Diamonds}, {V::Four, S::Clubs}});
  game.engine.Step(2);
  EXPECT_FALSE(fiveDeuces->FlashState);
  EXPECT_FALSE(fiveDeuces->highlight->enabled());
}

// ---- the play screen and the pays window ----------------------------------------------------------------------------

TEST(WendrakScreenTest, ThePromptAsksForTwentyOneAndThePaysButtonFollowsTheRound) {
  Game game;
  game.Play(GameFamily::F0SF0);
  WendrakPlayScreen& screen = Game::Screen();
  // Three hands at 5 + 2 coins make 21. The prompt therefore still stands at 15 credits, five a
  // hand, and goes away only with the bonus bet.
  EXPECT_EQ(screen.handBetNagText->text, "Play 21 CREDITS");
  EXPECT_EQ(screen.persistentWinText->text, "WIN");
  game.BetAll(5);
  EXPECT_TRUE(game.engine.IsDrawn("Table/BetNag"));
  game.BetAll(7);
  EXPECT_FALSE(game.engine.IsDrawn("Table/BetNag"));
  // Holding cards, the pays button opens the in-game help; during the extra cards it does nothing.
  game.StartDeal(kFourNines);
  ASSERT_TRUE(game.engine.StepUntil([] { return WendrakBonusFeature::Instance()->BonusDraw; }, 400));
  Common::Core::UI::HelpScreen* help = Common::Core::UI::HelpScreen::Instance();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(help->inGameHelpPage);
  // Called directly while the extra cards are up. The identical call after the pause opens the
  // page, so the refusal comes from the state of the round.
  screen.SeePays();
  EXPECT_FALSE(help->inGameHelpPage->activeSelf());
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw, 600));
  game.engine.Advance(0.6);
  screen.SeePays();
  EXPECT_TRUE(help->inGameHelpPage->activeSelf());
  // The pays window is a separate object from the in-game help and must stay closed while cards
  // are in hand.
  EXPECT_FALSE(Engine::GameObject::FindObjectsOfType<WendrakSeePays>().front()->IsOpen());
}

TEST(WendrakSeePaysTest, BonusColumnsShowDashesAndDeucesPutTheNaturalRoyalFirst) {
  Game game;
  game.Play(GameFamily::F9SF1);
  auto* seePays = Engine::GameObject::FindObjectsOfType<WendrakSeePays>().front();
  ASSERT_NE(seePays, nullptr);
  ASSERT_FALSE(seePays->PayList.empty());
  EXPECT_EQ(seePays->PayList.front(), R::RoyalFlush_NoWild);
  const auto at = std::find(seePays->PayList.begin(), seePays->PayList.end(), R::FiveDeuces);
  ASSERT_NE(at, seePays->PayList.end());
  // The position of a result in PayList is also its row in the columns, so both lists have to keep
  // the same order.
  const size_t row = static_cast<size_t>(at - seePays->PayList.begin());
  // The columns lie in one flat list, four to a row: row 2 takes entries 8 to 11. The access is
  // range-checked, so a list that is too short throws instead of reading past its end.
  for (size_t c = 0; c < 4; ++c) EXPECT_EQ(seePays->frontPayColumns.at(row * 4 + c)->text, "-") << c;
  EXPECT_TRUE(seePays->deucesBonusInfo->activeSelf());
  EXPECT_FALSE(seePays->defaultBonusInfo->activeSelf());
}

}  // namespace
