#pragma once
// SocialManager: posts a link to the player's feed through the social SDK's link-share dialog
// (Engine::SocialLogin::ShareLink) and reports how it ended. The referral and reward pop-ups and the big-win
// pop-up share through it; the analytics count completed shares through OnShareComplete.
//
// The link: the app's store page by default, the share address when it is not blank, the image address when
// that is not blank (the image wins when both are given). A cancelled dialog and an SDK error both report
// Failed (never Cancelled); OnShareComplete is raised only for a completed share. The Twitter share completes at
// once and posts nothing. Without an instance both shares report Completed at once.
//
// Lifecycle: wakes -> Instance; destroyed -> Instance cleared. Main thread; the SDK answers on a later frame.
#include <functional>
#include <string>

#include "backend/FirebaseListener.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace Common::Mother::Gamification {

class SocialManager : public Engine::Behaviour {
 public:
  enum class ResultType : int { Completed = 0, Failed = 1, Cancelled = 2 };
  using SocialType = Common::Firebase::SocialType;
  using Callback = std::function<void(ResultType)>;

  static Engine::Event<SocialType> OnShareComplete;
  static SocialManager* Instance();

  static void ShareFacebook(const std::string& shareUrl, const std::string& imageUrl, Callback callback);
  static void ShareTwitter(const std::string& message, const std::string& hashtags, const std::string& imageUrl,
                           Callback callback);
  // The address the Facebook share posts for these two addresses.
  static std::string LinkFor(const std::string& shareUrl, const std::string& imageUrl);

  // ---- virtual operations, in slot order
 protected:
  void Awake() override;
 public:
  virtual Engine::Routine ComposeForTwitter(std::string message, std::string hashtags, std::string imageUrl,
                                            Callback callback);
  virtual Engine::Routine ComposeForFacebook(std::string shareUrl, std::string imageUrl, Callback callback);

 protected:
  void OnDestroy() override;
};

}  // namespace Common::Mother::Gamification
