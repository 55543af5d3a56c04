#pragma once
// ClubPopups: the layouts of the players club's small pop-ups (reward, redeem confirmation, referral, the offer to
// watch a rewarded video), the addresses the pop-up loader finds them by, and preview scenes that show each one
// over the hub's felt (for screenshots and tests).
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/loading/PopupLoader.h"

namespace Common::PlayersClub::Universal::ClubPopups {

inline constexpr const char* kRewardAddress = "PlayersClubRewardPopup";
inline constexpr const char* kRedeemAddress = "PlayersClubRedeemPopup";
inline constexpr const char* kReferralAddress = "PlayersClubReferralPopup";
inline constexpr const char* kWatchAdPromptAddress = "WatchRewardedAdPromptPopup";
inline constexpr const char* kPreviewScene = "ClubPopups";  // "ClubPopups_Reward", "_Redeem", "_Referral", "_WatchAd"

void BuildReward(Engine::GameObject& root);
void BuildRedeem(Engine::GameObject& root);
void BuildReferral(Engine::GameObject& root);
void BuildWatchAdPrompt(Engine::GameObject& root);

// Registers the prefabs under their addresses and adds their entries to the pop-up loader's table.
void RegisterPrefabs();
void AddReferences(Common::Core::Loading::New::PopupLoader& loader);
void RegisterPreviews();

}  // namespace Common::PlayersClub::Universal::ClubPopups
