/*
 * Turns elapsed time into a sprite index and puts that sprite on an Image. StepAll walks the
 * enabled components and hands each the scaled or real delta; Step adds it to elapsed_, and Show
 * does the drawing for both Play and Step. Disabling stops play, and enabling starts it again from
 * the first sprite when playOnEnable is set.
 */
#include "engine/anim/SpriteAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/EnabledComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Engine {

void SpriteAnimation::OnCloned(const CloneMap& map) { map.Remap(image); }

void SpriteAnimation::OnEnable() {
  EnabledComponents<SpriteAnimation>::Add(this);
  AnimationSystem::EnsureInstalled();
  if (playOnEnable) Play();
}

void SpriteAnimation::OnDisable() {
  EnabledComponents<SpriteAnimation>::Remove(this);
  playing_ = false;
}

void SpriteAnimation::Show(int index) {
  index_ = index;
  Image* target = image ? image.Get() : GetComponent<Image>();
  if (target && index >= 0 && index < static_cast<int>(frames.size()) && frames[static_cast<size_t>(index)])
    target->sprite = frames[static_cast<size_t>(index)];
}

void SpriteAnimation::Play() {
  if (frames.empty()) return;
  playing_ = true;
  elapsed_ = 0;
  startedFrame_ = Time::frameCount();
  Show(0);
}

void SpriteAnimation::Stop() { playing_ = false; }

void SpriteAnimation::Step(double dt) {
  if (!playing_ || frames.empty() || startedFrame_ == Time::frameCount()) return;
  const double frame = std::max(1e-4f, frameTime);
  const double pass = frame * static_cast<double>(frames.size());
  elapsed_ += std::max(0.0, dt);
  if (loop) {
    // With 4 sprites of 0.1 s and a loopDelay of 0.5, a cycle is 0.9 s: at 0.6 the last sprite is
    // held, and 0.95 wraps to 0.05, the first sprite.
    const double cycle = pass + std::max(0.0f, loopDelay);
    elapsed_ = std::fmod(elapsed_, cycle);
    Show(elapsed_ >= pass ? static_cast<int>(frames.size()) - 1 : static_cast<int>(elapsed_ / frame));
    return;
  }
  if (elapsed_ + 1e-9 >= pass) {
    Show(static_cast<int>(frames.size()) - 1);
    // Cleared before the event, so a handler that calls Play starts a new run that nothing here
    // then stops.
    playing_ = false;
    finished.Raise();
    return;
  }
  Show(static_cast<int>(elapsed_ / frame));
}

void SpriteAnimation::StepAll(double gameDelta, double realDelta) {
  for (SpriteAnimation* a : EnabledComponents<SpriteAnimation>::Live()) a->Step(a->unscaledTime ? realDelta : gameDelta);
}

}  // namespace Engine
