/*
 * Stands up the hub's start-up scene, its hooks and a scripted backend inside one object, then
 * plays tables through simulated clicks and checks where things lie on screen. The constructor
 * does the wiring; a test then stores a player and sets the connection before Launch, because the
 * loading frame reads both. Launch and the round methods step the engine until WaitingForDeal
 * holds, so they return with the table ready for the next click, or false on a timeout or a
 * refused click. Control paths come from TablePath, and the layout checks work on the screen
 * rectangles from RectOf.
 */
#include "tests/shell/ShellWorld.h"

#include <gtest/gtest.h>

#include "backend/APIInterface.h"
#include "backend/BackendConfig.h"
#include "backend/BackendHooks.h"
#include "backend/GameAPI.h"
#include "backend/LoginResponse.h"
#include "backend/Persistence.h"
#include "backend/ServerPing.h"
#include "backend/UserDetailsResponse.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Str.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "foundation/catalogue/GameConfig.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/FoundationScenes.h"
#include "foundation/startup/FullGameResponder.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/round/RoundAppHooks.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/draw/DrawPokerScenes.h"
#include "shell/GameUIScene.h"
#include "shell/InGameUIScene.h"
#include "shell/ShellPanelHooks.h"
#include "shell/frame/InGameUIManager.h"
#include "tests/support/StoredPlayer.h"

namespace ShellTesting {

using namespace Common::Core::API;
using Common::Core::Loading::New::Loader;
using Manager = Poker::GameStateManagerBehaviour;

ShellWorld::ShellWorld() {
  // The test's own digest texts (the app's come from its settings file).
  (void)BackendConfig::SetScoreDigestTexts("Tq7pLmX", "z9K");
  // Registration comes before any load, since Launch and OpenWithOlderFrame ask for these scenes
  // later. Games other than the draw ones are registered by the test once this constructor is
  // done, as ForEachFramedLaunch does.
  Common::Core::FoundationScenes::Register();
  Poker::Draw::RegisterScenes();
  Common::Mother::Universal::Game::GameUIScene::Register();
  Common::Mother::Universal::Game::GameUIScene::InstallHooks();
  Common::Core::AppUI::InGameUIScene::Register();
  Common::Core::AppUI::InGameUIScene::InstallHooks();
  // The phone frame's reset fits the game through these, as in the app.
  Common::Core::AppUI::ShellPanelHooks::Install();
  // Hands out the address of a member, so the destructor has to take it back.
  Poker::RoundServices::Install(&services);
  // The score post reaches the round engine as the app wires it.
  Poker::RoundAppHooks::InstallBackendHooks();

  // The loader is built into the scene that is already active, as no scene is loaded here. The
  // marker is kept across loads because opening a game replaces this start-up scene.
  Engine::Scene* startup = Engine::SceneManager::GetActiveScene();
  Common::Core::FoundationScenes::BuildLoader(*startup);
  Engine::GameObject* marker = startup->CreateRoot("FullGame");
  Engine::DontDestroyOnLoad(marker);
  marker->AddComponent<Common::Init::FullGameResponder>();
  // A round can be posted without any set-up by the test. The bankroll in this answer is a fixed
  // 4990, not worked out from the bet or the win.
  world.backend.Reply(Endpoint::ScoreUpdate, ScriptedReply::Json(R"({"success":true,"permitted":1,"bankroll":4990,"dayscore":600})"));
  world.backend.Reply(Endpoint::PlayerPointsUpdate, ScriptedReply::Json(R"({"success":true,"points":0})"));
  world.backend.Reply(Endpoint::PostScreenshot, ScriptedReply::Json(R"({"success":true})"));
  engine.Step(2);
}

ShellWorld::~ShellWorld() {
  // The services member is declared after world and so is destroyed before it. Clearing the
  // pointer here, while both still exist, keeps world's own teardown from reaching a destroyed
  // object.
  Poker::RoundServices::Install(nullptr);
  BackendConfig::SetScoreDigestTexts("", "");
}

void ShellWorld::SetUser(const std::string& accountLevel, bool dev) {
  // The level and the developer flag go into the stored player, while the login below is the same
  // for each level, so an "a" player has credentials stored too.
  Common::Core::API::Testing::StorePlayer({.accountLevel = accountLevel, .dev = dev, .emailConfirmed = 0});
  LoginRequest credentials;
  credentials.username = "ann@example.com";
  credentials.password = "pw";
  Persistence::SetLoginCredentials(credentials);
}

void ShellWorld::SetConnected(bool connected) {
  // Reachability and the last ping result are separate pieces of state, set together so that they
  // agree. Writing the ping result directly spares the test from waiting for a ping.
  Engine::Device::SetInternetReachability(connected ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                    : Engine::NetworkReachability::NotReachable);
  ServerPing::lastPingState = connected;
}

// Credits go out as a quoted string and the two thresholds as bare numbers, with the hand's first
// although it is the last argument: SessionReply(5000, 800, 400) gives "credits":"5000",
// "screenHand":400, "screenTotal":800.
ScriptedReply ShellWorld::SessionReply(int credits, int screenTotal, int screenHand) {
  return ScriptedReply::Json(Engine::Str(R"({"success":true,"sessionid":31,"dealnum":4,"credits":")", credits,
                                         R"(","day":"261227","screenHand":)", screenHand, R"(,"screenTotal":)",
                                         screenTotal, R"(,"dayscore":500})"));
}

