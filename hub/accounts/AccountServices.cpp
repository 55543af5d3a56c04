#include "hub/accounts/AccountServices.h"

#include "engine/core/Statics.h"

namespace Common::Mother {

// The slots live here rather than inline in the header: a program that uses one then links this file, and with it
// the reset below (an inline slot let the linker leave the file out, so a statics reset never emptied them).
decltype(AccountServices::PostRegistrationRequest) AccountServices::PostRegistrationRequest;
decltype(AccountServices::UpdateUserEmail) AccountServices::UpdateUserEmail;
decltype(AccountServices::StoreLoginUserName) AccountServices::StoreLoginUserName;
decltype(AccountServices::InitiateAccountDeletion) AccountServices::InitiateAccountDeletion;
decltype(AccountServices::LogOut) AccountServices::LogOut;
decltype(AccountServices::AttemptLogout) AccountServices::AttemptLogout;
decltype(AccountServices::GetPlayerPoints) AccountServices::GetPlayerPoints;
decltype(AccountServices::OpenWebsitePage) AccountServices::OpenWebsitePage;
decltype(AccountServices::OpenSocialPage) AccountServices::OpenSocialPage;
decltype(AccountServices::AppleSignInSupported) AccountServices::AppleSignInSupported;

namespace {
const bool registered = Engine::Statics::Register([] {
  AccountServices::VisitHooks([](std::string_view, auto& slot) { slot = {}; });
});
}  // namespace

}  // namespace Common::Mother
