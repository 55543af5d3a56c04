#include "shell/frame/FrameColumnLayout.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "poker/trainer/light/StopLightInterfaceBehaviour.h"

namespace Common::Mother::Universal::Game {

namespace {

void Reveal(Engine::CanvasGroup* group, bool shown) {
  if (group == nullptr) return;
  group->alpha = shown ? 1.0f : 0.0f;
  group->interactable = group->blocksRaycasts = shown;
}

}  // namespace

bool FrameColumnLayout::TrainerHoldsTheColumn(GameUIController::PlayMode mode) {
  const auto* trainer = Common::Stoplight::StopLightInterfaceBehaviour::GetInstance();
  return mode == GameUIController::PlayMode::Training && trainer != nullptr && trainer->stopLightActiveStatus &&
         trainer->gameObject()->activeInHierarchy();
}

void FrameColumnLayout::Apply(GameUIController::PlayMode mode) {
  const bool trainers = TrainerHoldsTheColumn(mode);
  Reveal(options.Get(), !trainers);
  Reveal(profile.Get(), !trainers);
  if (header) {
    Engine::Vector2 at = header->anchoredPosition();
    at.y = -(trainers ? headerTopUnderTrainer : headerTop);
    header->SetAnchoredPosition(at);
  }
}

void FrameColumnLayout::OnEnable() {
  mode_ = GameUIController::OnPlayModeChanged.Add([this](GameUIController::PlayMode mode) { Apply(mode); });
  Apply(GameUIController::CurrentPlayMode);
}

void FrameColumnLayout::OnDisable() { GameUIController::OnPlayModeChanged.Remove(mode_); }

}  // namespace Common::Mother::Universal::Game
