#include "backend/APIInterface.h"

#include "engine/core/Statics.h"
#include "foundation/Messenger.h"

namespace Common::Core::API {

Engine::Event<> APIInterface::onScoreUpdateFinished;

namespace {

APIInterface::Backend* backend = nullptr;
bool awaitingScoreResponse = false;

const bool registered = Engine::Statics::Register([] {
  backend = nullptr;
  awaitingScoreResponse = false;
  APIInterface::onScoreUpdateFinished.Clear();
});

}  // namespace

void APIInterface::SetBackend(Backend* installed) { backend = installed; }

UserDetailsResponse APIInterface::GetUser() { return backend != nullptr ? backend->GetUser() : UserDetailsResponse{}; }

bool APIInterface::IsUserLoggedIn() { return GetUser().qvid != 0; }

bool APIInterface::IsSessionValid() { return backend != nullptr && backend->IsSessionValid(); }

bool APIInterface::IsConnected() { return backend != nullptr && backend->IsConnected(); }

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

}  // namespace Common::Core::API
