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
  AccountServices::FormattedName = {};
  AccountServices::NumberOfAchievements = {};
  AccountServices::NumberOfStars = {};
  AccountServices::OpenWebsitePage = {};
  AccountServices::AppleSignInSupported = {};
  AccountServices::onLoginFailed.Clear();
  AccountServices::onRegistrationSuccess.Clear();
  AccountServices::onRegistrationFailed.Clear();
  AccountServices::onEmailChanged.Clear();
  AccountServices::onPointsUpdated.Clear();
  AccountServices::dailyScoreUpdated.Clear();
});
}  // namespace

}  // namespace Common::Mother
