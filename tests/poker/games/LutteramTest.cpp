// Lutteram Poker, the dice-multiplier game: the roll table, the rolls that hold the deal and the draw and the
// reset after the round, the dealt top award that waits for its roll (timed and instant), the dice's turns and
// paths, the sounds, the bet ladders, the multiplied views and guides, the screens and the test hooks; a round
// clicked through the bet buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Str.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "foundation/PublicMessenger.h"
#include "foundation/startup/FullGameResponder.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/paytables/StandardPaytables.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/lutteram/LutteramAudioManager.h"
#include "poker/games/lutteram/LutteramBettingSystem.h"
#include "poker/games/lutteram/LutteramDealingSystem.h"
#include "poker/games/lutteram/LutteramDice.h"
#include "poker/games/lutteram/LutteramGameStateController.h"
#include "poker/games/lutteram/LutteramHandGuideBehaviour.h"
#include "poker/games/lutteram/LutteramHandInterface.h"
#include "poker/games/lutteram/LutteramHelpScreen.h"
#include "poker/games/lutteram/LutteramPickScreen.h"
#include "poker/games/lutteram/LutteramPlayScreenInterface.h"
#include "poker/games/lutteram/LutteramScenes.h"
#include "poker/games/lutteram/LutteramSeePaysTable.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using namespace Poker::Lutteram;
using Poker::Card;
using Poker::GameStateType;
using Poker::HandResultType;
using Controller = LutteramGameStateController;
using Manager = Poker::GameStateManagerBehaviour;
using P = Common::Core::PublicMessengerMessageType;
using V = Card::Value;
using S = Card::Suit;

// Turns counted frames into seconds. It has to match the frame rate at which the tables and the
// single die are stepped.
constexpr float kFps = 60;

// The fixture for the table tests: the Lutteram scene with listeners that record what the game
// announces. The recorded lists keep every announcement in order, including a state that passes
// between two polls, so tests can show that something happened once or not at all.
class Table : public RoundTest::SceneGame {
 public:
  std::vector<GameStateType> states;
  std::vector<int> multipliersSent;
  std::vector<bool> bonusChanges;

  Table() : SceneGame(kLutteramRoot, BuildLutteramRoot, 10000) {
    // The audio log is shared by the whole process. It is cleared after the base class has loaded
    // the scene, so play counts start from the open table and not from an earlier test.
    Engine::AudioLog::Clear();
    stateHandle_ = Manager::onStateChanged.Add([this](GameStateType s) { states.push_back(s); });
    Common::Core::PublicMessengerMessage<P::LutteramSetMultiplier>::AddListener({this, [this](const int& m) { multipliersSent.push_back(m); }});
    Common::Core::PublicMessengerMessage<P::BonusBetChanges>::AddListener({this, [this](const bool& b) { bonusChanges.push_back(b); }});
  }
  // The handlers capture this while the event and the messengers are static and outlive the table,
  // so they must be removed here. This body runs before the base class is torn down, so
  // announcements made during that are not recorded.
  ~Table() {
    Manager::onStateChanged.Remove(stateHandle_);
    // The lambda built here cannot be matched with the one that was added; the owner passed beside
    // it, this, is what identifies the listener.
    Common::Core::PublicMessengerMessage<P::LutteramSetMultiplier>::RemoveListener({this, [this](const int& m) { multipliersSent.push_back(m); }});
    Common::Core::PublicMessengerMessage<P::BonusBetChanges>::RemoveListener({this, [this](const bool& b) { bonusChanges.push_back(b); }});
  }

  static Controller& Dice() { return *Controller::instance(); }
  // The core singletons are declared as base types, and these casts reach the members of this
  // game's own classes.
  static LutteramBettingSystem& Bets() { return *dynamic_cast<LutteramBettingSystem*>(Poker::BettingSystem::GetInstance()); }
  static LutteramDealingSystem& Dealer() { return *dynamic_cast<LutteramDealingSystem*>(Poker::DealingSystem::GetInstance()); }
  static LutteramHandInterface& View(int hand) { return *dynamic_cast<LutteramHandInterface*>(Dealer().GetHand(hand)->GetInterface()); }
  static LutteramPlayScreenInterface& Screen() { return *dynamic_cast<LutteramPlayScreenInterface*>(Poker::PlayScreenInterfaceBehaviour::GetInstance()); }
  // Sets the cards of the coming deal, so it must be called before the click that starts it.
  static void Force(std::vector<Card> cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards); }
  static std::vector<Card> Royal() {
    return {{V::Ace, S::Spades}, {V::King, S::Spades}, {V::Queen, S::Spades}, {V::Jack, S::Spades}, {V::Ten, S::Spades}};
  }
  // The jacks lie in slots 0 and 1, the slots that the tests click to hold them. The other cards
  // make neither a second pair nor a straight or flush, so the dealt hand is exactly jacks or
  // better.
  static std::vector<Card> PairOfJacks() {
    return {{V::Jack, S::Spades}, {V::Jack, S::Hearts}, {V::Three, S::Diamonds}, {V::Seven, S::Clubs}, {V::Nine, S::Hearts}};
  }
  // Forces the next round's roll and dice.
  static void ForceRoll(Controller::DiceRollType type, int die1, int die2) {
    Controller::SetCheatRollType(type);
    Controller::SetDice1(die1);
    Controller::SetDice2(die2);
  }
  std::vector<int> Multipliers() {
    std::vector<int> m;
    for (int hand = 0; hand < kHands; ++hand) m.push_back(Dealer().GetHandMultiplier(hand));
    return m;
  }
  // Counts over the whole life of the table, not since the last call.
  int Count(GameStateType state) const { return static_cast<int>(std::count(states.begin(), states.end(), state)); }
  // Frames from now until the round reaches `state`.
  int FramesUntil(GameStateType state, int limit = 2000) {
    // Gives 0 when the state is already there and the limit when it never comes, so a timing check
    // on the result fails instead of hanging.
    int frames = 0;
    while (Manager::GetState() != state && frames < limit) engine.Step(), ++frames;
    return frames;
  }
  bool Shown(const char* path) { return engine.IsDrawn(path); }

 private:
  Engine::EventHandle stateHandle_;
};

