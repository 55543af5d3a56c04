#pragma once
// Registers every scene builder of the app by name and build index.
#include "foundation/startup/FoundationScenes.h"

namespace SceneRegistry {
inline constexpr const char* kStartupScene = Common::Core::FoundationScenes::kStartupSceneName;
void RegisterAll();
}  // namespace SceneRegistry
