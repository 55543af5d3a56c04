#include "shell/frame/FrameColumnLayout.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "poker/trainer/light/StopLightInterfaceBehaviour.h"
#include "shell/frame/GameUIController.h"

namespace Common::Mother::Universal::Game {

namespace {

void Reveal(Engine::CanvasGroup* group, bool shown) {
  if (group == nullptr) return;
  group->alpha = shown ? 1.0f : 0.0f;
  group->interactable = group->blocksRaycasts = shown;
}

}  // namespace

bool FrameColumnLayout::TrainerHoldsTheColumn(bool trainingPlay) {
  const auto* trainer = Common::Stoplight::StopLightInterfaceBehaviour::GetInstance();
  return trainingPlay && trainer != nullptr && trainer->stopLightActiveStatus && trainer->gameObject()->activeInHierarchy();
}

void FrameColumnLayout::Apply(bool trainingPlay) {
  const bool trainers = TrainerHoldsTheColumn(trainingPlay);
  trainers_ = trainers;
  Reveal(options.Get(), !trainers);
  Reveal(profile.Get(), !trainers);
  if (header) {
    Engine::Vector2 at = header->anchoredPosition();
    at.y = -(trainers ? headerTopUnderTrainer : headerTop);
    header->SetAnchoredPosition(at);
  }
}

bool FrameColumnLayout::TrainingPlay() const {
  return GameUIController::CurrentPlayMode == GameUIController::PlayMode::Training;
}

void FrameColumnLayout::Refresh() {
  const bool training = TrainingPlay();
  if (trainers_ != TrainerHoldsTheColumn(training)) Apply(training);
}

void FrameColumnLayout::OnEnable() {
  mode_ = GameUIController::OnPlayModeChanged.Add([this](GameUIController::PlayMode) { Apply(TrainingPlay()); });
  Apply(TrainingPlay());
}

void FrameColumnLayout::OnDisable() { GameUIController::OnPlayModeChanged.Remove(mode_); }

}  // namespace Common::Mother::Universal::Game
