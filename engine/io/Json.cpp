#include "engine/io/Json.h"

namespace Engine {

namespace {
// Whether the brackets of the text (outside strings) nest deeper than the limit; the parser judges the rest.
bool NestsDeeperThan(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}
}  // namespace

std::optional<JsonValue> Json::Parse(std::string_view text) {
  if (NestsDeeperThan(text, kMaxDepth)) return std::nullopt;
  JsonValue value = JsonValue::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

std::string Json::Write(const JsonValue& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Json::DropNulls(JsonValue& value) {
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end();) {
      if (it->is_null()) {
        it = value.erase(it);
      } else {
        DropNulls(*it);
        ++it;
      }
    }
  } else if (value.is_array()) {
    for (auto& element : value) DropNulls(element);
  }
}

const JsonValue* Json::Find(const JsonValue& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

std::string Json::GetString(const JsonValue& object, std::string_view key, std::string_view fallback) {
  const JsonValue* member = Find(object, key);
  return member && member->is_string() ? member->get<std::string>() : std::string(fallback);
}

int64_t Json::GetInt(const JsonValue& object, std::string_view key, int64_t fallback) {
  const JsonValue* member = Find(object, key);
  if (!member || !member->is_number()) return fallback;
  if (member->is_number_float()) {
    const double d = member->get<double>();
    return d >= -9.2e18 && d <= 9.2e18 ? static_cast<int64_t>(d) : fallback;
  }
  return member->get<int64_t>();
}

double Json::GetDouble(const JsonValue& object, std::string_view key, double fallback) {
  const JsonValue* member = Find(object, key);
  return member && member->is_number() ? member->get<double>() : fallback;
}

bool Json::GetBool(const JsonValue& object, std::string_view key, bool fallback) {
  const JsonValue* member = Find(object, key);
  return member && member->is_boolean() ? member->get<bool>() : fallback;
}

}  // namespace Engine