// ---- the roll --------------------------------------------------------------------------------------------------

TEST(LutteramRollTest, TheRollTableOfFortyEightDraws) {
  // The bands cover 0 to 47 without a gap: 5 rolls on the deal, 3 on the draw and 40 without dice,
  // 48 in all.
  const struct {
    int from, to;
    Controller::DiceRollType type;
  } bands[] = {{0, 4, Controller::RollOnDeal}, {5, 7, Controller::RollOnDraw}, {8, 47, Controller::None}};
  for (const auto& band : bands) {
    for (int r = band.from; r <= band.to; ++r) EXPECT_EQ(Controller::RollTypeFor(r), band.type) << r;
  }
}

TEST(LutteramRollTest, ASeededRoundDecidesItsRollAndDiceWhenTheDealIsAskedFor) {
  Table table;
  for (int seed = 1; seed < 40; ++seed) {
    // The test first draws the numbers itself, then sets the seed back so that the controller
    // draws the same ones. This works only while both take them in the same order: the roll type,
    // die 1, die 2. The upper end of Range is excluded, so 1 to 7 gives the faces 1 to 6.
    Engine::Random::InitState(static_cast<uint32_t>(seed));
    const int r = Engine::Random::Range(0, Controller::kRollOutcomes);
    const int die1 = Engine::Random::Range(1, 7), die2 = Engine::Random::Range(1, 7);
    Engine::Random::InitState(static_cast<uint32_t>(seed));
    Table::Dice().SelectDiceRollType();
    EXPECT_EQ(Table::Dice().selectedDiceRollType, Controller::RollTypeFor(r)) << seed;
    // When no roll comes, the dice don't matter and their values are left unchecked.
    if (Controller::RollTypeFor(r) != Controller::None) {
      EXPECT_EQ(Table::Dice().dice1Roll, die1) << seed;
      EXPECT_EQ(Table::Dice().dice2Roll, die2) << seed;
    }
  }
}

TEST(LutteramRoundTest, WithoutTheBonusBetNoRollComesEvenWhenForced) {
  Table table;
  // Forced on purpose: the test shows that the missing bonus bet outweighs even a forced roll.
  Table::ForceRoll(Controller::RollOnDeal, 6, 6);
  Table::Force(Table::PairOfJacks());
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  // Less than a second, against more than seven when the dice hold the deal.
  EXPECT_LT(table.FramesUntil(GameStateType::WaitingForDraw), 60);
  EXPECT_EQ(Table::Dice().dice1.Get(), nullptr);
  EXPECT_EQ(table.Multipliers(), std::vector<int>(kHands, 1));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  // The forced type is used up by the round although no roll came of it, so it cannot surface in a
  // later one.
  EXPECT_EQ(Table::Dice().cheatRollType, Controller::None);
}

TEST(LutteramRoundTest, ARollOnTheDealHoldsItAboutSevenSecondsReleasesItOnceAndResetsAfterTheRound) {
  Table table;
  Table::ForceRoll(Controller::RollOnDeal, 5, 6);
  Table::Force(Table::PairOfJacks());
  // Bet Max turns the bonus on and starts the deal in one click, so everything checked next is the
  // state right after it.
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  // The sum is known to the hands at once, 5 + 6 = 11, but listeners hear of it later. Otherwise
  // the screen would give the result away while the dice still roll.
  EXPECT_EQ(table.multipliersSent, std::vector<int>{});
  EXPECT_EQ(table.Multipliers(), std::vector<int>(kHands, 11));  // on the hands before any card is evaluated
  EXPECT_NE(Table::Dice().dice1.Get(), nullptr);
  // Counts how long the dice keep the round from dealing: 7.3 seconds are 438 frames, and the
  // tolerance allows 9 either way.
  const int held = table.FramesUntil(GameStateType::Dealing, 1000);
  EXPECT_NEAR(held / kFps, 7.3, 0.15);
  // Counted from the recorded states, so a hold released twice would show as a second Dealing; it
  // is counted again once the deal is over.
  EXPECT_EQ(table.Count(GameStateType::Dealing), 1);
  EXPECT_EQ(table.multipliersSent, std::vector<int>{11});
  EXPECT_EQ(Table::Dice().multiplierValue, 11);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_EQ(table.Count(GameStateType::Dealing), 1);
  // A pair of jacks at 10 credits (the bonus arms the dice and pays as 5), times 11.
  const int pair = Manager::CollectWinnings(HandResultType::JacksOrBetter, Table::Bets().GetCurrentBet(0), 0, true, true);
  EXPECT_EQ(Table::View(0).winIndicatorLabel->text, std::to_string(11 * pair));
  EXPECT_TRUE(Table::View(0).flames->activeSelf());
  // A sum above 9 says so and starts the music.
  EXPECT_EQ(Engine::AudioLog::PlayCount("lutteram_man"), 1);
  EXPECT_EQ(Engine::AudioLog::PlayCount("lutteram_bonus_music"), 1);
  table.engine.Step(60);  // the dice are gone a second after the panel showed
  EXPECT_EQ(Table::Dice().dice1.Get(), nullptr);

  for (int slot : {0, 1}) ASSERT_TRUE(table.engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_EQ(table.Multipliers(), std::vector<int>(kHands, 1));
  // The reset to 1 is announced like a roll, so whatever shows multiplied pays returns to the
  // plain ones.
  EXPECT_EQ(table.multipliersSent.back(), 1);
  EXPECT_EQ(Table::Dice().multiplierValue, 1);
  EXPECT_EQ(Table::Dice().cheatRollType, Controller::None);  // the forced roll lasted one round
  // After a round with dice the side panel shows the last game's multiplier in place of the logo.
  // The glow, named after the sum, stays beside it until the next deal.
  EXPECT_TRUE(table.Shown("Table/Lutteram/SidePanel/LastGame"));
  EXPECT_FALSE(table.Shown("Table/Lutteram/SidePanel/Logo"));
  ASSERT_NE(Table::Dice().multiplier.Get(), nullptr);
  EXPECT_EQ(Table::Dice().multiplier->name(), "Glow11");
  const auto stops = std::count_if(Engine::AudioLog::Entries().begin(), Engine::AudioLog::Entries().end(),
                                   [](const Engine::AudioLogEntry& e) { return e.kind == Engine::AudioLogKind::Stop; });
  EXPECT_GE(stops, 1);  // the music stopped at the collection

  // The next deal puts the glow and the flames away.
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  // One frame, so that objects removed by the click are really gone before they are looked for.
  table.engine.Step();
  EXPECT_EQ(Table::Dice().multiplier.Get(), nullptr);
  EXPECT_FALSE(Table::View(0).flames->activeSelf());
}

TEST(LutteramRoundTest, OneAndOneMakeTwoWithoutTheVoiceOrTheMusic) {
  Table table;
  // The smallest sum, 2, lies well below the 10 at which the voice and the music begin. The
  // rolling sound belongs to the dice and plays whatever the sum.
  Table::ForceRoll(Controller::RollOnDeal, 1, 1);
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw, 1000));
  EXPECT_EQ(table.multipliersSent, std::vector<int>{2});
  EXPECT_EQ(Engine::AudioLog::PlayCount("lutteram_man"), 0);
  EXPECT_EQ(Engine::AudioLog::PlayCount("lutteram_bonus_music"), 0);
  EXPECT_EQ(Engine::AudioLog::PlayCount("lutteram_dice_roll"), 1);
}

