#pragma once
// JSON for records and for untyped payloads (nlohmann-json underneath).
//
// Records map by field name: declare the fields with
//   NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LoginResponse, msg, token, qvid)
// inside the record (a derived record lists its base's fields as well as its own). Reading with FromText:
//   - a key the text lacks leaves the field at its initial value; a key the record lacks is ignored;
//   - a key whose value is null counts as missing (servers send null for "no value");
//   - nested records and arrays of records map the same way;
//   - text that is not JSON, not an object, or a value of the wrong type for its field gives nullopt.
// Writing with ToText never throws: text that is not valid UTF-8 is written with U+FFFD in place of bad bytes.
//
// Text nested deeper than kMaxDepth arrays and objects is refused (nullopt) before it is parsed: copying and
// walking a value recurses once per level, and a reply of a few hundred kilobytes of "[" would exhaust the stack.
//
// Untyped payloads: Parse gives the value or nullopt, and the Get helpers read one member of an object with a
// fallback when it is missing or of another type.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace Engine {

using JsonValue = nlohmann::json;

class Json {
 public:
  // Far deeper than any record or payload of the app.
  static constexpr int kMaxDepth = 256;

  static std::optional<JsonValue> Parse(std::string_view text);
  static std::string Write(const JsonValue& value);

  template <class T>
  static std::optional<T> FromText(std::string_view text) {
    auto value = Parse(text);
    if (!value || !value->is_object()) return std::nullopt;
    return FromValue<T>(std::move(*value));
  }

  template <class T>
  static std::optional<T> FromValue(JsonValue value) {
    DropNulls(value);
    try {
      return value.get<T>();
    } catch (const nlohmann::json::exception&) {
      return std::nullopt;
    }
  }

  template <class T>
  static std::string ToText(const T& record) {
    return Write(JsonValue(record));
  }

  static std::string GetString(const JsonValue& object, std::string_view key, std::string_view fallback = {});
  static int64_t GetInt(const JsonValue& object, std::string_view key, int64_t fallback = 0);
  static double GetDouble(const JsonValue& object, std::string_view key, double fallback = 0);
  static bool GetBool(const JsonValue& object, std::string_view key, bool fallback = false);
  // The member, or nullptr when the object lacks it (or is no object).
  static const JsonValue* Find(const JsonValue& object, std::string_view key);

 private:
  // Removes null members of objects, at every depth, so that they read as missing.
  static void DropNulls(JsonValue& value);
};

}  // namespace Engine
