#pragma once
// TicketTrackerConfig: the issue-tracker account that tickets go to, a setting of the installation: the file
// "ticket-tracker.json" in the data folder (owner-only like the app's other settings files):
//   { "apiRoot": "https://<account>.unfuddle.com/api/v1", "projectID": 1, "messageID": 1 }
// The root must be an https address (plain http only to a loopback host, which tests use): the tester's login
// travels with every request. No login is ever stored; the tester types it into the ticket form each run.
#include <optional>
#include <string>
#include <string_view>

namespace Unfuddle {

struct TicketTrackerConfig {
  static constexpr std::string_view kFileName = "ticket-tracker.json";

  std::string apiRoot;
  int projectID = 0;
  int messageID = 0;

  // The file's values; nullopt (and a warning) when it is missing or unusable.
  static std::optional<TicketTrackerConfig> Load();
  // Why the root can't be used, or nullopt when it can.
  static std::optional<std::string> CheckRoot(std::string_view apiRoot);
};

}  // namespace Unfuddle
