/*
 * Signs a user in to the issue tracker and files tickets there, reporting each stage through
 * static events. Sign-in and filing are coroutines that await one request after another; each
 * request passes through GetData or SetData down to Send, which adds the login and hands the
 * outcome to a callback. Callbacks store that outcome in a local of the awaiting coroutine, which
 * then decides whether to go on. Filing also shares member state: the captured log, the last
 * screenshot, the keys of finished uploads and the ticket id that the attachment address is built
 * from. Credentials have to be set before a request can carry them.
 */
#include "tools/ticket/TicketManager.h"

#include <chrono>
#include <ctime>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/core/Str.h"
#include "engine/io/Base64.h"
#include "engine/io/Http.h"
#include "engine/platform/ScreenCapture.h"
#include "tools/ticket/TicketTrackerConfig.h"
#include "tools/ticket/TicketXml.h"

namespace Unfuddle {

// The events are static, so listeners subscribe without holding a manager. Arguments go out by
// reference, in places to a temporary that ends with the Raise call, so a listener must copy what
// it wants to keep.
Engine::Event<const std::vector<TicketManager::Assignee>&> TicketManager::OnAssigneesAvailable;
Engine::Event<const std::vector<TicketManager::Milestone>&> TicketManager::OnMilestonesAvailable;
Engine::Event<> TicketManager::OnUserSent;
Engine::Event<const std::string&> TicketManager::OnUserUpdate;
Engine::Event<bool, const std::string&> TicketManager::OnUserDone;
Engine::Event<> TicketManager::OnDataSent;
Engine::Event<const TicketManager::Task&> TicketManager::OnDataUpdate;
Engine::Event<bool, const std::string&> TicketManager::OnDataDone;

namespace {

struct State {
  Engine::Ref<TicketManager> instance;
};

// A function-local static is built on first use, so the state is ready even when other static
// initialisers reach it first.
State& S() {
  static State state;
  return state;
}

// The constant exists for its initialiser, which hands over the reset. Subscriptions are static
// and would outlast any one manager, so the reset clears every event together with the instance
// reference. A new static event needs its line here too.
const bool registered = Engine::Statics::Register([] {
  S() = State{};
  TicketManager::OnAssigneesAvailable.Clear();
  TicketManager::OnMilestonesAvailable.Clear();
  TicketManager::OnUserSent.Clear();
  TicketManager::OnUserUpdate.Clear();
  TicketManager::OnUserDone.Clear();
  TicketManager::OnDataSent.Clear();
  TicketManager::OnDataUpdate.Clear();
  TicketManager::OnDataDone.Clear();
});

const char* TypeName(Engine::LogLevel level) {
  switch (level) {
    case Engine::LogLevel::Info: return "Log";
    case Engine::LogLevel::Warning: return "Warning";
    case Engine::LogLevel::Error: return "Error";
  }
  // Reached only by a value outside the enumerators, which is labelled like Info.
  return "Log";
}

// The local time as a long time text ("11:05:22 PM").
std::string LongTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Turns 0 to 23 into a twelve-hour clock without a leading zero: 23 gives 11, while 0 and 12
  // both leave remainder 0 and become 12. The rest, with its padded minutes and seconds, comes
  // from strftime.
  const int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
  char rest[16];
  std::strftime(rest, sizeof rest, ":%M:%S %p", &local);
  return std::to_string(hour) + rest;
}

// Gives the upload file names their number, so logs or screenshots filed at different milliseconds
// get different names.
int64_t UnixMillisecondsNow() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The result is used as a path segment by GetAddress, so the spelling is part of the request and
// not just a label.
std::string LowerName(TicketManager::DataType type) {
  switch (type) {
    case TicketManager::DataType::Account: return "account";
    case TicketManager::DataType::Attachments: return "attachments";
    case TicketManager::DataType::Milestones: return "milestones";
    case TicketManager::DataType::People: return "people";
    case TicketManager::DataType::Tickets: return "tickets";
    case TicketManager::DataType::Upload: return "upload";
  }
  return {};
}

// The waits are named objects: GCC 12 destroys temporaries of a co_await expression twice.
Engine::detail::WaitAwaiter Finished(const std::shared_ptr<Engine::HttpOperation>& operation) {
  // The predicate holds its own shared pointer, so the operation stays alive for as long as
  // something can still poll it.
  return Engine::Until(std::function<bool()>([operation] { return operation->isDone(); }));
}

}  // namespace

