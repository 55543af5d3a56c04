#pragma once
// The base of every request record. A record travels as a form (SendAsForm true, fields in ToForm's order) or
// as JSON of its own fields (the default). Records map to JSON by field name with
//   NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LoginRequest, username, password, isFacebook, isApple, socialId)
// so that a key the text lacks leaves its field at the initial value and a key the record lacks is ignored.
//
// The JSON text is taken from the record's own type (the template operations below), never from a base
// reference, so a derived record can't be written as "{}" by mistake.
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/io/HttpForm.h"
#include "engine/io/Json.h"

namespace Common::Core::API {

class APIRequest {
 public:
  APIRequest() = default;
  APIRequest(const APIRequest&) = default;
  APIRequest& operator=(const APIRequest&) = default;
  virtual ~APIRequest() = default;

  virtual bool SendAsForm() const { return false; }
  virtual Engine::HttpForm ToForm() const { return {}; }

  template <class T>
  static std::string SerializeToJSON(const T& record) {
    static_assert(std::is_base_of_v<APIRequest, T>, "a request record derives from APIRequest");
    return Engine::Json::ToText(record);
  }

  // The record read from JSON text; a fresh record for empty text, and also for text that doesn't read as one
  // (stored credentials from an older or damaged store then count as none).
  template <class T>
  static T Build(std::string_view text) {
    static_assert(std::is_base_of_v<APIRequest, T>, "a request record derives from APIRequest");
    if (text.empty()) return T{};
    return Engine::Json::FromText<T>(text).value_or(T{});
  }

  // The plain record has no fields of its own: it reads from any object and writes "{}".
  friend void to_json(nlohmann::json& json, const APIRequest&) { json = nlohmann::json::object(); }
  friend void from_json(const nlohmann::json&, APIRequest&) {}
};

}  // namespace Common::Core::API