// Call it before Launch if the session the frame asks for while loading is to get this reply.
void ShellWorld::ReplySession(int credits, int screenTotal, int screenHand) {
  world.backend.Reply(Endpoint::GameSession, SessionReply(credits, screenTotal, screenHand));
}

// The canvas is looked up again at each call, so the answer follows the table now open: "Bar/Draw"
// becomes "Cabinet/Bar/Draw" when the cabinet's bar is found and "Table/Bar/Draw" otherwise, even
// before any table is loaded.
std::string ShellWorld::TablePath(std::string_view part) const {
  // The cabinet's canvas is "Cabinet", every other table's "Table".
  return std::string(engine.Find("Cabinet/Bar") != nullptr ? "Cabinet/" : "Table/") + std::string(part);
}

std::string ShellWorld::Bar(const char* control) const { return TablePath(std::string("Bar/") + control); }

bool ShellWorld::WaitingForDeal() {
  // The state alone is not enough: it can say WaitingForDeal while the score answer is still due
  // or Bet Max does not yet take a press, and a click made then would be lost.
  return Manager::GetState() == Poker::GameStateType::WaitingForDeal && !APIInterface::AwaitingScoreResponse() &&
         engine.IsInteractable(Bar("BetMax"));
}

bool ShellWorld::Launch(Common::Core::Game game, bool waitForTheSession) {
  Common::Mother::Redesign::App::GameConfig config;
  config.game = game;
  config.SetGameInformation(Common::Core::GameData::Find(game));
  Loader::LoadGame(config);
  // The frame and the loader may not exist during the first steps, hence the null checks ahead of
  // each use. Passing false for waitForTheSession drops the last condition, which would otherwise
  // time out against a held session answer.
  return world.StepUntilReal([this, waitForTheSession] {
    const Loader* loader = Loader::Instance();
    return Frame() != nullptr && Frame()->Enabled() && loader != nullptr && !loader->IsLoadSlotTaken() &&
           WaitingForDeal() && !(waitForTheSession && GameAPI::sessionRequestActive);
  });
}

