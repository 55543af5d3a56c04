/*
 * Records each request at the call and answers it on a later frame from the outcome fields as they
 * stand by then. Login and graph answers also depend on the session: initialisation must have
 * succeeded, and graph requests need a login too. Logging out and app events take effect at once.
 */
#include "engine/platform/FakeSocialLogin.h"

#include "engine/platform/ServiceSlot.h"

namespace Engine {

namespace {
using Slot = ServiceSlot<SocialLogin, FakeSocialLogin>;
}  // namespace

SocialLogin& SocialLogin::Current() { return Slot::Current(); }
void SocialLogin::Install(std::unique_ptr<SocialLogin> service) { Slot::Install(std::move(service)); }

FakeSocialLogin& FakeSocialLogin::Use() { return Slot::InstallFresh(); }

void FakeSocialLogin::Init(std::function<void()> done) {
  Later([this, done = std::move(done)] {
    initialized_ = initSucceeds;
    // Called whether or not initialisation succeeded, so the caller must ask IsInitialized.
    if (done) done();
  });
}

void FakeSocialLogin::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                               std::function<void(const SocialLoginResult&)> done) {
  loginRequests.push_back(permissions);
  Later([this, done = std::move(done)] {
    SocialLoginResult result;
    // Checked first, so a login before a successful Init fails whatever loginOutcome says.
    if (!initialized_) {
      result.error = "The SDK is not initialised";
    } else if (loginOutcome == Outcome::Cancelled) {
      result.cancelled = true;
    } else if (loginOutcome == Outcome::Error) {
      result.error = "Login failed";
    } else {
      // Success is a result with neither cancelled nor error set. The other branches leave
      // loggedIn_ alone, so a cancelled attempt does not end an earlier login.
      loggedIn_ = true;
    }
    if (done) done(result);
  });
}

void FakeSocialLogin::GraphGet(const std::string& query, std::function<void(const SocialGraphResult&)> done) {
  graphQueries.push_back(query);
  Later([this, done = std::move(done)] {
    SocialGraphResult result;
    // The login is checked when the answer is due, so a LogOut made after the call still fails the
    // request. The query is only recorded; success returns the whole profile.
    if (graphFails || !IsLoggedIn())
      result.error = "Graph request failed";
    else
      result.values = profile;
    if (done) done(result);
  });
}

void FakeSocialLogin::LogOut() {
  ++logouts;
  loggedIn_ = false;
}

void FakeSocialLogin::LogAppEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
  appEvents.emplace_back(name, parameters);
}

// Only the address is kept of what is shared, and no login is needed.
void FakeSocialLogin::ShareLink(const std::string& url, const std::string&, const std::string&, const std::string&,
                                std::function<void(const SocialShareResult&)> done) {
  sharedLinks.push_back(url);
  Later([this, done = std::move(done)] {
    SocialShareResult result;
    if (shareOutcome == Outcome::Cancelled)
      result.cancelled = true;
    else if (shareOutcome == Outcome::Error)
      result.error = "Share failed";
    else
      result.postId = "fake-post";
    if (done) done(result);
  });
}

}  // namespace Engine
