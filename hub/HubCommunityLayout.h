#pragma once
// HubCommunityLayout: the scene data of the hub's community area in the players-club tab: the social-network
// buttons, the site's contests, the side area (the latest big hit while the site can be reached, the house advert
// otherwise), the promotion tiles in their carousel (built-in pictures until the site's list arrives) and the
// leaderboard of the last game played with its player row and play button. Part of the hub scene's builder
// (HubScene.cpp).
#include "engine/core/GameObject.h"

namespace Common::Mother {

// Fills the tab below its heading card; the card keeps the top left, CommunityCardHeight high.
void BuildCommunityArea(Engine::GameObject* clubPanel);
float CommunityCardHeight();

}  // namespace Common::Mother
