#pragma once
// One answer the fake backend gives: a status and a body, after an optional hold, or no answer at all.
#include <string>

namespace Common::Core::API::Testing {

struct ScriptedReply {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  double delaySeconds = 0;  // wall-clock hold before the answer, on the server's own clock
  bool drop = false;        // the connection is cut after the status line, before a complete answer
  bool never = false;       // held until the server stops (or ReleaseHeld), then dropped
  std::string location;     // a redirect's target (an address, or a path below the root)

  static ScriptedReply Json(std::string body, int status = 200);
  static ScriptedReply Status(int status, std::string body = {});
  // Any bytes under their own content type (pictures).
  static ScriptedReply Content(std::string body, std::string contentType);
  static ScriptedReply Dropped();
  static ScriptedReply Never();
  // A 302 to the address: to the request's own path it is a loop no client gets out of.
  static ScriptedReply Redirect(std::string location);
  // The same answer, given after a hold.
  ScriptedReply After(double seconds) const;
};

}  // namespace Common::Core::API::Testing
