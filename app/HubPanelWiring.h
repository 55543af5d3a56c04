#pragma once
// The hub panels' slots (PanelServices) filled with the shell's and the engines' operations they name.
namespace SceneRegistry {
void WireHubPanels();
}  // namespace SceneRegistry
