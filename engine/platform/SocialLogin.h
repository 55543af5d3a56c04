#pragma once
// The social-network SDK the app signs in and shares through (the Facebook login of the accounts and the
// link-share dialog of the big hits): initialise, log in with read permissions, ask the graph for the profile,
// the access token, log out, app events and link sharing. Results arrive on the main thread, on a later frame.
//
// No such SDK exists on this machine: Current() is a FakeSocialLogin unless another implementation is installed.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct SocialLoginResult {
  bool cancelled = false;
  std::string error;  // empty on success
};

struct SocialGraphResult {
  std::string error;                              // empty on success
  std::map<std::string, std::string> values;      // the answer's keys ("name", "email", "id", ...)
};

struct SocialShareResult {
  bool cancelled = false;
  std::string error;
  std::string postId;
};

class SocialLogin {
 public:
  virtual ~SocialLogin() = default;

  virtual void Init(std::function<void()> done) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                        std::function<void(const SocialLoginResult&)> done) = 0;
  // A graph GET, e.g. "me?fields=name,email,first_name,last_name".
  virtual void GraphGet(const std::string& query, std::function<void(const SocialGraphResult&)> done) = 0;
  // The current access token's text; empty when not logged in.
  virtual std::string AccessToken() const = 0;
  virtual void LogOut() = 0;
  virtual void LogAppEvent(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
  virtual void ShareLink(const std::string& url, const std::string& title, const std::string& description,
                         const std::string& photoUrl, std::function<void(const SocialShareResult&)> done) = 0;

  static SocialLogin& Current();
  static void Install(std::unique_ptr<SocialLogin> service);
};

}  // namespace Engine
