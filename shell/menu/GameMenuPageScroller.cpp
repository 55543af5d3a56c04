/*
 * Shows one canvas group at a time and turns pages by arrow. Both arrow handlers and SetActivePage
 * check the range and then go through ShowPage, which updates the groups and the arrows together.
 */
#include "shell/menu/GameMenuPageScroller.h"

#include <algorithm>

#include "foundation/audio/AudioManagerBehaviour.h"

namespace Common::Core::UI {

void GameMenuPageScroller::Awake() {
  if (lastPageButton) lastPageButton->onClick.AddListener([this] { LastPageButtonPressed(); });
  if (nextPageButton) nextPageButton->onClick.AddListener([this] { NextPageButtonPressed(); });
  ShowPage(currentColumnIndex);
}

// Does no range check: a page outside the list would hide every group. With no groups at all, page
// 0 hides both arrows (0 > 0 and 0 < -1 both fail).
void GameMenuPageScroller::ShowPage(int page) {
  currentColumnIndex = page;
  for (int i = 0; i < PageCount(); ++i) {
    Engine::CanvasGroup* group = canvasGroups[static_cast<size_t>(i)].Get();
    if (group == nullptr) continue;
    const bool shown = i == page;
    group->blocksRaycasts = shown;
    group->interactable = shown;
    group->alpha = shown ? 1.0f : 0.0f;
  }
  if (lastPageButton) lastPageButton->gameObject()->SetActive(page > 0);
  if (nextPageButton) nextPageButton->gameObject()->SetActive(page < PageCount() - 1);
}

void GameMenuPageScroller::SetActivePage(int page) {
  if (PageCount() == 0) return;
  // With three pages, 7 becomes 2 and -1 becomes 0. The empty test above keeps the upper bound
  // from falling below the lower one.
  ShowPage(std::clamp(page, 0, PageCount() - 1));
}

void GameMenuPageScroller::LastPageButtonPressed() {
  if (PageCount() == 0 || currentColumnIndex <= 0) return;
  Audio::AudioManagerBehaviour::PlayButtonClick();
  ShowPage(currentColumnIndex - 1);
}

void GameMenuPageScroller::NextPageButtonPressed() {
  if (PageCount() == 0 || currentColumnIndex >= PageCount() - 1) return;
  Audio::AudioManagerBehaviour::PlayButtonClick();
  ShowPage(currentColumnIndex + 1);
}

}  // namespace Common::Core::UI