bool ShellWorld::OpenWithOlderFrame(const char* rootScene, const char* shellScene) {
  Engine::SceneManager::LoadScene(rootScene);
  // The table's scene gets two frames to come in first. The frame's scene is then added to it; a
  // single load would replace the table.
  engine.Step(2);
  Engine::SceneManager::LoadScene(shellScene, Engine::LoadSceneMode::Additive);
  return world.StepUntilReal([this] {
    return Common::Core::AppUI::InGameUIManager::GetInstance() != nullptr && WaitingForDeal() &&
           !Common::Core::API::GameAPI::sessionRequestActive;
  });
}

// Bet Max both bets and deals, so FinishRound can start at once. A refused click ends the call
// before any waiting.
bool ShellWorld::PlayRound() { return engine.Click(Bar("BetMax")) && FinishRound(); }

bool ShellWorld::FinishRound() {
  if (!engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000)) return false;
  if (!engine.Click(Bar("Draw"))) return false;
  // In training play the advice light refuses a hold that is not the best once; the second press draws.
  engine.Step(2);
  // The state is read again so that a draw accepted at the first press is not followed by another
  // click.
  if (Manager::GetState() == Poker::GameStateType::WaitingForDraw && !engine.Click(Bar("Draw"))) return false;
  // A hundred hands draw and count up over several hundred frames: on a busy machine that takes more than the
  // usual five seconds of wall time.
  return world.StepUntilReal([this] { return WaitingForDeal(); }, 30);
}

// Each of the 40 passes plays a round at Bet Max, and goes on to the lone hand only if a copy won.
// A lone hand that wins starts the next pass, where Bet Max brings back every hand.
bool ShellWorld::LoseALoneHandAfterACopysWin(const std::function<void()>& beforeLoneRound) {
  for (int round = 0; round < 40; ++round) {
    if (!PlayRound()) return false;
    world.Settle();
    Poker::DealingSystem* dealer = Poker::DealingSystem::GetInstance();
    if (dealer == nullptr || dealer->GetHandsBet() < 2) return false;
    bool copyWon = false;
    // Hand 0 is the one played, so copies start at 1. With fewer than two hands there is no copy
    // to win, which is why that case has already returned false.
    for (int hand = 1; hand < dealer->GetHandsBet(); ++hand) copyWon = copyWon || dealer->GetHandWin(hand) > 0;
    if (!copyWon) continue;
    // Relies on Select Hands wrapping round to one hand. The callback runs after this, so it sees
    // the lone bet with the copy's win still on the table.
    while (dealer->GetHandsBet() != 1)
      if (!engine.Click("Table/Bar/SelectHands")) return false;
    beforeLoneRound();
    if (!engine.Click("Table/Bar/Deal") || !FinishRound()) return false;
    if (dealer->GetHand(0)->GetResult() == Poker::HandResultType::Nothing) return true;
  }
  return false;
}

void ShellWorld::AddIfDrawn(std::vector<std::string>& parts, const std::string& path) const {
  if (engine.Find(path) != nullptr && engine.IsDrawn(path)) parts.push_back(path);
}

// Goes two levels deep, hands and their direct children. Children are listed by themselves because
// they can reach outside their parent's rectangle. "Table/Hands" must exist.
std::vector<std::string> ShellWorld::DrawnHandParts() const {
  std::vector<std::string> parts;
  for (const auto& hand : engine.Find("Table/Hands")->children()) {
    AddIfDrawn(parts, hand->Path());
    for (const auto& part : hand->children()) AddIfDrawn(parts, part->Path());
  }
  return parts;
}

void ShellWorld::ExpectClearOfTheColumn(const std::vector<std::string>& parts, ScreenSize size, float slack) const {
  const float width = static_cast<float>(size.width);
  const float height = static_cast<float>(size.height);
  for (const std::string& part : parts) {
    const Engine::Rect rect = RectOf(part);
    // Slack loosens the screen's edges but not the overlap test: at 1280 wide with slack 1, a part
    // ending at 1281 passes and one ending at 1282 fails.
    EXPECT_TRUE(rect.xMin() >= -slack && rect.yMin() >= -slack && rect.xMax() <= width + slack &&
                rect.yMax() <= height + slack)
        << part;
    for (const char* control : kColumn) {
      // A hidden control takes up no room, such as the sign-in row for a signed-in player.
      if (!engine.IsDrawn(control)) continue;
      EXPECT_FALSE(RectOf(control).Overlaps(rect)) << control << " on " << part;
    }
  }
}

