/*
 * Turns presses in the consent pop-up into writes to the stored record, a post to the server and
 * page openings. A row reports through Instance to OnUserConsent, which stores the choice and lets
 * ConsentUpdated lock or free Confirm. Confirm reads the record back instead of asking the rows,
 * so it posts what was stored. The instance slot and the button bindings are held from OnEnable to
 * OnDisable.
 */
#include "community/privacy/DataPrivacyInterface.h"

#include <utility>

#include "backend/APIEndpoints.h"
#include "backend/APIInterface.h"
#include "backend/MotherAPI.h"
#include "backend/Persistence.h"
#include "community/CommunityHooks.h"
#include "foundation/AppHooks.h"
#include "community/privacy/DataPrivacyController.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/platform/UrlOpener.h"
#include "foundation/alerts/UserAlert.h"

namespace Common::Core::Privacy::GDPR {

using Common::Community::CommunityHooks;
using Common::Core::AppHooks;
using Common::Core::API::APIEndpoints;
using Common::Core::API::APIInterface;
using Common::Core::API::MotherAPI;
using Common::Core::API::Persistence;
using Common::Core::AppUI::Universal::UserAlert;

// ---- queries

DataPrivacyInterface* DataPrivacyInterface::Instance() { return Engine::InstanceSlot<DataPrivacyInterface>::Get(); }

bool DataPrivacyInterface::PersonalisedAdsAllowed() {
  return DataPrivacyController::DataConsent().advertisingIdentifier == Setting::Accepted;
}

bool DataPrivacyInterface::AnalyticsAllowed() {
  return DataPrivacyController::DataConsent().analytics == Setting::Accepted;
}

// ---- lifecycle

void DataPrivacyInterface::OnEnable() {
  AdditiveBase::OnEnable();
  Engine::InstanceSlot<DataPrivacyInterface>::Set(this);
  if (APIInterface::IsUserLoggedIn())
    StartRoutine(ShowUserRecordChoice());
  personalisedAdsConsentChanged = false;
  // PrivacyURL is read at the press, not here, so a lookup that ends after the pop-up opened still
  // gives a working link.
  bindings_.Bind(analyticsPrivacyBtn, [this] { OpenExternalUrl(DataPrivacyController::PrivacyURL, true); });
  // The path has no leading slash, so the base address has to end with one.
  bindings_.Bind(ccpaBtn, [this] { OpenExternalUrl(APIEndpoints::BaseServerUrl() + std::string(kCcpaPath), false); });
  bindings_.Bind(dataSharingOptOutBtn,
                 [this] { OpenExternalUrl(APIEndpoints::BaseServerUrl() + std::string(kOptOutPath), false); });
  bindings_.Bind(confirmBtn, [this] { Confirm(); });
  // Gives Confirm its first state from the record, before any press.
  ConsentUpdated();
}

void DataPrivacyInterface::OnDisable() {
  bindings_.Clear();
  Engine::InstanceSlot<DataPrivacyInterface>::Release(this);
}

Engine::Routine DataPrivacyInterface::ShowUserRecordChoice() {
  // After the rows' own loading, which would otherwise put the stored setting back over it.
  co_await Engine::Until([this] {
    // A row whose reference is empty is passed over, so it can't hold up the wait; an empty list
    // ends it at once.
    for (const auto& ref : options)
      if (GDPROption* row = ref.Get(); row && !row->IsLoaded()) return false;
    return true;
  });
  const bool allowed = APIInterface::GetUser().AllowPersonalisedAds();
  // UpdateState does not notify the pop-up, so the change flag stays false and Confirm without a
  // press posts nothing.
  for (const auto& ref : options)
    if (GDPROption* row = ref.Get(); row && row->option == OptionType::PersonalisedAds)
      row->UpdateState(allowed ? GDPROption::Consent::Accepted : GDPROption::Consent::Rejected);
}

// ---- choices

void DataPrivacyInterface::OnUserConsent(OptionType option, bool consentGiven) {
  // The whole record is read, one field replaced and the whole written back, which keeps the other
  // row's choice.
  API::DataSharingSettings consent = DataPrivacyController::DataConsent();
  const Setting setting = consentGiven ? Setting::Accepted : Setting::Rejected;
  if (option == OptionType::PersonalisedAds) {
    consent.advertisingIdentifier = setting;
    // Marks a press, not a difference: Reject followed by Accept still posts, once, with the last
    // choice.
    personalisedAdsConsentChanged = true;
  } else {
    consent.analytics = setting;
  }
  Persistence::SetDataConsent(consent);
  ConsentUpdated();
}

void DataPrivacyInterface::ConsentUpdated() {
  if (Engine::Button* confirm = confirmBtn.Get()) confirm->interactable = !DataPrivacyController::RequireConsent();
}

void DataPrivacyInterface::Confirm() {
  if (personalisedAdsConsentChanged)
    MotherAPI::PostPrivacyOptionUpdate(PersonalisedAdsAllowed());
  // Called on each Confirm, even when no choice was changed.
  AppHooks::Call(CommunityHooks::backend.OnUserUpdatedDataPrivacySetting);
  SetActive(false, true);
}

// ---- pages

void DataPrivacyInterface::OpenExternalUrl(const std::string& url, bool external) {
  // The analytics' page is unknown when its lookup failed: there is nothing to ask about.
  if (url.empty()) return;
  // Kept until the alert is answered; another link pressed before that replaces it.
  currentUrl = url;
  UserAlert::Show(external ? UserAlert::AlertType::RedirectToExternalWebsite
                           : UserAlert::AlertType::RedirectToQuendralWebsite,
                  [self = Engine::Ref<DataPrivacyInterface>(this)] {
                    // The pop-up may be gone when the answer comes, so it is looked up through the
                    // reference.
                    DataPrivacyInterface* popup = self.Get();
                    if (!popup || popup->currentUrl.empty()) return;
                    Engine::UrlOpener::Open(popup->currentUrl);
                    // With the address cleared, a repeated answer opens nothing.
                    popup->currentUrl.clear();
                  });
}

}  // namespace Common::Core::Privacy::GDPR
