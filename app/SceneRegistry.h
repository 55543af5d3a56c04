#pragma once
// Registers every scene builder of the app by name and build index.
#include <string>

#include "foundation/startup/FoundationScenes.h"

namespace SceneRegistry {
inline constexpr const char* kStartupScene = Common::Core::FoundationScenes::kStartupSceneName;
void RegisterAll();
// The scene the app loads when asked to open `asked` by name: the in-game frames come over the table the hub
// would put under them (the newer frame by way of the start-up, with Glendor loaded into it); with a backend, a
// keno game comes after the start-up (the store, the connection check and the login), since no hub opens one and
// keno signs in and posts only after it.
std::string SceneToOpen(const std::string& asked);
// Whether the scene is a keno game's (registered by RegisterAll).
bool IsKenoScene(const std::string& name);
// Whether the app runs as a phone for that scene whatever it was told (the phone frames' own scenes).
bool OpensAsPhone(const std::string& asked);
}  // namespace SceneRegistry
