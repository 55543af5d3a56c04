/*
 * Holds one current link in a static state and lets a new one replace it only after a shared
 * check. The launch address and a link arriving at run time both pass through Accept, which logs
 * the reason RefusalOf gives; of the two, only the run-time path raises the event. A refused link
 * leaves the stored one as it was.
 */
#include "engine/platform/DeepLinks.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace Engine {

namespace {

struct State {
  std::string url;
  Event<const std::string&> activated;
};

State& S() {
  static State state;
  return state;
}

const bool registered = Statics::Register([] { S() = State{}; });

bool Accept(std::string_view url) {
  const std::string why = DeepLinks::RefusalOf(url);
  if (why.empty()) return true;
  // Logs the length and the reason but not the link's own text, which may hold control characters.
  Log::Warning("DeepLinks: ignored a link of ", static_cast<int64_t>(url.size()), " bytes: ", why);
  return false;
}

}  // namespace

bool DeepLinks::IsAcceptable(std::string_view url) { return RefusalOf(url).empty(); }

std::string DeepLinks::RefusalOf(std::string_view url) {
  if (url.empty()) return "it is empty";
  if (url.size() > kMaxLength) return "it is longer than " + std::to_string(kMaxLength) + " bytes";
  if (std::any_of(url.begin(), url.end(), [](char c) { return std::iscntrl(static_cast<unsigned char>(c)); }))
    return "it holds control characters";
  // A scheme: a letter, then letters, digits, "+", "-" or ".", then ":".
  const size_t colon = url.find(':');
  const bool scheme =
      colon != std::string_view::npos && colon > 0 && std::isalpha(static_cast<unsigned char>(url[0])) &&
      std::all_of(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
      });
  return scheme ? std::string() : "it does not begin with a scheme (such as quendral:)";
}

const std::string& DeepLinks::absoluteURL() { return S().url; }

bool DeepLinks::SetLaunchAddress(std::string_view url) {
  if (!Accept(url)) return false;
  S().url = std::string(url);
  return true;
}

bool DeepLinks::Activate(std::string_view url) {
  if (!Accept(url)) return false;
  S().url = std::string(url);
  // Listeners get a copy, because one that calls Activate again would otherwise change the string
  // it is still reading.
  const std::string raised = S().url;
  S().activated.Raise(raised);
  return true;
}

Event<const std::string&>& DeepLinks::deepLinkActivated() { return S().activated; }

}  // namespace Engine
