/*
 * Refills the page from a club record: it hides all rows, assigns rows to achievements by list
 * position, looks up each award count in the unlocks, then writes texts and lock state through the
 * id index. Pictures come in a separate call.
 */
#include "community/legacyclub/AchievementsInterface.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/io/Invariant.h"

namespace Common::Mother::Gamification {

void AchievementsInterface::SetData(const ClubRecords::ClubData& data) {
  if (achievementHandlers.empty()) return;
  for (const auto& row : achievementHandlers)
    if (row) row->gameObject()->SetActive(false);
  indexedHandlers.clear();

  const std::vector<ClubRecords::AchievementItem> items = data.GetAchievementData().items;
  if (items.empty()) return;

  // An id that is not a number names no row (the server's list is outside input).
  std::vector<HandlerData> handlerData;
  for (size_t i = 0; i < items.size(); ++i) {
    // The row follows the list position, so an entry with an unreadable id leaves its own row
    // hidden and the later ones do not move up.
    const std::optional<int> id = Engine::Invariant::ParseInt(items[i].awardID);
    if (id && i < achievementHandlers.size() && achievementHandlers[i]) {
      AchievementHandler* row = achievementHandlers[i].Get();
      row->gameObject()->SetActive(true);
      row->SetLock(true, 0);
      indexedHandlers[*id] = row;
    }
    if (id) handlerData.push_back(HandlerData{*id, items[i].name, items[i].desc, items[i].detail, 0});
  }

  const std::vector<ClubRecords::UnlockItem> unlocks = data.GetUnlockData().awards;
  for (auto& item : handlerData) {
    auto unlock = std::find_if(unlocks.begin(), unlocks.end(), [&](const ClubRecords::UnlockItem& u) {
      // A failed parse gives an empty optional, which never equals a number, so a malformed unlock
      // matches nothing.
      return Engine::Invariant::ParseInt(u.awardID) == item.id;
    });
    // An unreadable count becomes 0, which leaves the achievement locked.
    if (unlock != unlocks.end()) item.awardCount = Engine::Invariant::ParseInt(unlock->cnt).value_or(0);
  }

  for (const auto& item : handlerData) {
    auto row = indexedHandlers.find(item.id);
    if (row == indexedHandlers.end() || !row->second) continue;
    row->second->SetData(item);
    // Must come after SetData, which resets the icon colour and hides the counter. A count of 3
    // gives an unlocked row showing "3"; 0 gives a dimmed one.
    row->second->SetLock(item.awardCount < 1, item.awardCount);
  }
}

void AchievementsInterface::SetData(const ClubRecords::ImageCache& cache) {
  // No id is compared here, so the cache must be in the achievement list's order; surplus pictures
  // are ignored.
  const size_t count = std::min(achievementHandlers.size(), cache.imageDatas.size());
  for (size_t i = 0; i < count; ++i)
    if (AchievementHandler* row = achievementHandlers[i].Get()) row->SetData(cache.imageDatas[i].imageBytes);
}

}  // namespace Common::Mother::Gamification
