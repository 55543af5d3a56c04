#pragma once
// AssetRefLoader and TextAssetDependencyLoader: two small addressable utilities without callers in the app.
// CreateAsset instantiates a prefab by address (no parent) and ends once the instance exists; the instance is not
// handed back. The dependency loader answers nothing for every bundle and says that the addressable system must
// be set up for it.
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/io/Bytes.h"
#include "engine/io/TextAsset.h"

namespace Common::Core::Loading {

class AssetRefLoader {
 public:
  static Engine::Routine CreateAsset(std::string reference);
};

class TextAssetDependencyLoader {
 public:
  static std::optional<Engine::TextAsset> GetAssetBundleWithTag(const std::string& dependencyBundleName,
                                                                const std::string& assetTag);
  static std::optional<Engine::TextAsset> LoadTextAssetFromBundleIfAvailable(const std::string& dependencyBundleName,
                                                                             const std::string& assetTag);
  static Engine::Bytes GetBytesFromBundleAsset(const std::string& dependencyBundleName, const std::string& assetTag);
  static std::string GetStringFromBundleAsset(const std::string& dependencyBundleName, const std::string& assetTag);
};

}  // namespace Common::Core::Loading
