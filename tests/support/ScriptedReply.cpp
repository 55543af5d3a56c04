/*
 * Builds the scripted answers by starting from the struct's defaults and changing only the fields
 * a kind of answer needs, so each result is a plain value that owns its strings.
 */
#include "tests/support/ScriptedReply.h"

namespace Common::Core::API::Testing {

ScriptedReply ScriptedReply::Json(std::string body, int status) {
  ScriptedReply reply;
  reply.status = status;
  reply.body = std::move(body);
  return reply;
}

// The arguments go to Json in the other order, so a bare status still carries the JSON content
// type.
ScriptedReply ScriptedReply::Status(int status, std::string body) { return Json(std::move(body), status); }

ScriptedReply ScriptedReply::Redirect(std::string location) {
  ScriptedReply reply = Status(302);
  reply.location = std::move(location);
  return reply;
}

ScriptedReply ScriptedReply::Content(std::string body, std::string contentType) {
  ScriptedReply reply = Json(std::move(body));
  reply.contentType = std::move(contentType);
  return reply;
}

ScriptedReply ScriptedReply::Dropped() {
  ScriptedReply reply;
  reply.drop = true;
  return reply;
}

ScriptedReply ScriptedReply::Never() {
  ScriptedReply reply;
  reply.never = true;
  return reply;
}

// Works on a copy, so one reply can be scripted both with and without the hold.
ScriptedReply ScriptedReply::After(double seconds) const {
  ScriptedReply reply = *this;
  reply.delaySeconds = seconds;
  return reply;
}

}  // namespace Common::Core::API::Testing