// Compares a ticket just filed with those the tracker lists. The id is left out because the local
// ticket still has 0 there while the listed one has the tracker's number. A null argument is no
// match.
bool TicketManager::Ticket::IsMatch(const Ticket* other) const {
  return other != nullptr && assignee_id == other->assignee_id && description == other->description &&
         milestone_id == other->milestone_id && priority == other->priority && summary == other->summary;
}

TicketManager* TicketManager::Instance() { return S().instance.Get(); }

// ---- lifecycle -----------------------------------------------------------------------------------------------

void TicketManager::Awake() {
  // A manager that wakes later replaces an earlier one as the instance.
  S().instance = Engine::Ref<TicketManager>(this);
  // The ring takes its size here, so a change to maxLogLines after waking has no effect on it.
  activeDebugLog = DeviceLogRing(maxLogLines);
}

void TicketManager::OnEnable() {
  // The handler captures a reference object rather than the bare pointer and tests it on each
  // message, so a message that arrives when the manager is gone is dropped.
  Engine::Ref<TicketManager> self(this);
  logHandle_ = Engine::Log::messageReceived().Add([self](Engine::LogLevel level, const std::string& message) {
    if (TicketManager* manager = self.Get()) manager->OnLogMessageReceived(level, message);
  });
}

void TicketManager::OnDisable() { Engine::Log::messageReceived().Remove(logHandle_); }

void TicketManager::OnDestroy() {
  WipeCredentials();
  // Clears the instance only if it is still this one. If a second manager woke before the first
  // was destroyed, the second stays registered.
  if (S().instance.Get() == this) S().instance = {};
}

// Runs when the component is destroyed and also before a new login is stored, so characters of the
// former one are overwritten in both cases.
void TicketManager::WipeCredentials() {
  // Overwritten before release, so the login does not linger in freed memory.
  for (char& c : activeUsername_) c = '\0';
  for (char& c : activePassword_) c = '\0';
  activeUsername_.clear();
  activePassword_.clear();
  activeDebugLog.ForgetAll();
}

// Each entry carries level and local time ahead of the text, as in "[Warning][11:05:22 PM] text".
// The whole line goes through the ring's Add, which is where scrubbing and the size limit apply.
void TicketManager::OnLogMessageReceived(Engine::LogLevel level, const std::string& message) {
  // The engine's log carries no stack traces, so errors are kept as their message alone.
  activeDebugLog.Add(Engine::Str("[", TypeName(level), "][", LongTimeNow(), "] ", message));
}

// ---- addresses -----------------------------------------------------------------------------------------------

std::string TicketManager::GetAddress(DataType dataType) const {
  // With projectID 3, Tickets ends in /projects/3/tickets, and Attachments with activeID 42 ends
  // in /projects/3/tickets/42/attachments.xml. Both ids are read at call time, so activeID must be
  // filled in before an attachment address is requested. Account alone sits directly under the
  // root.
  const std::string project = Engine::Str(apiRoot, "/projects/", projectID);
  switch (dataType) {
    case DataType::Account: return apiRoot + "/" + LowerName(dataType);
    case DataType::People:
    case DataType::Milestones:
    case DataType::Tickets: return project + "/" + LowerName(dataType);
    case DataType::Attachments: return Engine::Str(project, "/tickets/", activeID, "/attachments.xml");
    case DataType::Upload: return Engine::Str(project, "/messages/", messageID, "/attachments/upload");
  }
  return {};
}

// Upload posts a file's raw bytes; the other posts carry a document built by TicketXml.
std::string TicketManager::GetContent(DataType dataType) const {
  return dataType == DataType::Upload ? "application/octet-stream" : "application/xml";
}

// Builds the value of an HTTP basic Authorization header: user and password joined by a colon,
// then Base64. "user" and "pass" give "Basic dXNlcjpwYXNz". Base64 is an encoding, not encryption,
// so the result is as sensitive as the password.
std::string TicketManager::EncodeCredentials(const std::string& username, const std::string& password) const {
  return "Basic " + Engine::Base64::Encode(username + ":" + password);
}

// ---- requests ------------------------------------------------------------------------------------------------

