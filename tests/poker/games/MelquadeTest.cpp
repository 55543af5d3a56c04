// Melquade Poker, the multiplier-offer game: the award test, the ladder and its taps, the reset at the next deal
// and on a paytable change, the Bet One cycle and its credit boundaries, the side categories' scale and
// multiplied pays, the displays and the sounds; rounds played by mouse with the box tapped through the input.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Str.h"
#include "engine/testing/Harness.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/games/melquade/MelquadeAnimationManager.h"
#include "poker/games/melquade/MelquadeAudioManager.h"
#include "poker/games/melquade/MelquadeBettingSystem.h"
#include "poker/games/melquade/MelquadeBonusBoxManager.h"
#include "poker/games/melquade/MelquadeBonusManager.h"
#include "poker/games/melquade/MelquadeNoSplitHandInterfaceBehaviour.h"
#include "poker/games/melquade/MelquadePaytableData.h"
#include "poker/games/melquade/MelquadeScenes.h"
#include "poker/games/melquade/MelquadeSideCats.h"
#include "tests/poker/core/RoundTable.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using Poker::Card;
using Poker::GameFamily;
using Poker::GameStateType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;
using R = Poker::HandResultType;
using Look = Poker::Melquade::MelquadeBonusBoxManager::BonusBoxState;
using namespace Poker::Melquade;

// ---- pure rules ---------------------------------------------------------------------------------------------------

TEST(MelquadeRulesTest, TheAwardComparesFourPlacesAndATieWins) {
  // Roll and rate are both rounded to four places before they are compared, and the award goes to
  // a roll at or below the rate. At a rate of 0.1165, a roll of 0.11653 rounds to 0.1165 and wins,
  // while 0.11656 rounds to 0.1166 and loses.
  EXPECT_TRUE(MelquadeBonusManager::WinsAt(0.1165f, 0.1165f));
  EXPECT_TRUE(MelquadeBonusManager::WinsAt(0.1165f, 0.11653f));  // rounds to the rate: a tie
  EXPECT_FALSE(MelquadeBonusManager::WinsAt(0.1165f, 0.11656f));
  EXPECT_TRUE(MelquadeBonusManager::WinsAt(1.0f, 0.99999f));
  EXPECT_FALSE(MelquadeBonusManager::WinsAt(0.0f, 0.0001f));
  // The text keeps only the decimals it needs: 0.1165 reads 11.65%, but 0.1 reads 10%, not 10.00%.
  EXPECT_EQ(MelquadeBonusManager::RateText(0.1165f), "11.65%");
  EXPECT_EQ(MelquadeBonusManager::RateText(0.1f), "10%");
}

TEST(MelquadeRulesTest, PicturesWinTextsAndSideRowScales) {
  // The index follows the ladder 2, 3, 5, 8, 12. Values off the ladder, here 7 and 0, fall back to
  // index 0, which they share with a real 2.
  const std::pair<int, int> pictures[] = {{2, 0}, {3, 1}, {5, 2}, {8, 3}, {12, 4}, {7, 0}, {0, 0}};
  for (const auto& [m, index] : pictures) EXPECT_EQ(MelquadeAnimationManager::PictureIndex(m), index) << m;
  // The multiplier comes first and the unmultiplied pay second; at a multiplier of 1 the prefix is
  // dropped.
  EXPECT_EQ(MelquadeNoSplitHandInterfaceBehaviour::OfferForm(40, 8), "8 x 40");
  EXPECT_EQ(MelquadeNoSplitHandInterfaceBehaviour::OfferForm(40, 1), "40");
  // Both sides of each step are checked: 9 rows still fit at full size, 10 and 11 shrink to 0.9,
  // and 12 and 13 to 0.8.
  const std::pair<int, float> scales[] = {{9, 1.0f}, {10, 0.9f}, {11, 0.9f}, {12, 0.8f}, {13, 0.8f}};
  for (const auto& [rows, scale] : scales) EXPECT_FLOAT_EQ(MelquadeSideCatController::ScaleFor(rows), scale) << rows;
}

