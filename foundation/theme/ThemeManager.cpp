/*
 * Carries one theme from storage or the chooser to the screen and back. The handlers hooked up in
 * OnEnable follow the login state, and each turns a theme into one colour through PaintColour and
 * hands it to UpdateThemedObjects, which also remembers it for PaintedColour. Storing and painting
 * are separate steps: SetActiveTheme saves without painting, so a caller that wants the change
 * seen must paint as well.
 */
#include "foundation/theme/ThemeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "foundation/AppHooks.h"

namespace Common::Theme {

namespace {

using Common::Core::AppHooks;

Engine::Event<>* LoginEvent() { return AppHooks::Call(AppHooks::backend.OnLoginEvent, static_cast<Engine::Event<>*>(nullptr)); }
Engine::Event<>* LogoutEvent() {
  return AppHooks::Call(AppHooks::backend.OnLogoutEvent, static_cast<Engine::Event<>*>(nullptr));
}
Engine::Event<const Theme&>* ThemeAppliedEvent() {
  return AppHooks::Call(AppHooks::hub.OnThemeAppliedEvent, static_cast<Engine::Event<const Theme&>*>(nullptr));
}

// Holds the colour behind PaintedColour. It is shared by the whole program rather than kept per
// manager, because the static painting code and surfaces made elsewhere use it without an
// instance.
Engine::Color& Painted() {
  static Engine::Color colour = ThemeManager::DefaultTheme().PaintColour();
  // Registers once, on the first call; the callback puts the default colour back into the same
  // static.
  static const bool registered = Engine::Statics::Register([] { Painted() = ThemeManager::DefaultTheme().PaintColour(); });
  (void)registered;
  return colour;
}

}  // namespace

Engine::Color ThemeManager::PaintedColour() { return Painted(); }

std::string ThemeManager::StorageKey() {
  return "BrellixTheme_" + AppHooks::Call(AppHooks::backend.GetVkey, std::string());
}

Theme ThemeManager::LoadLocalTheme() {
  if (!Engine::Prefs::HasKey(StorageKey())) return DefaultTheme();
  // Stored text that yields no theme falls back to the default, just as a missing key does.
  return Engine::Json::FromText<Theme>(Engine::Prefs::GetString(StorageKey())).value_or(DefaultTheme());
}

void ThemeManager::SaveLocalTheme(const Theme& theme) {
  Engine::Prefs::SetString(StorageKey(), Engine::Json::ToOrderedText(theme));
  Engine::Prefs::Save();
}

void ThemeManager::UpdateThemedObjects(Engine::Color colour) {
  // Recorded before the walk, so the colour is remembered even when no tagged image is loaded yet.
  Painted() = colour;
  for (Engine::GameObject* root : Engine::GameObject::LiveRoots()) {
    root->Walk(
        [&](Engine::GameObject& object) {
          if (!object.CompareTag(kThemedTag)) return;
          if (Engine::Image* image = object.GetComponent<Engine::Image>()) image->color = colour;
        },
        true);
  }
}

void ThemeManager::SetActiveTheme(const Theme& theme) {
  SaveLocalTheme(theme);
  activeTheme = theme;
}

void ThemeManager::OnFirebaseProfileDownloaded(const Theme* theme) {
  if (!theme) return;
  UpdateThemedObjects(theme->PaintColour());
  SetActiveTheme(*theme);
}

// ---------------------------------------------------------------- lifecycle

void ThemeManager::OnEnable() {
  if (Engine::Event<>* onLogin = LoginEvent()) login_ = onLogin->Add([this] { OnUserLoggedIn(); });
  if (Engine::Event<>* onLogout = LogoutEvent()) logout_ = onLogout->Add([this] { OnUserLoggedOut(); });
  sceneLoaded_ = Engine::SceneManager::sceneLoaded().Add(
      [this](Engine::Scene* scene, Engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
  if (auto* applied = ThemeAppliedEvent()) themeApplied_ = applied->Add([this](const Theme& t) { OnThemeApplied(t); });
}

void ThemeManager::OnDisable() {
  if (Engine::Event<>* onLogin = LoginEvent()) onLogin->Remove(login_);
  if (Engine::Event<>* onLogout = LogoutEvent()) onLogout->Remove(logout_);
  Engine::SceneManager::sceneLoaded().Remove(sceneLoaded_);
  if (auto* applied = ThemeAppliedEvent()) applied->Remove(themeApplied_);
}

void ThemeManager::Start() {
  activeTheme = DefaultTheme();
  userLoggedInCalled = false;
  hasInitialized = true;
}

// ---------------------------------------------------------------- handlers

void ThemeManager::OnUserLoggedIn() {
  // Login events after the first stop here, otherwise each would read the stored theme again and
  // repaint; only Start and a logout clear the flag.
  if (userLoggedInCalled) return;
  userLoggedInCalled = true;
  activeTheme = LoadLocalTheme();
  UpdateThemedObjects(activeTheme.PaintColour());
}

void ThemeManager::OnUserLoggedOut() {
  UpdateThemedObjects(DefaultTheme().PaintColour());
  // Nothing is saved here, so the stored theme survives the logout and the next login loads it
  // again.
  activeTheme = DefaultTheme();
  userLoggedInCalled = false;
}

void ThemeManager::OnSceneLoaded(Engine::Scene*, Engine::LoadSceneMode) {
  // Until Start has run, a scene load paints nothing, since activeTheme has not been set up yet.
  if (hasInitialized) UpdateThemedObjects(activeTheme.PaintColour());
}

void ThemeManager::OnThemeApplied(const Theme& theme) {
  UpdateThemedObjects(theme.PaintColour());
  SaveLocalTheme(theme);
  activeTheme = theme;
}

}  // namespace Common::Theme
