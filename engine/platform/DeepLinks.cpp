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
  if (DeepLinks::IsAcceptable(url)) return true;
  Log::Warning("DeepLinks: ignored a malformed link of ", static_cast<int64_t>(url.size()), " bytes");
  return false;
}

}  // namespace

bool DeepLinks::IsAcceptable(std::string_view url) {
  if (url.empty() || url.size() > kMaxLength) return false;
  if (std::any_of(url.begin(), url.end(), [](char c) { return std::iscntrl(static_cast<unsigned char>(c)); }))
    return false;
  // A scheme: a letter, then letters, digits, "+", "-" or ".", then ":".
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0])))
    return false;
  return std::all_of(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
  });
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
  const std::string raised = S().url;
  S().activated.Raise(raised);
  return true;
}

Event<const std::string&>& DeepLinks::deepLinkActivated() { return S().activated; }

}  // namespace Engine
