/*
 * Runs each share as a routine on the live instance and tells the caller how it ended. The static
 * entry points find the instance, start a Compose routine and return; the routine goes on after
 * the end of the frame. On completion the routines run the caller's callback first and raise
 * OnShareComplete second.
 */
#include "community/share/SocialManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "backend/PublicConstants.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/platform/SocialLogin.h"

namespace Common::Mother::Gamification {

Engine::Event<SocialManager::SocialType> SocialManager::OnShareComplete;

namespace {
const bool registered = Engine::Statics::Register([] { SocialManager::OnShareComplete.Clear(); });

// An empty text counts as blank, since all_of holds for an empty range. The unsigned char matters:
// isspace is undefined for negative values, which a plain char can give for non-ASCII bytes.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// A caller may pass no callback; calling an empty std::function would throw.
void Report(const SocialManager::Callback& callback, SocialManager::ResultType result) {
  if (callback) callback(result);
}
}  // namespace

SocialManager* SocialManager::Instance() { return Engine::InstanceSlot<SocialManager>::Get(); }

void SocialManager::Awake() { Engine::InstanceSlot<SocialManager>::Set(this); }

void SocialManager::OnDestroy() { Engine::InstanceSlot<SocialManager>::Release(this); }

// The later assignment wins: a share address with an image address of one space gives the share
// address.
std::string SocialManager::LinkFor(const std::string& shareUrl, const std::string& imageUrl) {
  std::string link = Common::Core::API::PublicConstants::StoreURL();
  if (!IsBlank(shareUrl)) link = shareUrl;
  if (!IsBlank(imageUrl)) link = imageUrl;
  return link;
}

void SocialManager::ShareFacebook(const std::string& shareUrl, const std::string& imageUrl, Callback callback) {
  SocialManager* manager = Instance();
  if (!manager) {
    // The caller still gets its answer, but OnShareComplete is not raised, so its listeners don't
    // count this share.
    Report(callback, ResultType::Completed);
    return;
  }
  manager->StartRoutine(manager->ComposeForFacebook(shareUrl, imageUrl, std::move(callback)));
}

void SocialManager::ShareTwitter(const std::string& message, const std::string& hashtags, const std::string& imageUrl,
                                 Callback callback) {
  SocialManager* manager = Instance();
  if (!manager) {
    Report(callback, ResultType::Completed);
    return;
  }
  manager->StartRoutine(manager->ComposeForTwitter(message, hashtags, imageUrl, std::move(callback)));
}

Engine::Routine SocialManager::ComposeForTwitter(std::string, std::string, std::string, Callback callback) {
  // The wait makes the callback run after ShareTwitter has returned, not inside the call.
  co_await Engine::EndOfFrame();
  Report(callback, ResultType::Completed);
  OnShareComplete.Raise(SocialType::Twitter);
}

// The texts are taken by value because the routine outlives the call that started it; references
// could dangle after the wait.
Engine::Routine SocialManager::ComposeForFacebook(std::string shareUrl, std::string imageUrl, Callback callback) {
  const std::string link = LinkFor(shareUrl, imageUrl);
  Engine::Log::Info("ShareURL ", Engine::Log::Quote(shareUrl), " Image URL ", Engine::Log::Quote(imageUrl));
  co_await Engine::EndOfFrame();
  // The answer handler captures the callback and not the manager, so it does not touch an instance
  // destroyed in the meantime.
  Engine::SocialLogin::Current().ShareLink(link, "", "", "",
                                           [callback = std::move(callback)](const Engine::SocialShareResult& result) {
                                             if (result.cancelled || !result.error.empty()) {
                                               Report(callback, ResultType::Failed);
                                               return;
                                             }
                                             Report(callback, ResultType::Completed);
                                             OnShareComplete.Raise(SocialType::Facebook);
                                           });
}

}  // namespace Common::Mother::Gamification
