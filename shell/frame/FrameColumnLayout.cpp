#include "shell/frame/FrameColumnLayout.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/views/FramedTableLayout.h"
#include "poker/trainer/light/StopLightInterfaceBehaviour.h"
#include "foundation/AppHooks.h"
#include "shell/frame/GameUIController.h"
#include "shell/frame/InGameUIHooks.h"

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
  tableTop_ = Poker::FramedTableLayout::ColumnTop();
  // Under the trainer's panel the header keeps the draw tables' place (only they carry the panel).
  const std::optional<float> fromCentre = trainers ? std::nullopt : tableTop_;
  Place(header.Get(), headerBuilt_, fromCentre, trainers ? headerTopUnderTrainer : headerTop);
  Place(footer.Get(), footerBuilt_, fromCentre ? std::optional<float>(*fromCentre + optionsBelowHeader) : std::nullopt,
        std::nullopt);
  if (menu && !holdsMenu_) {
    holdsMenu_ = true;
    Common::Core::AppHooks::Call(Common::Core::AppUI::InGameUIHooks::panels.FrameHoldsMenuButton, true);
  }
}

// With a top from the centre the rect hangs from the centre line with that edge there (the header by its top, the
// option rows by their bottom, as each was built); without one it keeps its built anchors, at `top` when given (the
// header's place in the column or under the trainer), else at its built place.
void FrameColumnLayout::Place(Engine::RectTransform* rect, std::optional<Built>& built, std::optional<float> fromCentre,
                              std::optional<float> top) {
  if (rect == nullptr) return;
  if (!built) built = Built{rect->anchorMin, rect->anchorMax, rect->anchoredPosition()};
  Engine::Vector2 at = built->position;
  if (fromCentre) {
    rect->anchorMin = {built->anchorMin.x, 0.5f};
    rect->anchorMax = {built->anchorMax.x, 0.5f};
    at.y = -*fromCentre;
  } else {
    rect->anchorMin = built->anchorMin;
    rect->anchorMax = built->anchorMax;
    if (top) at.y = -*top;
  }
  rect->SetAnchoredPosition(at);
}

void FrameColumnLayout::Update() {
  if (tableTop_ != Poker::FramedTableLayout::ColumnTop()) Apply(TrainingPlay());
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

void FrameColumnLayout::OnDisable() {
  GameUIController::OnPlayModeChanged.Remove(mode_);
  if (holdsMenu_) Common::Core::AppHooks::Call(Common::Core::AppUI::InGameUIHooks::panels.FrameHoldsMenuButton, false);
  holdsMenu_ = false;
}

}  // namespace Common::Mother::Universal::Game
