#pragma once
// FacebookUser: the Facebook account of the last Facebook login (FacebookLoginSystem::FacebookUser), handed to
// the hub's sign-up form when the backend does not know the account yet.
#include <map>
#include <string>

namespace Common::Core::API {

struct FacebookUser {
  std::string name;
  std::string firstName;
  std::string lastName;
  std::string email;
  std::string id;
  std::string token;

  // From the graph answer's keys "name", "first_name", "last_name", "email" and "id" (each missing key gives
  // empty text) and the SDK's access token.
  static FacebookUser FromGraph(const std::map<std::string, std::string>& values, std::string accessToken) {
    const auto get = [&values](const char* key) {
      const auto found = values.find(key);
      return found != values.end() ? found->second : std::string();
    };
    return {get("name"), get("first_name"), get("last_name"), get("email"), get("id"), std::move(accessToken)};
  }
};

}  // namespace Common::Core::API
