/*
 * Builds the start-up scene of a support-tool test with three webhook settings aimed at a loopback
 * server, and resets the settings when the test ends. The replies are scripted and the addresses
 * set before the scene loads, so a support manager created there finds them in place. Tests then
 * store a player record and collect the posts that the server recorded.
 */
#include "tests/tools/SupportWorld.h"

#include "backend/Persistence.h"
#include "engine/platform/Device.h"
#include "foundation/startup/FoundationScenes.h"
#include "tests/support/ScriptedReply.h"
#include "tools/support/SupportConfig.h"
#include "tools/support/SupportManager.h"
#include "tools/support/SupportPopups.h"

namespace Common::Support::Testing {

using Common::Core::API::Testing::ScriptedReply;

SupportWorld::SupportWorld(bool withManager) {
  Engine::Device::SetDeviceModel("TestPhone 7");
  Engine::Device::SetOperatingSystem("TestOS 1.0");
  for (const char* path : {kReviewPath, kSupportPath, kTestDataPath}) hooks.ReplyAt(path, ScriptedReply::Content("ok", "text/plain"));
  SupportConfig::SetWebhook(SupportConfig::Hook::Review, hooks.Url(kReviewPath));
  SupportConfig::SetWebhook(SupportConfig::Hook::Support, hooks.Url(kSupportPath));
  SupportConfig::SetWebhook(SupportConfig::Hook::TestData, hooks.Url(kTestDataPath));
  Common::Core::FoundationScenes::Register();
  SupportPopups::RegisterPrefabs();
  engine.LoadScene(
      "Init_Universal",
      [withManager](Engine::Scene& scene) {
        Common::Core::FoundationScenes::BuildLoader(scene);
        Engine::GameObject* popups = Common::Core::FoundationScenes::BuildPopupLoader(scene);
        SupportPopups::AddReferences(*popups->GetComponent<Common::Core::Loading::New::PopupLoader>());
        if (withManager) scene.CreateRoot("Support")->AddComponent<SupportManager>();
      },
      0);
  engine.Step(2);
}

// The settings are static and outlive the world; without the reset a later test would inherit the
// addresses of a server that is gone.
SupportWorld::~SupportWorld() { SupportConfig::Reset(); }

void SupportWorld::SetUser(int qvid, const std::string& formattedName) {
  Common::Core::API::UserDetailsResponse user;
  user.success = true;
  user.qvid = qvid;
  user.formattedName = formattedName;
  Common::Core::API::Persistence::SetUserDetails(user);
}

std::vector<Common::Core::API::Testing::RecordedRequest> SupportWorld::PostsTo(const char* path, size_t count) {
  std::vector<Common::Core::API::Testing::RecordedRequest> posts;
  engine.StepUntilReal([&] {
    // Every poll reads the whole record again, so posts kept from the last poll would count twice.
    posts.clear();
    for (const auto& request : hooks.Requests())
      if (request.path == std::string("/") + path) posts.push_back(request);
    return posts.size() >= count;
  });
  // The wait's own result is dropped, so callers check the size.
  return posts;
}

}  // namespace Common::Support::Testing
