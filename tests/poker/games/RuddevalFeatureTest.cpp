// Ruddeval Poker's presentation of the feature on its own table: the pay window's bonus text and bonus stake, the
// scrolls of a bonus round and its buttons, the bonus box and info box by bet, award and roll-up, the info box's
// zoom, the lightnings and their sounds, and the screens a round leaves usable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/TweenManager.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/ruddeval/RuddevalAnimationController.h"
#include "poker/games/ruddeval/RuddevalAudioManager.h"
#include "poker/games/ruddeval/RuddevalBonusManager.h"
#include "poker/games/ruddeval/RuddevalDealingSystem.h"
#include "poker/games/ruddeval/RuddevalHelpScreen.h"
#include "poker/games/ruddeval/RuddevalScenes.h"
#include "poker/games/ruddeval/RuddevalScreenScroll.h"
#include "poker/games/ruddeval/RuddevalSeePays.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using Poker::Card;
using Poker::GameFamily;
using Poker::GameStateType;
using Poker::GameType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;
using namespace Poker::Ruddeval;
using BT = RuddevalBonusManager::BonusType;

// BonusHandsFor picks the counts by game, number of hands and family, and BonusText puts them into
// sentences, the minor grade before the major. A grade missing from the counts is written as 0, so
// the text stays whole.
TEST(RuddevalSeePaysTextTest, TheBonusTextNamesEachGradeWithItsHands) {
  EXPECT_EQ(RuddevalSeePays::BonusText(GameType::Jacks, RuddevalBonusManager::BonusHandsFor(GameType::Jacks, 3, GameFamily::F0SF1)),
            "A dealt Jacks or Better awards Ruddeval Bonus with 4 extra hands.\n"
            "A dealt Three of a Kind awards Ruddeval Bonus with 9 extra hands.\n"
            " \n"
            "Hold qualifying cards to trigger the Sticky Feature.");
  // Deuces games name their own grades, with their own numbers.
  EXPECT_EQ(RuddevalSeePays::BonusText(GameType::Deuces, RuddevalBonusManager::BonusHandsFor(GameType::Deuces, 5, GameFamily::F7SF1)),
            "A dealt Three of a Kind awards Ruddeval Bonus with 5 extra hands.\n"
            "A dealt Four of a Kind awards Ruddeval Bonus with 8 extra hands.\n"
            " \n"
            "Hold qualifying cards to trigger the Sticky Feature.");
  // A hand count without entries still reads whole.
  EXPECT_NE(RuddevalSeePays::BonusText(GameType::Jacks, RuddevalBonusManager::BonusHandsFor(GameType::Jacks, 4, GameFamily::F0SF1))
                .find("with 0 extra hands.\nA dealt Three of a Kind awards Ruddeval Bonus with 0 extra hands."),
            std::string::npos);
}

// ---- on the table -------------------------------------------------------------------------------------------------

class Table : public RoundTest::SceneGame {
 public:
  Table() : SceneGame(kRuddevalRoot, BuildRuddevalRoot, 5000) {}

  // These accessors dereference the singletons without a null test, so call them only while a
  // Table exists; its base is given the Ruddeval scene they belong to.
  static RuddevalAnimationController& Look() { return *RuddevalAnimationController::Instance(); }
  static RuddevalScreenScroll& Scroll() { return *RuddevalScreenScroll::Instance(); }
  static RuddevalDealingSystem& Dealer() { return *RuddevalDealingSystem::Instance(); }
  // The base hands show at y 0 and the bonus hands at this position, which lies below zero: on the
  // way back y grows from Top() to 0.
  static float Top() { return Scroll().topScreenPosition; }
  float ContentY() const { return Scroll().scrollRect->anchoredPosition().y; }
  // Seven presses lead from one coin to the bonus bet; if it is already on, nothing is pressed. A
  // failed ASSERT_TRUE leaves only this helper, and the calling test still runs on.
  void BonusBet() {
    while (!Poker::BettingSystem::GetInstance()->IsBonusBetActive(0)) ASSERT_TRUE(engine.Click("Table/Bar/BetOne"));
  }
  // Three sevens dealt at the bonus bet with `hands` bonus hands for the major grade.
  bool DealMajor(int hands) {
    RuddevalBonusManager::Instance()->bonusHandsPerWinTypeDictionary[BT::Major] = hands;
    // The tests rely on this order of slots: holding 0 to 2, the sevens, qualifies for the sticky
    // draw, while holding slot 3, the four, does not.
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(
        {{V::Seven, S::Spades}, {V::Seven, S::Hearts}, {V::Seven, S::Clubs}, {V::Four, S::Diamonds}, {V::King, S::Clubs}});
    return engine.Click("Table/Bar/Deal") && StepUntil(GameStateType::WaitingForDraw);
  }
  std::string InfoText() const { return engine.Find("Table/BonusInfoBox/InfoText/Caption")->GetComponent<Engine::Text>()->text; }
};

