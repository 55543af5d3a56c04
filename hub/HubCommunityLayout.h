#pragma once
// HubCommunityLayout: the scene data of the hub's community area in the players-club tab: the promotion tiles
// (built-in pictures until the site's list arrives), the social-network buttons and the leaderboard of the last
// game played with its player row and play button. Part of the hub scene's builder (HubScene.cpp).
#include "engine/core/GameObject.h"

namespace Common::Mother {

// Fills the tab below its heading card; the card keeps the top left.
void BuildCommunityArea(Engine::GameObject* clubPanel);

}  // namespace Common::Mother
