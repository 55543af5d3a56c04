/*
 * Decides whether the consent pop-up opens by itself, and answers questions about the stored
 * record. Awake subscribes to scene loads only while a choice is open; the first load of the scene
 * named App::kMotherSceneName ends the subscription and leads to the country check. Start
 * separately looks up the page address that DataPrivacyInterface links to. The record is read
 * afresh at each query, so a choice made in the meantime counts.
 */
#include "community/privacy/DataPrivacyController.h"

#include <optional>
#include <utility>

#include "backend/MotherAPI.h"
#include "backend/Persistence.h"
#include "community/CommunityHooks.h"
#include "foundation/AppHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Statics.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/App.h"

namespace Common::Core::Privacy::GDPR {

using Common::Community::CommunityHooks;
using Common::Core::AppHooks;
using Common::Core::API::DataSharingSettings;
using Common::Core::API::GeoDataResponse;
using Common::Core::API::MotherAPI;
using Common::Core::API::Persistence;
using Common::Core::Loading::New::Loader;

std::string DataPrivacyController::PrivacyURL;

namespace {
const bool registered = Engine::Statics::Register([] { DataPrivacyController::PrivacyURL.clear(); });
}  // namespace

std::string_view NameOf(Setting setting) {
  switch (setting) {
    case Setting::Unset: return "Unset";
    case Setting::Rejected: return "Rejected";
    case Setting::Accepted: return "Accepted";
  }
  // Reached only by a value outside the three enumerators.
  return "Unset";
}

// ---- queries

DataSharingSettings DataPrivacyController::DataConsent() {
  return Persistence::DataConsent();
}

bool DataPrivacyController::RequireConsent() {
  // Comes before the record is read: in this edition an Unset field neither opens the pop-up nor
  // holds back its Confirm button.
  if (App::IsOrvix()) return false;
  const DataSharingSettings consent = DataConsent();
  Engine::Log::Info("Settings: analytics ", NameOf(consent.analytics), " ads: ", NameOf(consent.advertisingIdentifier),
                    " ");
  // One open field is enough: analytics Accepted with advertising Unset still gives true.
  return consent.analytics == Setting::Unset || consent.advertisingIdentifier == Setting::Unset;
}

void DataPrivacyController::OpenDataPrivacyPopup() {
  Loader::LoadAdditiveScene(Loader::AdditiveSceneType::DataPrivacy, false, {});
}

// ---- lifecycle

void DataPrivacyController::Awake() {
  if (!RequireConsent()) return;
  sceneLoaded_ = Engine::SceneManager::sceneLoaded().Add(
      [this](Engine::Scene* scene, Engine::LoadSceneMode) { OnSceneLoaded(scene); });
}

void DataPrivacyController::Start() {
  // The callback writes only the static address, so it does not need this object to be alive when
  // the answer comes.
  AppHooks::Call(CommunityHooks::platform.FetchPrivacyUrl,
                       [](std::optional<std::string> url, std::string error) {
                         if (url)
                           PrivacyURL = std::move(*url);
                         else
                           Engine::Log::Info("Failed with error: ", Engine::Log::Quote(error));
                       });
  // This build's analytics keep their events on the device and have no personal-data page: nothing failed.
  if (!CommunityHooks::platform.FetchPrivacyUrl)
    Engine::Log::Info("DataPrivacyController: the analytics keep their events on this device, so the privacy "
                      "pop-up links to no analytics page");
}

void DataPrivacyController::OnDestroy() { StopListening(); }

// Runs at the first hub load and again from OnDestroy, then with an empty handle, as also when
// Awake never subscribed.
void DataPrivacyController::StopListening() {
  Engine::SceneManager::sceneLoaded().Remove(sceneLoaded_);
  sceneLoaded_ = {};
}

// ---- the first hub load

void DataPrivacyController::OnSceneLoaded(Engine::Scene* scene) {
  // Other scenes leave the subscription in place, so the wait goes on.
  if (!scene || scene->name() != App::kMotherSceneName) return;
  StopListening();
  const GeoDataResponse stored = Persistence::GeoData();
  if (stored.Ready()) {
    if (!stored.IsUS()) OpenDataPrivacyPopup();
    return;
  }
  MotherAPI::RequestGeoData([](const GeoDataResponse& answer) {
    // The player may have settled both choices while the request was under way, so the record is
    // checked again.
    if (answer.Ready() && !answer.IsUS() && RequireConsent()) OpenDataPrivacyPopup();
  });
}

}  // namespace Common::Core::Privacy::GDPR
