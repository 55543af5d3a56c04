// Tirwell Poker's screens and sounds: the joker-count button, picks kept off the joker positions, the count
// cleared by a dealt card while the bonus is off, the pays window's columns and labels, the help's joker chance
// and its draw page, the landing clips, the turbo-draw index, the draw waiting for each hand's win sound, the
// collect and Jam waiting for the all-held sound, and the test hook's mapping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/GameObject.h"
#include "foundation/Messenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/games/tirwell/TirwellAudioManager.h"
#include "poker/games/tirwell/TirwellBettingSystem.h"
#include "poker/games/tirwell/TirwellDealingSystem.h"
#include "poker/games/tirwell/TirwellHand.h"
#include "poker/games/tirwell/TirwellHelpScreen.h"
#include "poker/games/tirwell/TirwellManager.h"
#include "poker/games/tirwell/TirwellPickScreen.h"
#include "poker/games/tirwell/TirwellPlayInterface.h"
#include "poker/games/tirwell/TirwellScenes.h"
#include "poker/games/tirwell/TirwellSeePays.h"
#include "poker/games/tirwell/TirwellTester.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using namespace Poker::Tirwell;
using Poker::Card;
using Poker::GameStateType;
using R = Poker::HandResultType;
using Manager = Poker::GameStateManagerBehaviour;
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
using V = Card::Value;
using S = Card::Suit;

// The accessors dereference the current singletons and the results of their casts without a null
// check, so they may be called only while a Game is alive and its scene is loaded.
class Game : public RoundTest::SceneGame {
 public:
  // No jokers unless a test forces them: the forced cards of a test must not meet a random joker.
  explicit Game(int credits = 10000) : SceneGame(kTirwellRoot, BuildTirwellRoot, credits) {
    // Zero is a forced count of none. The unforced setting is -1, which the destructor puts back.
    TirwellManager::debugNumberOfMagics() = 0;
  }
  // The forced count is static and outlives the fixture; left in place, it would decide the jokers
  // of the next test in the same process.
  ~Game() { TirwellManager::debugNumberOfMagics() = -1; }
  static TirwellPickScreen& Pick() { return *dynamic_cast<TirwellPickScreen*>(Poker::PickScreenInterfaceBehaviour::GetInstance()); }
  static TirwellAudioManager& Audio() { return *TirwellAudioManager::GetInstance(); }
  static TirwellDealingSystem& Dealer() { return *dynamic_cast<TirwellDealingSystem*>(Poker::DealingSystem::GetInstance()); }
  static TirwellPlayInterface& Screen() { return *dynamic_cast<TirwellPlayInterface*>(Poker::PlayScreenInterfaceBehaviour::GetInstance()); }
  TirwellSeePays& Pays() { return *engine.Find("Table/SeePays")->GetComponent<TirwellSeePays>(); }
  bool Press(const std::string& button) { return engine.Click("Table/Bar/" + button); }
  bool Shown(const std::string& path) {
    Engine::GameObject* object = engine.Find(path);
    return object != nullptr && object->activeInHierarchy();
  }
};

TEST(TirwellScreens, TheCountButtonStepsThroughItsPictures) {
  Game game;
  TirwellPickScreen& pick = Game::Pick();
  ASSERT_TRUE(pick.magicButton);
  std::vector<std::string> seen;
  // Five presses on a cycle of four: the counts run 1, 2, 3, 0 and then 1 again, so the last press
  // proves the wrap.
  for (int press = 0; press < 5; ++press) {
    pick.MagicButtonClicked();
    seen.push_back(pick.magicButton->image()->sprite.name + " " + std::to_string(TirwellManager::GetInstance()->numberOfMagics));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"ui_button_blue 1", "ui_button_purple 2", "ui_button_gold 3", "ui_button_gray 0",
                                            "ui_button_blue 1"}));
  // After the fifth press the button is blue at 1. Clearing the picks turns it gray, the picture
  // of a zero count, while the stored count stays at 1.
  pick.ClearButtonClicked(false);
  EXPECT_EQ(pick.magicButton->image()->sprite.name, "ui_button_gray");
  EXPECT_EQ(pick.magicCards, 1);  // the clear leaves the count
}

