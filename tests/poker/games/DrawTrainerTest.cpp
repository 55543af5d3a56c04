// The strategy trainer on a draw poker table, played by mouse: in training play at the maximum bet a best hold
// draws at once and any other hold is refused once; the counts move at the first press only and are stored.
// The advice light's own judging path is driven by the messages a sender would use (CheckStopLight).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "backend/Persistence.h"
#include "engine/core/Str.h"
#include "engine/io/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/PublicMessenger.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/startup/FullGameResponder.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/games/draw/DrawPokerScenes.h"
#include "poker/trainer/light/StopLightBehaviour.h"
#include "poker/trainer/light/StopLightInterfaceBehaviour.h"
#include "poker/trainer/light/StopLightStatsBehaviour.h"
#include "poker/trainer/training/TrainingInterface.h"
#include "tests/poker/core/RoundTable.h"

namespace {

using Poker::Card;
using Poker::GameStateType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;
using Common::Stoplight::StopLightBehaviour;
using Common::Stoplight::StopLightInterfaceBehaviour;
using Common::Stoplight::StopLightStatsBehaviour;
using Training = Common::Mother::Universal::Game::Training::TrainingInterface;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

// The full app in training play: the round engine asks the trainer as the app's services do.
struct TrainingServices : RoundTest::StubServices {
  int missSounds = 0;
  TrainingServices() { tracking = false; }
  bool IsFullApp() override { return true; }
  bool HasStoplight() override { return true; }
  bool StoplightEnabled() override { return Training::StoplightEnabled(); }
  bool VerifyHandWithStoplight(const Poker::HandSlots& cards) override {
    return Training::VerifyHandWithStoplight(cards);
  }
  void PlayMissSound() override { ++missSounds; }
};

constexpr const char* kTrainer = "Table/Trainer/Body/";

class Table {
 public:
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  TrainingServices services;

  // adviceStatus: the server's advice setting for the game (1 on, 0 off), or -1 for none.
  explicit Table(int adviceStatus = -1) {
    if (adviceStatus >= 0) Common::Core::API::Persistence::SetStoplightStatusForGame(services.gameId, adviceStatus);
    backend.session = false;
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    // Inside the full app (its start-up scene keeps a FullGameResponder), so the table does not start itself as a
    // stand-alone game, which plays without the advice light.
    engine.LoadScene(Poker::Draw::kGlendorRoot, [](Engine::Scene& scene) {
      Poker::Draw::BuildGlendorRoot(scene);
      scene.CreateRoot("App")->AddComponent<Common::Init::FullGameResponder>();
    });
    engine.Step(6);
    EXPECT_FALSE(engine.IsDrawn("Table/Trainer/Body/Enabled/Lamps"));  // tracked play shows no trainer
    StopLightInterfaceBehaviour::GetInstance()->ActivateTrainingMode();  // as the shell does
    engine.Step(2);
  }

  static void Deal(std::initializer_list<Card> cards) {
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(std::vector<Card>(cards));
  }
  static void DealJacks() {
    Deal({{V::Jack, S::Spades}, {V::Seven, S::Diamonds}, {V::Jack, S::Hearts}, {V::Eight, S::Clubs}, {V::Three, S::Hearts}});
  }
  bool StepUntil(GameStateType state) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, 3000);
  }
  void Hold(std::initializer_list<int> slots) {
    for (int slot : slots) ASSERT_TRUE(engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
  }
  std::string Text(const std::string& path) const { return engine.TextOf(kTrainer + path); }
  bool Drawn(const std::string& path) const { return engine.IsDrawn(kTrainer + path); }
  std::string LitLamps() const {
    std::string lit;
    for (const char* lamp : {"Red", "Yellow", "Green"}) {
      if (Drawn(Engine::Str("Enabled/Lamps/", lamp))) lit += lamp;
    }
    return lit;
  }
  // Presses Draw: whether the round went on to draw.
  bool PressDraw() {
    EXPECT_TRUE(engine.Click("Table/Bar/Draw"));
    engine.Step(2);
    return Manager::GetState() != GameStateType::WaitingForDraw;
  }
  void FinishRound() { ASSERT_TRUE(StepUntil(GameStateType::WaitingForDeal)); engine.Step(2); }
};

