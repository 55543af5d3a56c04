#pragma once
// Where the wire layer reaches the parts of the backend client built on it: the version check, the stored
// login, the stored user record, the big-hit retry, and the app type of the start-up. Each part fills its slot
// when it starts (its Initialise); an empty slot does nothing or answers false, so the transport, the
// connection check and the facade's connection hooks run alone, and tests fill the slots with probes.
// A statics reset empties every slot.
#include <functional>

namespace Common::Core::API {

class BackendHooks {
 public:
  BackendHooks() = delete;

  struct Slots {
    std::function<bool()> isKenoApp;                       // App::IsVarnello
    std::function<bool()> isUserStored;                    // Persistence::UserDetails has a non-zero qvid
    std::function<bool()> isActivelyLoggedIn;              // UserAPI::IsActivelyLoggedIn
    std::function<void()> requestVersionDetails;           // MotherAPI::RequestVersionDetails
    std::function<void()> postLoginFromStoredCredentials;  // UserAPI::PostLoginFromStoredCredentials
    std::function<void()> retryStoredBigHitUpload;         // GameAPI's retry of a stored big hit
  };
  static Slots& slots();

  static bool IsKenoApp() { return Ask(slots().isKenoApp); }
  static bool IsUserStored() { return Ask(slots().isUserStored); }
  static bool IsActivelyLoggedIn() { return Ask(slots().isActivelyLoggedIn); }
  static void RequestVersionDetails() { Run(slots().requestVersionDetails); }
  static void PostLoginFromStoredCredentials() { Run(slots().postLoginFromStoredCredentials); }
  static void RetryStoredBigHitUpload() { Run(slots().retryStoredBigHitUpload); }

 private:
  static bool Ask(const std::function<bool()>& slot) { return slot && slot(); }
  static void Run(const std::function<void()>& slot) {
    if (slot) slot();
  }
};

}  // namespace Common::Core::API
