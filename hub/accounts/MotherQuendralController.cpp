/*
 * Sends each link button to one of three places: a pop-up scene through the loader, an outside
 * page through an AccountServices hook, or the hub's sign-up form. Bindings last from enable to
 * disable, so a disabled panel reacts to no press.
 */
#include "hub/accounts/MotherQuendralController.h"

#include <functional>
#include <utility>

#include "foundation/loading/Loader.h"
#include "hub/accounts/AccountServices.h"
#include "hub/universal/Mother.h"

namespace Common::Mother::Redesign {

using Common::Core::Loading::New::Loader;

namespace {
// These numbers are the argument OpenSocialPage takes to choose the page, so they must stay in
// step with the function set in that hook.
constexpr int kFacebook = 0;
constexpr int kTwitter = 1;
}  // namespace

void MotherQuendralController::OnEnable() {
  // The table is local and gone after the loop; what lasts is held by bindings_. A new button
  // needs one more row here and nothing in OnDisable, which clears them all.
  const std::vector<std::pair<Engine::Ref<Engine::Button>, std::function<void()>>> wiring = {
      {visitSiteBtn, [this] { VisitSitePressed(); }}, {reviewBtn, [this] { ReviewPressed(); }},
      {supportBtn, [this] { SupportPressed(); }},     {facebookBtn, [this] { FacebookPressed(); }},
      {twitterBtn, [this] { TwitterPressed(); }},     {signUpBtn, [this] { SignUpPressed(); }},
  };
  for (const auto& [button, action] : wiring) bindings_.Bind(button, action);
}

void MotherQuendralController::OnDisable() {
  bindings_.Clear();
}

void MotherQuendralController::VisitSitePressed() {
  // An unset hook makes the press do nothing, as with the two social buttons below.
  if (AccountServices::OpenWebsitePage) AccountServices::OpenWebsitePage(Common::Core::API::PublicConstants::URLType::Quendral);
}

void MotherQuendralController::ReviewPressed() { Loader::LoadAdditiveScene(Loader::AdditiveSceneType::Review, false, {}); }

void MotherQuendralController::SupportPressed() { Loader::LoadAdditiveScene(Loader::AdditiveSceneType::Support, false, {}); }

void MotherQuendralController::FacebookPressed() {
  if (AccountServices::OpenSocialPage) AccountServices::OpenSocialPage(kFacebook);
}

void MotherQuendralController::TwitterPressed() {
  if (AccountServices::OpenSocialPage) AccountServices::OpenSocialPage(kTwitter);
}

void MotherQuendralController::SignUpPressed() {
  // Without a live hub instance there is no form to open, and the press is ignored.
  if (Universal::App::Mother* root = Universal::App::Mother::Instance())
    root->OpenLoginInterface(Universal::App::Mother::UserLoginInterfaceType::SignUp);
}

}  // namespace Common::Mother::Redesign
