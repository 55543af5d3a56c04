/*
 * Joins web addresses from the configured base, the app type's prefix and a suffix, to which the
 * URLType overload adds a page key.
 */
#include "backend/PublicConstants.h"

#include "backend/BackendConfig.h"
#include "engine/core/Statics.h"

namespace Common::Core::API {

std::function<bool()> PublicConstants::isKenoApp;

namespace {
const bool registered = Engine::Statics::Register([] { PublicConstants::isKenoApp = nullptr; });
}  // namespace

const std::string& PublicConstants::BaseServerUrl() { return BackendConfig::BaseServerUrl(); }

std::string_view PublicConstants::AppTypeURLPrefix() {
  // The first test matters because calling an empty std::function throws.
  return isKenoApp && isKenoApp() ? "kenomobileapp/" : "qvmobileapp/";
}

std::string PublicConstants::GetUrl(std::string_view suffix) {
  std::string url = BaseServerUrl();
  url.append(AppTypeURLPrefix()).append(suffix);
  return url;
}

std::string PublicConstants::GetUrl(URLType type) {
  const auto index = static_cast<size_t>(type);
  if (type == URLType::AppStore) return StoreURL();
  // A negative number becomes a huge index in the cast, so this one comparison catches both ends
  // of the range.
  if (index >= kPageKeys.size()) return BaseServerUrl() + std::string(ErrorPage);
  return GetUrl(UrlSuffix_VisitSite) + "&dest=" + std::string(kPageKeys[index]);
}

const std::string& PublicConstants::StoreURL() { return BackendConfig::StoreUrl(); }

}  // namespace Common::Core::API
