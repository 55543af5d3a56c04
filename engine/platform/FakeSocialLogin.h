#pragma once
// The social login whose outcomes a test chooses (and the desktop's stand-in, where it stays uninitialised, as
// an SDK that can't start). Set the outcome fields before the call; every call is recorded.
//
//   auto& fb = FakeSocialLogin::Use();
//   fb.initSucceeds = true;
//   fb.loginOutcome = FakeSocialLogin::Outcome::Success;
//   fb.profile = {{"id", "42"}, {"email", "a@b.c"}};
#include <map>
#include <string>
#include <vector>

#include "engine/platform/FakeService.h"
#include "engine/platform/SocialLogin.h"

namespace Engine {

class FakeSocialLogin final : public SocialLogin, public FakeService {
 public:
  enum class Outcome { Success, Cancelled, Error };

  // Installs a fresh fake as Current() and returns it.
  static FakeSocialLogin& Use();

  // --- outcomes
  bool initSucceeds = false;
  Outcome loginOutcome = Outcome::Success;
  std::string token = "fake-access-token";
  std::map<std::string, std::string> profile;
  bool graphFails = false;
  Outcome shareOutcome = Outcome::Success;

  // --- what the app did
  std::vector<std::vector<std::string>> loginRequests;
  std::vector<std::string> graphQueries;
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> appEvents;
  std::vector<std::string> sharedLinks;
  int activations = 0;
  int logouts = 0;

  void Init(std::function<void()> done) override;
  bool IsInitialized() const override { return initialized_; }
  void ActivateApp() override { ++activations; }
  bool IsLoggedIn() const override { return initialized_ && loggedIn_; }
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                std::function<void(const SocialLoginResult&)> done) override;
  void GraphGet(const std::string& query, std::function<void(const SocialGraphResult&)> done) override;
  std::string AccessToken() const override { return IsLoggedIn() ? token : std::string(); }
  void LogOut() override;
  void LogAppEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;
  void ShareLink(const std::string& url, const std::string& title, const std::string& description,
                 const std::string& photoUrl, std::function<void(const SocialShareResult&)> done) override;

  // A test can start logged in (an SDK that remembers an earlier login).
  void SetLoggedIn(bool loggedIn) { loggedIn_ = loggedIn; }

 private:
  bool initialized_ = false;
  bool loggedIn_ = false;
};

}  // namespace Engine
