#include "hub/HubServices.h"

#include "engine/core/Statics.h"

namespace Common::Mother {

namespace {
const bool registered = Engine::Statics::Register([] {
  HubServices::UserConfirmedEmail = {};
  HubServices::PostUserDetailsRequest = {};
  HubServices::GameHistory = {};
  HubServices::StoredLoginName = {};
  HubServices::RequestGameInfo = {};
  HubServices::InitialiseSignUpPrompt = {};
  HubServices::WaitForCloudStore = {};
  HubServices::PostNewLogin = {};
  HubServices::SetDefaultGameType = {};
});
}  // namespace

}  // namespace Common::Mother
