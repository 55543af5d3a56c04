#pragma once
// The free-draws views' small setters, single-card and several-card alike: each leaves a missing label or group be.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoGame.h"

namespace Keno::Isamire::Labels {

inline int DrawnNumbers() {
  const KenoGame* game = KenoGame::Instance();
  return game != nullptr ? game->numDrawnNumbers : 0;
}

inline void SetAlpha(const Engine::Ref<Engine::CanvasGroup>& group, float alpha) {
  if (group) group->alpha = alpha;
}

inline void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// The play bar's free-draw counters in place of its buttons: nothing won, nothing done, `remaining` to go.
inline void OpenBonusPanel(const Engine::Ref<Engine::CanvasGroup>& defaultGroup,
                           const Engine::Ref<Engine::CanvasGroup>& bonusGroup,
                           const Engine::Ref<Engine::Text>& bonusWinLabel,
                           const Engine::Ref<Engine::Text>& completedLabel,
                           const Engine::Ref<Engine::Text>& remainingLabel, int remaining) {
  if (defaultGroup) defaultGroup->interactable = false;
  SetAlpha(defaultGroup, 0);
  SetText(bonusWinLabel, "0");
  SetText(completedLabel, "0");
  SetText(remainingLabel, std::to_string(remaining));
  SetAlpha(bonusGroup, 1);
}

inline void CloseBonusPanel(const Engine::Ref<Engine::CanvasGroup>& defaultGroup,
                            const Engine::Ref<Engine::CanvasGroup>& bonusGroup) {
  if (defaultGroup) defaultGroup->interactable = true;
  SetAlpha(defaultGroup, 1);
  SetAlpha(bonusGroup, 0);
}

inline void SetRoundCount(const Engine::Ref<Engine::Text>& completedLabel, const Engine::Ref<Engine::Text>& remainingLabel,
                          int completed, int remaining) {
  SetText(completedLabel, std::to_string(completed));
  SetText(remainingLabel, std::to_string(remaining));
}

// The pay column's "BONUS WIN {0}"; hidden, it keeps its last text.
inline void ShowBonusWin(const Engine::Ref<Engine::Text>& label, bool show, int bonusWin) {
  if (!label) return;
  if (show) label->text = "BONUS WIN " + std::to_string(bonusWin);
  label->gameObject()->SetActive(show);
}

}  // namespace Keno::Isamire::Labels