// Stakes 10 and 5 share the fifth column, index 4, and stake 4 marks index 3. The step between 10
// and 5 therefore leaves the marked column alone and changes the multiplier image and Bet Up,
// which is hidden at the top stake.
TEST(RuddevalFeatureTest, ThePayWindowOpensAtTheBonusStakeAndStepsDownToFiveWithoutAClick) {
  Table table;
  table.BonusBet();
  table.engine.Step(15);  // the bonus text is written a moment after the paytable
  auto* pays = dynamic_cast<RuddevalSeePays*>(table.engine.Find("Table/SeePays")->GetComponent<Poker::SeePaysTable>());
  ASSERT_NE(pays, nullptr);
  // The first sentence with its line break is 66 characters long, so the comparison ends where the
  // major grade's sentence starts.
  EXPECT_EQ(pays->bonusText->text.substr(0, 66), "A dealt Jacks or Better awards Ruddeval Bonus with 4 extra hands.\n");
  ASSERT_TRUE(table.engine.Click("Table/Top/SeePays"));
  table.engine.Step(2);
  EXPECT_EQ(pays->Bet, 10);
  EXPECT_EQ(pays->betLabel->text, "Bet 10");
  EXPECT_TRUE(pays->imageMultiplierFeature->activeSelf());
  EXPECT_TRUE(pays->redColumns[4]->activeSelf());
  EXPECT_FALSE(pays->buttonBetUp->gameObject()->activeSelf());
  // This counts every entry of the audio log, not just clicks, so the equality below means that
  // the step from 10 to 5 added no sound of any kind.
  const int clicks = static_cast<int>(Engine::AudioLog::Entries().size());
  ASSERT_TRUE(table.engine.Click("SeePays/Window/Panel/BetDown"));
  EXPECT_EQ(pays->Bet, 5);
  EXPECT_FALSE(pays->imageMultiplierFeature->activeSelf());
  EXPECT_TRUE(pays->redColumns[4]->activeSelf()) << "the fifth column stays marked";
  EXPECT_TRUE(pays->buttonBetUp->gameObject()->activeSelf());
  EXPECT_EQ(static_cast<int>(Engine::AudioLog::Entries().size()), clicks) << "no click on the bonus step";
  ASSERT_TRUE(table.engine.Click("SeePays/Window/Panel/BetDown"));
  EXPECT_EQ(pays->Bet, 4);
  EXPECT_TRUE(pays->redColumns[3]->activeSelf());
  // Back up: 5, then the bonus stake again with Bet Up gone.
  ASSERT_TRUE(table.engine.Click("SeePays/Window/Panel/BetUp"));
  ASSERT_TRUE(table.engine.Click("SeePays/Window/Panel/BetUp"));
  EXPECT_EQ(pays->Bet, 10);
  EXPECT_FALSE(pays->buttonBetUp->gameObject()->activeSelf());
}

