#pragma once
// RemoteBucketSettings: where the asset system's remote load path fetches game content from. The bucket's base
// address is a setting of the installation; the app's folder in it is fixed.
#include <string>

namespace Common::Mother {

class RemoteBucketSettings {
 public:
  static constexpr const char* AppDirectory = "quendraluniversal";
  // The base address of the remote bucket; empty until an installation sets it (all content is then local).
  static inline std::string AssetBucketUrl;
};

}  // namespace Common::Mother