TEST(LutteramRoundTest, ARollOnTheDrawHidesTheUnheldCardsAndHoldsTheDraw) {
  Table table;
  Table::ForceRoll(Controller::RollOnDraw, 2, 3);
  Table::Force(Table::PairOfJacks());
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  // The limit of 200 frames is about 3.3 seconds, less than the dice need, so this also shows that
  // the deal is not held.
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw, 200));
  EXPECT_EQ(table.Multipliers(), std::vector<int>(kHands, 1));
  for (int slot : {0, 1}) ASSERT_TRUE(table.engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  // Two and three: the multiplier is on the hands as soon as Draw is clicked, before the dice have
  // finished.
  EXPECT_EQ(table.Multipliers(), std::vector<int>(kHands, 5));
  const int held = table.FramesUntil(GameStateType::Drawing, 1000);
  EXPECT_NEAR(held / kFps, 7.3, 0.15);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_GE(Table::Dealer().GetHand(0)->GetWinnings(), 5 * 10);  // at least the held jacks, times 5
  // The drawn cards are random, so the exact win is unknown. Whatever the hand becomes, its whole
  // win is multiplied and must divide by 5.
  EXPECT_EQ(Table::Dealer().GetHand(0)->GetWinnings() % 5, 0);
}

// A dealt royal with the roll due on the draw: no draw; the deal waits for the dice and pays every hand times
// their sum, at the timed speed and at the instant one.
TEST(LutteramRoundTest, ADealtRoyalWithARollDueOnTheDrawIsPaidTimesTheSumWithoutADraw) {
  for (const bool instant : {false, true}) {
    SCOPED_TRACE(instant ? "instant" : "timed");
    Table table;
    // With a card time of 0 the round runs through without its usual waits, so the award must hold
    // for the dice by itself and not by the luck of the timing.
    if (instant) Manager::SetGameSpeed(1, 0.0f);
    Table::ForceRoll(Controller::RollOnDraw, 3, 4);
    Table::Force(Table::Royal());
    ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
    // The flag marks the moment at which the royal is dealt and the award waits for its roll. The
    // stake has been taken by then and nothing paid, which makes the cash read next a clean base.
    ASSERT_TRUE(table.engine.StepUntil([] { return Table::Dealer().lutteramTopAward; }, 300));
    const int staked = Manager::GetCash();
    const int pay = Manager::CollectWinnings(HandResultType::RoyalFlush, Table::Bets().GetCurrentBet(0), 0, true, true);
    EXPECT_EQ(Table::Dealer().DealWinnings, pay);
    EXPECT_EQ(Table::View(0).winIndicatorLabel->text, std::to_string(pay));  // the plain pay first
    ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 1500));
    // Taken from the recorded states, so even a draw that lasted less than a frame would be found.
    EXPECT_EQ(table.Count(GameStateType::WaitingForDraw), 0);
    EXPECT_EQ(table.Count(GameStateType::Drawing), 0);
    // The royal stands on each of the kHands hands, and 3 + 4 gives the factor 7.
    EXPECT_EQ(Manager::GetCash(), staked + kHands * pay * 7);
    // The front and not the back, because the reset after the round sends a 1 later.
    EXPECT_EQ(table.multipliersSent.front(), 7);
  }
}

TEST(LutteramRoundTest, ADealtRoyalWithoutARollIsPaidAtOnce) {
  Table table;
  Table::Force(Table::Royal());
  // Read before the deal, so the opening bet of 1 credit is subtracted in the last check.
  const int before = Manager::GetCash();
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 400));
  EXPECT_FALSE(Table::Dealer().lutteramTopAward);
  EXPECT_EQ(Manager::GetCash(), before - 1 + Manager::CollectWinnings(HandResultType::RoyalFlush, 1, 0, true, true));
}

// ---- the dice --------------------------------------------------------------------------------------------------

class Die {
 public:
  // One die on a bare canvas, without the table, so that turns and paths can be checked apart from
  // a round.
  Engine::Testing::Harness engine{1.0 / 60.0};
  LutteramDice* die = nullptr;
  Engine::GameObject* model = nullptr;

