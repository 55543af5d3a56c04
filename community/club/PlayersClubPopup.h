#pragma once
// PlayersClubPopup: the layout of the players-club pop-up (tab buttons, the four tab pages with their rows, the
// info panel), the address the pop-up loader finds it by, and preview scenes that show each tab filled from a
// sample player's data ("PlayersClub", "PlayersClub_Earn", "PlayersClub_Redeem", "PlayersClub_Achievements").
#include "community/club/PlayersClubData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/loading/PopupLoader.h"

namespace Common::PlayersClub::Universal::PlayersClubPopup {

inline constexpr const char* kAddress = "PlayersClubPopup";
inline constexpr const char* kPreviewScene = "PlayersClub";

void Build(Engine::GameObject& root);
void RegisterPrefab();
void AddReference(Common::Core::Loading::New::PopupLoader& loader);
// A sample player: 12,500 points to spend, a few products, achievements (one unlocked three times).
PlayersClubData SampleData();
void RegisterPreviews();

}  // namespace Common::PlayersClub::Universal::PlayersClubPopup
