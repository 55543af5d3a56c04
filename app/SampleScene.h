#pragma once
// "Sample": a card table that shows the engine's presentation: procedural cards (faces, joker, wild, backs, mini
// cards), buttons, a toggle and a slider, rich text, a paytable laid out by a layout group, tweens and sounds.
namespace Engine {
class Scene;
}

namespace SampleScene {
inline constexpr const char* kName = "Sample";
void Build(Engine::Scene& scene);
}  // namespace SampleScene
