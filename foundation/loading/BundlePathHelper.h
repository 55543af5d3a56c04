#pragma once
// BundlePathHelper: the folder scheme of the asset bundles, one directory per edition, then the app version and
// the platform: "quendraluniversal/v2.7.1/Android". Nothing in the app reads these paths at run time; the bundle
// build and the addressable settings use them.
#include <string>

namespace Common::Core::Loading {

class BundlePathHelper {
 public:
  static constexpr const char* QuendralBundleDirectory = "quendraluniversal";
  static constexpr const char* VarnelloBundleDirectory = "varnellouniversal";
  static constexpr const char* OrvixSalesBundleDirectory = "OrvixQV";
  // The remote bucket that serves the bundles.
  static constexpr const char* BundlesServerURL = "https://storage.quendral.example/bundles";
  static constexpr bool UseLocalBundles = false;
  static constexpr const char* PlatformFolder = "Android";

  // The running edition's directory: the keno one for Varnello, the poker one for Quendral, else the sales one.
  static std::string CurrentAppTypeBundleDirectory();
  // "v" and the app version.
  static std::string VersionFolder();
  // Edition directory, version folder and platform, joined with the platform's separator.
  static std::string FolderStructure();
  // The data folder's full path joined with "../Builds/AssetBundles" and the folder structure; empty when no
  // data folder is known.
  static std::string LocalBundleDirectory();
  static std::string CloudBuildBundleDirectory();
  // "ServerData" and the folder structure, always with "/".
  static std::string CloudBuildAddressablesDirectory();
  // The bucket, "/", the folder structure and "/".
  static std::string BundleUrl();
};

}  // namespace Common::Core::Loading
