/*
 * Instantiates an addressable and waits for it in a routine, and answers each bundle text request
 * with an empty result and a logged error, because the readers all go through
 * GetAssetBundleWithTag.
 */
#include "foundation/loading/AssetRefLoader.h"

#include "engine/core/Log.h"
#include "engine/io/Addressables.h"

namespace Common::Core::Loading {

// The address is taken by value, so the routine keeps its own copy while it is suspended.
Engine::Routine AssetRefLoader::CreateAsset(std::string reference) {
  Engine::InstanceHandle handle = Engine::Addressables::InstantiateAsync(reference);
  // The lambda may hold a reference to handle because handle lives in the suspended routine's
  // frame.
  co_await Engine::Until([&handle] { return handle.isDone(); });
}

std::optional<Engine::TextAsset> TextAssetDependencyLoader::GetAssetBundleWithTag(
    const std::string& dependencyBundleName, const std::string&) {
  Engine::Log::Error("TextAssetDependencyLoader: the addressable asset system needs setting up for bundle ",
                     dependencyBundleName);
  return std::nullopt;
}

std::optional<Engine::TextAsset> TextAssetDependencyLoader::LoadTextAssetFromBundleIfAvailable(
    const std::string& dependencyBundleName, const std::string& assetTag) {
  return GetAssetBundleWithTag(dependencyBundleName, assetTag);
}

Engine::Bytes TextAssetDependencyLoader::GetBytesFromBundleAsset(const std::string& dependencyBundleName,
                                                                 const std::string& assetTag) {
  // Called for its log entry; the caller gets empty bytes whatever the bundle or tag.
  GetAssetBundleWithTag(dependencyBundleName, assetTag);
  return {};
}

std::string TextAssetDependencyLoader::GetStringFromBundleAsset(const std::string& dependencyBundleName,
                                                                const std::string& assetTag) {
  GetAssetBundleWithTag(dependencyBundleName, assetTag);
  return {};
}

}  // namespace Common::Core::Loading