void ShellWorld::ExpectHoldersClearOfTheColumn(std::initializer_list<const char*> holders, ScreenSize size) const {
  std::vector<std::string> parts;
  for (const char* holder : holders) {
    const Engine::GameObject* object = engine.Find(holder);
    // A missing holder ends this helper but not the test that called it.
    ASSERT_NE(object, nullptr) << holder;
    for (const auto& child : object->children()) {
      if (engine.IsDrawn(child->Path())) parts.push_back(child->Path());
    }
  }
  // The bar and the top are added without a drawn check, so both must exist for RectOf.
  for (const char* part : {"Table/Bar", "Table/Top"}) parts.emplace_back(part);
  ExpectClearOfTheColumn(parts, size);
}

// The path must exist, as the found object is used unchecked.
Engine::Rect ShellWorld::RectOf(std::string_view path) const {
  return Engine::RectTransform::On(*engine.Find(path)).ScreenRect();
}

bool ShellWorld::TakesItsClick(std::string_view path) const {
  const Engine::GameObject* target = engine.Find(path);
  // Starts at the object under the centre and climbs its parents, so a hit on a button's child
  // counts for the button. A hit on something covering it, or on nothing, gives false.
  for (const Engine::GameObject* hit = engine.ObjectAt(engine.ScreenCenterOf(path)); hit; hit = hit->parent())
    if (hit == target) return true;
  return false;
}

void ShellWorld::ExpectTheTrainerHoldsTheColumn(std::initializer_list<const char*> frameParts) const {
  ASSERT_TRUE(engine.IsDrawn(kTrainerPanel));
  const Engine::Rect panel = RectOf(kTrainerPanel);
  for (const char* part : frameParts) {
    SCOPED_TRACE(part);
    EXPECT_FALSE(engine.IsDrawn(part) && RectOf(part).Overlaps(panel));
    // Checked apart from drawing, since an object that shows nothing can still catch a press.
    EXPECT_FALSE(TakesItsClick(part) && RectOf(part).Overlaps(panel));
  }
  for (const char* button : {kTrainerExit, kTrainerSwitch, kTrainerReset}) {
    SCOPED_TRACE(button);
    EXPECT_TRUE(!engine.IsDrawn(button) || TakesItsClick(button));
  }
}

void ShellWorld::ForEachFramedLaunch(std::initializer_list<Common::Core::Game> games,
                                     const std::function<void()>& registerScenes,
                                     const std::function<void(ShellWorld&, Common::Core::Game, ScreenSize)>& check) {
  // Three sizes and two accounts make six launches per game.
  for (const Common::Core::Game game : games)
    for (const ScreenSize size : {ScreenSize{1280, 720}, ScreenSize{1920, 1200}, ScreenSize{1024, 768}})
      for (const char* account : {"a", "b"}) {
        SCOPED_TRACE(Common::Core::GameData::GetRootSceneName(game) + " " + std::to_string(size.width) + "x" +
                     std::to_string(size.height) + " " + account);
        // A new world for each case keeps one launch's state out of the next. It comes first
        // because it holds the engine, and the size is set before the launch so the table is laid
        // out for it.
        ShellWorld world;
        Engine::Screen::SetSize(size.width, size.height);
        registerScenes();
        world.SetUser(account);
        world.SetConnected(false);
        if (!world.Launch(game)) {
          ADD_FAILURE() << "the game did not open in the frame";
          // A launch that fails is recorded and the remaining cases still run.
          continue;
        }
        check(world, game, size);
      }
}

}  // namespace ShellTesting
