// A keno game opened by name against a backend, as the desktop app opens it with --scene and --backend: the app's
// own registry and start-up (the enciphered store, the connection check, the login from the stored credentials),
// then the keno scene, which asks for its session under game id -1 (keno games are not in the catalogue, and the
// backend keeps keno there) and posts its round to a server that keeps a ledger. The game once skipped the start-up ("EncryptedPrefs: read of 'logincredentials' before Init", 23 times),
// so keno never signed in, never had a session and never posted a round.
#include <gtest/gtest.h>

#include <string>

#include "app/SceneRegistry.h"
#include "backend/APIInterface.h"
#include "backend/BackendConfig.h"
#include "backend/GameAPI.h"
#include "backend/Persistence.h"
#include "engine/core/SceneManager.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/games/classic/KenoClassicScene.h"
#include "tests/app/AppWorld.h"
#include "tests/support/ScoreLedger.h"

namespace {

using Common::Core::API::APIInterface;
using Common::Core::API::Endpoint;
using Common::Core::API::Testing::FakeBackend;
using Common::Core::API::Testing::ScoreLedger;
using Common::Core::API::Testing::ScriptedReply;
using Keno::KenoGameStateManager;

TEST(KenoOnlineTest, AKenoSceneOpenedByNameSignsInAndItsRoundIsPostedAndAnswered) {
  AppTesting::AppWorld world;
  Engine::Testing::Harness& engine = world.engine;
  FakeBackend& backend = world.backend;
  backend.Reply(Endpoint::Login, ScriptedReply::Json(R"({"success":true,"token":"tok-2","qvid":7,"loginStamp":100})"));
  backend.Reply(Endpoint::UserDetails, ScriptedReply::Json(
      R"({"success":true,"qvid":7,"formattedName":"Ann","accountLevel":"b","emailConfirmed":1})"));
  ScoreLedger ledger(backend, 5000);
  // The texts of the round's digest, as the installation's settings give them.
  ASSERT_FALSE(Common::Core::API::BackendConfig::SetScoreDigestTexts("Tq7pLmX", "z9K"));
  // A signed-in player as an earlier run left the store.
  ASSERT_NO_FATAL_FAILURE(AppTesting::AppWorld::StoreSealedPlayer());

  const std::string scene = Keno::Classic::KenoClassicScene::kName;
  ASSERT_EQ(SceneRegistry::SceneToOpen(scene), SceneRegistry::kStartupScene) << "through the start-up";
  Engine::SceneManager::LoadScene(SceneRegistry::SceneToOpen(scene));
  ASSERT_TRUE(engine.StepUntilReal([] {
    return KenoGameStateManager::Instance() != nullptr && APIInterface::IsSessionValid() &&
           KenoGameStateManager::GetState() == KenoGameStateManager::GameState::Pick;
  }, 30));
  ASSERT_FALSE(backend.RequestsTo(Endpoint::GameSession).empty());
  const std::string& asked = backend.RequestsTo(Endpoint::GameSession).back().target;
  EXPECT_TRUE(asked.ends_with("&gameid=-1")) << asked;
  EXPECT_EQ(APIInterface::GetActiveGameId(), -1) << "the id a refused post asks its new session under";
  EXPECT_EQ(KenoGameStateManager::Instance()->Credits(), ledger.Bankroll()) << "the session's credits";
  for (const Engine::LogEntry& entry : engine.log().Entries())
    EXPECT_EQ(entry.message.find("before Init"), std::string::npos) << entry.message;

  // One round by mouse: BET ONE, a quick pick, then START, then its post answered.
  engine.Step(30);
  ASSERT_TRUE(engine.Click("Canvas/PlayBar/BetOne"));
  ASSERT_TRUE(engine.Click("Canvas/PlayBar/QuickPick"));
  ASSERT_TRUE(engine.StepUntil([&] { return engine.IsInteractable("Canvas/PlayBar/Start"); }, 600));
  const int before = KenoGameStateManager::Instance()->Credits();
  ASSERT_TRUE(engine.Click("Canvas/PlayBar/Start"));
  const int stake = before - KenoGameStateManager::Instance()->Credits();
  ASSERT_TRUE(engine.StepUntil([] { return KenoGameStateManager::GetState() != KenoGameStateManager::GameState::Pick; }, 120));
  ASSERT_TRUE(engine.StepUntilReal([&] {
    return !ledger.Posts().empty() && !APIInterface::AwaitingScoreResponse() &&
           KenoGameStateManager::GetState() == KenoGameStateManager::GameState::Pick;
  }, 60));
  engine.Step(10);
  const auto posts = ledger.Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_GT(stake, 0);
  EXPECT_EQ(posts[0].totalbet, stake) << "the stake the round took";
  EXPECT_EQ(KenoGameStateManager::Instance()->Credits(), ledger.Bankroll()) << "the server's bankroll";
  Common::Core::API::BackendConfig::SetScoreDigestTexts("", "");
}

}  // namespace
