#pragma once
// Registers every scene builder of the app by name and build index.
#include <string>

#include "foundation/startup/FoundationScenes.h"

namespace SceneRegistry {
inline constexpr const char* kStartupScene = Common::Core::FoundationScenes::kStartupSceneName;
void RegisterAll();
// The scene the app loads when asked to open `asked` by name: the in-game frames come over the table the hub
// would put under them (the newer frame by way of the start-up, with Glendor loaded into it).
std::string SceneToOpen(const std::string& asked);
// Whether the app runs as a phone for that scene whatever it was told (the phone frames' own scenes).
bool OpensAsPhone(const std::string& asked);
}  // namespace SceneRegistry
