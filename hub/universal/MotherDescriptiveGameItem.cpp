#include "hub/universal/MotherDescriptiveGameItem.h"

#include <utility>

#include "backend/APIInterface.h"
#include "backend/Connection.h"
#include "engine/core/Str.h"
#include "engine/io/Prefs.h"
#include "foundation/alerts/UserAlert.h"
#include "hub/HubServices.h"
#include "hub/universal/MotherGameData.h"

namespace Common::Mother::Universal::App::Game::Items {

using Common::Core::AppUI::Universal::UserAlert;

std::string MotherDescriptiveGameItem::DescriptionKey(int serverGameId) { return Engine::Str("gameInfo", serverGameId); }

void MotherDescriptiveGameItem::Initialise(const GameConfig& config, const std::shared_ptr<MotherGameData>& data) {
  MotherGameItem::Initialise(config, data);
  LoadSavedDescription();
  SetLabel();
  SetButtonLabel(data && data->IsCached);
  if (data) {
    Engine::Ref<MotherDescriptiveGameItem> self(this);
    cacheListener_ = data->onCacheStateChanged.Add([self](bool cached) {
      if (self) self->SetButtonLabel(cached);
    });
  }
  if (descriptionBtn) descriptionBtn->onClick.AddListener([this] { OpenDescription(); });
}

void MotherDescriptiveGameItem::OnEnable() {
  MotherGameItem::OnEnable();
  // Shown again (the list back in view) without a description: one that ran out of time unsent is asked again.
  if (GameID != 0 && description.empty() && Engine::Prefs::GetString(DescriptionKey(GameID)).empty())
    RequestDescriptionWhenOnline();
}

void MotherDescriptiveGameItem::OnDestroy() {
  StopWaitingForConnection();
  if (MotherGameData* data = DataController()) data->onCacheStateChanged.Remove(cacheListener_);
  MotherGameItem::OnDestroy();
}

void MotherDescriptiveGameItem::OnLoadStart() {
  MotherGameItem::OnLoadStart();
  if (buttonLabel) buttonLabel->text = kAddingLabel;
}

void MotherDescriptiveGameItem::OnLoadComplete() {
  MotherGameItem::OnLoadComplete();
  const MotherGameData* data = DataController();
  SetButtonLabel(data && data->IsCached);
}

void MotherDescriptiveGameItem::LoadSavedDescription() {
  const std::string stored = Engine::Prefs::GetString(DescriptionKey(GameID));
  if (stored.empty()) {
    description.clear();
    if (descriptionLabel) descriptionLabel->text.clear();
    RequestDescriptionWhenOnline();
    return;
  }
  description = stored;
}

void MotherDescriptiveGameItem::RequestDescriptionWhenOnline() {
  if (!HubServices::RequestGameInfo) return;
  if (Common::Core::API::APIInterface::IsConnected()) {
    HubServices::RequestGameInfo(GameID);
    return;
  }
  if (connectionListener_) return;
  Engine::Ref<MotherDescriptiveGameItem> self(this);
  connectionListener_ = Common::Core::API::Connection::onNetworkStateChange.Add([self](bool connected) {
    if (!connected || !self) return;
    self->StopWaitingForConnection();
    if (self->description.empty()) self->RequestDescriptionWhenOnline();
  });
}

void MotherDescriptiveGameItem::StopWaitingForConnection() {
  if (!connectionListener_) return;
  Common::Core::API::Connection::onNetworkStateChange.Remove(connectionListener_);
  connectionListener_ = {};
}

namespace {

// Waits on the backend facade, which is always active: a list item in a hidden list runs no routine of its own.
Engine::Routine ShowOnceTheAlertIsOpen(Engine::Ref<MotherDescriptiveGameItem> item) {
  auto open = Engine::Until([] { return UserAlert::IsOpen(); });
  co_await open;
  if (item) item->ShowIfAwaited();
}

}  // namespace

void MotherDescriptiveGameItem::OnDescriptionReceived(const std::string& text) {
  description = text;
  SetLabel();
  // The player opened it while it was on its way and has not closed the alert: it comes into that alert, once the
  // alert's pop-up is up (a second pop-up load while the first is under way would be dropped).
  if (!showWhenReceived_ || description.empty()) return;
  if (UserAlert::IsOpen()) {
    ShowIfAwaited();
  } else if (auto* facade = Common::Core::API::APIInterface::Instance()) {
    facade->StartRoutine(ShowOnceTheAlertIsOpen(Engine::Ref<MotherDescriptiveGameItem>(this)));
  }
}

void MotherDescriptiveGameItem::ShowIfAwaited() {
  if (!std::exchange(showWhenReceived_, false)) return;
  OpenDescription();
}

void MotherDescriptiveGameItem::SetLabel() {
  if (MotherGameData* data = DataController(); data && gameNameLabel) gameNameLabel->text = data->GameName();
  if (descriptionLabel && !description.empty()) descriptionLabel->text = description;
}

void MotherDescriptiveGameItem::SetButtonLabel(bool cached) {
  if (buttonLabel) buttonLabel->text = cached ? kPlayLabel : kAddLabel;
}

void MotherDescriptiveGameItem::OpenDescription() {
  const MotherGameData* data = DataController();
  if (description.empty()) {
    // Not here yet (asked for while the server was slow, and given up): asked again, and shown when it comes.
    showWhenReceived_ = true;
    RequestDescriptionWhenOnline();
  }
  UserAlert::Show(data ? data->GameName() : std::string(), description.empty() ? kDescriptionComing : description,
                  true, false, [self = Engine::Ref<MotherDescriptiveGameItem>(this)] {
                    if (self) self->showWhenReceived_ = false;
                  }, {}, "Close");
}

}  // namespace Common::Mother::Universal::App::Game::Items