// ---- the game -----------------------------------------------------------------------------------------------------

class Game : public RoundTest::SceneGame {
 public:
  Game() : SceneGame(kMelquadeRoot, BuildMelquadeRoot, 5000) {}

  static MelquadeBettingSystem& Bets() { return *dynamic_cast<MelquadeBettingSystem*>(Poker::BettingSystem::GetInstance()); }
  static MelquadeBonusManager& Bonus() { return *MelquadeBonusManager::Instance(); }
  static MelquadeBonusBoxManager& Box() { return *MelquadeBonusBoxManager::Instance(); }
  static Poker::Hand& HandAt(int hand) { return *Poker::DealingSystem::GetInstance()->GetHand(hand); }
  // Returns the first paytable with this family, so a second one of the same family makes the
  // result depend on the search order. The exception makes a test that asks for an absent family
  // fail at once.
  static Poker::Paytable& PaytableOf(GameFamily family) {
    for (auto* paytable : Engine::GameObject::FindObjectsOfType<Poker::Paytable>()) {
      if (paytable->family == family) return *paytable;
    }
    throw std::runtime_error("no such paytable");
  }
  // The family's paytable active, its offers awarded at this rate.
  void Play(GameFamily family, float rate) {
    Poker::Paytable& paytable = PaytableOf(family);
    // Set before the paytable is activated, so that the change finds the new rate. A rate of 0
    // does not turn awards off: it selects the default of 0.1165.
    paytable.gameObject()->GetComponent<MelquadePaytableData>()->multiplierWinRate = rate;
    Manager::SetActivePaytable(&paytable);
    engine.Step(3);
  }
  // Opens the first round of most tests here: offers need the bonus bet, and later calls to Deal
  // play on with the bet this leaves. False means the click failed or the draw state was not
  // reached.
  bool BetMax() {
    // Bet Max deals by itself.
    return engine.Click("Table/Bar/BetMax") && StepUntil(GameStateType::WaitingForDraw);
  }
  bool Deal(const std::vector<Card>& cards = {}) {
    // The picked cards must be in place before the click that deals them. With an empty list the
    // deal is left to chance.
    if (!cards.empty()) Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards);
    return engine.Click("Table/Bar/Deal") && StepUntil(GameStateType::WaitingForDraw);
  }
  // One character per slot of hand 0, 'H' to hold it and anything else to leave it; the string
  // needs at least five. Holds clicked on hand 0 count for the other hands too, as the full house
  // round shows by paying on all three. On return the round is over and a used offer has been
  // cleared.
  bool DrawHolding(std::string_view held) {
    for (int slot = 0; slot < 5; ++slot) {
      if (held[static_cast<size_t>(slot)] == 'H' && !engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot))) return false;
    }
    if (!engine.Click("Table/Bar/Draw") || !StepUntil(GameStateType::WaitingForDeal, 8000)) return false;
    engine.Step(3);
    return true;
  }
  // Reports whether the click landed, not whether it changed anything: at 12 it returns true
  // although the tap is ignored.
  bool Tap() {
    const bool clicked = engine.Click("Table/BonusBox");
    engine.Step(2);
    return clicked;
  }
  static std::vector<int> Multipliers() {
    std::vector<int> m;
    for (int hand = 0; hand < 3; ++hand) m.push_back(HandAt(hand).Multiplier);
    return m;
  }
  // A path that does not exist also reads as not shown, so a false result means something only for
  // a path that has been seen shown before.
  bool Shown(const std::string& path) const { return engine.Find(path) != nullptr && engine.IsDrawn(path); }
};

const std::vector<Card> kFullHouse = {{V::King, S::Hearts}, {V::King, S::Spades}, {V::King, S::Clubs},
                                      {V::Four, S::Hearts}, {V::Four, S::Spades}};

