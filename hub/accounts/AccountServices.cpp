#include "hub/accounts/AccountServices.h"

#include "engine/core/Statics.h"

namespace Common::Mother {

namespace {
const bool registered = Engine::Statics::Register([] {
  AccountServices::PostRegistrationRequest = {};
  AccountServices::UpdateUserEmail = {};
  AccountServices::StoreLoginUserName = {};
  AccountServices::InitiateAccountDeletion = {};
  AccountServices::LogOut = {};
  AccountServices::AttemptLogout = {};
  AccountServices::GetPlayerPoints = {};
  AccountServices::OpenWebsitePage = {};
  AccountServices::OpenSocialPage = {};
  AccountServices::AppleSignInSupported = {};
});
}  // namespace

}  // namespace Common::Mother
