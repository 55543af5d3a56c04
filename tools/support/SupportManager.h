#pragma once
// SupportManager: sends the app's three short messages to the operators' chat workspace through its incoming
// webhooks: a support message (the support form), a review message (the review pop-up) and a test game-data
// message (the testing panel). A message is JSON of two section blocks, a header and a body in the service's
// light markup, in this exact layout (keys in this order, no white space):
//   {"blocks":[{"type":"section","block_id":"section100","text":{"type":"mrkdwn","text":HEADER}},
//              {"type":"section","block_id":"section101","text":{"type":"mrkdwn","text":BODY}}]}
// posted with Content-Type and Accept "application/json" to the address of its kind (SupportConfig). The
// callback learns whether the post went through (no network error, no HTTP error status) and the reply text;
// after every support post, whatever its result, OnSupportRequested is raised (the analytics count it).
//
// Mended: a message that cannot be sent (no manager in the scene, no address set for its kind) reports a failure
// at once instead of never reporting, so the forms waiting for it are never left locked; a post that hangs ends
// after kTimeoutSeconds. The addresses carry their channel's secret token and are never logged or shown.
//
// Lifecycle: wakes -> Instance; destroyed -> Instance cleared. Main thread; posts complete on a later frame.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace Common::Support {

class SupportManager : public Engine::Behaviour {
 public:
  enum class DataType : int { Review = 0, Support = 1, GameData = 2 };
  using RequestDelegate = std::function<void(bool isSuccess, std::string data)>;

  static constexpr const char* kVersion = "2.7.1";  // AppConstants::Version
  static constexpr const char* kBuild = "2712";
  static constexpr double kTimeoutSeconds = 30;

  static Engine::Event<> OnSupportRequested;
  static SupportManager* Instance();

  static void RequestSupport(const std::string& formattedName, int qvid, const std::string& appType,
                             const std::string& topic, const std::string& content, RequestDelegate requestDelegate);
  static void SubmitReview(const std::string& formattedName, int qvid, const std::string& appType, int starsCount,
                           const std::string& content, RequestDelegate requestDelegate);
  static void SubmitGameData(const std::string& username, const std::string& content, RequestDelegate requestDelegate);
  // The version, build, platform, device and operating-system lines every support message ends with.
  static std::string GetAdditionalInfo();

  // The message JSON of a header and a body (text that is not UTF-8 is replaced, never thrown on).
  static std::string MessageJson(const std::string& header, const std::string& body);
  // The body of a review: a filled star per star given, an empty one for the rest, then " - " and the text.
  static std::string ReviewBody(int starsCount, const std::string& content);
  static std::string ReviewHeader(const std::string& formattedName, int qvid, const std::string& appType);

  void SubmitData(DataType dataType, const std::string& jsonData, RequestDelegate requestDelegate);
  Engine::Routine POSTRequest(std::string url, std::string jsonData, RequestDelegate requestDelegate);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Common::Support
