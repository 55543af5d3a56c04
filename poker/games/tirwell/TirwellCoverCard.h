#pragma once
// TirwellCoverCard: the face-down cover over one joker position of a hand. The manager places it (HandIndex,
// CardIndex, manager) and reveals it with Play; the flip narrows the cover to nothing over flipSeconds, and at its
// end (OnAnimationComplete) the cover reports to the manager (RevealCardComplete) and hides itself, leaving the
// card it covered in view.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Poker::Tirwell {

class TirwellManager;

class TirwellCoverCard : public Engine::Behaviour {
 public:
  static constexpr float kFlipSeconds = 0.3f;

  int HandIndex = 0;
  int CardIndex = 0;
  Engine::Ref<TirwellManager> manager;

  bool revealed() const { return revealed_; }
  bool isPlaying() const { return isPlaying_; }

  void Play();
  void OnAnimationComplete();

 protected:
  void Awake() override;

 private:
  Engine::Routine Flip();
  bool revealed_ = false;
  bool isPlaying_ = false;
};

}  // namespace Poker::Tirwell
