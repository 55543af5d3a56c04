#pragma once
// MotherUserInfoHeading: the greeting with the player's name, players-club points and (in game scenes) the daily
// score, and the sign-up button for players who are not logged in. One at a time: Instance while enabled.
//
// The greeting: "Hello <color=yellow>NAME</color>" (without "Hello " when prefixWelcomeToUsername is off); with
// points it goes on ",\nyou have N players club points." and, in a game scene with a daily score,
// "\nDaily Score: S". A refresh that reads no points keeps the points it had. A guest reads "Hello Guest. Sign in
// to gain full access." The name is escaped for rich text.
//
// The player's picture (the stored one on every refresh, a new one when it arrives) shows beside the greeting
// for a logged-in player; a guest or a player without a picture has the picture hidden.
//
// Refreshes: enabling, every login and logout and CallUpdateUserInfo (everything), a new picture, points and
// daily-score updates, and scene-type changes (whether the score shows).
#include <optional>
#include <string>

#include "backend/LoginWatch.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/io/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/loading/Loader.h"
#include "hub/accounts/UserPicture.h"

namespace Common::Mother::Redesign {

class MotherUserInfoHeading : public Engine::Behaviour {
 public:
  using SceneType = Common::Core::Loading::New::Loader::SceneType;
  static constexpr const char* kGuestGreeting = "Hello Guest. Sign in to gain full access.";

  // ---- set in the scene
  Engine::Ref<Engine::Image> userProfileImg;
  Engine::Ref<Engine::Text> label;  // optional
  bool prefixWelcomeToUsername = true;
  Engine::Ref<Engine::GameObject> signUpGrp;  // optional

  std::string _username;
  std::optional<int> _score;
  std::optional<int> _points;
  bool _displayDailyScore = false;
  SceneType _sceneType = SceneType::Init;

  static MotherUserInfoHeading* Instance();
  // The greeting for these values.
  static std::string Greeting(bool prefixWelcome, const std::string& username, std::optional<int> points,
                              bool displayDailyScore, std::optional<int> score);
  static void CallUpdateUserInfo();

  void UpdateUserInfo();
  void UpdateText();
  void UpdateUserImage(const Engine::Texture2D& picture);
  void PlayerPointsUpdated(int points);
  void OnDailyScoreUpdated(int score);
  void OnSceneTypeUpdated(SceneType type);
  void SetDailyScoreEnabled();
  void SignUpPressed();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle onImage_, onPoints_, onScore_, onScene_;
  Common::Core::API::LoginWatch loginWatch_;
  UserPicture picture_;
};

}  // namespace Common::Mother::Redesign
