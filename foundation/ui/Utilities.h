#pragma once
// Small text and timing helpers of the app.
// - Md5Sum: the MD5 of the text's UTF-8 bytes as 32 lower-case hex digits.
// - TrimEnd: the text without the suffix when it ends with it (ordinal), else unchanged.
// - WaitFrameThen: a routine that waits one frame, then runs the callback (if any).
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"

namespace Common::Core {

class Utilities {
 public:
  static std::string Md5Sum(std::string_view strToEncrypt);
};

class UtilityMethods {
 public:
  static std::string TrimEnd(std::string_view source, std::string_view value);
  static Engine::Routine WaitFrameThen(std::function<void()> cb);
};

}  // namespace Common::Core
