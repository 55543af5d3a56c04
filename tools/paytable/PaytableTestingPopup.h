#pragma once
// The paytable tester's layout: the prefab the pop-up loader places for the PaytableTesting type (the grid with
// its column and cell templates, the heading and the three buttons), and a preview scene that opens it over a
// Glendor draw table.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Common::Testing::PaytableTestingPopup {

inline constexpr const char* kAddress = "PaytableTestingPopup";
inline constexpr const char* kPreviewScene = "PaytableTester";

void Build(Engine::GameObject& root);
Engine::Prefab Prefab();
void RegisterPrefab();
void BuildPreview(Engine::Scene& scene);

}  // namespace Common::Testing::PaytableTestingPopup
