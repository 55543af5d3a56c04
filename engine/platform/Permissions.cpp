/*
 * Answers permission checks from a set of refused names, so a name nobody refused counts as
 * granted; requests go into a list and change no answer.
 */
#include "engine/platform/Permissions.h"

#include <set>

#include "engine/core/Statics.h"

namespace Engine {

namespace {

struct State {
  std::set<std::string, std::less<>> refused;
  std::vector<std::string> requested;
};

State& S() {
  static State state;
  return state;
}

const bool registered = Statics::Register([] { S() = State{}; });

}  // namespace

bool Permissions::HasUserAuthorizedPermission(std::string_view name) { return !S().refused.contains(name); }

void Permissions::RequestUserPermissions(const std::vector<std::string>& names) {
  S().requested.insert(S().requested.end(), names.begin(), names.end());
}

const std::vector<std::string>& Permissions::Requested() { return S().requested; }

void Permissions::SetGranted(std::string_view name, bool granted) {
  if (granted) {
    // Looked up first because erasing directly by string_view needs C++23; granting a name that
    // was never refused changes nothing.
    if (auto it = S().refused.find(name); it != S().refused.end()) S().refused.erase(it);
  } else {
    S().refused.emplace(name);
  }
}

}  // namespace Engine
