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

}  // namespace Keno::Isamire::Labels
