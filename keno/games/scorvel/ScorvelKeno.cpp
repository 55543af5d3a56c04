#include "keno/games/scorvel/ScorvelKeno.h"

#include <algorithm>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoGameStateManager.h"

namespace Keno::Scorvel {

// ---------------------------------------------------------------- labels and sounds

ScorvelKenoLabelNag* ScorvelKenoLabelNag::Instance() { return Engine::InstanceSlot<ScorvelKenoLabelNag>::Get(); }
void ScorvelKenoLabelNag::Awake() { Engine::InstanceSlot<ScorvelKenoLabelNag>::Set(this); }
void ScorvelKenoLabelNag::OnDestroy() { Engine::InstanceSlot<ScorvelKenoLabelNag>::Release(this); }

void ScorvelKenoLabelNag::ShowLabels(bool show, bool win) {
  if (scorvelKenoLabel) scorvelKenoLabel->SetActive(show && !win);
  if (scorvelPayoutLabel) scorvelPayoutLabel->SetActive(show && win);
}

void ScorvelKenoLabelNag::ShowLightning(bool show) {
  if (scorvelKenoLighningLabel) scorvelKenoLighningLabel->SetActive(show);
}

void ScorvelKenoLabelNag::Show(bool show, bool win) {
  if (ScorvelKenoLabelNag* nag = Instance()) nag->ShowLabels(show, win);
}

void ScorvelKenoLabelNag::Lightning(bool show) {
  if (ScorvelKenoLabelNag* nag = Instance()) nag->ShowLightning(show);
}

ScorvelKenoAudio* ScorvelKenoAudio::GetInstance() { return dynamic_cast<ScorvelKenoAudio*>(KenoAudio::Instance()); }

void ScorvelKenoAudio::Bounce() {
  if (const ScorvelKenoAudio* audio = GetInstance(); audio != nullptr && !audio->bounceClips.empty()) {
    PlaySoundOnce(GetRandomClipFromArray(audio->bounceClips));
  }
}

void ScorvelKenoAudio::Strike() {
  if (const ScorvelKenoAudio* audio = GetInstance()) PlaySoundOnce(audio->scorvelWinClip);
}

// ---------------------------------------------------------------- the game

ScorvelKenoGame* ScorvelKenoGame::GetInstance() { return dynamic_cast<ScorvelKenoGame*>(KenoGame::Instance()); }

void ScorvelKenoGame::Start() {
  KenoGame::Start();
  ScorvelKenoLabelNag::Show(true, false);
  ScorvelKenoLabelNag::Lightning(false);
}

void ScorvelKenoGame::ClearLastGame() {
  KenoGame::ClearLastGame();
  ScorvelKenoLabelNag::Lightning(false);
}

// ---------------------------------------------------------------- the board

ScorvelKenoBoard* ScorvelKenoBoard::GetInstance() { return dynamic_cast<ScorvelKenoBoard*>(KenoBoard::instance()); }

KenoBoardValue* ScorvelKenoBoard::CellOf(int number) const {
  auto it = std::find_if(values.begin(), values.end(), [number](const auto& cell) { return cell && cell->number == number; });
  return it != values.end() ? it->Get() : nullptr;
}

void ScorvelKenoBoard::OnChosenDrawn(int number) {
  const KenoGame* game = KenoGame::Instance();
  const bool lastBall = game != nullptr && currentBallsDrawn + 1 == game->numDrawnNumbers;
  if (KenoBoardValue* cell = CellOf(number)) {
    cell->SetHit(true);
    if (IsChosenAHit(number)) {
      if (!lastBall) KenoAudio::Hit();
      Hit(number);
    } else {
      KenoAudio::Miss();
    }
  }
  ++currentBallsDrawn;
}

void ScorvelKenoBoard::EraseAllHits() {
  if (KenoGame* game = KenoGame::Instance()) game->SetMultiplier(1);
  if (lightningObject) Engine::Destroy(lightningObject);
  lightningObject = {};
  currentBallsDrawn = 0;
  KenoBoard::EraseAllHits();
}

void ScorvelKenoBoard::SpawnLightning(int value) {
  if (value < 0 || value >= static_cast<int>(values.size()) || !values[static_cast<size_t>(value)]) return;
  if (lightningValuePrefab.build) {
    lightningObject = Engine::Instantiate(lightningValuePrefab, values[static_cast<size_t>(value)]->gameObject());
  }
  ScorvelKenoLabelNag::Lightning(true);
}

// ---------------------------------------------------------------- the balls

void ScorvelKenoChosenValue::Init(int number, Engine::Vector2 target, float duration) {
  KenoChosenValue::Init(number, target, duration);
  flightLeft_ = duration;
  drawComplete = false;
}

void ScorvelKenoChosenValue::SetFinalBall(bool final) {
  isFinalBall = final;
  if (!final) return;
  if (valueText) valueText->gameObject()->SetActive(false);
  if (auto* image = GetComponent<Engine::Image>(); image != nullptr && !finalBoltSprite.empty()) {
    image->SetSprite(finalBoltSprite);
  }
}

void ScorvelKenoChosenValue::Update() {
  if (!isFinalBall || drawComplete) return;
  if (flightLeft_ > 0) {
    flightLeft_ -= Engine::Time::deltaTime();
    return;
  }
  Engine::Vector3& scale = transform().localScale;
  const float grown = std::min(finalScale, scale.x + 2 * Engine::Time::deltaTime());
  scale = {grown, grown, grown};
  if (grown < finalScale) return;
  drawComplete = true;
  if (auto* image = GetComponent<Engine::Image>(); image != nullptr && !finalBlankSprite.empty()) {
    image->SetSprite(finalBlankSprite);
  }
  if (valueText) {
    valueText->fontSize = 24;
    valueText->color = finalTextColor;
    valueText->gameObject()->SetActive(true);
  }
  if (ScorvelKenoDrawAnimation* animation = ScorvelKenoDrawAnimation::GetInstance()) {
    animation->CallOnChosenDrawn(Number());
  }
}

// ---------------------------------------------------------------- the draw

ScorvelKenoDrawAnimation* ScorvelKenoDrawAnimation::GetInstance() {
  return dynamic_cast<ScorvelKenoDrawAnimation*>(KenoDrawAnimation::Instance());
}

void ScorvelKenoDrawAnimation::BeginAnimation() {
  const KenoGame* game = KenoGame::Instance();
  chosenInstances_.assign(static_cast<size_t>(std::max(0, game != nullptr ? game->numDrawnNumbers : 0)), {});
  StartRoutine(DrawChosenLoop());
  OnBeginDrawAnimation.Raise();
  finalBallDisplayed = false;
  finalBallIsSelectedWin = false;
}

Engine::Routine ScorvelKenoDrawAnimation::DrawChosenLoop() {
  co_await Engine::Seconds(delayBetweenDrawAnimationAndChosenRelease);
  const KenoGame* game = KenoGame::Instance();
  const std::vector<int> chosen = game != nullptr && game->CurrentChosen() ? game->CurrentChosen()->chosen
                                                                           : std::vector<int>{};
  for (size_t index = 0; index < chosen.size(); ++index) {
    co_await Engine::Seconds(drawDuration);
    DrawChosen(static_cast<int>(index), chosen[index]);
  }
  co_await Engine::Until([this] { return finalBallDisplayed; });
  AnimationComplete();
}

void ScorvelKenoDrawAnimation::DrawChosen(int index, int number) {
  const KenoGame* game = KenoGame::Instance();
  const bool final = game != nullptr && index + 1 == game->numDrawnNumbers;
  KenoChosenValue* ball = MakeBall(index, number);
  if (!final) {
    OnChosenDrawn.Raise(number);
    return;
  }
  finalBallValue = number;
  if (auto* scorvelBall = dynamic_cast<ScorvelKenoChosenValue*>(ball)) {
    scorvelBall->SetFinalBall(true);
  } else {
    // A scene without a growing ball still lands the last one, at once.
    CallOnChosenDrawn(number);
  }
}

void ScorvelKenoDrawAnimation::CallOnChosenDrawn(int number) {
  OnChosenDrawn.Raise(number);
  ScorvelKenoBoard* board = ScorvelKenoBoard::GetInstance();
  const bool marked = board != nullptr && board->IsChosenAHit(number);
  if (marked) {
    KenoGame* game = KenoGame::Instance();
    if (game != nullptr) game->SetMultiplier(kLastBallMultiplier);
    if (game != nullptr && game->IsWin()) {
      const auto& cells = board->values;
      auto it = std::find_if(cells.begin(), cells.end(), [number](const auto& cell) { return cell && cell->number == number; });
      board->SpawnLightning(static_cast<int>(it - cells.begin()));
      finalBallIsSelectedWin = true;
      ScorvelKenoAudio::Strike();
    } else {
      KenoAudio::Hit();
    }
  }
  ScorvelKenoLabelNag::Show(true, marked);
  finalBallDisplayed = true;
}

void ScorvelKenoDrawAnimation::AnimationComplete() {
  OnCompleteDrawAnimation.Raise();
  ScorvelKenoLabelNag::Show(true, finalBallIsSelectedWin);
}

// ---------------------------------------------------------------- the play bar

namespace {
void HideFeatureLabels() {
  ScorvelKenoLabelNag::Show(false, false);
  ScorvelKenoLabelNag::Lightning(false);
}
}  // namespace

void ScorvelKenoPlayBar::StartButtonPressed() {
  HideFeatureLabels();
  KenoPlayBar::StartButtonPressed();
}

void ScorvelKenoPlayBar::BetMaxButtonPressed() {
  HideFeatureLabels();
  KenoPlayBar::BetMaxButtonPressed();
}

void ScorvelKenoPlayBar::BetOneButtonPressed() {
  HideFeatureLabels();
  KenoPlayBar::BetOneButtonPressed();
}

}  // namespace Keno::Scorvel