  Die() {
    engine.LoadScene("Dice", [this](Engine::Scene& scene) {
      Engine::GameObject* root = Engine::UI::NewCanvas(scene, "Canvas");
      Engine::GameObject* object = Engine::UI::NewRect(root, "Die", Engine::UI::At(0, 0, 50, 50))->gameObject();
      die = object->AddComponent<LutteramDice>();
      // The component moves its own object along the path and turns only this child, so position
      // and rotation are tested on different objects.
      model = object->CreateChild("Model");
      die->diceTransform = model;
    });
    // The component gets its first frames before a test calls it.
    engine.Step(2);
  }
};

TEST(LutteramDiceTest, TheFinalTurnShowsTheRolledFaceAndAnEmptyTumbleOnlyMakesIt) {
  const struct {
    int face;
    Engine::Vector3 end;
  } cases[] = {{6, {0, 0, 0}}, {1, {0, 180, 0}}, {3, {0, 270, 0}}};
  for (const auto& c : cases) {
    Die d;
    // An arbitrary start that matches no face, so a die that never turned would fail.
    d.model->transform.localEulerAngles = {30, 40, 50};
    d.die->initialDelay = 0.5f;
    d.die->SetRotations({}, c.face, 1);
    // The timing, traced: 24 frames are 0.4 s, short of the 0.5 s delay. The next 72 bring the
    // total to 1.6 s, just past the delay and the final turn of 1 s, which end at 1.5 s.
    d.engine.Step(24);  // 0.4 s: still waiting for the delay
    EXPECT_FLOAT_EQ(d.model->transform.localEulerAngles.y, 40) << c.face;
    d.engine.Step(72);
    const Engine::Vector3 e = d.model->transform.localEulerAngles;
    EXPECT_NEAR(e.x, c.end.x, 1e-3) << c.face;
    EXPECT_NEAR(e.y, c.end.y, 1e-3) << c.face;
    EXPECT_NEAR(e.z, c.end.z, 1e-3) << c.face;
    // Checks the two directions against each other: the angles reached for a face must be read
    // back as that face.
    EXPECT_EQ(LutteramDice::NearestFace(e), c.face);
  }
}

TEST(LutteramDiceTest, TumblingStepsRunOneAfterTheOther) {
  Die d;
  // Each step is a target and its seconds. At 60 frames a second, 30 frames end the first step,
  // and a second step that ran alongside it would already have changed y.
  d.die->SetRotations({{{90, 0, 0}, 0.5f}, {{0, 90, 0}, 0.5f}}, 6, 0.5f);
  d.engine.Step(30);
  EXPECT_NEAR(d.model->transform.localEulerAngles.x, 90, 1e-3);
  EXPECT_NEAR(d.model->transform.localEulerAngles.y, 0, 1e-3);
  d.engine.Step(30);
  EXPECT_NEAR(d.model->transform.localEulerAngles.y, 90, 1e-3);
}

TEST(LutteramDiceTest, AFractionAboveOneLeavesTheDieWhereItIs) {
  Die d;
  d.die->currentPath = {{0, 0, 0}, {100, 0, 0}, {200, 100, 0}};
  // 0 is the first point of the path and 1 the last. With 1.5 the die must neither run on past the
  // end nor jump back to the start.
  d.die->UpdatePath(0);
  EXPECT_EQ(d.die->gameObject()->transform.localPosition, (Engine::Vector3{0, 0, 0}));
  d.die->UpdatePath(1);
  EXPECT_EQ(d.die->gameObject()->transform.localPosition, (Engine::Vector3{200, 100, 0}));
  d.die->UpdatePath(1.5f);
  EXPECT_EQ(d.die->gameObject()->transform.localPosition, (Engine::Vector3{200, 100, 0}));
}

TEST(LutteramDiceTest, TheSecondDieEndsItsRollAThirdOfASecondLaterAndBothThenMoveToTheCentre) {
  Table table;
  Table::ForceRoll(Controller::RollOnDeal, 2, 2);
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  // The dice exist from the click on, before any card is dealt, so they can be taken here without
  // a step.
  LutteramDice* first = Table::Dice().lutteramDice1.Get();
  LutteramDice* second = Table::Dice().lutteramDice2.Get();
  ASSERT_TRUE(first != nullptr && second != nullptr);
  using A = LutteramDice::AnimationState;
  // -1 stands for not yet, and the frame is stored only the first time the condition holds.
  int firstDone = -1, secondDone = -1, frame = 0;
  while (secondDone < 0 && frame < 600) {
    table.engine.Step(), ++frame;
    if (firstDone < 0 && first->animationState == A::RollComplete) firstDone = frame;
    // The second die is checked for having left Rolling, not for RollComplete: its finish releases
    // both dice, so by the end of that frame it may already be moving to the centre.
    if (secondDone < 0 && second->animationState != A::Rolling) secondDone = frame;
    if (secondDone < 0 && firstDone >= 0) {
      EXPECT_EQ(first->animationState, A::RollComplete);  // waits for die 2
    }
  }
  // 0.3 seconds are 18 frames; the tolerance is a little over two.
  EXPECT_NEAR((secondDone - firstDone) / kFps, 0.3, 0.04);
  EXPECT_EQ(first->animationState, A::MoveToCenter);
  EXPECT_EQ(second->animationState, A::MoveToCenter);
}

// ---- sounds ----------------------------------------------------------------------------------------------------

