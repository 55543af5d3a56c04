/*
 * Keeps the greeting, the picture and the sign-up group in step with the account. Updates land in
 * cached fields (name, points, score, scene type), and UpdateText rebuilds the whole greeting from
 * them, so one source can change its part without asking for the others. UpdateUserInfo is the
 * full refresh: it reads the login state first and then takes either the player's branch or the
 * guest's.
 */
#include "hub/accounts/MotherUserInfoHeading.h"

#include "backend/APIInterface.h"
#include "backend/GameAPI.h"
#include "backend/Persistence.h"
#include "backend/PlayerPointsAPI.h"
#include "backend/UserAPI.h"
#include "engine/core/InstanceSlot.h"
#include "engine/io/Invariant.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "hub/accounts/AccountServices.h"
#include "hub/universal/Mother.h"

namespace Common::Mother::Redesign {

using Common::Core::API::APIInterface;
using Common::Core::API::UserAPI;
using Common::Core::Loading::New::Loader;

MotherUserInfoHeading* MotherUserInfoHeading::Instance() { return Engine::InstanceSlot<MotherUserInfoHeading>::Get(); }

void MotherUserInfoHeading::CallUpdateUserInfo() {
  if (MotherUserInfoHeading* heading = Instance()) heading->UpdateUserInfo();
}

void MotherUserInfoHeading::Awake() {
  if (!signUpGrp) return;
  if (auto* button = signUpGrp->GetComponentInChildren<Engine::Button>(true))
    button->onClick.AddListener([this] { SignUpPressed(); });
}

void MotherUserInfoHeading::OnEnable() {
  Engine::InstanceSlot<MotherUserInfoHeading>::Set(this);
  // Read anew on enabling, since scene changes are not heard while disabled; it must be set before
  // UpdateUserInfo, which derives the score flag from it.
  _sceneType = Loader::CurrentSceneType();
  loginWatch_.Start([this] { UpdateUserInfo(); });
  onImage_ = UserAPI::onUserImageUpdated.Add([this](const Engine::Texture2D& picture) { UpdateUserImage(picture); });
  onPoints_ = Common::Core::API::PlayerPointsAPI::onPointsUpdated.Add([this](int points) { PlayerPointsUpdated(points); });
  onScore_ = Common::Core::API::GameAPI::dailyScoreUpdated.Add([this](int score) { OnDailyScoreUpdated(score); });
  onScene_ = Loader::OnSceneTypeUpdated.Add([this](SceneType type) { OnSceneTypeUpdated(type); });
  UpdateUserInfo();
}

void MotherUserInfoHeading::OnDisable() {
  Engine::InstanceSlot<MotherUserInfoHeading>::Release(this);
  loginWatch_.Stop();
  UserAPI::onUserImageUpdated.Remove(onImage_);
  Common::Core::API::PlayerPointsAPI::onPointsUpdated.Remove(onPoints_);
  Common::Core::API::GameAPI::dailyScoreUpdated.Remove(onScore_);
  Loader::OnSceneTypeUpdated.Remove(onScene_);
}

// The score line hangs on the points: without points the result ends after the name, even with a
// score at hand. For Ann with 500 points and a score of 70 in a game scene it gives three lines,
// the last being "Daily Score: 70".
std::string MotherUserInfoHeading::Greeting(bool prefixWelcome, const std::string& username, std::optional<int> points,
                                            bool displayDailyScore, std::optional<int> score) {
  const std::string name = std::string(prefixWelcome ? "Hello " : "") + "<color=yellow>" + Engine::RichText::Escape(username) +
                           "</color>";
  if (!points) return name;
  std::string text = name + ",\nyou have " + Engine::Invariant::N0(*points) + " players club points.";
  if (displayDailyScore && score) text += "\nDaily Score: " + std::to_string(*score);
  return text;
}

void MotherUserInfoHeading::UpdateUserInfo() {
  const bool loggedIn = APIInterface::IsUserLoggedIn();
  if (signUpGrp) signUpGrp->SetActive(!loggedIn);
  if (loggedIn) {
    SetDailyScoreEnabled();
    if (label) {
      _username = APIInterface::GetUser().formattedName;
      const int points = AccountServices::Points();
      // A reading below 1 leaves _points alone: with 40 cached and 0 read, the greeting still says
      // 40. PlayerPointsUpdated itself stores whatever value it is given, 0 included.
      if (points >= 1) {
        PlayerPointsUpdated(points);
      } else {
        UpdateText();
      }
    }
    picture_.Show(userProfileImg.Get(), Common::Core::API::Persistence::UserImage());
    return;
  }
  if (label) label->text = kGuestGreeting;
  // Dropped for a guest so that the next player to log in does not see the previous one's points
  // or score.
  _score.reset();
  _points.reset();
  picture_.Show(userProfileImg.Get(), std::nullopt);
}

void MotherUserInfoHeading::UpdateUserImage(const Engine::Texture2D& picture) {
  picture_.Show(userProfileImg.Get(), APIInterface::IsUserLoggedIn() ? std::optional(picture) : std::nullopt);
}

void MotherUserInfoHeading::SetDailyScoreEnabled() { _displayDailyScore = _sceneType == SceneType::Game; }

void MotherUserInfoHeading::UpdateText() {
  if (label) label->text = Greeting(prefixWelcomeToUsername, _username, _points, _displayDailyScore, _score);
}

void MotherUserInfoHeading::PlayerPointsUpdated(int points) {
  _points = points;
  UpdateText();
}

void MotherUserInfoHeading::OnDailyScoreUpdated(int score) {
  _score = score;
  // The score is kept even outside game scenes, so it is ready when a later refresh shows it.
  if (_displayDailyScore) UpdateText();
}

void MotherUserInfoHeading::OnSceneTypeUpdated(SceneType type) {
  _sceneType = type;
  SetDailyScoreEnabled();
}

void MotherUserInfoHeading::SignUpPressed() {
  // The callback captures nothing and looks the hub root up when it runs, so it does not depend on
  // this heading surviving the scene load.
  Loader::LoadMotherSceneWithCallback(Common::Core::App::Scenes::Mother, [] {
    if (auto* root = Universal::App::Mother::Instance())
      root->OpenLoginInterface(Universal::App::Mother::UserLoginInterfaceType::SignUp);
  });
}

}  // namespace Common::Mother::Redesign
