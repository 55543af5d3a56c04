#pragma once
// Registers every scene builder of the app by name and build index.
namespace SceneRegistry {
inline constexpr const char* kStartupScene = "Startup";
void RegisterAll();
}  // namespace SceneRegistry
