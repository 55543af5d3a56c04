#pragma once
// DataPrivacyController: the start-up side of the data consent. On waking, while a stored setting is Unset, it
// waits for the first hub load of the run and then opens the consent pop-up by itself, outside the United
// States: a stored country decides at once, else the geolocation service is asked and its answer decides (no
// country: no pop-up). A fresh install has no stored record, which counts as consenting to both, so it never
// opens the pop-up by itself. On its first frame it asks for the analytics' personal-data page (PrivacyURL).
//
// The stored record is Persistence::DataConsent, the country Persistence::GeoData (MotherAPI::RequestGeoData
// stores each answer there). Put it on an object that outlives the scene loads (the start-up scene's).
#include <string>
#include <string_view>

#include "backend/DataSharingSettings.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/SceneManager.h"

namespace Common::Core::Privacy::GDPR {

using Setting = Common::Core::API::ConsentState;

class DataPrivacyController : public Engine::Behaviour {
 public:
  // The analytics' personal-data page; empty until found (and after a failed lookup).
  static std::string PrivacyURL;

  // The stored record (both Accepted when none is stored).
  static Common::Core::API::DataSharingSettings DataConsent();
  // A setting is still Unset (never in the sales edition); logs the two settings.
  static bool RequireConsent();
  // Opens the consent pop-up through the loader.
  static void OpenDataPrivacyPopup();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnSceneLoaded(Engine::Scene* scene);
  void StopListening();

  Engine::EventHandle sceneLoaded_;
};

std::string_view NameOf(Setting setting);

}  // namespace Common::Core::Privacy::GDPR