TEST(MelquadeGameTest, TheRateComesFromThePaytableWithTheDefaultForZeroOrNoData) {
  Game game;
  game.Play(GameFamily::F0SF0, 0);
  EXPECT_FLOAT_EQ(Game::Bonus().multiplierWinRate, 0.1165f);
  EXPECT_EQ(Game::Bonus().multiRateText->text, "11.65%");
  // Moves the rate off the default, so that the 0.1165 read at the end has to come from the bare
  // paytable and cannot be left over from the first change.
  game.Play(GameFamily::F1SF0, 0.25f);
  EXPECT_EQ(Game::Bonus().multiRateText->text, "25%");
  // A paytable set up without the game's data plays at the default instead of failing the change.
  auto* bare = Engine::GameObject::Create("Bare")->AddComponent<Poker::Paytable>();
  bare->family = GameFamily::F0SF0;
  Manager::SetActivePaytable(bare);
  game.engine.Step(3);
  EXPECT_FLOAT_EQ(Game::Bonus().multiplierWinRate, 0.1165f);
}

TEST(MelquadeGameTest, OnlyABetAboveFiveOnHandZeroCountsAsTheBonusBet) {
  Game game;
  MelquadeBettingSystem& bets = Game::Bets();
  // The bets are written straight into the system's fields, without a button press, so each change
  // has to be announced by raising the event by hand.
  bets.Bets = {5, 5, 5};
  bets.BonusBets = {0, 0, 0};
  Poker::BettingSystem::onBetChanged.Raise();
  EXPECT_FALSE(Game::Bonus().bonusBetActive);
  EXPECT_EQ(Game::Box().currentBonusBoxState, Look::Inactive);
  // Hand 0 goes from 5 coins to 5 + 1 = 6 while the other two stay at 5, which is enough to switch
  // the offers on.
  bets.BonusBets = {1, 0, 0};
  Poker::BettingSystem::onBetChanged.Raise();
  EXPECT_TRUE(Game::Bonus().bonusBetActive);
  EXPECT_EQ(Game::Box().currentBonusBoxState, Look::Active);
  EXPECT_TRUE(game.Shown("Table/BonusBox/On"));
}

TEST(MelquadeGameTest, HeldOffersClimbToTwelveWhichAppliesItselfAndIgnoresTaps) {
  Game game;
  game.Play(GameFamily::F0SF0, 1);  // every qualifying deal awards
  const int ladder[] = {2, 3, 5, 8, 12};
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    // Only the first round needs Bet Max; the later deals repeat its bet, so each of them
    // qualifies and climbs one rung.
    ASSERT_TRUE(round == 0 ? game.BetMax() : game.Deal());
    EXPECT_EQ(Game::Bonus().currentOfferedMultiplier, ladder[round]);
    const bool twelve = ladder[round] == 12;
    EXPECT_EQ(Game::Bonus().wasMultiplierUsed, twelve);
    // The look's names mislead: ActiveApplied is worn while an offer waits for its tap, and
    // ActivePostGame once the multiplier is on. 12 goes straight to the second look because it
    // needs no tap.
    EXPECT_EQ(Game::Box().currentBonusBoxState, twelve ? Look::ActivePostGame : Look::ActiveApplied);
    if (twelve) {
      EXPECT_TRUE(MelquadeAnimationManager::Instance()->isBonusBorderAnimating);
      ASSERT_TRUE(game.Tap());
      EXPECT_TRUE(Game::Bonus().wasMultiplierUsed);  // the tap cannot take 12 back
    }
    ASSERT_TRUE(game.DrawHolding("....."));
    // An offer left untapped does not touch the hands' multipliers, and the box goes to a third
    // look while the offer is carried to the next deal.
    if (!twelve) {
      EXPECT_EQ(Game::Multipliers(), (std::vector<int>{1, 1, 1}));
      EXPECT_EQ(Game::Box().currentBonusBoxState, Look::ActiveInGame);
    }
  }
  // The round at 12 was paid times 12 and the offer is gone: a fresh award starts at 2.
  EXPECT_EQ(Game::Bonus().currentOfferedMultiplier, 0);
  EXPECT_EQ(Game::Multipliers(), (std::vector<int>{1, 1, 1}));
  ASSERT_TRUE(game.Deal());
  EXPECT_EQ(Game::Bonus().currentOfferedMultiplier, 2);
}

