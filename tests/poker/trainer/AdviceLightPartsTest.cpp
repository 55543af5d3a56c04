// The advice light's pieces on their own: the statistics' percentages, the small card templates, the phone
// panel's touch icon and window texts, and the fallback for scenes without a panel.
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Messenger.h"
#include "foundation/ui/WindowController.h"
#include "poker/trainer/light/MiniCardManagerBehaviour.h"
#include "poker/trainer/light/StopLightStatsBehaviour.h"
#include "poker/trainer/mobile/MobileStoplightInterface.h"
#include "poker/trainer/training/TrainingStatsController.h"

namespace {

using Common::Stoplight::MiniCardManagerBehaviour;
using Common::Stoplight::StopLightStatsBehaviour;
using Common::Mother::Universal::Game::Training::TrainingStatsController;
using Poker::Card;
using V = Card::Value;
using S = Card::Suit;

// Runs tables of plain values for the percentages and the card templates, which need no scene, and
// drives an engine clock by hand for the rest. The PhonePanel tests build the same small scene in
// SetUp, then read the icon's position and opacity as time advances. Window changes and messages
// are raised directly, and their effects are checked at once, before time moves on.
TEST(AdviceLightPartsTest, PercentagesOfTheTwoStatistics) {
  struct Case {
    int played, correct;
    int light;           // the light's label: truncated
    const char* window;  // the training window: rounded, with the sign
  };
  // One of eight is 12.5 per cent, so the light shows 12 and the window 13%. The first row needs a
  // plain zero where a division would have no hands to divide by.
  const Case cases[] = {
      {0, 0, 0, "0%"},  // nothing played yet
      {3, 2, 66, "67%"},
      {8, 1, 12, "13%"},  // half a per cent rounds up in the window
      {4, 4, 100, "100%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.correct << " of " << c.played);
    // The light reads both static counters, so each case sets the pair before asking; PercentText
    // takes its numbers as arguments, correct first.
    StopLightStatsBehaviour::HandsPlayed = c.played;
    StopLightStatsBehaviour::HandsCorrect = c.correct;
    EXPECT_EQ(StopLightStatsBehaviour::Percentage(), c.light);
    EXPECT_EQ(TrainingStatsController::PercentText(c.correct, c.played), c.window);
  }
}

TEST(AdviceLightPartsTest, SmallCardTemplatesByRankSuitAndGame) {
  MiniCardManagerBehaviour manager;
  struct Case {
    Card card;
    Poker::GameType game;
    int index;
  };
  // Outside the special cases the index is four times the rank, ace first, plus the suit: the king
  // of spades is 12 * 4 + 3 = 51. In deuces games a two moves past those 52 to 52 plus its suit,
  // so the two of hearts goes from 6 to 54. The joker follows at 56, and a card without a value
  // gives -1.
  const Case cases[] = {
      {{V::Ace, S::Clubs}, Poker::GameType::Jacks, 0},
      {{V::Ace, S::Spades}, Poker::GameType::Jacks, 3},
      {{V::King, S::Spades}, Poker::GameType::Jacks, 51},
      {{V::Two, S::Hearts}, Poker::GameType::Jacks, 6},  // a plain two outside deuces games
      {{V::Two, S::Hearts}, Poker::GameType::Deuces, 54},
      {{V::Two, S::Clubs}, Poker::GameType::DeucesWildBonus, 52},
      {{V::Three, S::Clubs}, Poker::GameType::Deuces, 8},
      {{V::Joker, S::Spades}, Poker::GameType::Jacks, 56},
      {{V::None, S::Spades}, Poker::GameType::Jacks, -1},
  };
  for (const Case& c : cases) {
    // The game must be set before each lookup, as the same two has another index in a deuces game.
    manager.Game = c.game;
    EXPECT_EQ(manager.TemplateIndex(c.card), c.index) << static_cast<int>(c.card.GetValue());
  }
}

// The raw pointers refer to objects in the engine's scene, so they are good only while the
// fixture's engine lives.
class PhonePanel : public testing::Test {
 protected:
  Engine::Testing::Harness engine;
  Common::Mobile::MobileStoplightInterface* panel = nullptr;
  Common::UI::WindowController* window = nullptr;
  Engine::RectTransform* icon = nullptr;
  Engine::Image* iconImage = nullptr;

  void SetUp() override {
    engine.LoadScene("Phone", [&](Engine::Scene& scene) {
      Engine::GameObject* root = scene.CreateRoot("Panel");
      Engine::RectTransform::On(*root);
      panel = root->AddComponent<Common::Mobile::MobileStoplightInterface>();
      Engine::GameObject* mini = root->CreateChild("Window");
      Engine::RectTransform::On(*mini);
      window = mini->AddComponent<Common::UI::WindowController>();
      Engine::GameObject* hand = mini->CreateChild("TouchIcon");
      icon = &Engine::RectTransform::On(*hand);
      iconImage = hand->AddComponent<Engine::Image>();
      panel->touchIcon = icon;
      Engine::GameObject* heading = mini->CreateChild("Subheading");
      Engine::RectTransform::On(*heading);
      panel->subheadingText = heading->AddComponent<Engine::Text>();
      Engine::GameObject* max = mini->CreateChild("IMG_Max_Heading");
      // Both this heading and Content start inactive, so that a later test can tell which of them
      // the panel switches on.
      max->SetActive(false);
      mini->CreateChild("Content")->SetActive(false);
    });
    engine.Step(2);  // started: the window is open
  }
  float X() const { return icon->anchoredPosition().x; }
  float Alpha() const { return iconImage->color.a; }
};

// The looks fall at 1.55, 3.55, 5.55 and 7.55 s, just before the fade-in and the three slides end,
// and at 8.65 s, once the fade-out is over.
TEST_F(PhonePanel, TheTouchIconFadesInSlidesThreeTimesAndFadesOut) {
  EXPECT_EQ(panel->subheadingText.Get()->text, "Tap here to minimize");
  EXPECT_FLOAT_EQ(X(), -72);
  EXPECT_FLOAT_EQ(Alpha(), 0);
  engine.Advance(0.5);
  EXPECT_FLOAT_EQ(Alpha(), 0);  // the fade waits 0.6 s
  // Each phase starts as the last one ends: look just before each end.
  engine.Advance(1.05);
  EXPECT_NEAR(Alpha(), 1, 0.05);
  EXPECT_FLOAT_EQ(X(), -72);
  engine.Advance(2.0);
  // The tolerance of 3 allows for the last moment of the slide, which is still to come.
  EXPECT_NEAR(X(), 72, 3);
  engine.Advance(2.0);
  EXPECT_NEAR(X(), -72, 3);
  engine.Advance(2.0);
  EXPECT_NEAR(X(), 72, 3);
  EXPECT_NEAR(Alpha(), 1, 0.05);
  engine.Advance(1.1);
  EXPECT_NEAR(Alpha(), 0, 0.01);
  // The icon fades where the third slide left it and does not return to the left.
  EXPECT_NEAR(X(), 72, 0.01);

  window->OnWindowStateChange.Raise(false);
  EXPECT_EQ(panel->subheadingText.Get()->text, "Tap here to maximize");
}

TEST_F(PhonePanel, ExpandingDuringASlideStartsAgainFromRest) {
  engine.Advance(2.6);  // halfway along the first slide
  // Proves that the icon has left its rest position; otherwise the reset below would show nothing.
  ASSERT_GT(X(), -60);
  window->OnWindowStateChange.Raise(true);
  EXPECT_FLOAT_EQ(X(), -72);
  EXPECT_FLOAT_EQ(Alpha(), 0);
  // By now the old slide would have reached its right end, while the new run is still in its wait
  // and fade.
  engine.Advance(1.0);  // the old slide does not carry on
  EXPECT_FLOAT_EQ(X(), -72);
}

TEST_F(PhonePanel, ShowingTheTrainingPanelLeavesTheWindowHeadingPicturesAlone) {
  panel->ShowTrainingModePanel();
  EXPECT_TRUE(panel->stopLightActiveStatus);
  EXPECT_TRUE(engine.Find("Panel/Window/Content")->activeSelf());
  EXPECT_FALSE(engine.Find("Panel/Window/IMG_Max_Heading")->activeSelf());
}

// The checks at 0.3 and 0.6 s lie on either side of the half second. Once active, the fallback
// answers a CheckStopLight with a ReallyDraw within the same broadcast, so the count can be read
// straight after it.
TEST(AdviceLightPartsTest, WithoutAPanelEveryCheckDrawsHalfASecondAfterEnabling) {
  Engine::Testing::Harness engine;
  Common::Mobile::NoStoplightOverride* fallback = nullptr;
  engine.LoadScene("NoPanel", [&](Engine::Scene& scene) {
    fallback = scene.CreateRoot("Fallback")->AddComponent<Common::Mobile::NoStoplightOverride>();
  });
  using M = Common::Core::MessengerMessageType;
  int draws = 0;
  Common::Core::MessengerMessage<M::ReallyDraw>::AddListener({&draws, [&draws](const float&) { ++draws; }});
  engine.Advance(0.3);
  EXPECT_FALSE(fallback->listenerActive);
  engine.Advance(0.3);
  ASSERT_TRUE(fallback->listenerActive);
  Common::Core::MessengerMessage<M::CheckStopLight>::Broadcast(0.0f);
  EXPECT_EQ(draws, 1);
  // Disabling must drop the listener at once: the next check leaves the count at 1.
  fallback->SetEnabled(false);
  EXPECT_FALSE(fallback->listenerActive);
  Common::Core::MessengerMessage<M::CheckStopLight>::Broadcast(0.0f);
  EXPECT_EQ(draws, 1);
}

}  // namespace