TEST(DrawTrainerTest, TrainingRefusesANonGreenDrawOnceAndPassesAGreenOne) {
  Table table;
  EXPECT_EQ(Manager::GetCash(), 10000);  // training plays on the offline credits
  // One credit a hand: the trainer asks for the maximum and judges nothing.
  EXPECT_TRUE(table.Drawn("Window/BetMaxNag"));
  EXPECT_FALSE(table.Drawn("Window/Stats"));
  EXPECT_FALSE(Training::StoplightEnabled());

  Table::DealJacks();
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));  // deals at the maximum
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_TRUE(Training::StoplightEnabled());
  EXPECT_FALSE(table.Drawn("Window/BetMaxNag"));
  EXPECT_FALSE(table.Drawn("Cover"));
  EXPECT_EQ(table.LitLamps(), "");
  // Until a hold is judged the best-hold view shows card backs (not blank cards).
  for (int slot = 0; slot < 5; ++slot)
    EXPECT_EQ(table.engine.Find(std::string(kTrainer) + "Window/BestHold/Card" + std::to_string(slot))
                  ->GetComponent<Engine::Image>()->sprite.name, "card_back");

  // Throwing the jacks away: refused at the first press, with the light and the best hold shown.
  EXPECT_FALSE(table.PressDraw());
  EXPECT_EQ(table.LitLamps(), "Red");
  EXPECT_EQ(table.engine.Find("Table/Trainer/Body/Window/BestHold/Card0")->GetComponent<Engine::Image>()->color,
            Engine::Color::white());  // the jacks are the hold to keep
  EXPECT_NE(table.engine.Find("Table/Trainer/Body/Window/BestHold/Card1")->GetComponent<Engine::Image>()->color,
            Engine::Color::white());
  EXPECT_EQ(table.Text("Window/Stats/Played"), "1");
  EXPECT_EQ(table.Text("Window/Stats/Correct"), "0");
  // The second press draws what is held and counts nothing more.
  EXPECT_TRUE(table.PressDraw());
  EXPECT_EQ(table.Text("Window/Stats/Played"), "1");
  table.FinishRound();

  // The next hand: keeping the jacks is the best hold and draws at the first press.
  Table::DealJacks();
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_EQ(table.LitLamps(), "");  // the deal put the light out
  table.Hold({0, 2});
  EXPECT_TRUE(table.PressDraw());
  EXPECT_EQ(table.LitLamps(), "Green");
  EXPECT_EQ(table.Text("Window/Stats/Played"), "2");
  EXPECT_EQ(table.Text("Window/Stats/Correct"), "1");
  EXPECT_EQ(table.Text("Window/Stats/Percent"), "50%");
  table.FinishRound();
  EXPECT_EQ(Engine::Prefs::GetInt("TotalHandsPlayed_42", -1), 2);
  EXPECT_EQ(Engine::Prefs::GetInt("CorrectHandsPlayed_42", -1), 1);

  // Closing and opening training again reads the stored counts.
  StopLightInterfaceBehaviour::GetInstance()->DeactivateTrainingMode(false);
  table.engine.Step();
  EXPECT_TRUE(Training::VerifyHandWithStoplight({}));  // no window, no judging
  StopLightInterfaceBehaviour::GetInstance()->ActivateTrainingMode();
  table.engine.Step();
  EXPECT_EQ(table.Text("Window/Stats/Played"), "2");
}

