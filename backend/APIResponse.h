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
#include <vector>

#include "engine/io/Json.h"

namespace Common::Core::API {

class APIResponse {
 public:
  APIResponse() = default;
  APIResponse(const APIResponse&) = default;
  APIResponse& operator=(const APIResponse&) = default;
  virtual ~APIResponse() = default;

  bool requestFailed = false;

  // The text is parsed once; the record and its HasKey answers both come of that one reading.
  template <class T>
  static T Build(std::string_view text) {
    std::optional<Engine::JsonValue> value = text.empty() ? std::nullopt : Engine::Json::Parse(text);
    return BuildFrom<T>(std::move(value));
  }
  // The same from text already parsed (none: text that was no JSON), for a handler that looks at a member first.
  template <class T>
  static T BuildFrom(std::optional<Engine::JsonValue> value) {
    static_assert(std::is_base_of_v<APIResponse, T>, "a reply record derives from APIResponse");
    std::optional<T> read;
    if (value && value->is_object()) read = Engine::Json::ReadRecord<T>(*value);
    if (!read) {
      T failed{};
      failed.requestFailed = true;
      return failed;
    }
    read->requestFailed = false;
    read->keysRead_.clear();
    for (auto it = value->begin(); it != value->end(); ++it) read->keysRead_.push_back(it.key());
    return std::move(*read);
  }

  // Whether the reply held that key at its top level with a value the record could take. Handlers that must tell
  // a missing key from one holding the initial value ask this, never the raw text: a message that merely
  // mentions "bankroll" is no bankroll, and a key whose number does not fit its field (a permitted of
  // 4294967297) is missing here exactly as it is missing from the field: one reading decides.
  bool HasKey(std::string_view key) const {
    for (const std::string& read : keysRead_)
      if (read == key) return true;
    return false;
  }

  // The record as JSON text of its own type's fields (stored replies are kept this way).
  template <class T>
  static std::string SerializeToJson(const T& record) {
    static_assert(std::is_base_of_v<APIResponse, T>, "a reply record derives from APIResponse");
    return Engine::Json::ToText(record);
  }

  friend void to_json(nlohmann::json& json, const APIResponse&) { json = nlohmann::json::object(); }
  friend void from_json(const nlohmann::json&, APIResponse&) {}

 private:
  std::vector<std::string> keysRead_;  // the client's, like requestFailed: never read from nor written to JSON
};

}  // namespace Common::Core::API