// Counted from the award, the lightning ends at 1.5 s, the view is up at 1.8 s, the wait for the
// way back starts at 2.75 s, the view moves from 3.5 s and is down at 3.8 s. The steps in time
// stop about 0.05 s before or after such a moment, or in the middle of a move.
TEST(RuddevalFeatureTest, AnAwardScrollsUpStaysForTheLightUpAndComesBackWithTheButtonsHeld) {
  Table table;
  table.BonusBet();
  EXPECT_FALSE(table.engine.IsDrawn("Table/ScrollUp")) << "no buttons before bonus hands exist";
  ASSERT_TRUE(table.DealMajor(1));
  const double awarded = Engine::Time::time();
  RuddevalScreenScroll& scroll = Table::Scroll();
  EXPECT_TRUE(table.engine.IsDrawn("Table/ScrollUp"));
  EXPECT_TRUE(scroll.isScrolling);
  EXPECT_TRUE(Table::Dealer().BonusDrawPause);
  // The hand lightning holds the scroll 1.5 s; 0.3 s up.
  table.engine.Advance(1.45);
  EXPECT_EQ(table.ContentY(), 0);
  table.engine.Advance(0.4);
  EXPECT_EQ(table.ContentY(), Table::Top());
  // A press while the show holds the buttons changes nothing.
  EXPECT_FALSE(table.engine.IsInteractable("Table/ScrollDown"));
  table.engine.Click("Table/ScrollDown");
  table.engine.Step();
  EXPECT_EQ(table.ContentY(), Table::Top());
  // One hand: 0.2 + 0.75 s at the top, then the way back waits 0.75 s and takes 0.3 s.
  table.engine.Advance(awarded + 1.8 + 0.95 + 0.7 - Engine::Time::time());
  // isScrolling tells that the show holds the buttons, not that the view moves: it is already
  // false here with the whole way back to come. Whoever needs the view at rest must read its
  // position too.
  EXPECT_FALSE(scroll.isScrolling) << "the buttons come back as the way back starts";
  EXPECT_FALSE(Table::Dealer().BonusDrawPause);
  EXPECT_EQ(table.ContentY(), Table::Top());
  table.engine.Advance(0.2);
  EXPECT_GT(table.ContentY(), Table::Top());
  table.engine.Advance(0.2);
  EXPECT_EQ(table.ContentY(), 0);
  // A press at the bottom goes to the top in 0.3 s, the next one back.
  ASSERT_TRUE(table.engine.Click("Table/ScrollUp"));
  table.engine.Advance(0.35);
  EXPECT_EQ(table.ContentY(), Table::Top());
  ASSERT_TRUE(table.engine.Click("Table/ScrollDown"));
  table.engine.Advance(0.35);
  EXPECT_EQ(table.ContentY(), 0);
  // Already there: the completion runs at once.
  bool done = false;
  // The argument false asks for the base hands, where the view already is. The lambda refers to a
  // local, which works because it runs before the call returns.
  scroll.UpdateTargetHand(false, [&done] { done = true; });
  EXPECT_TRUE(done);
}

TEST(RuddevalFeatureTest, TheDrawPausesForTheScrollUpAndEndsScrolledBackDown) {
  Table table;
  table.BonusBet();
  ASSERT_TRUE(table.DealMajor(2));
  RuddevalScreenScroll& scroll = Table::Scroll();
  // Both conditions are needed: right after the award the position is still 0 but isScrolling is
  // true, and when the way back starts isScrolling is false but the view is at the top.
  ASSERT_TRUE(table.engine.StepUntil([&scroll, &table] { return !scroll.isScrolling && table.ContentY() == 0; }, 600));
  ASSERT_TRUE(table.engine.Click("Table/Hands/Hand0/Card0"));
  ASSERT_TRUE(table.engine.Click("Table/Hands/Hand0/Card1"));
  ASSERT_TRUE(table.engine.Click("Table/Hands/Hand0/Card2"));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  RuddevalDealingSystem& dealer = Table::Dealer();
  // The base hands draw, then the main lightning and the scroll up hold the first bonus hand.
  ASSERT_TRUE(table.engine.StepUntil([&dealer] { return dealer.BonusDrawPause; }, 600));
  EXPECT_TRUE(Table::Look().isMainLightningPlaying());
  // The base hands are 0 to 2, so 3 is the first bonus hand, the one the pause holds back.
  EXPECT_EQ(dealer.NextHand, 3);
  const double paused = Engine::Time::time();
  ASSERT_TRUE(table.engine.StepUntil([&dealer] { return !dealer.BonusDrawPause; }, 600));
  // Lightning and scroll make 1.8 s; the tolerance allows for StepUntil seeing both changes only
  // at whole steps.
  EXPECT_NEAR(Engine::Time::time() - paused, 1.5 + 0.3, 0.05);
  EXPECT_EQ(table.ContentY(), Table::Top());
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  table.engine.Step(30);
  EXPECT_EQ(table.ContentY(), 0) << "the last hand drawn, the view went back to the base hands";
  for (Poker::Hand* hand : dealer.allHands()) EXPECT_EQ(hand->GetResult(), Poker::HandResultType::ThreeOfAKind);
}

