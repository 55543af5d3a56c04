/*
 * Builds the bundle locations from one shared tail: FolderStructure joins edition, version and
 * platform, and the local, cloud and URL builders put their own root in front.
 */
#include "foundation/loading/BundlePathHelper.h"

#include <algorithm>
#include <filesystem>

#include "engine/io/Paths.h"
#include "foundation/startup/App.h"
#include "foundation/startup/AppConstants.h"

namespace Common::Core::Loading {

namespace {
// An absolute b would replace a, so the second part has to stay relative.
std::string Join(const std::filesystem::path& a, const std::filesystem::path& b) { return (a / b).string(); }
}  // namespace

std::string BundlePathHelper::CurrentAppTypeBundleDirectory() {
  if (App::IsVarnello()) return VarnelloBundleDirectory;
  if (App::IsQuendral()) return QuendralBundleDirectory;
  return OrvixSalesBundleDirectory;
}

std::string BundlePathHelper::VersionFolder() { return std::string("v") + Common::Core::AppConstants::Version; }

std::string BundlePathHelper::FolderStructure() {
  return Join(Join(CurrentAppTypeBundleDirectory(), VersionFolder()), PlatformFolder);
}

std::string BundlePathHelper::LocalBundleDirectory() {
  const std::filesystem::path data = Engine::Paths::DataFolder();
  // Callers have to expect an empty string here.
  if (data.empty()) return {};
  // Normalising is textual and needs no existing folder: "/proj/Assets" gives
  // "/proj/Builds/AssetBundles/" plus the folder structure.
  return (std::filesystem::absolute(data) / "../Builds/AssetBundles" / FolderStructure()).lexically_normal().string();
}

std::string BundlePathHelper::CloudBuildBundleDirectory() { return Join("AssetBundles", FolderStructure()); }

std::string BundlePathHelper::CloudBuildAddressablesDirectory() {
  std::string path = Join("ServerData", FolderStructure());
  // Join uses the platform's separator, so backslashes are turned round here.
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string BundlePathHelper::BundleUrl() { return std::string(BundlesServerURL) + "/" + FolderStructure() + "/"; }

}  // namespace Common::Core::Loading
