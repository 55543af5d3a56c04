#pragma once
// The testing panel's layout: the prefab the pop-up loader places for the Developer type, and a preview scene
// that shows it over a plain backdrop (for screenshots and tests).
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Common::Testing::TestingPanelPopup {

inline constexpr const char* kAddress = "TestingPanelPopup";
inline constexpr const char* kPreviewScene = "TestingPanel";

void Build(Engine::GameObject& root);
Engine::Prefab Prefab();
void RegisterPrefab();
void BuildPreview(Engine::Scene& scene);

}  // namespace Common::Testing::TestingPanelPopup