TEST(MelquadeGameTest, AnOfferOfEightAppliedByATapMultipliesEveryHandAndIsThenUsedUp) {
  Game game;
  game.Play(GameFamily::F0SF0, 1);
  ASSERT_TRUE(game.BetMax());  // 2
  ASSERT_TRUE(game.DrawHolding("....."));
  ASSERT_TRUE(game.Deal());  // 3
  ASSERT_TRUE(game.DrawHolding("....."));
  ASSERT_TRUE(game.Deal());  // 5
  ASSERT_TRUE(game.DrawHolding("....."));
  ASSERT_TRUE(game.Deal(kFullHouse));  // 8
  ASSERT_EQ(Game::Bonus().currentOfferedMultiplier, 8);
  EXPECT_TRUE(game.Shown("Table/BonusBox/InHand"));
  // The unmultiplied pay of one hand, on which the expectations below are built. If it were 90,
  // the side row would read 720, hand 0 would read 8 x 90, and the round would pay 3 x 720 = 2160.
  const int pay = Game::PaytableOf(GameFamily::F0SF0).CalculateWinnings(R::FullHouse, 10, Poker::Paytable::PaytableType::Standard);
  ASSERT_TRUE(game.Tap());
  EXPECT_TRUE(Game::Bonus().wasMultiplierUsed);
  EXPECT_EQ(Game::Box().currentBonusBoxState, Look::ActivePostGame);
  EXPECT_TRUE(game.Shown("Table/BonusBox/Applied"));
  // Hand 1 is checked because one tap on the box has to mark the other hands as well, not just
  // hand 0.
  EXPECT_TRUE(game.Shown("Table/Hands/Hand1/Multiplier"));
  // The side pays and hand 0's dealt win show the offer; the dealt win is a preview, never a deal win.
  auto* controller = MelquadeSideCatController::Instance();
  // Without this check an empty list would skip the loop and pass unnoticed.
  ASSERT_FALSE(controller->sideCats.empty());
  for (const auto& row : controller->sideCats) {
    if (row->Eval == R::FullHouse) {
      EXPECT_EQ(row->winLabel->text, std::to_string(8 * pay));
    }
  }
  EXPECT_EQ(Game::HandAt(0).GetInterface()->winIndicatorLabel->text, Engine::Str("8 x ", pay));
  EXPECT_EQ(Game::HandAt(0).DealWinnings, 0);
  // Read after the deal has taken the bet, so the difference after the draw is the winnings alone.
  const int credits = Manager::GetCash();
  // Holding all five cards keeps the full house through the draw on all three hands, which makes
  // the payment exact.
  ASSERT_TRUE(game.DrawHolding("HHHHH"));
  EXPECT_EQ(Manager::GetCash(), credits + 3 * 8 * pay);
  // Used up at the return to the deal: every hand back at 1, no offer, the box keeps its applied look.
  EXPECT_EQ(Game::Bonus().currentOfferedMultiplier, 0);
  EXPECT_EQ(Game::Multipliers(), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(Game::Box().currentBonusBoxState, Look::ActivePostGame);
}

TEST(MelquadeGameTest, TwoTapsPlayTheRoundUnmultipliedAndKeepTheOffer) {
  Game game;
  game.Play(GameFamily::F0SF0, 1);
  ASSERT_TRUE(game.BetMax());
  ASSERT_EQ(Game::Bonus().currentOfferedMultiplier, 2);
  ASSERT_TRUE(game.Tap());
  // The second tap takes back the first, so the box looks as it did before either of them.
  ASSERT_TRUE(game.Tap());
  EXPECT_FALSE(Game::Bonus().wasMultiplierUsed);
  EXPECT_EQ(Game::Box().currentBonusBoxState, Look::ActiveApplied);
  EXPECT_FALSE(MelquadeAnimationManager::Instance()->areHandMultipliersAnimating);
  ASSERT_TRUE(game.DrawHolding("....."));
  EXPECT_EQ(Game::Multipliers(), (std::vector<int>{1, 1, 1}));
  // Only a round played with the multiplier on uses the offer up. This one stays at 2, and the
  // next award climbs to 3 instead of starting over.
  EXPECT_EQ(Game::Bonus().currentOfferedMultiplier, 2);
  ASSERT_TRUE(game.Deal());
  EXPECT_EQ(Game::Bonus().currentOfferedMultiplier, 3);
}

TEST(MelquadeGameTest, APaytableChangeDropsTheOfferAndPutsEveryHandAtOne) {
  Game game;
  game.Play(GameFamily::F0SF0, 1);
  ASSERT_TRUE(game.BetMax());
  // Puts wasMultiplierUsed at true, so that finding it false after the change proves a reset.
  ASSERT_TRUE(game.Tap());
  // Written directly so that every hand is certain to stand away from 1 before the change.
  for (int hand = 0; hand < 3; ++hand) Game::HandAt(hand).Multiplier = 2;
  // The change comes between the deal and the draw, with an offer applied. The rate of 1 cannot
  // bring a new offer here, because no deal follows.
  game.Play(GameFamily::F1SF0, 1);
  EXPECT_EQ(Game::Bonus().currentOfferedMultiplier, 0);
  // The offer and the place on the ladder are separate fields, and both have to go back.
  EXPECT_EQ(Game::Bonus().currentMultiplierIndex, 0);
  EXPECT_FALSE(Game::Bonus().wasMultiplierUsed);
  EXPECT_EQ(Game::Multipliers(), (std::vector<int>{1, 1, 1}));
}

TEST(MelquadeGameTest, TheBetOneCycleAndEachStepsCreditBoundary) {
  Game game;
  MelquadeBettingSystem& bets = Game::Bets();
  // Writes the bets as text: the coins on hands 0 to 2, a plus sign, then their bonus coins.
  // "555+000" is five coins on every hand without the bonus.
  const auto state = [&] { return Engine::Str(bets.Bets[0], bets.Bets[1], bets.Bets[2], "+", bets.BonusBets[0], bets.BonusBets[1], bets.BonusBets[2]); };
  // The bonus goes on every hand in one press: hand 0's alone would switch the offers on for all three.
  const char* cycle[] = {"100+000", "111+000", "222+000", "333+000", "444+000", "555+000", "555+555", "100+000"};
  // The flag is down for the cycle, whose first press gives a fresh 100+000. The cases further
  // down raise it, because their press must build on the bets they have just written.
  bets.AnyBetButtonPressed = false;
  for (const char* step : cycle) {
    ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));
    game.engine.Step(1);
    EXPECT_EQ(state(), step);
  }
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);  // Bet One never deals
  // Each step needs the total bet plus its cost: exactly enough takes it, one less refuses it.
  struct Case {
    std::vector<int> bets, bonus;
    // The credits needed beyond the total bet, which can exceed the coins added: going from 100 to
    // 111 adds two coins but is priced at 3.
    int cost;
    const char* after;
  };
  const Case cases[] = {{{1, 0, 0}, {0, 0, 0}, 3, "111+000"},     // hand 0 at one coin: the others join (priced as all hands)
                        {{2, 2, 2}, {0, 0, 0}, 3, "333+000"},     // a coin on every hand
                        {{5, 5, 5}, {0, 0, 0}, 15, "555+555"},    // the bonus on every hand
                        {{0, 0, 0}, {0, 0, 0}, 1, "100+000"}};    // the first coin
  for (const Case& c : cases) {
    // 0 leaves exactly enough credits and -1 leaves one too few. From 222+000 the total bet is 6
    // and the step costs 3, so 9 credits allow the press and 8 refuse it.
    for (int extra : {0, -1}) {
      SCOPED_TRACE(Engine::Str(c.after, " ", extra));
      // Written again on each pass, since the accepted press of the pass before has changed the
      // bets.
      bets.Bets = c.bets;
      bets.BonusBets = c.bonus;
      bets.AnyBetButtonPressed = true;
      const std::string before = state();
      // Has to follow the bet assignments, because the total is taken from the bets as they now
      // stand.
      Manager::SetCash(Manager::GetTotalBet() + c.cost + extra);
      bets.BetOneClicked();
      EXPECT_EQ(state(), extra == 0 ? c.after : before);
    }
  }
}

