#pragma once
// NesbroPayBoxes: what the reel grid classes ask of the three-grid game's pay-box controller in their three-grid
// branches (isNesbro on the dealer, nesbro on the row views): show or hide its pay boxes, whether it may show
// them now, and dropping its pending delayed display when a deal starts. The three-grid game's controller derives
// from it and registers itself while it lives; without one the branches do nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/InstanceSlot.h"

namespace Poker::Yorrel {

class NesbroPayBoxes : public Engine::Behaviour {
 public:
  static NesbroPayBoxes* Instance() { return Engine::InstanceSlot<NesbroPayBoxes>::Get(); }

  virtual void SetShowPayboxes(bool show) = 0;
  virtual bool CanShowPayboxes() const = 0;
  virtual void StopPendingDisplay() = 0;

 protected:
  void Awake() override { Engine::InstanceSlot<NesbroPayBoxes>::Set(this); }
  void OnDestroy() override { Engine::InstanceSlot<NesbroPayBoxes>::Release(this); }
};

}  // namespace Poker::Yorrel
