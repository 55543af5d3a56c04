#pragma once
// LeaderboardStripClearance: the poker frames' strip gives way to the player's own hand. On a screen where the
// band the strip stands in also holds hand 0 (its cards, its held marks, its result banner under it), the strip
// fades out and lets presses through while any drawn part of hand 0 lies under it, and comes back as soon as
// none does: the result of the hand is what the player must read, the leaders can wait.
//
// Lifecycle: late in every frame it decides again (after the round's views have shown or hidden their parts);
// it sits on the strip's object with a canvas group of its own.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace Common::Core::AppUI::Leaderboard {

class LeaderboardStripClearance : public Engine::Behaviour {
 public:
  bool GivingWay() const { return givingWay_; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  bool MainHandUnderStrip() const;

  Engine::Ref<Engine::CanvasGroup> group_;
  bool givingWay_ = false;
};

}  // namespace Common::Core::AppUI::Leaderboard