TEST(MelquadeGameTest, SideRowsScaleByTheirCount) {
  Game game;
  const std::pair<GameFamily, float> cases[] = {{GameFamily::F0SF0, 1.0f}, {GameFamily::F1SF0, 0.9f}, {GameFamily::F4SF0, 0.8f}};
  for (const auto& [family, scale] : cases) {
    // The rate plays no part here, since no hand is dealt; only the change of paytable matters, as
    // it rebuilds the side rows.
    game.Play(family, 0);
    auto* controller = MelquadeSideCatController::Instance();
    ASSERT_FALSE(controller->sideCats.empty());
    EXPECT_FLOAT_EQ(controller->sideCatScale, scale);
    // The stored scale alone would not show that it reached the rows, so the first row's transform
    // is read as well.
    EXPECT_FLOAT_EQ(controller->sideCats[0]->gameObject()->transform.localScale.x, scale);
  }
}

TEST(MelquadeGameTest, ADisplayStartedTwiceEndsAtTheFirstStop) {
  Game game;
  MelquadeAnimationManager& animations = *MelquadeAnimationManager::Instance();
  animations.PlayMultiplierAwardedAnimation();
  // Starts are not counted: the second one changes nothing that a single stop would not end.
  animations.PlayMultiplierAwardedAnimation();
  game.engine.Step(2);
  EXPECT_TRUE(game.Shown("Table/Offer/Awarded"));
  animations.OnMultiplierAwardedAnimationComplete();
  game.engine.Step(2);
  EXPECT_FALSE(game.Shown("Table/Offer/Awarded"));
  animations.OnMultiplierAwardedAnimationComplete();  // stopping what does not run changes nothing
  game.engine.Step(2);
  EXPECT_FALSE(game.Shown("Table/Offer/Awarded"));
  EXPECT_FALSE(animations.isMultiplierAwardedAnimating);
}

