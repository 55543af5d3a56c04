/*
 * Builds the notice in a static method that takes the year as an argument, apart from the clock
 * and the label. Start joins them: it finds the label, asks for the local year and stores the
 * finished text.
 */
#include "foundation/startup/CopyrightText.h"

#include <chrono>
#include <ctime>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "engine/ui/Text.h"

namespace Common::Core::Loading {

namespace {
int LocalYear() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900, so 124 stands for 2024.
  return local.tm_year + 1900;
}
}  // namespace

std::string CopyrightText::Notice(int year) {
  std::string notice = kNotice;
  constexpr std::string_view kPlaceholder = "{0}";
  // The result of find goes straight into replace, so kNotice must contain "{0}"; without it,
  // replace would throw.
  notice.replace(notice.find(kPlaceholder), kPlaceholder.size(), Engine::Str(year));
  return notice;
}

void CopyrightText::Start() {
  auto* label = GetComponent<Engine::Text>();
  if (!label) {
    Engine::Log::Info("CopyrightText: no text label on ", gameObject()->name());
    return;
  }
  label->text = Notice(LocalYear());
}

}  // namespace Common::Core::Loading
