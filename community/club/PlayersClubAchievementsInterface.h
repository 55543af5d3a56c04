#pragma once
// PlayersClubAchievementsInterface: the Achievements tab: one row per achievement (rows made from the template
// when the list is longer than the rows), locked until the player's awards say it was unlocked, with the
// downloaded pictures placed by position while the tab is enabled. The player's awards are read when they are
// there; a tab filled before they arrived shows every achievement locked until the pop-up opens again.
#include <unordered_map>

#include "community/club/ImageCache.h"
#include "community/club/PlayersClubMotherInterface.h"
#include "community/club/PlayersClubRows.h"
#include "engine/core/GameObject.h"

namespace Common::PlayersClub::Universal::Interface {

class PlayersClubAchievementsInterface : public PlayersClubMotherInterface {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> itemTemplate;
  Engine::Ref<Engine::GameObject> itemParent;

  std::unordered_map<int, Engine::Ref<PlayersClubAchievementItem>> indexedAchievementItems;

  void OnPlayersClubDataUpdated(const PlayersClubData& data) override;
  void OnImageCacheUpdated(const ImageCache& images);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle images_;
};

}  // namespace Common::PlayersClub::Universal::Interface
