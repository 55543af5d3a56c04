/*
 * Fills the phone header from the login state and points, and turns its button presses into scene
 * loads or calls on the phone frame. Login changes run SetUserInfo again, which refreshes the
 * whole player row, while a points update goes to OnPointsUpdated alone. Presses that need the hub
 * load its scene first and finish their work in a callback.
 */
#include "shell/header/MobileGameUIController.h"

#include "backend/APIInterface.h"
#include "backend/PlayerPointsAPI.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/io/Invariant.h"
#include "engine/ui/RichText.h"
#include "foundation/AppHooks.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/App.h"
#include "shell/menu/GlassManager.h"
#include "shell/mobile/MobileInGameUIManager.h"

namespace Common::Core::AppUI {

using API::APIInterface;
using Loading::New::Loader;
using Phone = Common::Mobile::Core::AppUI::MobileInGameUIManager;

std::function<std::optional<int>()> MobileGameUIController::NextRedeemableCost;
std::function<void()> MobileGameUIController::ShowRedeemables;

namespace {
const bool registered = Engine::Statics::Register([] {
  // Both hooks go back to empty, so the app has to fill them again after a statics reset.
  MobileGameUIController::NextRedeemableCost = {};
  MobileGameUIController::ShowRedeemables = {};
});

using Engine::Show;
}  // namespace

MobileGameUIController* MobileGameUIController::_instance() { return Engine::InstanceSlot<MobileGameUIController>::Get(); }

void MobileGameUIController::OnEnable() {
  Engine::InstanceSlot<MobileGameUIController>::Set(this);
  SetGlass();
  SetUserInfo();
  loginWatch_.Start([this] { UserLoginStateChange(); });
  points_ = API::PlayerPointsAPI::onPointsUpdated.Add([this](int points) { OnPointsUpdated(points); });
  bindings_.Bind(homeBtn, [this] { HomePressed(); });
  bindings_.Bind(signInBtn, [this] { SignInPressed(); });
  bindings_.Bind(signUpBtn, [this] { SignUpPressed(); });
  bindings_.Bind(nextRedeemableBtn, [this] { NextRedeemablePressed(); });
  bindings_.Bind(trainingBtn, [this] { TrainingPressed(); });
  bindings_.Bind(paytablesBtn, [this] { PaytablesPressed(); });
  // Runs only where App::IsQuendral() holds. The delayed call hands nothing over if no phone frame
  // exists by then.
  if (App::IsQuendral()) Invoke("RegisterSignedInButtons", [this] { RegisterSignedInButtons(); }, kRegisterDelay);
}

void MobileGameUIController::OnDisable() {
  Engine::InstanceSlot<MobileGameUIController>::Release(this);
  loginWatch_.Stop();
  API::PlayerPointsAPI::onPointsUpdated.Remove(points_);
  bindings_.Clear();
  CancelInvoke("RegisterSignedInButtons");
}

void MobileGameUIController::SetGlass() {
  Common::Core::UI::GlassManager* manager = Common::Core::UI::GlassManager::instance();
  if (manager == nullptr) {
    Engine::Log::Error("Glass Manager Null!");
    return;
  }
  // The callback holds its own copy of the reference instead of this bar, and looks the image up
  // when the sprite arrives, so an image that is gone by then is skipped.
  Engine::Ref<Engine::Image> target = glass;
  manager->GetGameSprite([target](Engine::Sprite sprite) {
    if (Engine::Image* image = target.Get()) image->sprite = sprite;
  });
}

// Being logged in and being anonymous are separate questions here. A logged-in user gets the name
// and points row, but the training and paytables group appears only if that user is not anonymous.
void MobileGameUIController::SetUserInfo() {
  if (!APIInterface::IsUserLoggedIn()) {
    Show(userInfoGroup, false);
    Show(signedInButtonGroup, false);
    Show(anonButtonGroup, true);
    return;
  }
  const auto user = APIInterface::GetUser();
  Show(userInfoGroup, true);
  SetMemberBadge();
  // Escaped so that markup characters in a player's name show as typed instead of formatting the
  // label.
  if (usernameTxt) usernameTxt->text = Engine::RichText::Escape(user.formattedName);
  OnPointsUpdated(API::PlayerPointsAPI::GetPlayerPoints());
  // The hook is tested before the call because calling an empty std::function throws. No hook and
  // no next reward both give nullopt, which hides the shortcut.
  const std::optional<int> cost = NextRedeemableCost ? NextRedeemableCost() : std::nullopt;
  if (nextRedeemableBtn) nextRedeemableBtn->gameObject()->SetActive(cost.has_value());
  if (cost && playersClubNextRewardTxt) playersClubNextRewardTxt->text = Engine::Invariant::N0(*cost);
  Show(signedInButtonGroup, !user.IsAnon());
}

// The button's active flag doubles as the record that a next reward exists: SetUserInfo sets it
// and OnPointsUpdated reads it.
bool MobileGameUIController::RedeemShown() const {
  return nextRedeemableBtn && nextRedeemableBtn->gameObject()->activeSelf();
}

void MobileGameUIController::OnPointsUpdated(int points) {
  if (playersClubTotalTxt) playersClubTotalTxt->text = Engine::Invariant::N0(points);
  if (!RedeemShown() || !NextRedeemableCost) return;
  const std::optional<int> cost = NextRedeemableCost();
  // Reaching the cost exactly is enough: at a cost of 500, 500 points write the redeem text, while
  // 499 leave the label untouched.
  if (cost && points >= *cost && playersClubNextRewardTxt) playersClubNextRewardTxt->text = kRedeem;
}

void MobileGameUIController::SetMemberBadge() {
  if (!memberBadge || APIInterface::GetUser().IsAnon()) return;
  memberBadge->SetSprite(memberBadgeSprite);
}

void MobileGameUIController::SetTrainingModeAvailable(bool available) {
  if (trainingBtn) trainingBtn->gameObject()->SetActive(available);
}

void MobileGameUIController::RegisterSignedInButtons() {
  Phone* frame = Phone::GetInstance();
  if (frame == nullptr) return;
  // The argument true includes inactive children, so the label is found even while its button
  // group is hidden. A missing button hands over an empty reference.
  Engine::Ref<Engine::Text> training = trainingBtn ? Engine::Ref<Engine::Text>(trainingBtn->gameObject()->GetComponentInChildren<Engine::Text>(true)) : Engine::Ref<Engine::Text>();
  Engine::Ref<Engine::Text> paytables = paytablesBtn ? Engine::Ref<Engine::Text>(paytablesBtn->gameObject()->GetComponentInChildren<Engine::Text>(true)) : Engine::Ref<Engine::Text>();
  frame->SetSignedInButtonLabels(training, paytables);
}

void MobileGameUIController::HomePressed() { Loader::LoadMotherScene(App::Scenes::Mother, false); }

void MobileGameUIController::SignInPressed() {
  Loader::LoadMotherSceneWithCallback(App::Scenes::Mother, [] { AppHooks::Call(AppHooks::hub.OpenLoginForm); });
}

void MobileGameUIController::SignUpPressed() {
  Loader::LoadMotherSceneWithCallback(App::Scenes::Mother, [] { AppHooks::Call(AppHooks::hub.OpenSignUpForm); });
}

void MobileGameUIController::NextRedeemablePressed() {
  Loader::LoadMotherSceneWithCallback(App::Scenes::Mother, [] {
    // Tested after the hub has loaded, not at the press, because the hook may be filled only once
    // the hub is there.
    if (ShowRedeemables) ShowRedeemables();
  });
}

void MobileGameUIController::TrainingPressed() {
  if (Phone* frame = Phone::GetInstance()) frame->OnTrainingModeButtonPressed();
}

void MobileGameUIController::PaytablesPressed() {
  if (Phone* frame = Phone::GetInstance()) frame->OnPaytableButtonPressed();
}

}  // namespace Common::Core::AppUI
