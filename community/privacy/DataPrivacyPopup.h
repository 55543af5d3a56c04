#pragma once
// The consent pop-up's layout: the prefab the pop-up loader places for the DataPrivacy type, and a preview
// scene that shows it over a plain backdrop (for screenshots and tests).
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Common::Core::Privacy::GDPR::DataPrivacyPopup {

inline constexpr const char* kAddress = "DataPrivacyPopup";
inline constexpr const char* kPreviewScene = "DataPrivacy";

// Fills the pop-up's root: the panel, the two rows, the three links and Confirm, wired to the components.
void Build(Engine::GameObject& root);
Engine::Prefab Prefab();
// Registers the prefab under kAddress (the pop-up loader's table names that address for DataPrivacy).
void RegisterPrefab();
void BuildPreview(Engine::Scene& scene);

}  // namespace Common::Core::Privacy::GDPR::DataPrivacyPopup
