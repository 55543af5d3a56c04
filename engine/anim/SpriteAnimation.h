#pragma once
// SpriteAnimation: shows a list of sprites one after another on an Image (the one on its object unless `image`
// is set), frameTime seconds each, stepped in the frame's animation phase. A long frame skips sprites rather
// than slowing the animation. Looping waits loopDelay on the last sprite before starting over; otherwise the
// last sprite stays and `finished` is raised.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class SpriteAnimation : public Component {
 public:
  std::vector<Sprite> frames;
  float frameTime = 1.0f / 24;
  bool loop = true;
  float loopDelay = 0;
  bool playOnEnable = true;
  bool unscaledTime = false;
  Ref<Image> image;
  Event<> finished;

  // From the first sprite (shown at once; time runs from the next frame).
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  int frameIndex() const { return index_; }
  // Seconds of one pass over the sprites.
  float length() const { return frameTime * static_cast<float>(frames.size()); }

  void Step(double dt);
  static void StepAll(double gameDelta, double realDelta);
  void OnCloned(const CloneMap& map) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(int index);
  bool playing_ = false;
  int index_ = 0;
  double elapsed_ = 0;
  int startedFrame_ = -1;
};

}  // namespace Engine