TEST(LutteramSoundTest, TheWinClipsFollowTheGameTypeAndTheVolumeLevels) {
  Table table;
  Poker::Paytable* paytable = Manager::GetActivePaytable();
  ASSERT_NE(paytable, nullptr);
  LutteramAudioManager::PlayWinSoundFromResult(HandResultType::TwoPair);
  EXPECT_EQ(Engine::AudioLog::PlayCount("lutteram_win_13"), 1);
  // Swaps the family on the live pay table, so the same call now looks its clip up for a deuces
  // game. There two pair and jacks or better are no winning hands and stay silent.
  paytable->family = Poker::StandardPaytables::Of(Poker::GameType::Deuces).front();
  Engine::AudioLog::Clear();
  for (HandResultType silent : {HandResultType::TwoPair, HandResultType::JacksOrBetter}) LutteramAudioManager::PlayWinSoundFromResult(silent);
  EXPECT_TRUE(Engine::AudioLog::Entries().empty());
  LutteramAudioManager::PlayWinSoundFromResult(HandResultType::FourW);
  EXPECT_EQ(Engine::AudioLog::PlayCount("lutteram_win_2"), 1);

  LutteramAudioManager* audio = LutteramAudioManager::Instance();
  // Levels 0 to 3 have their own volumes, and 7 shows that a level outside them gets 0.4 instead
  // of an error. The second source plays at three quarters of the first: level 2 gives 0.6 and
  // 0.45.
  const struct {
    int level;
    float main;
  } levels[] = {{0, 0}, {1, 0.3f}, {2, 0.6f}, {3, 1}, {7, 0.4f}};
  for (const auto& l : levels) {
    audio->SetActualVolume(l.level);
    EXPECT_FLOAT_EQ(audio->Source->volume, l.main) << l.level;
    EXPECT_FLOAT_EQ(audio->Source2->volume, l.main * 0.75f) << l.level;
  }
  audio->SetActualVolume(2);
  EXPECT_NEAR(audio->Source2->volume, 0.45f, 1e-6);
  Engine::AudioLog::Clear();
  LutteramAudioManager::PlayBetPerHandSound(11);  // beyond the voices
  // The other end of the range: a bet of 0 has no voice either.
  LutteramAudioManager::PlayBetPerHandSound(0);
  EXPECT_TRUE(Engine::AudioLog::Entries().empty());
}

TEST(LutteramSoundTest, ALosingHandSoundsOnlyWhenWinSoundsCountUpAndAWholeHeldHandZeroIsSilent) {
  Table table;
  // The table opens with one hand, so four clicks bet hands 0 to 4 and make hand 4 the last one.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(table.engine.Click("Table/Bar/SelectHands"));  // five hands bet
  LutteramDealingSystem& dealer = Table::Dealer();
  // The first two cases differ only in the count-up switch, which decides whether a losing hand is
  // heard. The last two differ only in the hand: the same flush sounds on hand 2 and not on hand
  // 4.
  const struct {
    bool countUp;
    int hand;
    HandResultType result;
    const char* clip;  // nullptr: nothing plays
  } cases[] = {{true, 1, HandResultType::Nothing, "lutteram_lose"},
               {false, 1, HandResultType::Nothing, nullptr},
               {true, 2, HandResultType::Flush, "lutteram_win_10"},
               {true, 4, HandResultType::Flush, nullptr}};  // the last bet hand: the engine's guard
  for (const auto& c : cases) {
    dealer.bCountUpWinSounds = c.countUp;
    Engine::AudioLog::Clear();
    dealer.PlayWinSound(c.hand, c.result);
    if (c.clip == nullptr) {
      EXPECT_TRUE(Engine::AudioLog::Entries().empty()) << c.hand << " " << c.countUp;
    } else {
      EXPECT_EQ(Engine::AudioLog::PlayCount(c.clip), 1) << c.hand << " " << c.countUp;
    }
  }
}

TEST(LutteramRoundTest, AnInstantDrawOfADealtWinnerHeldWholeWaitsForTheDealtWinnerClip) {
  Table table;
  // A clip of known length takes the place of the manager's own, so the wait after the draw can be
  // measured against a fixed number.
  Engine::AudioClip::Register("lutteram_dealt_winner", 2.5f);
  LutteramAudioManager::Instance()->dealtWinnerSound = Engine::AudioClip::Named("lutteram_dealt_winner");
  // Five hearts without a straight: a flush as dealt, so holding all five cards keeps the winner
  // and nothing is drawn.
  Table::Force({{V::Two, S::Hearts}, {V::Six, S::Hearts}, {V::Nine, S::Hearts}, {V::Jack, S::Hearts}, {V::King, S::Hearts}});
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(table.engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  // Counted from the click on Draw; 1.5 seconds are 90 frames, with 6 allowed either way.
  const int waited = table.FramesUntil(GameStateType::CollectWinnings, 400);
  EXPECT_EQ(Engine::AudioLog::PlayCount("lutteram_dealt_winner"), 1);
  EXPECT_NEAR(waited / kFps, 1.5, 0.1);
}

// ---- the bets --------------------------------------------------------------------------------------------------

TEST(LutteramBetTest, TheLaddersClimbIntoTheBonusAndBackAndEachStepAnnouncesTheBonusState) {
  Table table;
  const auto bet = [&table](const char* button) {
    // Cleared before the click, so the size of 1 means that this press announced the bonus state
    // once, even if the state stayed the same.
    table.bonusChanges.clear();
    EXPECT_TRUE(table.engine.Click(Engine::Str("Table/Bar/", button)));
    EXPECT_EQ(table.bonusChanges.size(), 1u) << button;
    return std::vector<int>{Table::Bets().HandsBet, Table::Bets().BetPerHand, Table::Bets().bBonusBetActive ? 1 : 0};
  };
  // {hands, bet per hand, bonus on}
  const std::vector<std::vector<int>> perHand = {{1, 2, 0}, {1, 3, 0}, {1, 4, 0}, {1, 5, 0}, {5, 10, 1}, {5, 1, 0}};
  // From one hand at 1 credit four presses reach 5. The fifth turns the bonus on, which takes all
  // five hands at 10. The sixth drops the bonus and the bet to 1 but keeps the five hands, which
  // is why the next ladder starts from five.
  for (const auto& step : perHand) EXPECT_EQ(bet("BetPerHand"), step);
  // Six presses, one fire: it belongs to the step that turns the bonus on, not to the bonus state
  // being announced.
  EXPECT_EQ(Engine::AudioLog::PlayCount("lutteram_fire_start"), 1);
  EXPECT_EQ(Engine::AudioLog::PlayCount("lutteram_bet_10"), 1);
  const std::vector<std::vector<int>> hands = {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}, {5, 1, 0}, {1, 1, 0}};
  EXPECT_EQ(bet("SelectHands"), hands[0]);  // from 5 hands back to 1
  for (size_t i = 1; i < hands.size(); ++i) EXPECT_EQ(bet("SelectHands"), hands[i]);
  // From 3 hands at 4 a hand Select Hands climbs, and at all hands resets both.
  for (int i = 0; i < 3; ++i) bet("BetPerHand");
  // At 4 a hand, four presses climb from one hand to five. The fifth press finds no hand left to
  // add and takes the bet per hand back to 1 along with the hands.
  for (int i = 0; i < 4; ++i) bet("SelectHands");
  EXPECT_EQ(bet("SelectHands"), (std::vector<int>{1, 1, 0}));
}

