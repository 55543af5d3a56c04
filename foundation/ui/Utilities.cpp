/*
 * Implements the hashing, suffix and next-frame helpers.
 */
#include "foundation/ui/Utilities.h"

#include "engine/io/Hash.h"

namespace Common::Core {

std::string Utilities::Md5Sum(std::string_view strToEncrypt) { return Engine::Hash::Md5Hex(strToEncrypt); }

// Cuts the suffix once at most: "aaa" with the suffix "a" gives "aa".
std::string UtilityMethods::TrimEnd(std::string_view source, std::string_view value) {
  if (value.empty() || !source.ends_with(value)) return std::string(source);
  return std::string(source.substr(0, source.size() - value.size()));
}

// The callback is taken by value, so the routine owns it across the wait.
Engine::Routine UtilityMethods::WaitFrameThen(std::function<void()> cb) {
  co_await Engine::NextFrame();
  if (cb) cb();
}

}  // namespace Common::Core
