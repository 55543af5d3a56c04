#pragma once
// Str(...) joins values into one text the way the app's log lines and labels are written: texts as they are,
// integers in decimal, floating values in their shortest round-trip form ("0.5", "12", "1e-05"), bools as
// "True"/"False" like the managed runtime prints them.
#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

namespace detail {
inline void AppendOne(std::string& out, std::string_view text) { out.append(text); }
inline void AppendOne(std::string& out, const char* text) { out.append(text ? text : ""); }
inline void AppendOne(std::string& out, const std::string& text) { out.append(text); }
inline void AppendOne(std::string& out, char c) { out.push_back(c); }
inline void AppendOne(std::string& out, bool b) { out.append(b ? "True" : "False"); }

template <class T>
  requires(std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char>)
void AppendOne(std::string& out, T value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

template <class T>
  requires std::is_enum_v<T>
void AppendOne(std::string& out, T value) {
  AppendOne(out, static_cast<std::underlying_type_t<T>>(value));
}
}  // namespace detail

template <class... Parts>
std::string Str(const Parts&... parts) {
  std::string out;
  (detail::AppendOne(out, parts), ...);
  return out;
}

}  // namespace Engine