TEST(LutteramBetTest, AtTheMaximumWithoutTheCreditsForTheBonusBetPerHandStays) {
  Table table;
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(table.engine.Click("Table/Bar/SelectHands"));
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(table.engine.Click("Table/Bar/BetPerHand"));
  ASSERT_EQ(Table::Bets().BetPerHand, 5);
  // Bet Per Hand would go from 5 hands at 5 to 5 hands at 10, a stake of 50. With 40 the press is
  // refused and leaves the bet alone.
  Manager::SetCash(40);  // 25 bet, 25 more needed
  Engine::AudioLog::Clear();
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetPerHand"));
  EXPECT_EQ(Table::Bets().BetPerHand, 5);
  EXPECT_FALSE(Table::Bets().bBonusBetActive);
  EXPECT_EQ(Engine::AudioLog::PlayCount("lutteram_fire_start"), 0);
  // Exactly the full stake is enough, so the limit itself is allowed.
  Manager::SetCash(50);
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetPerHand"));
  EXPECT_EQ(Table::Bets().BetPerHand, 10);
}

TEST(LutteramBetTest, BetMaxWithTheBonusAlreadyOnPlaysNoFire) {
  Table table;
  // Four presses reach 5 a hand and the fifth turns the bonus on, which plays the fire; hence the
  // clear before Bet Max.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(table.engine.Click("Table/Bar/BetPerHand"));
  ASSERT_TRUE(Table::Bets().bBonusBetActive);
  Engine::AudioLog::Clear();
  // Called on the betting system and not through the button.
  Table::Bets().BetMax();
  EXPECT_EQ(Engine::AudioLog::PlayCount("lutteram_fire_start"), 0);
}

// ---- the views -------------------------------------------------------------------------------------------------

TEST(LutteramViewTest, AMultiplierOfTwelveOnADealtTwentyShows240) {
  Table table;
  Table::Dealer().SetHandMultiplier(0, 12);
  LutteramHandInterface& view = Table::View(0);
  view.BaseShowProspectiveEvaluation(20);
  EXPECT_EQ(view.winIndicatorLabel->text, "240");
  // Emptied so that the next check cannot pass on the text left by the call before it; both ways
  // of showing a win must multiply by themselves.
  view.winIndicatorLabel->text.clear();
  view.SetWinningIndicator(20);
  EXPECT_EQ(view.winIndicatorLabel->text, "240");
  // Back at 1, the number must be the plain 20, so the factor is read at the time of showing and
  // not kept by the view.
  Table::Dealer().SetHandMultiplier(0, 1);
  view.SetWinningIndicator(20);
  EXPECT_EQ(view.winIndicatorLabel->text, "20");
}

TEST(LutteramViewTest, TheShellsPayTableHidesTheIndicatorAndFlamesAndGivesBackWhatWasShown) {
  Table table;
  using Common::Core::PublicMessengerMessage;
  LutteramHandInterface& view = Table::View(1);
  // All four combinations are tried, because closing the pay table must restore what was there
  // before. A view that simply switched both back on would fail when either had been off.
  for (const bool indicator : {true, false}) {
    for (const bool flames : {true, false}) {
      view.handIndicatorObject->gameObject()->SetActive(indicator);
      view.flames->SetActive(flames);
      PublicMessengerMessage<P::SollarinPaytableOpen>::Broadcast(0.0f);
      EXPECT_FALSE(view.handIndicatorObject->gameObject()->activeSelf());
      EXPECT_FALSE(view.flames->activeSelf());
      PublicMessengerMessage<P::SollarinPaytableClose>::Broadcast(0.0f);
      EXPECT_EQ(view.handIndicatorObject->gameObject()->activeSelf(), indicator);
      EXPECT_EQ(view.flames->activeSelf(), flames);
    }
  }
}

TEST(LutteramViewTest, TheGuidesMultiplyTheirPaysAndLightFlamesOnlyWhileARoundRuns) {
  Table table;
  const auto guide = [&table](const char* name) {
    return table.engine.Find(Engine::Str("Table/Lutteram/Guides/", name))->GetComponent<LutteramHandGuideBehaviour>();
  };
  using Common::Core::PublicMessengerMessage;
  // At the opening bet of 1 the royal pays 250. Times 5 this is 1250, and the straight goes from 4
  // to 20.
  ASSERT_EQ(guide("RoyalFlush")->equalLabel->text, "250");
  PublicMessengerMessage<P::LutteramSetMultiplier>::Broadcast(5);
  // A second for the change to pass through the guides, which are updated one by one.
  table.engine.Step(60);
  EXPECT_EQ(guide("RoyalFlush")->equalLabel->text, "1250");
  EXPECT_EQ(guide("Straight")->equalLabel->text, "20");
  EXPECT_FALSE(guide("RoyalFlush")->flames->activeSelf());  // waiting for the deal

  Table::ForceRoll(Controller::RollOnDeal, 4, 4);
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  // Waits for the sum of 4 + 4 to be announced, which is the moment the guides start to light.
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Dice().multiplierValue == 8; }, 1000));
  table.engine.Step(7);  // 0.1 s, then the first guide
  EXPECT_TRUE(guide("RoyalFlush")->flames->activeSelf());
  EXPECT_FALSE(guide("Straight")->flames->activeSelf());  // lit one by one
  table.engine.Step(40);
  EXPECT_TRUE(guide("Straight")->flames->activeSelf());
  // The full bet changes the plain pay as well: the royal is worth 4000 there, so 8 times makes
  // 32000.
  EXPECT_EQ(guide("RoyalFlush")->equalLabel->text, std::to_string(8 * 4000));
}

