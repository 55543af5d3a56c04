#pragma once
// DeveloperHooks: what the testing panel reaches of services that live beside it rather than below it: the
// advert manager's interstitial settings and the support manager's game-data post. Each is filled when the app is
// wired; an empty slot is a service that is not there (the panel shows zeros, and a post answers at once as
// failed, so its button never stays locked). Cleared by a statics reset.
#include <functional>
#include <string>

namespace Common::Testing {

class DeveloperHooks {
 public:
  struct Ads {
    // AdManager's InterstitialStart, InterstitialFrequency, RewardedAdPromptDelta and InterstitialTimeDelay (in
    // whole seconds).
    std::function<int()> InterstitialStart;
    std::function<int()> InterstitialFrequency;
    std::function<int()> RewardedAdPromptDelta;
    std::function<int()> InterstitialTimeDelaySeconds;
    // AdManager::ForceSetInterstitialFrequency(start, frequency, rewardedPromptDelta): the testing values.
    std::function<void(int start, int frequency, int rewardedPromptDelta)> ForceSetInterstitialFrequency;
  };

  // SupportManager::SubmitGameData(username, content, done): done(isSuccess, response) once the post answers.
  using SubmitGameDataHook =
      std::function<void(const std::string& username, const std::string& content,
                         std::function<void(bool isSuccess, const std::string& response)> done)>;

  static Ads ads;
  static SubmitGameDataHook SubmitGameData;
};

}  // namespace Common::Testing