// With the advice turned off for the game, the panel says why in one text, and no small card lies under it.
TEST(DrawTrainerTest, WithoutAdviceThePanelSaysWhyInOneText) {
  Table table(/*adviceStatus=*/0);
  std::vector<std::pair<std::string, Engine::Rect>> texts, cards;
  const std::function<void(Engine::GameObject&, const std::string&)> walk = [&](Engine::GameObject& object,
                                                                                       const std::string& path) {
    if (table.engine.IsDrawn(path)) {
      const Engine::Rect rect = Engine::RectTransform::On(object).ScreenRect();
      if (const auto* text = object.GetComponent<Engine::Text>(); text != nullptr && !text->text.empty())
        texts.emplace_back(path, rect);
      if (path.find("/Minis/Mini") != std::string::npos) cards.emplace_back(path, rect);
    }
    for (const auto& child : object.children()) walk(*child, path + "/" + child->name());
  };
  walk(*table.engine.Find("Table/Trainer/Body"), "Table/Trainer/Body");
  EXPECT_EQ(table.Text("Disabled/Text"), "Stoplight Feature is not available\non this game.");
  EXPECT_TRUE(table.Drawn("Disabled/Text"));
  for (const auto& [path, rect] : texts) {
    for (const auto& [other, otherRect] : texts)
      EXPECT_TRUE(path == other || !rect.Overlaps(otherRect)) << path << " runs into " << other;
    for (const auto& [card, cardRect] : cards) EXPECT_FALSE(rect.Overlaps(cardRect)) << path << " over " << card;
  }
}

TEST(DrawTrainerTest, TheTrainingStatsResetAfterTheAlertIsConfirmed) {
  Table table;
  Engine::Prefs::SetInt("TotalHandsPlayed_42", 7);
  Engine::Prefs::SetInt("CorrectHandsPlayed_42", 5);
  Table::DealJacks();
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  StopLightInterfaceBehaviour::GetInstance()->DeactivateTrainingMode(false);
  StopLightInterfaceBehaviour::GetInstance()->ActivateTrainingMode();
  table.engine.Step(2);
  EXPECT_EQ(table.Text("Window/Stats/Percent"), "71%");
  ASSERT_TRUE(table.engine.Click("Table/Trainer/Body/Window/Stats/Reset"));
  const auto* shown = Common::Core::AppUI::Universal::UserAlert::Current();
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(shown->onConfirm);
  shown->onConfirm();
  EXPECT_EQ(table.Text("Window/Stats/Played"), "0");
  EXPECT_EQ(table.Text("Window/Stats/Percent"), "0%");
  EXPECT_FALSE(Engine::Prefs::HasKey("TotalHandsPlayed_42"));
  EXPECT_FALSE(Engine::Prefs::HasKey("CorrectHandsPlayed_42"));
}

// The advice light's own path, as a CheckStopLight sender would run it.
class Light : public Table {
 public:
  int prevented = 0;
  int reallyDraws = 0;
  Light() {
    Common::Core::PublicMessengerMessage<P::StopLightPreventsDraw>::AddListener({this, [this](const bool&) { ++prevented; }});
    Common::Core::MessengerMessage<M::ReallyDraw>::AddListener({this, [this](const float&) { ++reallyDraws; }});
  }
  static StopLightBehaviour& L() { return *StopLightBehaviour::Instance(); }
  bool dealt = false;
  // The first hand goes in with Bet Max, the later ones with Deal at the same bet.
  void Deal(std::initializer_list<Card> cards) {
    Table::Deal(cards);
    ASSERT_TRUE(engine.Click(dealt ? "Table/Bar/Deal" : "Table/Bar/BetMax"));
    dealt = true;
    ASSERT_TRUE(StepUntil(GameStateType::WaitingForDraw));
  }
  // Asks the light about hand 0's holds: whether it let the draw go (the play screen then draws).
  bool Check() {
    const int before = reallyDraws;
    Common::Core::MessengerMessage<M::CheckStopLight>::Broadcast(0.0f);
    return reallyDraws > before;
  }
};

