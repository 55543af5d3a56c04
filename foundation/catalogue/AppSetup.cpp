/*
 * Keeps a working list of games and a separate set of copies to restore it from. Lookups are
 * linear and compare the game, and some updates touch only the first match while others touch all.
 * The cache check may answer later, so it finds its entry again instead of holding a pointer.
 */
#include "foundation/catalogue/AppSetup.h"

#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "foundation/AppHooks.h"
#include "foundation/catalogue/GameData.h"

namespace Common::Core {

AppSetup* AppSetup::Instance() { return Engine::InstanceSlot<AppSetup>::Get(); }

void AppSetup::Awake() { Engine::InstanceSlot<AppSetup>::Set(this); }

void AppSetup::OnDestroy() { Engine::InstanceSlot<AppSetup>::Release(this); }

void AppSetup::SetBundles() {
  for (GameInfo& entry : gameInfos) entry.bundleName = GameData::GetAssetBundleName(entry.game);
}

void AppSetup::DuplicateSelf() {
  // Cleared first, so a repeated call replaces the copies instead of adding to them.
  gameInfoCopies.clear();
  for (const GameInfo& entry : gameInfos) gameInfoCopies.push_back(entry.GetCopy());
}

// The pointers lead into gameInfos and must not be kept across a change to the list, such as
// ResetToDefaults.
std::vector<GameInfo*> AppSetup::GetAllGames() {
  std::vector<GameInfo*> all;
  for (GameInfo& entry : gameInfos) all.push_back(&entry);
  return all;
}

GameInfo* AppSetup::GetGame(Game game) {
  for (GameInfo& entry : gameInfos)
    if (entry.game == game) return &entry;
  return nullptr;
}

void AppSetup::CheckCacheForGame(Game game, std::function<void(bool)> done) {
  GameInfo* entry = GetGame(game);
  // For an unknown game done is not called.
  if (!entry) return;
  // Captures the game, not the entry, since the list may be replaced before the answer comes. done
  // is called even if the component has gone.
  auto keep = [self = Engine::Ref<AppSetup>(this), game, done = std::move(done)](bool cached) {
    if (self) {
      if (GameInfo* found = self->GetGame(game)) found->isCached = cached;
    }
    if (done) done(cached);
  };
  if (!AppHooks::hub.IsGameFullyCached) {
    keep(false);
    return;
  }
  AppHooks::hub.IsGameFullyCached(entry->rootSceneName, std::move(keep));
}

void AppSetup::UpdateAvailabilityForGame(Game game, GameInfo::Availability availability, bool cached) {
  for (GameInfo& entry : gameInfos) {
    if (entry.game != game) continue;
    entry.availability = availability;
    entry.isCached = cached;
  }
}

// Needs an earlier DuplicateSelf: with no copies the list becomes empty.
void AppSetup::ResetToDefaults() { gameInfos = gameInfoCopies; }

void AppSetup::SetAvailabilityAsStandard(Game game) {
  GameInfo* entry = GetGame(game);
  if (entry && entry->availability != GameInfo::Availability::Free)
    entry->UpdateAvailability(GameInfo::Availability::Standard);
}

void AppSetup::UpdateAvailabilityOnDuplicate(Game game, GameInfo::Availability availability) {
  for (GameInfo& copy : gameInfoCopies) {
    if (copy.game != game) continue;
    copy.availability = availability;
    return;
  }
}

}  // namespace Common::Core
