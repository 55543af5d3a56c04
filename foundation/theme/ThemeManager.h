#pragma once
// ThemeManager: paints the active theme's colour onto every image tagged "Themed", repaints after every scene
// load, and keeps the theme on the device under "BrellixTheme_<device key>" (plain settings, JSON), shared by
// every account signed in on the device.
//
// States follow the login: the default theme (pure red) until the first login event after start, which loads
// the stored theme; a theme applied in the chooser is painted, stored and made active at once; a logout paints
// pure red, makes the default active and re-arms the load for the next login. Further login events (each fresh
// user record raises one) change nothing.
//
// Listens while enabled: the backend's login and logout (AppHooks::backend), every scene load, and the hub
// chooser's applied theme (AppHooks::hub.OnThemeAppliedEvent).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/SceneManager.h"
#include "foundation/theme/Theme.h"

namespace Common::Theme {

class ThemeManager : public Engine::Behaviour {
 public:
  static constexpr const char* kThemedTag = "Themed";

  Theme activeTheme;
  bool userLoggedInCalled = false;
  bool hasInitialized = false;

  static Theme DefaultTheme() { return {}; }
  // "BrellixTheme_" and the device key.
  static std::string StorageKey();
  static Theme LoadLocalTheme();
  static void SaveLocalTheme(const Theme& theme);
  // Paints every loaded image tagged "Themed", active or not.
  static void UpdateThemedObjects(Engine::Color colour);
  // The colour painted last (the default theme's before any): what a themed surface made afterwards takes, since
  // a pop-up placed by the pop-up loader is no scene load and sees no repaint of its own.
  static Engine::Color PaintedColour();
  void SetActiveTheme(const Theme& theme);
  void OnFirebaseProfileDownloaded(const Theme* theme);

  void OnUserLoggedIn();
  void OnUserLoggedOut();
  void OnSceneLoaded(Engine::Scene* scene, Engine::LoadSceneMode mode);
  void OnThemeApplied(const Theme& theme);

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  Engine::EventHandle login_, logout_, sceneLoaded_, themeApplied_;
};

}  // namespace Common::Theme