Engine::Routine TicketManager::Send(Engine::HttpRequest request, RequestDelegate callback) {
  // The login goes to the configured tracker only, and only over https (loopback aside).
  if (auto why = TicketTrackerConfig::CheckRoot(apiRoot)) {
    // A refused root still answers the callback, with the reason as its text, so the awaiting step
    // fails like any other request and no header with the login is ever built.
    Engine::Log::Warning("TicketManager: ", *why);
    if (callback) callback(false, *why);
    co_return;
  }
  // Set here and not in the callers, so GET and POST share one login, one timeout of 30 seconds
  // and one reply limit of 4 MiB.
  request.SetHeader("Authorization", EncodeCredentials(activeUsername_, activePassword_))
      .SetTimeout(kRequestTimeoutSeconds)
      .SetMaxBodyBytes(kMaxReplyBytes);
  const std::shared_ptr<Engine::HttpOperation> operation = Engine::Http::Send(std::move(request));
  auto finished = Finished(operation);
  co_await finished;
  // The response is a reference into the operation, which the local shared pointer keeps alive
  // until the callback has returned.
  const Engine::HttpResponse& response = operation->response();
  std::string body = response.text();
  // A failure that came with a body keeps it, since that is the server's own explanation. Only
  // when there is none, as with a lost connection, does the transport's error text take its place.
  if (!response.succeeded() && body.empty()) body = response.error;
  if (callback) callback(response.succeeded(), body);
}

// The parameters are taken by value because a coroutine keeps them in its frame; references to a
// caller's temporaries could dangle after the first suspension.
Engine::Routine TicketManager::GETRequest(std::string url, RequestDelegate callback) {
  Engine::HttpRequest request = Engine::HttpRequest::Get(std::move(url));
  request.SetHeader("Content-Type", "application/json");
  Engine::Routine step1 = Send(std::move(request), std::move(callback));
  co_await step1;
}

Engine::Routine TicketManager::POSTRequest(std::string url, Engine::Bytes bytes, std::string contentType,
                                           RequestDelegate callback) {
  Engine::HttpRequest request = Engine::HttpRequest::Post(std::move(url), std::move(bytes), contentType);
  request.SetHeader("Accept", "application/xml");
  Engine::Routine step2 = Send(std::move(request), std::move(callback));
  co_await step2;
}

Engine::Routine TicketManager::GetData(DataType dataType, std::string arguments, RequestDelegate callback) {
  // The wrapper matches the tracker's bare answers to the structs with a data member: a list such
  // as [{"id":7}] becomes {"data":[{"id":7}]}, which then reads as Assignees, Milestones or
  // Tickets. It captures the callback by copy because it runs later, when the request is done.
  RequestDelegate wrap = [callback](bool ok, const std::string& body) {
    if (!callback) return;
    if (!ok) return callback(false, body);
    // The answer is parsed before it is wrapped, so an answer that is no JSON fails instead of being spliced in.
    std::optional<Engine::JsonValue> value = Engine::Json::Parse(body);
    if (!value) return callback(false, body);
    Engine::JsonValue wrapped = Engine::JsonValue::object();
    wrapped["data"] = std::move(*value);
    callback(true, Engine::Json::Write(wrapped));
  };
  // Tickets with "?limit=5" yields an address ending in tickets.json?limit=5, so arguments must
  // bring their own question mark.
  Engine::Routine step3 = GETRequest(GetAddress(dataType) + ".json" + arguments, std::move(wrap));
  co_await step3;
}

Engine::Routine TicketManager::SetData(DataType dataType, Engine::Bytes bytes, RequestDelegate callback) {
  Engine::Routine step4 = POSTRequest(GetAddress(dataType), std::move(bytes), GetContent(dataType), std::move(callback));
  co_await step4;
}

// ---- sign-in -------------------------------------------------------------------------------------------------

void TicketManager::SetCredentials(const std::string& username, const std::string& password) {
  // Has to come before the assignments, since it empties both fields.
  WipeCredentials();
  activeUsername_ = username;
  activePassword_ = password;
  // Nothing the log captures from now on may carry the login.
  activeDebugLog.Forget(password);
  // The request header carries this encoded form and not the plain password, so the log has to
  // know both. They are registered before the routine starts, which covers whatever its requests
  // log.
  activeDebugLog.Forget(Engine::Base64::Encode(username + ":" + password));
  StartRoutine(SetCredentials_Internal());
}

