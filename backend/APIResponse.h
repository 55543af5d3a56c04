#pragma once
// The base of every reply record, and the rule that turns a reply text into one: Build never fails to its
// caller. Empty text, the transport's "FAIL", text that is not a JSON object, or a field of the wrong type give a
// fresh record with requestFailed set; otherwise the record as read, with requestFailed clear. Keys the record
// lacks are dropped; keys the text lacks (or that hold null) leave their fields at the initial values.
//
// requestFailed is the client's verdict on the transport, not a field of the server's: it is neither read from
// nor written to JSON.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/io/Json.h"

namespace Common::Core::API {

class APIResponse {
 public:
  APIResponse() = default;
  APIResponse(const APIResponse&) = default;
  APIResponse& operator=(const APIResponse&) = default;
  virtual ~APIResponse() = default;

  bool requestFailed = false;

  template <class T>
  static T Build(std::string_view text) {
    static_assert(std::is_base_of_v<APIResponse, T>, "a reply record derives from APIResponse");
    std::optional<T> read = text.empty() ? std::nullopt : Engine::Json::FromText<T>(text);
    if (!read) {
      T failed{};
      failed.requestFailed = true;
      return failed;
    }
    read->requestFailed = false;
    return std::move(*read);
  }

  // Whether the reply text is a JSON object with that key at its top level. Handlers that must tell a missing key
  // from one holding the initial value ask this of the parsed reply, never of the raw text: a message that
  // merely mentions "bankroll" must not count as a bankroll.
  static bool HasTopLevelKey(std::string_view text, std::string_view key) {
    const std::optional<Engine::JsonValue> value = Engine::Json::Parse(text);
    if (!value || !value->is_object()) return false;
    const Engine::JsonValue* member = Engine::Json::Find(*value, key);
    return member != nullptr && !member->is_null();
  }

  // The record as JSON text of its own type's fields (stored replies are kept this way).
  template <class T>
  static std::string SerializeToJson(const T& record) {
    static_assert(std::is_base_of_v<APIResponse, T>, "a reply record derives from APIResponse");
    return Engine::Json::ToText(record);
  }

  friend void to_json(nlohmann::json& json, const APIResponse&) { json = nlohmann::json::object(); }
  friend void from_json(const nlohmann::json&, APIResponse&) {}
};

}  // namespace Common::Core::API