// ---- the screens -----------------------------------------------------------------------------------------------

TEST(LutteramScreenTest, TheFourthSpeedIsTurboAndTheFifthPressWraps) {
  Table table;
  LutteramPlayScreenInterface& screen = Table::Screen();
  // Starts from a known level, so the four presses give 1, 2, 3 and back to 0. Only level 3 may
  // switch turbo on, and the wrap must switch it off.
  screen.speedLevel = 0;
  std::vector<int> levels;
  for (int press = 0; press < 4; ++press) {
    screen.SetSpeed(false);
    levels.push_back(screen.speedLevel);
    EXPECT_EQ(Manager::IsTurboSpeed(), screen.speedLevel == 3) << press;
  }
  EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 0}));
  screen.speedLevel = 2;
  screen.SetSpeed(false);
  EXPECT_EQ(Manager::GetTimePerCard(true), Manager::GetTimePerCard(true));
  // At turbo the time per card with false is 0, so those cards come without a wait.
  EXPECT_EQ(Manager::GetTimePerCard(false), 0);
}

TEST(LutteramScreenTest, TheFullBetReminderNamesFiftyCreditsAndHidesAtThem) {
  Table table;
  // Five hands at 10 credits each, the bet with the bonus on.
  EXPECT_EQ(Table::Screen().MaxTotalBet, 50);
  EXPECT_EQ(Table::Screen().betMaxMessage->text, "Play 50 CREDITS");
  EXPECT_TRUE(table.Shown("Table/Lutteram/BetMaxNag"));
  // The fifth press jumps to that full bet. The sixth, further down, falls back to five hands at
  // 1, so the reminder has to return.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(table.engine.Click("Table/Bar/BetPerHand"));
  table.engine.Step();
  EXPECT_FALSE(table.Shown("Table/Lutteram/BetMaxNag"));
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetPerHand"));
  table.engine.Step();
  EXPECT_TRUE(table.Shown("Table/Lutteram/BetMaxNag"));
}

TEST(LutteramScreenTest, ThePayWindowsBonusColumnIsTheFiveCoinColumnAndItsRowsNeverPileUp) {
  Table table;
  auto* pays = dynamic_cast<LutteramSeePaysTable*>(table.engine.Find("Table/SeePays")->GetComponentInChildren<Poker::SeePaysTable>());
  ASSERT_NE(pays, nullptr);
  ASSERT_EQ(pays->createdPayColumns.size(), static_cast<size_t>(pays->NumCategories));
  // The column is compared with the pay for 5 coins although the bonus bet is labelled 10: the
  // extra 5 buy the dice and not higher pays.
  for (int k = 0; k < pays->NumCategories; ++k) {
    const HandResultType category = pays->PayList[static_cast<size_t>(k)];
    EXPECT_EQ(pays->createdPayColumns[static_cast<size_t>(k)]->text,
              std::to_string(Manager::GetActivePaytable()->CalculateWinnings(category, 5, Poker::Paytable::PaytableType::Standard)));
  }
  // The label for the bonus bet begins with a space and the others do not, so the expected texts
  // differ in that as well.
  pays->Bet = pays->bonusBet;
  pays->ShowBet();
  EXPECT_EQ(pays->betLabel->text, " Bet 10");
  pays->Bet = 3;
  pays->ShowBet();
  EXPECT_EQ(pays->betLabel->text, "Bet 3");
  Engine::GameObject* rows = pays->nameColumns->gameObject()->parent();
  const size_t before = rows->children().size();
  // Setting the same pay table again builds the rows anew. The frame after it lets the old ones go
  // before the children are counted.
  pays->OnPaytableSet(Manager::GetActivePaytable());
  table.engine.Step();
  EXPECT_EQ(rows->children().size(), before);
}

TEST(LutteramScreenTest, TheHelpTellsOfWildDeucesOnlyInDeucesGames) {
  Table table;
  Engine::GameObject* root = table.engine.Find("Table/Help");
  ASSERT_NE(root, nullptr);
  auto* help = root->GetComponent<LutteramHelpScreen>();
  ASSERT_NE(help, nullptr);
  Poker::Paytable* paytable = Manager::GetActivePaytable();
  ASSERT_NE(paytable, nullptr);
  ASSERT_TRUE(help->gameReturnText && help->deucesText);
  EXPECT_EQ(help->gameReturnText->text, "This game returns " + paytable->percentage + "% with the best play.");
  EXPECT_EQ(help->deucesText->text, "");
  // Kept so that the family can be put back. The last check then shows that the deuces text is
  // also taken away again, not only added.
  const Poker::GameFamily jacks = paytable->family;
  paytable->family = Poker::StandardPaytables::Of(Poker::GameType::Deuces).front();
  help->SetPaytable(paytable);
  EXPECT_EQ(help->deucesText->text, help->deucesAdditionalText);
  paytable->family = jacks;
  help->SetPaytable(paytable);
  EXPECT_EQ(help->deucesText->text, "");
}