Engine::Routine TicketManager::SetCredentials_Internal() {
  OnUserSent.Raise();
  OnUserUpdate.Raise("Verifying credentials...");
  Answer account;
  // The lambda may write to a local by reference because this coroutine awaits the request, and
  // Send calls back before it ends. The account data itself is not used; only success counts, as
  // proof that the login works.
  Engine::Routine step5 = GetData(DataType::Account, "", [&account](bool ok, const std::string& body) { account = {ok, body}; });
  co_await step5;
  if (!account.ok) {
    OnUserDone.Raise(false, account.body);
    co_return;
  }

  OnUserUpdate.Raise("Downloading assignees...");
  Answer people;
  Engine::Routine step6 = GetData(DataType::People, "", [&people](bool ok, const std::string& body) { people = {ok, body}; });
  co_await step6;
  std::optional<Assignees> assignees = people.ok ? Engine::Json::FromText<Assignees>(people.body) : std::nullopt;
  // Raised on failure too, with an empty list, so a listener waiting for assignees gets an answer
  // either way. Milestones are handled alike.
  OnAssigneesAvailable.Raise(assignees ? assignees->data : std::vector<Assignee>{});

  OnUserUpdate.Raise("Downloading milestones...");
  Answer milestonesAnswer;
  Engine::Routine step7 = GetData(DataType::Milestones, "",
                   [&milestonesAnswer](bool ok, const std::string& body) { milestonesAnswer = {ok, body}; });
  co_await step7;
  std::optional<Milestones> milestones =
      milestonesAnswer.ok ? Engine::Json::FromText<Milestones>(milestonesAnswer.body) : std::nullopt;
  OnMilestonesAvailable.Raise(milestones ? milestones->data : std::vector<Milestone>{});

  OnUserUpdate.Raise("");
  OnUserDone.Raise(true, "");
}

// ---- the screenshot ------------------------------------------------------------------------------------------

void TicketManager::TakeScreenshot(std::function<void()> onDone) { StartRoutine(TakeScreenshot_Internal(std::move(onDone))); }

Engine::Routine TicketManager::TakeScreenshot_Internal(std::function<void()> onDone) {
  co_await Engine::EndOfFrame();
  if (std::optional<Engine::Texture2D> screen = Engine::ScreenCapture::Read(); screen && !screen->empty()) {
    // The tracker gets the screen's colours only: every pixel opaque.
    std::vector<uint8_t>& pixels = screen->pixels();
    // Pixels are four bytes each with alpha last, so the loop touches indexes 3, 7, 11 and so on.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    activeScreenshot = std::move(*screen);
  } else {
    Engine::Log::Warning("TicketManager: no screen to capture");
  }
  // Runs whether or not a capture succeeded. Without one, activeScreenshot keeps its former
  // content.
  if (onDone) onDone();
}

// ---- filing --------------------------------------------------------------------------------------------------

void TicketManager::CreateTicket(int assignee, const std::string& description, int milestone,
                                 const std::string& priority, const std::string& summary, bool attachDeviceLog,
                                 bool attachScreenshot) {
  // The id stays 0, because the tracker assigns it on submission.
  Ticket ticket;
  ticket.assignee_id = assignee;
  ticket.description = description;
  ticket.milestone_id = milestone;
  ticket.priority = priority;
  ticket.summary = summary;
  StartRoutine(CreateTicket_Internal(std::move(ticket), attachDeviceLog, attachScreenshot));
}

// Each step calls this twice with the same id and heading, first as pending and then with its
// outcome, so a listener can update one line in place.
void TicketManager::Progress(int id, std::string heading, const char* status) {
  OnDataUpdate.Raise(Task{id, std::move(heading), status});
}

// Sends one file and records its key for linking. The outcome goes through the two pointers, which
// must stay valid until the routine ends; CreateTicket_Internal meets this by awaiting it with
// locals of its own.
Engine::Routine TicketManager::Upload(int taskId, std::string fileName, Engine::Bytes content, bool* ok,
                                      std::string* failure) {
  const std::string heading = Engine::Str("Requesting key for attachment: ", fileName, "...");
  Progress(taskId, heading, kPending);
  Answer answer;
  Engine::Routine step8 = SetData(DataType::Upload, std::move(content), [&answer](bool success, const std::string& body) {
    answer = {success, body};
  });
  co_await step8;
  std::optional<std::string> key = answer.ok ? TicketXml::UploadKey(answer.body) : std::nullopt;
  // Covers two cases: the request failed, or it succeeded with an answer that UploadKey can't use.
  // The message tells them apart.
  if (!key) {
    Progress(taskId, heading, kFailed);
    *ok = false;
    *failure = answer.ok ? "The upload answer held no key: " + answer.body : answer.body;
    co_return;
  }
  Progress(taskId, heading, kComplete);
  // Only finished uploads are recorded, so the list holds exactly the files that the link steps
  // handle later.
  activeAttachments.data.push_back({fileName, *key});
  *ok = true;
}