// bonusBoxState is 0 without the bonus bet, 1 with it and 2 after an award; bonusInfoBoxState is 0
// for the bet, 1 for the award and 2 for the sticky warning. After the round both go back to the
// values of the bet, not to the unlit look, because the bonus bet still stands.
TEST(RuddevalFeatureTest, TheBoxesFollowTheBetTheAwardAndTheRollUp) {
  Table table;
  RuddevalAnimationController& look = Table::Look();
  EXPECT_EQ(look.bonusBoxState, 0);
  EXPECT_FALSE(table.engine.IsDrawn("Table/BonusInfoBox"));
  table.BonusBet();
  EXPECT_EQ(look.bonusBoxState, 1);
  EXPECT_TRUE(look.bonusBoxAnimating);
  EXPECT_TRUE(look.bonusBoxParticles->activeSelf());
  EXPECT_TRUE(table.engine.IsDrawn("Table/BonusBox/Lit"));
  EXPECT_TRUE(table.engine.IsDrawn("Table/BonusInfoBox"));
  EXPECT_EQ(look.bonusInfoBoxState, 0);
  // One more Bet One wraps to one coin: the glow stops, the info box goes.
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  EXPECT_EQ(look.bonusBoxState, 0);
  EXPECT_FALSE(look.bonusBoxAnimating);
  EXPECT_FALSE(look.bonusBoxParticles->activeSelf());
  EXPECT_FALSE(table.engine.IsDrawn("Table/BonusBox/Lit"));
  EXPECT_FALSE(table.engine.IsDrawn("Table/BonusInfoBox"));
  table.BonusBet();
  ASSERT_TRUE(table.DealMajor(9));
  EXPECT_EQ(look.bonusBoxState, 2);
  EXPECT_EQ(look.bonusInfoBoxState, 1);
  EXPECT_EQ(table.InfoText(), "THREE OF A KIND DEALT: MAJOR BONUS");
  ASSERT_TRUE(table.engine.StepUntil([&table] { return !Table::Scroll().isScrolling && table.ContentY() == 0; }, 900));
  // Only the four is held, which does not qualify, so this Draw is refused. The second click on
  // the same card below releases it before the sevens are held.
  ASSERT_TRUE(table.engine.Click("Table/Hands/Hand0/Card3"));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  EXPECT_EQ(look.bonusInfoBoxState, 2) << "the sticky warning";
  ASSERT_TRUE(table.engine.Click("Table/Hands/Hand0/Card3"));
  for (int slot = 0; slot < 3; ++slot) ASSERT_TRUE(table.engine.Click("Table/Hands/Hand0/Card" + std::to_string(slot)));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_EQ(look.bonusBoxState, 1) << "back to the bet's look";
  EXPECT_EQ(look.bonusInfoBoxState, 0);
  EXPECT_EQ(look.currentInfoTextIndex, 0);
}

TEST(RuddevalFeatureTest, TheInfoBoxZoomsAndASecondPressShrinksItBack) {
  Table table;
  table.BonusBet();
  Engine::GameObject* box = table.engine.Find("Table/BonusInfoBox");
  ASSERT_TRUE(table.engine.Click("Table/BonusInfoBox"));
  // The growth takes 0.5 s, and the 2 s that follow end inside the 5 s hold, so the second press
  // cuts that hold short.
  table.engine.Advance(0.55);
  EXPECT_FLOAT_EQ(box->transform.localScale.x, RuddevalAnimationController::kZoomScale);
  table.engine.Advance(2.0);
  ASSERT_TRUE(table.engine.Click("Table/BonusInfoBox"));
  // The flag drops with the press, while the box is still larger than 1 a quarter of a second
  // later. After a second press it does not tell when the shrinking is over.
  EXPECT_FALSE(Table::Look().bonusInfoBoxAnimating);
  table.engine.Advance(0.25);
  EXPECT_GT(box->transform.localScale.x, 1.0f);
  table.engine.Advance(0.3);
  EXPECT_FLOAT_EQ(box->transform.localScale.x, 1.0f);
  // Left alone, a zoom lasts 0.5 + 5 + 0.5 s.
  ASSERT_TRUE(table.engine.Click("Table/BonusInfoBox"));
  // The last shrink runs from 5.5 s to 6.0 s. At 5.8 s the flag still stands, and 0.3 s later, at
  // 6.1 s, it is gone.
  table.engine.Advance(5.8);
  EXPECT_TRUE(Table::Look().bonusInfoBoxAnimating);
  table.engine.Advance(0.3);
  EXPECT_FALSE(Table::Look().bonusInfoBoxAnimating);
  EXPECT_FLOAT_EQ(box->transform.localScale.x, 1.0f);
}

