/*
 * Answers whether the older frame is in training play; with no frame the answer is no.
 */
#include "shell/frame/InGameColumnLayout.h"

#include "shell/frame/InGameUIManager.h"

namespace Common::Core::AppUI {

bool InGameColumnLayout::TrainingPlay() const {
  const InGameUIManager* frame = InGameUIManager::GetInstance();
  return frame != nullptr && frame->GetGameMode() == InGameUIManager::GameMode::Training;
}

}  // namespace Common::Core::AppUI
