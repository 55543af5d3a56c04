/*
 * Fills a fixed row of ball slots in order of announcement. iBallCount is both the number of balls
 * placed and the index of the next free slot; ClearBalls sets it back to zero, while Hide and Show
 * leave it alone.
 */
#include "poker/games/glendorkeno/KenoBallController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "poker/games/glendorkeno/KenoAudioManager.h"
#include "poker/games/glendorkeno/KenoBall.h"

namespace Poker::GlendorKeno {

bool KenoBallController::Full(const char* tooMany) const {
  // With 20 slots a count of 19 still fills the last one and 20 is refused, so this check keeps
  // the callers' indexing in range.
  if (iBallCount < static_cast<int>(kenoBalls.size())) return false;
  Engine::Log::Info(tooMany);
  return true;
}

void KenoBallController::AddDrawn(int ball) {
  if (Full("Too many balls drawn")) return;
  KenoAudioManager::PlayKenoMissSound();
  if (KenoBall* slot = kenoBalls[static_cast<size_t>(iBallCount)].Get()) slot->SetBall(ball, "drawn");
  // Counts even when the slot reference was empty, so later balls keep their own places.
  ++iBallCount;
}

void KenoBallController::AddHit(int ball) {
  if (Full("Too many balls hit")) return;
  Engine::Log::Warning("Add Hit ", ball);
  KenoAudioManager::PlayKenoHitSound();
  if (KenoBall* slot = kenoBalls[static_cast<size_t>(iBallCount)].Get()) slot->SetBall(ball, "hit");
  ++iBallCount;
}

void KenoBallController::ClearBalls() {
  for (const auto& ball : kenoBalls) {
    if (KenoBall* b = ball.Get()) b->HideBall();
  }
  iBallCount = 0;
}

void KenoBallController::Hide() {
  for (const auto& ball : kenoBalls) {
    if (KenoBall* b = ball.Get()) b->Hide();
  }
  gameObject()->SetActive(false);
}

void KenoBallController::Show() {
  gameObject()->SetActive(true);
  for (const auto& ball : kenoBalls) {
    if (KenoBall* b = ball.Get()) b->Show();
  }
}

}  // namespace Poker::GlendorKeno