TEST(RuddevalFeatureTest, ASecondWarningRestartsTheLightningAndTheBoomNeedsItsFizzle) {
  Table table;
  RuddevalAnimationController& look = Table::Look();
  look.PlayWarningLightningAnimation();
  table.engine.Advance(0.6);
  look.PlayWarningLightningAnimation();
  table.engine.Advance(0.6);
  // One warning is over within 1.1 s, as the next step in time shows. The restart must therefore
  // cancel the first warning's ending, or the lightning would already be hidden here, 1.2 s after
  // that first call.
  EXPECT_TRUE(look.warningLightning->activeSelf()) << "1.2 s after the first, 0.6 s into the second";
  table.engine.Advance(0.5);
  EXPECT_FALSE(look.warningLightning->activeSelf());
  EXPECT_FALSE(look.isWarningLightningPlaying);
  EXPECT_EQ(Engine::AudioLog::PlayCount("sticky_warning"), 2);

  RuddevalAudioManager& audio = *RuddevalAudioManager::Instance();
  look.PlayMainLightningAnimation();
  table.engine.Step();
  EXPECT_EQ(Engine::AudioLog::PlayCount("lightning_boom"), 1);
  EXPECT_EQ(Engine::AudioLog::PlayCount("lightning_fizzle"), 1);
  // With the fizzle clip emptied, the boom count must stay at 1, yet the lightning itself is still
  // shown: a missing sound does not stop the animation.
  audio.lightningFizzle = {};
  look.PlayMainLightningAnimation();
  table.engine.Step();
  EXPECT_EQ(Engine::AudioLog::PlayCount("lightning_boom"), 1) << "no boom without its fizzle";
  EXPECT_TRUE(look.mainLightning->activeSelf());
}

// Nine rows are split five and four, the odd one on the left. Each row is a child of its column,
// and 0.85 is the scale that RuddevalSideCatController::ScaleFor gives for nine rows.
TEST(RuddevalFeatureTest, TheSideColumnsHoldThePaytableAtTheirScale) {
  Table table;
  table.engine.Step(10);
  Engine::GameObject* left = table.engine.Find("Table/SideCats/Left");
  Engine::GameObject* right = table.engine.Find("Table/SideCats/Right");
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(left->childCount(), 5);
  EXPECT_EQ(right->childCount(), 4);
  EXPECT_FLOAT_EQ(left->transform.localScale.x, 0.85f) << "nine rows in all";
  EXPECT_EQ(left->GetChild(0)->Find("Pay")->GetComponent<Engine::Text>()->text, "250");
}

TEST(RuddevalFeatureTest, SeePaysAndHelpStayUsableInARoundAndHelpOpensOnItsFirstPage) {
  Table table;
  table.BonusBet();
  ASSERT_TRUE(table.DealMajor(4));
  auto* screen = Poker::PlayScreenInterfaceBehaviour::GetInstance();
  EXPECT_TRUE(screen->buttonSeePays->interactable);
  EXPECT_TRUE(screen->buttonHelp->interactable);
  // The button may be absent from the scene, so its state is read only where it exists.
  if (screen->buttonMoreGames) {
    EXPECT_FALSE(screen->buttonMoreGames->interactable);
  }
  auto* help = dynamic_cast<RuddevalHelpScreen*>(Common::Core::UI::HelpScreen::Instance());
  ASSERT_NE(help, nullptr);
  help->bPauseOnOpening = true;
  // The page is moved off the first one beforehand; otherwise a screen that merely kept page 0
  // would pass as well.
  help->iPage = 2;
  help->Open();
  EXPECT_EQ(help->iPage, 0);
  EXPECT_TRUE(help->helpPages[0]->activeSelf());
  EXPECT_TRUE(Manager::IsPaused());
}

}  // namespace
