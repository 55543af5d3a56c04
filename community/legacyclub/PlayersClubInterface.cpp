/*
 * Shows one of four pages at a time by switching canvas groups, and forwards the manager's two
 * static events to the pages in dataInterfaces. Awake fills two parallel arrays in the order of
 * TabType, so a tab's number is also its index; Start and SetActiveTab depend on that. The
 * subscriptions last from OnEnable to OnDisable, and the login watch swaps the signed-in and
 * signed-out groups.
 */
#include "community/legacyclub/PlayersClubInterface.h"

#include "backend/APIInterface.h"
#include "community/legacyclub/PageText.h"
#include "community/legacyclub/PlayersClubManager.h"
#include "engine/core/Statics.h"

namespace Common::Mother::Gamification {

using Common::Core::API::APIInterface;

PlayersClubInterface* PlayersClubInterface::_instance = nullptr;

namespace {
const bool registered = Engine::Statics::Register([] { PlayersClubInterface::_instance = nullptr; });

// Alpha alone would leave an unseen group catching presses, so the three settings change together.
// The object itself stays active.
void Reveal(Engine::CanvasGroup* group, bool shown) {
  if (!group) return;
  group->alpha = shown ? 1.0f : 0.0f;
  group->interactable = shown;
  group->blocksRaycasts = shown;
}
}  // namespace

// ---- lifecycle

void PlayersClubInterface::Awake() {
  _instance = this;
  buttonArray = {yourPointsButton, earnPointsButton, redeemPointsButton, achievementsButton};
  objectArray = {yourPointsGroup, earnPointsGroup, redeemPointsGroup, achievementsGroup};
}

void PlayersClubInterface::OnDestroy() {
  // A newer panel may have taken the pointer already; it is cleared only while it still names this
  // one.
  if (_instance == this) _instance = nullptr;
}

void PlayersClubInterface::Start() {
  for (int i = 0; i < static_cast<int>(buttonArray.size()); ++i)
    PageText::SetListener(buttonArray[i], [this, i] { SetActiveTab(static_cast<TabType>(i)); });
  ShowContent(APIInterface::UserValid());
  // _activeTab starts as None, so this first call passes the same-tab check and sets all four
  // buttons and pages.
  SetActiveTab(TabType::YourPoints);
}

void PlayersClubInterface::OnEnable() {
  loginWatch_.Start([this] { OnLogin(); }, [this] { OnLogout(); });
  data_ = PlayersClubManager::OnPlayersClubDataUpdated.Add([this](const ClubRecords::ClubData& data) {
    for (const auto& page : dataInterfaces)
      if (DataHandler* p = page.Get()) p->SetData(data);
  });
  cache_ = PlayersClubManager::OnPlayersClubCacheUpdated.Add([this](const ClubRecords::ImageCache& cache) {
    for (const auto& page : dataInterfaces)
      if (DataHandler* p = page.Get()) p->SetData(cache);
  });
}

void PlayersClubInterface::OnDisable() {
  loginWatch_.Stop();
  PlayersClubManager::OnPlayersClubDataUpdated.Remove(data_);
  PlayersClubManager::OnPlayersClubCacheUpdated.Remove(cache_);
}

// ---- tabs and content

void PlayersClubInterface::SetActiveTab(TabType tab) {
  if (tab == TabType::None || tab == _activeTab) return;
  const int shown = static_cast<int>(tab);
  for (int i = 0; i < static_cast<int>(buttonArray.size()); ++i) {
    PageText::Usable(buttonArray[i], i != shown);
    Reveal(objectArray[i].Get(), i == shown);
  }
  _activeTab = tab;
}

void PlayersClubInterface::OnThemeButtonClicked(int index) {
  // None is 4, so 0 to 3 pass and -1 or 4 is ignored.
  if (index >= 0 && index < static_cast<int>(TabType::None)) SetActiveTab(static_cast<TabType>(index));
}

void PlayersClubInterface::ShowContent(bool signedIn) {
  Reveal(anonContentGroup.Get(), !signedIn);
  Reveal(userContentGroup.Get(), signedIn);
}

void PlayersClubInterface::OnLogin() {
  if (!APIInterface::UserValid()) return;
  ShowContent(true);
  if (_activeTab == TabType::None) SetActiveTab(TabType::YourPoints);
}

void PlayersClubInterface::OnLogout() {
  ShowContent(false);
  SetActiveTab(TabType::YourPoints);
}

}  // namespace Common::Mother::Gamification
