#include "backend/APIInterface.h"

#include <utility>

#include "backend/Connection.h"
#include "backend/NetworkRequest.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Statics.h"
#include "foundation/Messenger.h"
#include "foundation/startup/App.h"

namespace Common::Core::API {

Engine::Event<> APIInterface::onScoreUpdateFinished;
std::vector<std::function<void()>> APIInterface::queuedActionsOnMotherLoad;

namespace {

APIInterface::Backend* backend = nullptr;
bool awaitingScoreResponse = false;
constexpr int kHubSceneIndex = static_cast<int>(App::Scenes::Mother);

const bool registered = Engine::Statics::Register([] {
  backend = nullptr;
  awaitingScoreResponse = false;
  APIInterface::onScoreUpdateFinished.Clear();
  APIInterface::queuedActionsOnMotherLoad.clear();
});

}  // namespace

void APIInterface::SetBackend(Backend* installed) { backend = installed; }

APIInterface* APIInterface::Instance() { return Engine::InstanceSlot<APIInterface>::Get(); }

Engine::GameObject* APIInterface::FacadeObject() {
  if (APIInterface* facade = Instance()) return facade->gameObject();
  Engine::Log::Error("API Interface not found.");
  return nullptr;
}

void APIInterface::Awake() {
  Engine::InstanceSlot<APIInterface>::Set(this);
  Engine::DontDestroyOnLoad(gameObject());
}

void APIInterface::OnEnable() {
  sceneLoaded_ = Engine::SceneManager::sceneLoaded().Add(
      [this](Engine::Scene* scene, Engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void APIInterface::OnDisable() { Engine::SceneManager::sceneLoaded().Remove(sceneLoaded_); }

void APIInterface::OnDestroy() { Engine::InstanceSlot<APIInterface>::Release(this); }

void APIInterface::Initialise() {
  NetworkRequest::Build();
  Connection::Initialise();
}

UserDetailsResponse APIInterface::GetUser() { return backend != nullptr ? backend->GetUser() : UserDetailsResponse{}; }

bool APIInterface::IsUserLoggedIn() { return GetUser().qvid != 0; }

bool APIInterface::IsSessionValid() { return backend != nullptr && backend->IsSessionValid(); }

bool APIInterface::IsConnected() { return backend != nullptr ? backend->IsConnected() : Connection::IsConnected(); }

bool APIInterface::AwaitingScoreResponse() { return awaitingScoreResponse; }

void APIInterface::SendRoundDetails() {
  if (!IsSessionValid()) return;
  awaitingScoreResponse = true;
  backend->PostDrawDetails();
}

void APIInterface::FinishDrawDetailsUpdate() {
  awaitingScoreResponse = false;
  MessengerMessage<MessengerMessageType::EnableDealButton>::Broadcast(0.0f);
  MessengerMessage<MessengerMessageType::ActivateAllBetButtons>::Broadcast(0.0f);
  onScoreUpdateFinished.Raise();
}

void APIInterface::OnInitialConnectionSuccess() {
  const auto requestVersionDetails = [] {
    if (backend != nullptr) backend->RequestVersionDetails();
  };
  const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
  if (active != nullptr && active->buildIndex() >= kHubSceneIndex)
    requestVersionDetails();
  else
    queuedActionsOnMotherLoad.push_back(requestVersionDetails);
}

bool APIInterface::IsActivelyLoggedIn() { return backend != nullptr && backend->IsActivelyLoggedIn(); }

void APIInterface::PostLoginFromStoredCredentials() {
  if (backend != nullptr) backend->PostLoginFromStoredCredentials();
}

void APIInterface::RetryStoredBigHitUpload() {
  if (backend != nullptr) backend->RetryStoredBigHitUpload();
}

void APIInterface::OnSceneLoaded(Engine::Scene* scene, Engine::LoadSceneMode) {
  if (scene == nullptr || scene->buildIndex() != kHubSceneIndex) return;
  // Taken out first: an action may queue another for the next hub load.
  const std::vector<std::function<void()>> actions = std::exchange(queuedActionsOnMotherLoad, {});
  for (const auto& action : actions) action();
}

}  // namespace Common::Core::API
