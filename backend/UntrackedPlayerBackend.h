#pragma once
// UntrackedPlayerBackend: the services of a registered player who is connected but holds no game session, for the
// programs that play tables headless (the returns tool, the benchmarks). Rounds are untracked, so nothing is
// posted and no server figure replaces the credits; nothing logs in, asks for versions or uploads a big hit.
#include "backend/APIInterface.h"

namespace Common::Core::API {

class UntrackedPlayerBackend : public APIInterface::Backend {
 public:
  UserDetailsResponse GetUser() override;
  bool IsSessionValid() override { return false; }
  bool IsConnected() override { return true; }
  void PostDrawDetails() override {}
  bool IsActivelyLoggedIn() override { return false; }
  void PostLoginFromStoredCredentials() override {}
  void RequestVersionDetails() override {}
  void RetryStoredBigHitUpload() override {}
};

}  // namespace Common::Core::API
