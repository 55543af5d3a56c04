#include "tests/hub/HubWorld.h"

#include <algorithm>

#include "backend/ServerPing.h"
#include "backend/UserAPI.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Str.h"
#include "engine/io/Addressables.h"
#include "engine/platform/Device.h"
#include "engine/ui/InputField.h"
#include "foundation/AppHooks.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/FoundationScenes.h"
#include "hub/HubScene.h"
#include "hub/HubServices.h"
#include "hub/rewrite/MotherGameGroup.h"
#include "poker/games/draw/DrawPokerScenes.h"
#include "shell/GameUIScene.h"

namespace HubTesting {

using Common::Core::Game;
using Common::Core::API::APIInterface;
using Common::Core::API::UserAPI;
using Common::Core::Loading::New::Loader;
using Common::Mother::HubServices;
using Common::Mother::Rewrite::MotherGameSetup;

HubWorld::HubWorld() {
  APIInterface::SetBackend(&backend);
  Common::Core::FoundationScenes::Register();
  // Index 0 is what Boot loads. The hub adds its objects to the foundation's start-up scene, so
  // both are there from the first frame.
  Engine::SceneManager::Register(Common::Core::FoundationScenes::kStartupSceneName, 0, [](Engine::Scene& scene) {
    Common::Core::FoundationScenes::BuildStartupScene(scene);
    Common::Mother::HubScene::AddToStartupScene(scene);
  });
  Common::Mother::HubScene::Register();
  Common::Mother::HubScene::InstallHooks();
  Engine::SceneManager::Register("GameUI_Poker", -1, [](Engine::Scene& scene) { scene.CreateRoot("GameFrame"); });

  // The slots read the members when they are called, not now: a test may clear history after Boot
  // and the next RepopulateYourGames sees it empty.
  Common::Core::AppHooks::backend.UserConfirmedEmail = [this] { return emailConfirmed; };
  Common::Core::AppHooks::backend.PostUserDetailsRequest = [this] { journal.push_back("user details"); };
  HubServices::GameHistory = [this] { return history; };
  HubServices::StoredLoginName = [] { return std::string("ann@example.com"); };
  // Tests compare whole entries, so id 7 must give exactly "game info 7".
  HubServices::RequestGameInfo = [this](int id) { journal.push_back(Engine::Str("game info ", id)); };
  SetConnected(true);
}

// The backend is a member of this object, so the pointer to it is withdrawn before it dies.
HubWorld::~HubWorld() { APIInterface::SetBackend(nullptr); }

// Raises no event: a test that wants a running hub to react raises onNetworkStateChange itself.
void HubWorld::SetConnected(bool connected) {
  backend.connected = connected;
  Engine::Device::SetInternetReachability(connected ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                    : Engine::NetworkReachability::NotReachable);
  Common::Core::API::ServerPing::lastPingState = connected;
}

bool HubWorld::HubReady() const {
  const auto* hub = Common::Mother::Universal::App::Mother::Instance();
  const Loader* loader = Loader::Instance();
  return hub && hub->InitialisedGameItems && loader && !loader->IsLoadSlotTaken() && !Loader::IsActive() &&
         ActiveScene() == Common::Mother::HubScene::kName;
}

void HubWorld::Boot() {
  // The address may already be registered, by a test or an earlier Boot; it is then left as it is.
  if (glendorBuilt && !Engine::Addressables::Contains("Glendor_ROOT"))
    Engine::Addressables::RegisterScene("Glendor_ROOT", [](Engine::Scene& scene) { scene.CreateRoot("GlendorTable"); });
  Engine::SceneManager::LoadScene(0);
  // Stepping ends after 400 frames even if the hub is not ready.
  engine.StepUntil([this] { return HubReady(); }, 400);
  engine.Step(3);  // the your-games row and the cache tests settle
}

void HubWorld::ReturnToHub() {
  Loader::LoadMotherScene(Common::Core::App::Scenes::Mother, false);
  engine.StepUntil([this] { return HubReady(); }, 400);
  engine.Step(3);
}

void HubWorld::SignIn(bool registered, bool dev, int id) {
  backend.user.qvid = id;
  backend.user.accountLevel = registered ? "b" : "";
  backend.user.dev = dev;
  // Raised after the record is filled, because listeners that ask the backend for the user must
  // get the new one.
  UserAPI::onLogin.Raise();
  engine.Step(3);
}

void HubWorld::OpenTableWithFrame() {
  Engine::SceneManager::Register("DrawTable", -1, Poker::Draw::BuildGlendorRoot);
  Common::Mother::Universal::Game::GameUIScene::Register();
  Engine::SceneManager::LoadScene("DrawTable");
  engine.Step(2);
  // Additive, so the table stays loaded beneath the frame.
  Engine::SceneManager::LoadScene(Common::Mother::Universal::Game::GameUIScene::kName, Engine::LoadSceneMode::Additive);
  engine.Step(3);
}

void HubWorld::SignOut() {
  backend.user = {};
  UserAPI::onLogout.Raise();
  engine.Step(3);
}

// Needs a loaded hub: the instance is dereferenced unchecked.
Common::Mother::Universal::App::Mother& HubWorld::root() const {
  return *Common::Mother::Universal::App::Mother::Instance();
}

MotherGameSetup& HubWorld::setup() const { return *MotherGameSetup::Instance(); }

Common::Mother::Universal::App::Game::MotherGameData& HubWorld::DataOf(Game game) const {
  return *setup().DataOf(game);
}

// Read from the live object, so ask again after a game has changed groups.
std::string HubWorld::TilePath(Game game, bool list) const {
  const auto& data = DataOf(game);
  const auto& item = list ? data.ListItem : data.GridItem;
  return item->gameObject()->Path();
}

bool HubWorld::InLibrary(Game game) const { return setup().library->Contains(DataOf(game)); }
bool HubWorld::InMoreGames(Game game) const { return setup().allGames->Contains(DataOf(game)); }

std::string HubWorld::ActiveScene() {
  const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
  return active ? active->name() : std::string();
}

bool HubWorld::Has(const std::string& entry) const {
  return std::find(journal.begin(), journal.end(), entry) != journal.end();
}

const Common::Core::AppUI::Universal::UserAlert::Shown* HubWorld::Alert() {
  using Common::Core::AppUI::Universal::UserAlert;
  // An alert can exist before its text does, hence the wait for a message.
  engine.StepUntil([] { return UserAlert::Current() && !UserAlert::Current()->message.empty(); }, 60);
  return UserAlert::Current();
}

void HubWorld::Search(const std::string& text) {
  const std::string field = std::string(kGamesView) + "/SearchBar/SearchField";
  // The click puts the typing into this field; clearing it drops an earlier search.
  engine.Click(field);
  engine.Find(field)->GetComponent<Engine::InputField>()->SetText("");
  engine.Type(text);
  engine.Step(2);
}

void HubWorld::OpenAllGames() {
  // The button sits in the member area, so sign in first.
  engine.Click("Mother/GamesPanel/MemberContent/AllGamesBtn");
  engine.Step(4);
}

}  // namespace HubTesting