TEST(TirwellScreens, PicksNeverLandOnTheJokerPositions) {
  Game game;
  // Two jokers take the last two positions, 3 and 4, so of the five picks the first three are
  // dealt and the other two have no place.
  TirwellManager::debugNumberOfMagics() = 2;
  const std::vector<Card> picks = {Card(V::Ace, S::Spades), Card(V::King, S::Hearts), Card(V::Seven, S::Clubs),
                                   Card(V::Four, S::Diamonds), Card(V::Nine, S::Clubs)};
  Game::Pick().SetPickedCards(picks);
  ASSERT_TRUE(game.Press("BetMax"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  Poker::Hand* hand0 = Game::Dealer().GetHand(0);
  for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(hand0->GetCard(slot)->Matches(picks[static_cast<size_t>(slot)])) << slot;
  for (int slot = 3; slot < 5; ++slot) {
    EXPECT_TRUE(TirwellHand::IsJoker(hand0->GetCard(slot))) << slot;
    // GetCardIndex gives -1 for a card the pack does not hold; an index of 0 or more shows that
    // the displaced pick was not used up by the deal.
    EXPECT_GE(hand0->GetPack()->GetCardIndex(picks[static_cast<size_t>(slot)]), 0) << "left in the pack";
  }
}

TEST(TirwellScreens, WithTheBonusOffTheFirstDealtCardClearsTheCount) {
  Game game;
  TirwellManager::SetMagicCards(2);  // as the count button leaves it
  // Deal instead of BetMax keeps the bonus off. The count of 2 set above must therefore be gone by
  // the time the hand is dealt.
  ASSERT_TRUE(game.Press("Deal"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_EQ(TirwellManager::NumberOfMagicCards(), 0);
  for (int slot = 0; slot < 5; ++slot) EXPECT_FALSE(TirwellHand::IsJoker(Game::Dealer().GetHand(0)->GetCard(slot)));
}

TEST(TirwellScreens, ThePaysWindowShowsTheBetsColumnsAndTheFullBet) {
  Game game;
  TirwellSeePays& pays = game.Pays();
  // Gathers the indices of all lit columns instead of testing the expected one, so a mark left
  // over from the previous bet fails the comparison too.
  const auto marked = [&pays] {
    std::vector<int> on;
    for (size_t i = 0; i < pays.redColumns.size(); ++i) {
      if (pays.redColumns[i] && pays.redColumns[i]->activeSelf()) on.push_back(static_cast<int>(i));
    }
    return on;
  };
  TirwellBettingSystem& bets = *TirwellBettingSystem::GetInstance();
  bets.ZeroBet();
  for (int step = 0; step < 5; ++step) bets.BetOne();  // every hand at 3
  pays.Open(0);
  EXPECT_EQ(pays.betLabel->text, "BET 3");
  // The column index is the bet less the first heading: bet 3 under headings starting at 2 lights
  // column 1, and bet 5 further down lights column 3.
  EXPECT_EQ(marked(), std::vector<int>{1});
  EXPECT_EQ(pays.coinHeadings[0]->text, "2");  // coins 2 to 5 from bet 2 on
  EXPECT_EQ(pays.frontPayColumns[0]->text, std::to_string(Manager::CalculateWinnings(R::RoyalFlush, 2, false)));
  // Two steps down take the bet from 3 to 1. At 1 the headings start at 1 instead of 2, so the lit
  // column is 0.
  pays.BetDown();
  pays.BetDown();
  EXPECT_EQ(pays.betLabel->text, "BET 1");
  EXPECT_EQ(pays.coinHeadings[0]->text, "1");
  EXPECT_EQ(marked(), std::vector<int>{0});
  pays.Close(false);
  bets.BetMax();
  pays.Open(0);
  EXPECT_EQ(pays.betLabel->text, "(BASE + BONUS BET)\tBET 10");
  EXPECT_EQ(marked(), std::vector<int>{4});
  EXPECT_FALSE(pays.buttonBetUp->gameObject()->activeSelf());
  EXPECT_TRUE(pays.buttonBetDown->gameObject()->activeSelf());
  // One step down from the full bet of 10 lands on 5; there is no bet in between, and the bonus
  // wording leaves the label.
  pays.BetDown();
  EXPECT_EQ(pays.betLabel->text, "BET 5");
  EXPECT_EQ(marked(), std::vector<int>{3});
  pays.Close(false);
}

TEST(TirwellScreens, TheHelpShowsTheJokerChanceAndTheDrawPageDuringAHand) {
  Game game;
  EXPECT_EQ(TirwellHelpScreen::ChanceText(7000.0 / 10000), "0.7");
  // 0.125 is exact in binary, so this is a true tie at the third decimal, and it must not come out
  // as 0.13. The case above shows that trailing zeros are dropped.
  EXPECT_EQ(TirwellHelpScreen::ChanceText(0.125), "0.12");
  auto* help = game.engine.Find("Table/Help")->GetComponent<TirwellHelpScreen>();
  ASSERT_TRUE(help->textPercentage);
  EXPECT_EQ(help->textPercentage->text, "Chance of a bonus round without a face-down joker: 0.82");
  ASSERT_TRUE(game.Press("Deal"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  // The page depends on the state of the round when the message arrives, which is why a hand is
  // first dealt and left waiting for its draw.
  MessengerMessage<M::OpenHelpInterface>::Broadcast(0.0f);
  EXPECT_TRUE(help->drawHelpScreen->activeSelf());
  help->HideAllPages();
  EXPECT_FALSE(help->drawHelpScreen->activeSelf());
}

TEST(TirwellScreens, CoversLandingPlayTheirClipsOncePerMoment) {
  Game game;
  Engine::AudioLog::Clear();
  TirwellAudioManager::ResetCardCount();
  // Each pass lands twice within one frame and then steps. The first landing takes the next clip
  // and the second is swallowed, so three passes use clips 0, 1 and 2 once each.
  for (int i = 0; i < 3; ++i) {
    TirwellAudioManager::PlayMagicCardLand();
    TirwellAudioManager::PlayMagicCardLand();  // a second landing in the same frame
    game.engine.Step();
  }
  TirwellAudioManager::PlayMagicCardLand();  // past the clips: silent
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Engine::AudioLog::PlayCount("tirwell_joker_land_" + std::to_string(i)), 1) << i;
  // The step moves the next landing into a new frame; in the frame of the silent landing above,
  // the once-per-frame rule could interfere with what the reset is to show.
  game.engine.Step();
  TirwellAudioManager::ResetCardCount();
  TirwellAudioManager::PlayMagicCardLand();
  // One play from the loop and one after the reset, which starts the clips again from the first.
  EXPECT_EQ(Engine::AudioLog::PlayCount("tirwell_joker_land_0"), 2);
}

TEST(TirwellScreens, TheTurboDrawClipAndTheWinClipsFollowTheirTables) {
  // Both inputs matter: 9 gives index 1 beside a 6 but 0 beside a 3. With 3 as the second input
  // the index climbs from 0 to 5, and 40 against 41 pins the last boundary.
  const std::pair<std::pair<int, int>, int> turbo[] = {{{9, 6}, 1}, {{9, 3}, 0}, {{15, 3}, 1}, {{25, 3}, 2},
                                                       {{35, 3}, 3}, {{40, 3}, 4}, {{41, 3}, 5}};
  for (auto [input, index] : turbo) EXPECT_EQ(TirwellAudioManager::TurboDrawIndex(input.first, input.second), index);
  EXPECT_EQ(TirwellAudioManager::CategoryIndex(R::RoyalFlush_NoWild), 0);
  EXPECT_EQ(TirwellAudioManager::CategoryIndex(R::FourOfAKind_234), 7);
  EXPECT_EQ(TirwellAudioManager::CategoryIndex(R::JacksOrBetter), 13);
  // A category without a clip gives -1, so a caller has to check the index before using it.
  EXPECT_EQ(TirwellAudioManager::CategoryIndex(R::FiveK_1Deuce), -1);
}

TEST(TirwellScreens, TheDrawWaitsForEachHandsWinSound) {
  Game game;
  Game::Pick().SetPickedCards({Card(V::Ace, S::Spades), Card(V::Ace, S::Hearts), Card(V::Seven, S::Clubs),
                               Card(V::Four, S::Diamonds), Card(V::Nine, S::Clubs)});
  ASSERT_TRUE(game.Press("BetMax"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  // Holding the pair of Aces leaves a win to sound in the hands whatever their packs deal.
  for (int slot = 0; slot < 2; ++slot) ASSERT_TRUE(game.engine.Click("Table/Hands/Hand0/Card" + std::to_string(slot)));
  ASSERT_TRUE(game.Press("Draw"));
  int movedWhilePlaying = 0, playingFrames = 0;
  ASSERT_TRUE(game.StepUntil(GameStateType::Drawing, 30));
  while (Manager::GetState() == GameStateType::Drawing) {
    const bool playing = Game::Audio().IsWinSourcePlaying();
    // Folds the draw's position into one number, for example hand 1, card 3 into 13; card numbers
    // stay below 10, so two positions never share a value.
    const int before = Game::Dealer().NextHand * 10 + Game::Dealer().NextCard;
    game.engine.Step();
    if (playing) {
      ++playingFrames;
      // The state is tested again because the step may have ended the draw, and a position changed
      // by that is not a card dealt over the sound.
      if (Manager::GetState() == GameStateType::Drawing && Game::Dealer().NextHand * 10 + Game::Dealer().NextCard != before) ++movedWhilePlaying;
    }
  }
  // Without this the zero below would prove nothing, as it also holds when no clip ever played.
  EXPECT_GT(playingFrames, 20);  // two hands' win clips at least
  EXPECT_EQ(movedWhilePlaying, 0);
}

TEST(TirwellScreens, TheCollectAndJamWaitForTheAllHeldSound) {
  Game game;
  Game::Pick().SetPickedCards({Card(V::King, S::Spades), Card(V::King, S::Hearts), Card(V::King, S::Clubs),
                               Card(V::Four, S::Diamonds), Card(V::Nine, S::Clubs)});
  ASSERT_TRUE(game.Press("BetMax"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  // Holding all five gives the three hands the same three Kings, so the final total is three times
  // a single pay.
  for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(game.engine.Click("Table/Hands/Hand0/Card" + std::to_string(slot)));
  ASSERT_TRUE(game.Press("Draw"));
  ASSERT_TRUE(game.engine.StepUntil([] { return Game::Audio().IsPlayingAllHeld(); }, 600));
  int jams = 0;
  // Counting the message itself shows whether Jam passes the request on; it must not while the
  // all-held clip plays.
  MessengerMessage<M::JamRollup>::AddListener({&jams, [&jams](const bool&) { ++jams; }});
  Game::Screen().Jam();
  EXPECT_EQ(jams, 0);
  // The roll-up starts only once the all-held clip has ended.
  bool rolledWhilePlaying = false;
  ASSERT_TRUE(game.engine.StepUntil([&] {
    if (Game::Audio().IsPlayingAllHeld() && Game::Screen().RollingUp) rolledWhilePlaying = true;
    return Manager::GetState() == GameStateType::WaitingForDeal;
  }, 3000));
  EXPECT_FALSE(rolledWhilePlaying);
  EXPECT_EQ(Game::Screen().persistentWinText->text, "WIN " + std::to_string(3 * Manager::CollectWinnings(R::ThreeOfAKind, 10, 0, true, true)));
}

TEST(TirwellScreens, ForcedJokersNeverReachATrackedRound) {
  Game game;
  game.services.tracking = true;
  TirwellManager::debugNumberOfMagics() = 3;
  TirwellManager::CheckMagicCards();
  EXPECT_NE(TirwellManager::GetInstance()->numberOfMagics, 3);
  game.services.tracking = false;
  // The forced count is still 3 and only the tracking flag has changed, so the flag alone decides
  // whether the count is obeyed.
  TirwellManager::CheckMagicCards();
  EXPECT_EQ(TirwellManager::GetInstance()->numberOfMagics, 3);
}

TEST(TirwellScreens, TheTestHookForcesJokersAndMapsFourThrees) {
  Game game;
  auto* tester = game.engine.Find("Table")->AddComponent<TirwellTester>();
  const auto hand = tester->SelectTest1();
  EXPECT_EQ(TirwellManager::debugNumberOfMagics(), 3);
  // With three jokers forced, positions 2 to 4 are theirs, so these three cards are what the
  // jokers were mapped to.
  EXPECT_TRUE(hand[2].Matches(Card(V::Three, S::Spades)));
  EXPECT_TRUE(hand[3].Matches(Card(V::Three, S::Hearts)));
  EXPECT_TRUE(hand[4].Matches(Card(V::Three, S::Diamonds)));
  tester->SelectTest2();
  EXPECT_EQ(TirwellManager::debugNumberOfMagics(), 2);
}

}  // namespace
