#include "engine/io/Json.h"

#include "engine/core/Log.h"

namespace Engine {

namespace {

enum class Found { No, Here, Dropped };

// Where the value at `where` is within `value`: not at all, `value` itself (or an array element of it, so that
// the member holding the array goes), or inside a member that has been erased; `path` is built on the way out.
Found DropAt(JsonValue& value, const void* where, std::string& path) {
  if (&value == where) return Found::Here;
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      const Found found = DropAt(*it, where, path);
      if (found == Found::No) continue;
      path = it.key() + (found == Found::Here ? "" : "." + path);
      if (found == Found::Here) value.erase(it);
      return Found::Dropped;
    }
  } else if (value.is_array()) {
    for (auto& element : value)
      if (const Found found = DropAt(element, where, path); found != Found::No) return found;
  }
  return Found::No;
}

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
  // The parser takes a NUL byte for the end of the text: "{...}\0anything" would read as valid.
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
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

bool Json::DropMisfit(JsonValue& root, const void* where) {
  std::string path;
  if (DropAt(root, where, path) != Found::Dropped) return false;
  Log::Warning("Json: the number of \"", Log::Quote(path), "\" does not fit its field; read as absent");
  return true;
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
  if (member->is_number_unsigned() && !std::in_range<int64_t>(member->get<uint64_t>())) return fallback;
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
