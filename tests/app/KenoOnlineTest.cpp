// A keno game opened by name against a backend, as the desktop app opens it with --scene and --backend: the app's
// own registry and start-up (the enciphered store, the connection check, the login from the stored credentials),
// then the keno scene, which asks for its session under game id -1 (keno games are not in the catalogue, and the
// backend keeps keno there) and posts its round to a server that keeps a ledger. The game once skipped the start-up ("EncryptedPrefs: read of 'logincredentials' before Init", 23 times),
// so keno never signed in, never had a session and never posted a round.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
using Common::Core::API::GameAPI;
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

  // Rounds by mouse: BET ONE and a quick pick once, then START, each round's post answered and the game back at
  // its picks.
  engine.Step(30);
  ASSERT_TRUE(engine.Click("Canvas/PlayBar/BetOne"));
  ASSERT_TRUE(engine.Click("Canvas/PlayBar/QuickPick"));
  std::vector<int> stakes;
  const auto playRound = [&] {
    ASSERT_TRUE(engine.StepUntil([&] { return engine.IsInteractable("Canvas/PlayBar/Start"); }, 600));
    const size_t posted = ledger.Posts().size();
    const int before = KenoGameStateManager::Instance()->Credits();
    ASSERT_TRUE(engine.Click("Canvas/PlayBar/Start"));
    stakes.push_back(before - KenoGameStateManager::Instance()->Credits());
    ASSERT_TRUE(engine.StepUntil([] { return KenoGameStateManager::GetState() != KenoGameStateManager::GameState::Pick; }, 120));
    ASSERT_TRUE(engine.StepUntilReal([&] {
      return ledger.Posts().size() > posted && !APIInterface::AwaitingScoreResponse() && !GameAPI::sessionRequestActive &&
             KenoGameStateManager::GetState() == KenoGameStateManager::GameState::Pick;
    }, 60));
    engine.Step(10);
  };
  ASSERT_NO_FATAL_FAILURE(playRound());
  ASSERT_EQ(ledger.Posts().size(), 1u);
  EXPECT_GT(stakes[0], 0);
  EXPECT_EQ(ledger.Posts()[0].totalbet, stakes[0]) << "the stake the round took";
  EXPECT_EQ(KenoGameStateManager::Instance()->Credits(), ledger.Bankroll()) << "the server's bankroll";

  // The server counts the next round but its answer fails: the round ends, a new session is asked under -1 (the
  // old client undid the deal and sent the round after under the same hand id), and the round after is posted in it.
  const size_t sessions = backend.RequestsTo(Endpoint::GameSession).size();
  ledger.AnswerCountedWith({ScriptedReply::Status(500)});
  ASSERT_NO_FATAL_FAILURE(playRound());
  ASSERT_EQ(backend.RequestsTo(Endpoint::GameSession).size(), sessions + 1);
  EXPECT_TRUE(backend.RequestsTo(Endpoint::GameSession).back().target.ends_with("&gameid=-1"));
  ASSERT_NO_FATAL_FAILURE(playRound());
  const auto posts = ledger.Posts();
  ASSERT_EQ(posts.size(), 3u);
  EXPECT_EQ(ledger.HandIdsPostedTwice(), std::vector<std::string>{});
  for (size_t i = 0; i < posts.size(); ++i) EXPECT_EQ(posts[i].totalbet, stakes[i]) << i;
  EXPECT_EQ(KenoGameStateManager::Instance()->Credits(), ledger.Bankroll()) << "the server's bankroll";
  Common::Core::API::BackendConfig::SetScoreDigestTexts("", "");
}

}  // namespace
