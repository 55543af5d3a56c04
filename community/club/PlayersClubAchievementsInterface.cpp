#include "community/club/PlayersClubAchievementsInterface.h"

#include <vector>

#include "community/club/PlayersClubManager.h"

namespace Common::PlayersClub::Universal::Interface {

void PlayersClubAchievementsInterface::OnEnable() {
  PlayersClubMotherInterface::OnEnable();
  images_ = PlayersClubManager::onAchievementsImageCacheUpdated.Add(
      [this](const ImageCache& images) { OnImageCacheUpdated(images); });
}

void PlayersClubAchievementsInterface::OnDisable() {
  PlayersClubMotherInterface::OnDisable();
  PlayersClubManager::onAchievementsImageCacheUpdated.Remove(images_);
}

void PlayersClubAchievementsInterface::OnPlayersClubDataUpdated(const PlayersClubData& data) {
  if (DataProcessed || !data.AchievementsList.success) return;
  for (const auto& item : items)
    if (PlayersClubItem* row = item.Get()) row->gameObject()->SetActive(false);
  indexedAchievementItems.clear();
  const auto& list = data.AchievementsList.items;
  if (list.empty()) {
    DataProcessed = true;
    return;
  }
  if (itemTemplate && itemParent) {
    while (items.size() < list.size()) {
      Engine::GameObject* made = Engine::Instantiate(*itemTemplate.Get(), itemParent.Get());
      made->transform.localScale = {1, 1, 1};
      made->SetAsLastSibling();
      items.emplace_back(made->GetComponent<PlayersClubAchievementItem>());
    }
  }
  for (size_t i = 0; i < items.size() && i < list.size(); ++i) {
    auto* row = dynamic_cast<PlayersClubAchievementItem*>(items[i].Get());
    if (!row) continue;
    const int id = ParseClubNumber(list[i].awardID);
    row->gameObject()->SetActive(true);
    row->SetLock(true, 0);
    indexedAchievementItems[id] = row;
  }

  std::vector<AchievementData> achievements;
  for (const auto& item : list)
    achievements.push_back({ParseClubNumber(item.awardID), item.name, item.desc, item.detail, 0});
  const auto& awards = data.UserAchievements.awards;
  for (AchievementData& achievement : achievements)
    for (const auto& award : awards)
      if (ParseClubNumber(award.awardID) == achievement.id) {
        achievement.awardCount = ParseClubNumber(award.cnt);
        break;
      }
  for (const AchievementData& achievement : achievements) {
    const auto found = indexedAchievementItems.find(achievement.id);
    PlayersClubAchievementItem* row = found == indexedAchievementItems.end() ? nullptr : found->second.Get();
    if (!row) continue;
    row->SetData(achievement);
    row->SetLock(achievement.awardCount < 1, achievement.awardCount);
  }
  DataProcessed = true;
}

void PlayersClubAchievementsInterface::OnImageCacheUpdated(const ImageCache& images) {
  if (images.imageDatas.empty()) return;
  for (size_t i = 0; i < items.size() && i < images.imageDatas.size(); ++i)
    if (auto* row = dynamic_cast<PlayersClubAchievementItem*>(items[i].Get())) row->SetData(images.imageDatas[i].imageBytes);
}

}  // namespace Common::PlayersClub::Universal::Interface
