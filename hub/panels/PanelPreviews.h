#pragma once
// PanelPreviews: scenes that show the hub's panels on the hub as a player meets them, to look at one alone
// (quendral --scene NAME --screenshot FILE): the side bar opened with its online entries, the settings pop-up,
// the side bar's settings panel, the theme chooser and the photo panel.
namespace Common::Mother::PanelPreviews {

inline constexpr const char* kSideBar = "SideBar_Preview";
inline constexpr const char* kSettingsPopup = "Settings_Preview";
inline constexpr const char* kSettingsPanel = "SettingsPanel_Preview";
inline constexpr const char* kTheme = "Theme_Preview";
inline constexpr const char* kPhoto = "Photo_Preview";

void Register();

}  // namespace Common::Mother::PanelPreviews
