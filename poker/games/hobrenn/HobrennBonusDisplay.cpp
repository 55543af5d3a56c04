/*
 * Shows one rack category: its ball, its light and its award. The manager hands in the award
 * table, resets the counter and asks for a ball, either placed or rolling. A rolling ball reports
 * its landing back to the manager, which starts the draw once the last one is in. A hit comes in
 * through IncrementCounter with pauseDrawing already set by the manager, and OnHideSparkle lets
 * the draw go on when the sparkle ends.
 */
#include "poker/games/hobrenn/HobrennBonusDisplay.h"

#include <algorithm>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/hobrenn/HobrennAudioManager.h"
#include "poker/games/hobrenn/HobrennBonusManager.h"
#include "poker/games/hobrenn/HobrennDealingSystem.h"

namespace Poker::Hobrenn {

namespace {
using Manager = GameStateManagerBehaviour;
constexpr float kPunchSeconds = 0.4f;
constexpr float kSparkleFadeOut = 0.8f;
}  // namespace

// ================================================================ the ball

void HobrennBalls::Awake() {
  if (ballArrow) ballArrow->SetActive(false);
}

void HobrennBalls::RotateBall(float time, float delay) {
  fullTurns = 0;
  const float start = gameObject()->transform.localEulerAngles.z;
  // The angle is written as start plus the tweened value, so after 720 degrees the ball stands as
  // it began. With time 0.12 the turn takes 0.37 s and outlasts the roll by a quarter second.
  Engine::Tweens::Value(0, 720, time + 0.25f,
                        [this, start](float turned) {
                          gameObject()->transform.localEulerAngles.z = start + turned;
                          fullTurns = static_cast<int>(turned / 360);
                        },
                        this)
      .SetDelay(delay);
}

// ================================================================ the display

void HobrennBonusDisplay::Start() {
  // The pocket is laid out by then: its place is read a moment after the start.
  Invoke([this] { SetBallPosition(); }, 0.2f);
  SetBallPosition();
  if (ball) ball->SetActive(false);
  if (bonusCredits) bonusCredits->SetActive(false);
  DimDisplay(true);
  if (WinningLabel) WinningLabel->text.clear();
  if (sparkleEffect) sparkleEffect->color = Engine::Color(1, 1, 1, 0);
  Dealer();
}

HobrennDealingSystem* HobrennBonusDisplay::Dealer() {
  if (!dealingSystem) dealingSystem = dynamic_cast<HobrennDealingSystem*>(DealingSystem::GetInstance());
  return dealingSystem.Get();
}

void HobrennBonusDisplay::bonusData(const HobrennBonusData* data) {
  // A null table, or one that does not list the category, leaves handResultData empty; HasAwards
  // is then false and the manager keeps the display dark at the commit.
  const HobrennHandResultData* entry = data != nullptr ? data->Find(handResult) : nullptr;
  handResultData = entry != nullptr ? std::optional(*entry) : std::nullopt;
}

void HobrennBonusDisplay::ResetCounter() {
  ResultCounter = 0;
  winning = 0;
}

void HobrennBonusDisplay::DimDisplay(bool dark) {
  const Engine::Color tint = dark ? kDark : Engine::Color::white();
  if (background) background->color = tint;
  if (handResultDisplay) handResultDisplay->color = tint;
}

void HobrennBonusDisplay::SetBallPosition() {
  if (!ball) return;
  ballScale = ball->transform.localScale;
  ballPosition = ball->position();
}

Engine::GameObject* HobrennBonusDisplay::MakeBall(Engine::Vector3 at, Engine::Vector3 scale) {
  Engine::GameObject* chosen = HobrennBonusManager::GetRandomBall();
  if (chosen == nullptr || gameObject()->parent() == nullptr) return nullptr;
  Engine::GameObject* copy = Engine::Instantiate(*chosen, gameObject()->parent());
  copy->SetActive(true);
  copy->SetPosition(at);
  copy->transform.localEulerAngles = {};
  copy->transform.localScale = scale;
  copy->SetAsLastSibling();
  ballSpawn = copy;
  ballSprite = copy->GetComponent<HobrennBalls>();
  // The copy points at its own arrow, not the template's.
  if (ballSprite) ballSprite->ballArrow = copy->Find("Arrow");
  if (ballSprite && ballSprite->ballArrow) ballSprite->ballArrow->SetActive(false);
  return copy;
}

// Used at turbo speed: the ball appears in the pocket without a roll and reports no landing, as
// the manager does not count it.
void HobrennBonusDisplay::SpawnBall() {
  SetBallPosition();
  const Engine::Vector3 scale = ball ? ball->transform.localScale : ballScale;
  if (MakeBall(ballPosition, scale) == nullptr) return;
  if (bonusCredits) bonusCredits->SetActive(true);
}

void HobrennBonusDisplay::SpawnBallRolling(Engine::Vector3 start) {
  SetBallPosition();
  // Read before MakeBall, which moves the index on: the first ball starts at once, the third (n =
  // 2) after 0.4 s.
  const int n = HobrennBonusManager::GetBallIndex();
  Engine::GameObject* copy = MakeBall(start, ballScale);
  if (copy == nullptr) return;
  const float delay = static_cast<float>(n) * kBallStagger;
  Engine::Tweens::Move(copy, ballPosition, timeToTarget).SetDelay(delay).OnComplete([this] { OnBallMoveComplete(); });
  OnBallMoveStart();
  if (ballSprite) ballSprite->RotateBall(timeToTarget, delay);
}

void HobrennBonusDisplay::OnBallMoveStart() { HobrennAudioManager::PlayBreakSound(); }

void HobrennBonusDisplay::OnBallMoveComplete() {
  // While it rolls the ball is a child of the display's parent; once landed it moves under the
  // display, right after the pocket mark in sibling order.
  if (ballSpawn && ball) {
    ballSpawn->SetParent(gameObject(), true);
    ballSpawn->SetSiblingIndex(ball->GetSiblingIndex() + 1);
  }
  HobrennAudioManager::PlayPocketSound();
  if (bonusCredits) bonusCredits->SetActive(true);
  // A rolling ball has to report here, or the draw would keep waiting for it.
  HobrennBonusManager::OnBallMoveComplete();
}

void HobrennBonusDisplay::IncrementCounter() {
  const int before = winning;
  ++ResultCounter;
  // The award is looked up for the new number of hits, not added up: with the table {0, 5, 20} the
  // first hit gives 5, the second 20 and a third still 20. Without a table it is 0.
  const int after = handResultData ? handResultData->GetWinning(ResultCounter) : 0;
  const bool turbo = Manager::IsTurboSpeed();
  if (!turbo) StartRoutine(RollWinnings(before, after));
  winning = after;
  Engine::Log::Warning("HandResult ", ToString(handResult), " Counter is ", ResultCounter, " winning is ", after);
  if (turbo && WinningLabel) {
    WinningLabel->text = std::to_string(after);
    return;
  }
  HobrennAudioManager::PlaySparkleSound(soundIndex);
  if (handResultData && handResultData->IsTopBonus(ResultCounter)) HobrennAudioManager::PlayTopBonus();
  gameObject()->SetAsLastSibling();
  if (handResultDisplay) {
    Engine::Tweens::PunchScale(handResultDisplay->gameObject(), {1.2f, 1.2f, 1.2f}, kPunchSeconds, 1, 1);
  }
  // Both branches end in OnHideSparkle, by tween or by timer. Without that call pauseDrawing would
  // stay set and the draw would stand still outside turbo speed.
  if (sparkleEffect) {
    Engine::Tweens::Fade(sparkleEffect.Get(), 1, kSparkleSeconds).OnComplete([this] { OnHideSparkle(); });
    Engine::Tweens::Rotate(sparkleEffect->gameObject(), {0, 0, -1080}, kSparkleSeconds).SetRelative();
  } else {
    Invoke([this] { OnHideSparkle(); }, kSparkleSeconds);
  }
}

Engine::Routine HobrennBonusDisplay::RollWinnings(int from, int to) {
  if (WinningLabel) WinningLabel->text = std::to_string(from);
  float elapsed = 0;
  // A switch to turbo speed ends the count early and a zero animationTime skips it; the line after
  // the loop then shows the exact award. From 20 to 50, half the time gives 20 + 30 * 0.5 = 35.
  while (elapsed < animationTime && !Manager::IsTurboSpeed()) {
    elapsed += Engine::Time::deltaTime();
    const float part = animationTime > 0 ? std::min(1.0f, elapsed / animationTime) : 1.0f;
    if (WinningLabel) WinningLabel->text = std::to_string(from + static_cast<int>(static_cast<float>(to - from) * part));
    co_await Engine::NextFrame();
  }
  if (WinningLabel) WinningLabel->text = std::to_string(to);
}

void HobrennBonusDisplay::OnHideSparkle() {
  if (sparkleEffect) Engine::Tweens::Fade(sparkleEffect.Get(), 0, kSparkleFadeOut);
  if (HobrennDealingSystem* dealer = Dealer()) dealer->pauseDrawing = false;
  if (ballSprite && ballSprite->ballArrow) ballSprite->ballArrow->SetActive(false);
}

void HobrennBonusDisplay::ClearAnimation() {
  if (ballSpawn) Engine::Destroy(ballSpawn.Get());
  ballSpawn = {};
  ballSprite = {};
  // Lit again only with the rack on, so clearing after the bet rule has failed leaves the plates
  // dark.
  if (HobrennBonusManager::BonusAvailable()) DimDisplay(false);
  if (bonusCredits) bonusCredits->SetActive(false);
  if (WinningLabel) WinningLabel->text.clear();
  if (sparkleEffect) {
    // Killed first, or a running fade would write its alpha over the transparent colour set below.
    Engine::Tweens::Kill(sparkleEffect.Get());
    sparkleEffect->color = Engine::Color(1, 1, 1, 0);
  }
}

}  // namespace Poker::Hobrenn