// Uploads files first, then submits the ticket, then links the two. A failed upload therefore ends
// the filing before a ticket exists, whereas a failed lookup or link leaves the submitted ticket
// on the tracker.
Engine::Routine TicketManager::CreateTicket_Internal(Ticket ticket, bool attachDeviceLog, bool attachScreenshot) {
  OnDataSent.Raise();
  // Results of an earlier filing are dropped first; keys left over from one that failed would
  // otherwise be linked to this ticket.
  activeAttachments = {};
  activeTicket.reset();
  activeID = 0;
  bool ok = true;
  std::string failure;

  // An empty log is skipped without an error, and task 0 then never appears. The ids are fixed per
  // step, so the ticket is task 2 even with no uploads.
  if (attachDeviceLog && !activeDebugLog.Empty()) {
    std::string content;
    for (const std::string& line : activeDebugLog.Lines()) content += line + "\n";
    Engine::Routine step9 = Upload(0, Engine::Str("Console_Log_", UnixMillisecondsNow(), ".txt"), Engine::ToBytes(content), &ok,
                    &failure);
    co_await step9;
    if (!ok) {
      OnDataDone.Raise(false, failure);
      co_return;
    }
  }
  if (attachScreenshot && activeScreenshot && !activeScreenshot->empty()) {
    Engine::Routine step10 = Upload(1, Engine::Str("Screeenshot_", UnixMillisecondsNow(), ".png"), activeScreenshot->EncodePng(), &ok,
                    &failure);
    co_await step10;
    if (!ok) {
      OnDataDone.Raise(false, failure);
      co_return;
    }
  }

  Progress(2, "Submitting ticket...", kPending);
  Answer submitted;
  Engine::Routine step11 = SetData(DataType::Tickets,
                   Engine::ToBytes(TicketXml::Ticket(ticket.assignee_id, ticket.description, ticket.milestone_id,
                                                     ticket.priority, ticket.summary)),
                   [&submitted](bool success, const std::string& body) { submitted = {success, body}; });
  co_await step11;
  if (!submitted.ok) {
    activeTicket.reset();
    Progress(2, "Submitting ticket...", kFailed);
    OnDataDone.Raise(false, submitted.body);
    co_return;
  }
  // Set only once the tracker has accepted the ticket; the lookup below compares against it.
  activeTicket = ticket;
  Progress(2, "Submitting ticket...", kComplete);

  if (!activeAttachments.data.empty()) {
    Progress(3, "Requesting submitted ticket ID...", kPending);
    Answer lookup;
    Engine::Routine step12 = GetData(DataType::Tickets, "?limit=5", [&lookup](bool success, const std::string& body) {
      lookup = {success, body};
    });
    co_await step12;
    // Empty when the request failed or its answer can't be read as a ticket list; both end the
    // filing with the answer's text.
    const std::optional<Tickets> recent = lookup.ok ? Engine::Json::FromText<Tickets>(lookup.body) : std::nullopt;
    if (!recent) {
      Progress(3, "Requesting submitted ticket ID...", kFailed);
      OnDataDone.Raise(false, lookup.body);
      co_return;
    }
    // The submission's answer is not read for an id, so the ticket is recognised by content: the
    // first listed one that passes IsMatch supplies activeID, which GetAddress puts into the link
    // address.
    for (const Ticket& candidate : recent->data) {
      if (candidate.IsMatch(&*activeTicket)) {
        activeID = candidate.id;
        break;
      }
    }
    Progress(3, "Requesting submitted ticket ID...", kComplete);

    // Works on a copy because the loop suspends at every link and the member is public; a change
    // in between must not disturb the index or the entries being read.
    const std::vector<Attachment> files = activeAttachments.data;
    for (size_t i = 0; i < files.size(); ++i) {
      // Two uploads give tasks 4 and 5, following the fixed ids 0 to 3.
      const int taskId = 4 + static_cast<int>(i);
      const std::string heading = Engine::Str("Linking file ", files[i].filename, " to submitted ticket...");
      Progress(taskId, heading, kPending);
      Answer linked;
      Engine::Routine step13 = SetData(DataType::Attachments, Engine::ToBytes(TicketXml::Attachment(files[i].filename, files[i].key)),
                       [&linked](bool success, const std::string& body) { linked = {success, body}; });
      co_await step13;
      if (!linked.ok) {
        Progress(taskId, heading, kFailed);
        OnDataDone.Raise(false, linked.body);
        co_return;
      }
      Progress(taskId, heading, kComplete);
    }
    // Reached only when every link succeeded. After a failed link the list stays until the next
    // filing resets it.
    activeAttachments = {};
  }
  OnDataDone.Raise(true, "");
}

}  // namespace Unfuddle
