#pragma once
// YorrelWheel: the abstract segmented prize wheel that turns to a segment its caller chose beforehand, the base of
// every turning wheel of the wheel games. It knows nothing of prizes: given the segment to stop on, it works out
// the turn from the segment it rests on, starts one eased rotation of the face, plays the spin sound and tells
// completeHandler when the rotation ends. Which segment wins and what it pays belong to the subclasses.
//
// Orientation: with n = numberOfSegments, after every completed spin the face stands _lastSegment / n of a turn
// counter-clockwise (positive z) from its segment-0 orientation, up to whole turns; the face art puts segment k
// under the pointer at k / n of a turn counter-clockwise. The base turns clockwise (negative z); a subclass turns
// the other way by overriding calcRotationAngle.
//
// Travel with the base's 4 whole turns: a step of k segments (1 <= k <= n - 1) turns -(n - k)/n - 4 turns, a step
// of 0 exactly -5 turns; the shortened spin (RunWheelSlow) keeps the fraction and makes the whole turns 2.
//
// Contract: no spinning flag and no guard against a second spin while one runs (the wheel's users start one only
// when none runs); _lastSegment changes when the spin starts. No range checks: any segment is accepted; with fewer
// than one segment the turn is 0 but the animation still runs, completes and the sound plays.
#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Poker::Yorrel {

class YorrelWheel : public Engine::Behaviour {
 public:
  // Listeners told when a rotation ends, called in the order they were added.
  using CompleteHandler = Engine::Event<>;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> wheel;  // the face that turns
  int32_t numberOfSegments = 0;
  Engine::AudioClip spinSound;            // none: the spin is silent
  CompleteHandler completeHandler;

  // The spin length used when the caller gives none; no default, the scene or a subclass sets it.
  float duration() const { return _duration; }
  void setDuration(float seconds) { _duration = seconds; }
  int32_t lastSegment() const { return _lastSegment; }

  // ================================================================ virtual operations, in slot order
  // Spins to the segment over duration().
  virtual void spin(int32_t endSegment);
  // Spins when preRotate agrees.
  virtual void spin(float animDuration, int32_t endSegment);
  virtual bool preRotate() { return true; }
  // True selects the shortened spin (two whole turns in place of the usual ones).
  virtual bool RunWheelSlow() { return false; }
  virtual void doRotate(float animDuration, int32_t endSegment);
  // The end of the rotation: completeHandler, when it has listeners.
  virtual void onComplete();
  // The easing curve's name ("easeOutQuad", ...); every concrete wheel names one.
  virtual std::string getEasing() = 0;
  // spinSound once on the game's audio manager.
  virtual void playSound();
  virtual int32_t numberOfTurns() const { return 4; }
  // The turn, in whole turns, for a step of `segment` segments.
  virtual float calcRotationAngle(int32_t segment);

 protected:
  // One eased rotation of the face by `turns` whole turns (negative: clockwise) relative to where it stands, ending
  // in onComplete; a wheel that computes its own turn starts it here.
  void StartTurn(float turns, float animDuration);

  float _duration = 0;
  int32_t _lastSegment = 0;
};

}  // namespace Poker::Yorrel
