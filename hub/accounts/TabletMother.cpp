/*
 * Switches between the games and club panels, and returns to games whenever the login state
 * changes.
 */
#include "hub/accounts/TabletMother.h"

#include "backend/APIInterface.h"
#include "engine/ui/CanvasGroup.h"
#include "hub/HubServices.h"

namespace Common::Mother::Rewrite::Tablet {

void TabletMother::ChangeMenuTab(MenuTab tab) {
  const bool club = tab == MenuTab::Club;
  if (gamesPanel) gamesPanel->SetActive(!club);
  if (playersClubPanel) {
    auto* group = playersClubPanel->GetComponent<Engine::CanvasGroup>();
    if (!group) group = playersClubPanel->AddComponent<Engine::CanvasGroup>();
    // Hides the club panel without deactivating it; input must go off with the alpha, or the
    // invisible panel would catch touches.
    group->alpha = club ? 1.0f : 0.0f;
    group->interactable = club;
    group->blocksRaycasts = club;
  }
  SetButtonInteractable(gamesBtn, club);
  SetButtonInteractable(playersClubBtn, !club);
  activeMenuTab = club ? MenuTab::Club : MenuTab::Games;
}

void TabletMother::LoginChange() {
  if (Common::Core::API::APIInterface::IsUserLoggedIn()) {
    HubServices::AfterCloudStore([] {
      // The root is looked up when the callback runs, since it may be gone by then.
      if (Rewrite::Mother* root = Rewrite::Mother::Instance()) root->CloseLoginInterfaces();
    });
  }
  ChangeMenuTab(MenuTab::Games);
}

}  // namespace Common::Mother::Rewrite::Tablet
