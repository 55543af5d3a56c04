/*
 * Login, whose row asks for the platform pair, gives
 * "users/login/?qv_app=qvmobile&platform=android"; GetUrl then puts the base address and ApiPath
 * in front and the call's own pairs behind.
 */
#include "backend/APIEndpoints.h"

#include "backend/BackendConfig.h"

namespace Common::Core::API {

std::string APIEndpoints::Suffix(Endpoint endpoint) {
  const EndpointRoute& route = RouteOf(endpoint);
  std::string suffix;
  suffix.append(route.path).append("?").append(AppType);
  if (route.platform) suffix.append("&").append(PlatformSuffix);
  return suffix;
}

std::string APIEndpoints::GetUrl(std::string_view suffix) {
  std::string url = BaseServerUrl();
  url.append(ApiPath).append(suffix);
  return url;
}

std::string APIEndpoints::GetUrl(std::string_view suffix, std::initializer_list<QueryPair> pairs) {
  std::string url = GetUrl(suffix);
  // Pairs bring their own "&", which fits because a suffix made by Suffix already holds "?" and a
  // first pair.
  for (const QueryPair& pair : pairs) url += pair.text();
  return url;
}

std::string APIEndpoints::GetUrl(Endpoint endpoint, std::initializer_list<QueryPair> pairs) {
  return GetUrl(Suffix(endpoint), pairs);
}

const std::string& APIEndpoints::BaseServerUrl() { return BackendConfig::BaseServerUrl(); }

}  // namespace Common::Core::API
