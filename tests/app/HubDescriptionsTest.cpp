// The hub's descriptions against a slow server, in the app as it starts (its own registry, start-up and hub). The
// hub asks for every game's description at once; a request still queued when its time runs out fails unsent, so
// on a server that answered in 4 s only 15 of the 68 went out, and a description the player then opened stayed
// empty. One that timed out is asked again when its button is pressed (and comes into the alert that is open for
// it) or when its item is shown again.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "backend/Connection.h"
#include "backend/NetworkRequest.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Str.h"
#include "foundation/alerts/UserAlert.h"
#include "hub/rewrite/MotherGameSetup.h"
#include "hub/universal/Mother.h"
#include "hub/universal/MotherDescriptiveGameItem.h"
#include "hub/universal/MotherGameData.h"
#include "tests/app/AppWorld.h"

namespace {

using Common::Core::API::Endpoint;
using Common::Core::API::NetworkRequest;
using Common::Core::API::Testing::FakeBackend;
using Common::Core::API::Testing::ScriptedReply;
using Common::Core::AppUI::Universal::UserAlert;
using Item = Common::Mother::Universal::App::Game::Items::MotherDescriptiveGameItem;

size_t AskedFor(const FakeBackend& backend, int gameId) {
  size_t count = 0;
  for (const auto& request : backend.RequestsTo(Endpoint::GameInfo))
    if (request.target.find(Engine::Str("gameid=", gameId)) != std::string::npos) ++count;
  return count;
}

TEST(HubDescriptionsTest, ADescriptionThatTimedOutUnsentIsAskedAgainWhenOpenedOrShownAgain) {
  AppTesting::AppWorld world;
  Engine::Testing::Harness& engine = world.engine;
  FakeBackend& backend = world.backend;
  backend.Reply(Endpoint::GameInfo, ScriptedReply::Never());
  Engine::SceneManager::LoadScene(0);
  ASSERT_TRUE(engine.StepUntilReal([] { return NetworkRequest::Instance() != nullptr; }, 10));
  NetworkRequest::Instance()->textTimeoutSeconds = 1;  // the queue's 5 s, shortened
  using Common::Mother::Rewrite::MotherGameSetup;
  ASSERT_TRUE(engine.StepUntilReal([] {
    const auto* hub = Common::Mother::Universal::App::Mother::Instance();
    return hub != nullptr && hub->InitialisedGameItems && Common::Core::API::Connection::IsConnected() &&
           MotherGameSetup::Instance() != nullptr;
  }, 60));
  ASSERT_TRUE(engine.StepUntilReal([] { return NetworkRequest::PendingRequests() == 0; }, 20));

  // The items whose description never came, and among them those never asked of the server.
  // (Games that share a server id are left out: a description goes to the first of them.)
  const auto& games = MotherGameSetup::Instance()->AllGameDatas;
  const auto sharesItsId = [&](int id) {
    return std::count_if(games.begin(), games.end(), [id](const auto& game) { return game->ListItem && game->ListItem->GameID == id; }) > 1;
  };
  std::vector<Engine::Ref<Item>> unsent;
  for (const auto& game : games) {
    auto* item = dynamic_cast<Item*>(game->ListItem.Get());
    if (item != nullptr && item->description.empty() && AskedFor(backend, item->GameID) == 0 && !sharesItsId(item->GameID))
      unsent.emplace_back(item);
  }
  ASSERT_GE(unsent.size(), 2u) << "the queue's time-out left descriptions unsent";

  // The server answers now.
  backend.ReleaseHeld();
  // A moment late, so the alert is seen waiting for it.
  backend.Reply(Endpoint::GameInfo, ScriptedReply::Json(R"({"success":true,"desc":"Five hands at once."})").After(0.5));

  // Opened: the alert says it is coming, it is asked for, and it comes into the alert.
  Item* opened = unsent[0].Get();
  opened->OpenDescription();
  engine.Step(2);
  ASSERT_NE(UserAlert::Current(), nullptr);
  EXPECT_EQ(UserAlert::Current()->message, Item::kDescriptionComing);
  ASSERT_TRUE(engine.StepUntilReal([&] { return opened->description == "Five hands at once."; }, 10));
  EXPECT_TRUE(engine.StepUntil([] {
    return UserAlert::Current() != nullptr && UserAlert::Current()->message == "Five hands at once.";
  }, 120)) << "it comes into the open alert";
  EXPECT_EQ(AskedFor(backend, opened->GameID), 1u);

  // Shown again (the list back in view, every item of it without a description asking again, now of a server that
  // answers at once, within the whole time-out): asked again.
  backend.Reply(Endpoint::GameInfo, ScriptedReply::Json(R"({"success":true,"desc":"Five hands at once."})"));
  NetworkRequest::Instance()->textTimeoutSeconds = 5;
  Item* shown = unsent[1].Get();
  shown->gameObject()->SetActive(false);
  for (Engine::GameObject* object = shown->gameObject()->parent(); object != nullptr; object = object->parent())
    object->SetActive(true);
  shown->gameObject()->SetActive(true);
  ASSERT_TRUE(engine.StepUntilReal([&] { return shown->description == "Five hands at once."; }, 20));
  EXPECT_EQ(AskedFor(backend, shown->GameID), 1u);
}

}  // namespace
