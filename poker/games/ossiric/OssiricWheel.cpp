/*
 * Turns the shared wheel and flicks its pointer as segment boundaries pass. RotateWheel raises
 * turning_, Update tests the face's angle each frame until its tween has ended, and CheckFlick
 * advances currentSegment with each flick.
 */
#include "poker/games/ossiric/OssiricWheel.h"

#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "poker/games/ossiric/OssiricAudio.h"

namespace Poker::Ossiric {

namespace {
constexpr float kFlickWindow = 50;   // degrees past a boundary in which its flick still fires
constexpr float kFlickAngle = 30;
constexpr float kFlickSeconds = 0.05f;
}  // namespace

int32_t OssiricWheel::PointerTriggerAngleIncrement() const { return numberSegments > 0 ? 360 / numberSegments : 0; }

void OssiricWheel::RotateWheel(int32_t targetSegment) {
  turning_ = true;
  Wheel::RotateWheel(targetSegment);
}

void OssiricWheel::Update() {
  if (!turning_) return;
  Engine::GameObject* face = wheel.Get();
  if (face == nullptr) {
    turning_ = false;
    return;
  }
  CheckFlick(face->transform.localEulerAngles.z);
  // Tested after CheckFlick, so the frame that finds the tween ended still checks the final angle.
  if (!Engine::Tweens::IsTweening(face)) turning_ = false;
}

void OssiricWheel::CheckFlick(float z) {
  const int32_t increment = PointerTriggerAngleIncrement();
  if (increment <= 0) return;
  float turned = std::fmod(z, 360.0f);
  if (turned < 0) turned += 360;
  const float a = 360 - turned;
  const float b = static_cast<float>(increment / 2 + currentSegment * increment);
  // With eight segments and currentSegment 0, b is 22; a face at z = 330 gives a = 30 and flicks,
  // and the next b is 67.
  if (a >= b && a < b + kFlickWindow) {
    TriggerPointerFlick();
    currentSegment = (currentSegment + 1) % numberSegments;
  }
}

void OssiricWheel::TriggerPointerFlick() {
  if (OssiricAudio* audio = OssiricAudio::Instance()) audio->PlayWheelClick();
  Engine::GameObject* arrow = pointer.Get();
  if (arrow == nullptr) return;
  // Finishes a flick still running, so two rotations never overlap on the arrow.
  Engine::Tweens::Complete(arrow);
  Engine::Ref<Engine::GameObject> held(arrow);
  Engine::Tweens::Rotate(arrow, {0, 0, kFlickAngle}, kFlickSeconds).OnComplete([held] {
    if (Engine::GameObject* p = held.Get()) p->transform.localEulerAngles = {0, 0, 0};
  });
}

}  // namespace Poker::Ossiric
