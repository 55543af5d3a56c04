#pragma once
// The older in-game frame's slots (InGameUIHooks), the community's questions about it, and the keno round's
// reach into the shell's frames, each filled with the operation it names.
namespace SceneRegistry {
inline constexpr const char* kOlderFramePreview = "InGameUI_Glendor";
// The same in the phone form of the older frame.
inline constexpr const char* kOlderPhoneFramePreview = "InGameUI_GlendorPhone";
void WireInGameFrame();
}  // namespace SceneRegistry
