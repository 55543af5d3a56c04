#pragma once
// The older players-club panel's layout: the tabs, the signed-out and signed-in content, the four pages with
// their rows and info boxes, all wired to their components; and preview scenes that show each page over the
// hub's backdrop with a sample record (for screenshots).
#include <string>

#include "community/legacyclub/PlayersClubInterface.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Common::Mother::Gamification::PlayersClubPanel {

inline constexpr int kRedeemRows = 5;
inline constexpr int kAchievementRows = 6;
// "PlayersClubLegacy" shows your points; the other pages add their name: "PlayersClubLegacy_EarnPoints" ...
inline constexpr const char* kPreviewScene = "PlayersClubLegacy";

PlayersClubInterface* Build(Engine::GameObject* parent);
// The preview of one tab, with a sample record announced once the panel has started.
void BuildPreview(Engine::Scene& scene, PlayersClubInterface::TabType tab);
// Registers the four preview scenes.
void RegisterPreviews();

}  // namespace Common::Mother::Gamification::PlayersClubPanel
