/*
 * Replaces font names on text labels after each scene load. The listener is added in OnEnable and
 * removed in OnDisable, and each load runs Fix over the labels found.
 */
#include "foundation/startup/AndroidFontFix.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"

namespace Common::Init {

void AndroidFontFix::Awake() { Engine::DontDestroyOnLoad(gameObject()); }

void AndroidFontFix::OnEnable() {
  // The handle is kept for OnDisable; the callback captures this and must not outlive the
  // component.
  sceneLoadedListener_ =
      Engine::SceneManager::sceneLoaded().Add([this](Engine::Scene*, Engine::LoadSceneMode) { FixAll(); });
}

void AndroidFontFix::OnDisable() { Engine::SceneManager::sceneLoaded().Remove(sceneLoadedListener_); }

void AndroidFontFix::FixAll() const {
  for (Engine::Text* label : Engine::GameObject::FindObjectsOfType<Engine::Text>(true)) Fix(*label);
}

void AndroidFontFix::Fix(Engine::Text& label) const {
  const bool bold = label.fontStyle == Engine::FontStyle::Bold;
  // Tested before any style, so a bold label without a font gets arialFont and not the bold one.
  if (label.font.empty()) {
    label.font = arialFont;
  } else if (label.font == "Arial") {
    label.font = bold ? arialBoldFont : arialFont;
  } else if (label.font == "Trebuchet MS") {
    if (bold) {
      label.font = trebuchetBoldFont;
    } else if (label.fontStyle == Engine::FontStyle::Italic) {
      label.font = trebuchetItalicFont;
    }
  }
}

}  // namespace Common::Init