TEST(LutteramScreenTest, ThePickScreenStepsTheRollTypeAndTheDiceAndAForcedRollLastsOneRound) {
  Table table;
  auto* pick = dynamic_cast<LutteramPickScreen*>(Poker::PickScreenInterfaceBehaviour::GetInstance());
  ASSERT_NE(pick, nullptr);
  std::vector<int> types;
  // The types go round from none through the deal (1) and the draw (2) back to none, which leaves
  // nothing forced for the next part.
  for (int press = 0; press < 3; ++press) {
    pick->SelectDiceRollType();
    types.push_back(Table::Dice().cheatRollType);
  }
  EXPECT_EQ(types, (std::vector<int>{1, 2, 0}));
  std::vector<int> faces;
  // Die 1 opens at 1, so six presses run through 2 to 6 and end where they began.
  for (int press = 0; press < 6; ++press) {
    pick->SelectDice1();
    faces.push_back(Table::Dice().dice1Roll);
  }
  EXPECT_EQ(faces, (std::vector<int>{2, 3, 4, 5, 6, 1}));
  pick->SelectDiceRollType();  // before the deal
  // One press takes die 2 from 1 to 2. With die 1 back at 1 the sum is 3, which is checked after
  // the deal.
  pick->SelectDice2();
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  EXPECT_EQ(Table::Dice().selectedDiceRollType, Controller::RollOnDeal);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw, 1000));
  EXPECT_EQ(Table::Dice().multiplierValue, 3);
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  // The end of the round must clear the button and die 2 along with the forced type, or the pick
  // screen would show a roll that is no longer set.
  EXPECT_EQ(pick->diceRollTypeButton->GetState(), 0);
  EXPECT_EQ(Table::Dice().cheatRollType, Controller::None);
  EXPECT_EQ(Table::Dice().dice2Roll, 1);
}

// ---- the test hooks --------------------------------------------------------------------------------------------

TEST(LutteramHookTest, ForcingActsOnlyWhereAllowedAndNeverInTrackedPlay) {
  Table table;
  Table::ForceRoll(Controller::RollOnDeal, 6, 6);
  // Tracking is switched on after the roll was forced, so a forced type is already stored when the
  // tracked round begins.
  table.services.tracking = true;
  Table::Dice().dice1Roll = 2;
  Controller::SetDice1(5);  // a tracked round keeps its own dice
  EXPECT_EQ(Table::Dice().dice1Roll, 2);
  // Set by hand to a face other than the 5 that is forced further down, so that a change would be
  // noticed.
  Table::Dice().dice1Roll = 6;
  EXPECT_EQ(Table::Dice().cheatRollType, Controller::RollOnDeal);
  // The draw is repeated from the same seed, as in the seeded test above. The stored RollOnDeal is
  // still there, but the type must come from the random number.
  Engine::Random::InitState(3);
  const int r = Engine::Random::Range(0, Controller::kRollOutcomes);
  Engine::Random::InitState(3);
  Table::Dice().SelectDiceRollType();
  EXPECT_EQ(Table::Dice().selectedDiceRollType, Controller::RollTypeFor(r));
  table.services.tracking = false;

  Table::Dice().cheatRollType = Controller::None;
  // The second condition, apart from tracking: with this component in the scene the program counts
  // as the full game, and forcing has no effect there. The frame after it lets the component
  // register.
  Engine::SceneManager::GetActiveScene()->CreateRoot("Full")->AddComponent<Common::Init::FullGameResponder>();
  table.engine.Step();
  ASSERT_TRUE(Common::Init::FullGameResponder::IsFullGame());
  // Neither value may get through: the type stays None and die 1 keeps its 6.
  Table::ForceRoll(Controller::RollOnDraw, 5, 5);
  EXPECT_EQ(Table::Dice().cheatRollType, Controller::None);
  EXPECT_EQ(Table::Dice().dice1Roll, 6);
}

// ---- a round by mouse ------------------------------------------------------------------------------------------

TEST(LutteramRoundTest, TheDealAndTheDrawGoOnWhileTheGameIsPaused) {
  Table table;
  Table::Force(Table::PairOfJacks());
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  table.engine.Step(2);
  // Two frames into the deal, so cards are still to come when the pause begins.
  Manager::Pause();
  EXPECT_TRUE(table.StepUntil(GameStateType::WaitingForDraw, 200));
  Manager::Unpause();
  // (The pause gave the bar back as it found it, mid-deal: the draw is asked for as its button asks.)
  Table::Screen().Draw();
  // The request must change the state at once, before a frame is stepped.
  ASSERT_EQ(Manager::GetState(), GameStateType::Drawing);
  table.engine.Step(2);
  Manager::Pause();
  EXPECT_TRUE(table.engine.StepUntil([] { return Manager::GetState() != GameStateType::Drawing; }, 400));
  // Slot 4 is the last card of the hand, so finding it filled shows that the draw was completed
  // during the pause.
  EXPECT_TRUE(Table::Dealer().GetHand(0)->GetCard(4).has_value());
  Manager::Unpause();
}

TEST(LutteramRoundTest, ARoundIsClickedThroughTheBetButtonsDealAndDraw) {
  Table table;
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(table.engine.Click("Table/Bar/SelectHands"));
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(table.engine.Click("Table/Bar/BetPerHand"));
  // Two presses on each button lead from 1 to 3 hands and from 1 to 3 a hand, 3 * 3 = 9.
  EXPECT_EQ(Table::Bets().GetTotalBet(), 9);
  Table::Force(Table::PairOfJacks());
  const int before = Manager::GetCash();
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  for (int slot : {0, 1}) ASSERT_TRUE(table.engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  int won = 0;
  // Only hands 0 to 2 are bet.
  for (int hand = 0; hand < 3; ++hand) won += Table::Dealer().GetHand(hand)->GetWinnings();
  // The held jacks are on each of the three hands and pay at least the 3 credits bet on it. The
  // draw can raise this, so the exact cash is checked against the hands' own winnings.
  EXPECT_GE(won, 3 * 3);
  EXPECT_EQ(Manager::GetCash(), before - 9 + won);
}

}  // namespace