TEST(DrawTrainerTest, TheAdviceLightFollowsItsMessagesAndInsistence) {
  Light light;
  using State = StopLightBehaviour::StopLightState;
  StopLightStatsBehaviour::Reset();
  light.Deal({{V::Jack, S::Spades}, {V::Seven, S::Diamonds}, {V::Jack, S::Hearts}, {V::Eight, S::Clubs}, {V::Three, S::Hearts}});
  EXPECT_EQ(Light::L().CurrentState, State::On);  // the maximum bet enabled it, the deal put it out
  EXPECT_EQ(Light::L().NextDealtCard, 0);         // five small cards dealt, slots 0..4

  // Nothing held: red, the miss sound, the draw refused, and the best hold on the small cards.
  EXPECT_FALSE(light.Check());
  EXPECT_EQ(Light::L().CurrentState, State::Red);
  EXPECT_EQ(light.prevented, 1);
  EXPECT_EQ(light.services.missSounds, 1);
  EXPECT_FALSE(light.Drawn("Enabled/Minis/Mini0"));
  EXPECT_EQ(light.LitLamps(), "Red");
  // Another hold, still not the best: refused again. The same hold a second time in a row: let through.
  light.Hold({1});
  EXPECT_FALSE(light.Check());
  EXPECT_EQ(light.prevented, 2);
  EXPECT_TRUE(light.Check());
  EXPECT_EQ(Light::L().InsistValue, 0);
  // One hand counted, at its first attempt, wrong; stored under the bare key without a game menu.
  EXPECT_EQ(light.Text("Enabled/Stats/Played"), "1");
  EXPECT_EQ(light.Text("Enabled/Stats/Correct"), "0");
  EXPECT_EQ(Engine::Prefs::GetInt("HandsPlayed", -1), 1);
  light.FinishRound();

  // A green hold draws at once and counts as correct.
  light.Deal({{V::Jack, S::Spades}, {V::Seven, S::Diamonds}, {V::Jack, S::Hearts}, {V::Eight, S::Clubs}, {V::Three, S::Hearts}});
  light.Hold({0, 2});
  EXPECT_TRUE(light.Check());
  EXPECT_EQ(Light::L().CurrentState, State::Green);
  EXPECT_EQ(light.Text("Enabled/Stats/Percent"), "50");
  light.FinishRound();

  // The next hand's first non-green attempt is judged on its own, even with the same positions held as the last
  // judged attempt (the count starts afresh at every deal).
  light.Deal({{V::Two, S::Clubs}, {V::Seven, S::Diamonds}, {V::Four, S::Hearts}, {V::Nine, S::Clubs}, {V::King, S::Spades}});
  light.Hold({0, 2});
  EXPECT_FALSE(light.Check());
  EXPECT_EQ(Light::L().CurrentState, State::Red);

  // Zoomed in: the lamp and the sound, then the draw at once, and no best hold on the small cards.
  Common::Core::MessengerMessage<M::SollarinCameraZoomIn>::Broadcast(true);
  light.Hold({2});
  const int sounds = light.services.missSounds;
  const int refusals = light.prevented;
  EXPECT_TRUE(light.Check());
  EXPECT_EQ(light.services.missSounds, sounds + 1);
  EXPECT_EQ(light.prevented, refusals);
  EXPECT_EQ(light.LitLamps(), "Red");
  light.FinishRound();
  Common::Core::MessengerMessage<M::SollarinCameraZoomOut>::Broadcast(true);

  // Switched off by the player: no lamp, every hold draws.
  Light::L().OffButtonClicked();
  light.Deal({{V::Two, S::Clubs}, {V::Seven, S::Diamonds}, {V::Four, S::Hearts}, {V::Nine, S::Clubs}, {V::King, S::Spades}});
  EXPECT_EQ(light.LitLamps(), "");
  EXPECT_TRUE(light.Check());
  EXPECT_EQ(light.LitLamps(), "");
}

}  // namespace
