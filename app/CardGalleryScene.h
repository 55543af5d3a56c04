#pragma once
// "CardGallery": every procedural card by its sprite name (52 faces, jokers, wild variants, backs, mini cards),
// for looking at them and for picking names.
namespace Engine {
class Scene;
}

namespace CardGalleryScene {
inline constexpr const char* kName = "CardGallery";
void Build(Engine::Scene& scene);
}  // namespace CardGalleryScene