TEST(MelquadeGameTest, SlideAndBetSounds) {
  Game game;
  MelquadeAudioManager& audio = *MelquadeAudioManager::Instance();
  const auto clipOn = [](const Engine::Ref<Engine::AudioSource>& source) { return source->clip.name; };
  // The clips do not follow plain ranges: 7 and 8 take the middle clip, 10 and 12 the high one,
  // but 9 between them takes the low one, as 2 does.
  const std::pair<int, const char*> slides[] = {{9, "melquade_multi_slide_low"}, {7, "melquade_multi_slide_mid"},
                                                {8, "melquade_multi_slide_mid"}, {10, "melquade_multi_slide_high"},
                                                {12, "melquade_multi_slide_high"}, {2, "melquade_multi_slide_low"}};
  for (const auto& [m, clip] : slides) {
    audio.PlayMultiplierSlide(m);
    EXPECT_EQ(clipOn(audio.multiSource), clip) << m;
  }
  audio.multiSource->Stop();
  // The loop leaves the clip for 2 on the source. Clearing it lets the next check tell that a
  // multiplier of 1 sets no clip at all.
  audio.multiSource->clip = {};
  audio.PlayMultiplierSlide(1);
  EXPECT_EQ(clipOn(audio.multiSource), "");
  audio.PlayBetSound(1);
  EXPECT_EQ(clipOn(audio.Source), "melquade_select_hands");
  audio.PlayBetSound(5);
  EXPECT_EQ(clipOn(audio.Source), "melquade_bet_5");
  // A bet of 6 uses two sources, one for the bet sound and one for the click, so neither replaces
  // the other.
  audio.PlayBetSound(6);
  EXPECT_EQ(clipOn(audio.Source), audio.BetMaxSound.name);
  // Keeps the comparison above from passing on two empty names.
  EXPECT_FALSE(audio.BetMaxSound.name.empty());
  EXPECT_EQ(clipOn(audio.Source2), "melquade_max_bet_clicked");
}

}  // namespace
