#pragma once
// TicketManager: files a ticket in the maker's project on the issue tracker (its REST interface, JSON and XML,
// HTTP basic authentication), straight from the running app, with an optional copy of the app's log and an
// optional screenshot attached. The ticket form drives it and listens to its static events.
//
// Sign-in (SetCredentials): OnUserSent; "Verifying credentials..." (GET account; a failure ends it with
// OnUserDone(false, answer body)); "Downloading assignees..." (GET people) and "Downloading milestones..." (GET
// milestones), whose failures only leave their lists empty; then OnUserDone(true, "").
//
// Filing (CreateTicket), progress lines by task id: 0 the log upload, 1 the screenshot upload, 2 the ticket, 3 the
// ticket id lookup, 4 + i the link of attachment i. Each line starts "<b>Pending</b>" and ends Complete or Failed.
// The first failed step ends the filing with OnDataDone(false, answer body); later steps are skipped. An upload
// answer that is no XML or holds no single key, and a lookup answer that is no JSON, count as failed.
// Without uploads the filing ends after the ticket; no id lookup is made.
//
// Safety:
// - the login lives in memory only (never stored or logged), is sent only to the configured root, which must be
//   https (plain http to loopback only), and is wiped when the component goes;
// - the captured log is a DeviceLogRing: bounded, and scrubbed of tokens, web addresses' paths and queries,
//   authorisation values and the login itself.
//
// Lifecycle: Instance from wake to destroy; the log is captured while the component is enabled.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/io/Bytes.h"
#include "engine/io/HttpRequest.h"
#include "engine/io/Json.h"
#include "engine/io/Texture2D.h"
#include "tools/ticket/DeviceLogRing.h"

namespace Unfuddle {

class TicketManager : public Engine::Behaviour {
 public:
  struct Assignee {
    int id = 0;
    std::string first_name;
    std::string last_name;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Assignee, id, first_name, last_name)
  };
  struct Assignees {
    std::vector<Assignee> data;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Assignees, data)
  };
  struct Milestone {
    int id = 0;
    std::string title;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Milestone, id, title)
  };
  struct Milestones {
    std::vector<Milestone> data;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Milestones, data)
  };
  struct Ticket {
    int assignee_id = 0;
    std::string description;
    int id = 0;
    int milestone_id = 0;
    std::string priority;
    std::string summary;
    // Every field but id is equal.
    bool IsMatch(const Ticket* other) const;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Ticket, assignee_id, description, id, milestone_id, priority, summary)
  };
  struct Tickets {
    std::vector<Ticket> data;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Tickets, data)
  };
  struct Attachment {
    std::string filename;
    std::string key;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Attachment, filename, key)
  };
  struct Attachments {
    std::vector<Attachment> data;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Attachments, data)
  };
  // A progress line for the form; never sent.
  struct Task {
    int id = 0;
    std::string heading;
    std::string status;
  };

  using RequestDelegate = std::function<void(bool isSuccess, const std::string& response)>;
  enum class DataType : int { Account = 0, Attachments = 1, Milestones = 2, People = 3, Tickets = 4, Upload = 5 };

  static constexpr const char* kPending = "<b>Pending</b>";
  static constexpr const char* kComplete = "<color=green><b>Complete</b></color>";
  static constexpr const char* kFailed = "<color=red><b>Failed</b></color>";
  static constexpr double kRequestTimeoutSeconds = 30;
  static constexpr size_t kMaxReplyBytes = 4u * 1024 * 1024;

  // ---- set in the scene (from the installation's TicketTrackerConfig when the builder finds one)
  std::string apiRoot;  // "https://<account>.unfuddle.com/api/v1"
  int projectID = 0;
  int messageID = 0;
  size_t maxLogLines = DeviceLogRing::kDefaultCapacity;

  // ---- state
  DeviceLogRing activeDebugLog;
  std::optional<Engine::Texture2D> activeScreenshot;  // opaque RGB content, the screen's size
  Attachments activeAttachments;
  std::optional<Ticket> activeTicket;
  int activeID = 0;

  static TicketManager* Instance();

  static Engine::Event<const std::vector<Assignee>&> OnAssigneesAvailable;
  static Engine::Event<const std::vector<Milestone>&> OnMilestonesAvailable;
  static Engine::Event<> OnUserSent;
  static Engine::Event<const std::string&> OnUserUpdate;
  static Engine::Event<bool, const std::string&> OnUserDone;
  static Engine::Event<> OnDataSent;
  static Engine::Event<const Task&> OnDataUpdate;
  static Engine::Event<bool, const std::string&> OnDataDone;

  // ================================================================ virtual operations, in slot order
  // (the wake, enable and disable handlers)
  virtual void OnLogMessageReceived(Engine::LogLevel level, const std::string& message);
  // GET of the address + ".json" + arguments; success hands over {"data": <answer>}, failure the raw answer.
  virtual Engine::Routine GetData(DataType dataType, std::string arguments, RequestDelegate callback);
  // POST of the bytes with the type's content type; the answer as it came.
  virtual Engine::Routine SetData(DataType dataType, Engine::Bytes bytes, RequestDelegate callback);
  virtual Engine::Routine GETRequest(std::string url, RequestDelegate callback);
  virtual Engine::Routine POSTRequest(std::string url, Engine::Bytes bytes, std::string contentType,
                                      RequestDelegate callback);
  virtual std::string GetAddress(DataType dataType) const;
  virtual std::string EncodeCredentials(const std::string& username, const std::string& password) const;
  virtual std::string GetContent(DataType dataType) const;
  virtual Engine::Routine SetCredentials_Internal();
  virtual Engine::Routine CreateTicket_Internal(Ticket ticket, bool attachDeviceLog, bool attachScreenshot);
  virtual Engine::Routine TakeScreenshot_Internal(std::function<void()> onDone);
  virtual void SetCredentials(const std::string& username, const std::string& password);
  virtual void TakeScreenshot(std::function<void()> onDone);
  virtual void CreateTicket(int assignee, const std::string& description, int milestone, const std::string& priority,
                            const std::string& summary, bool attachDeviceLog, bool attachScreenshot);

  bool HasCredentials() const { return !activeUsername_.empty() || !activePassword_.empty(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Answer {
    bool ok = false;
    std::string body;
  };
  Engine::Routine Send(Engine::HttpRequest request, RequestDelegate callback);
  Engine::Routine Upload(int taskId, std::string fileName, Engine::Bytes content, bool* ok, std::string* failure);
  static void Progress(int id, std::string heading, const char* status);
  void WipeCredentials();

  std::string activeUsername_;
  std::string activePassword_;
  Engine::EventHandle logHandle_;
};

}  // namespace Unfuddle
