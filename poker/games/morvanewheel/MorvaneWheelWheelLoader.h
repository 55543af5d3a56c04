#pragma once
// MorvaneWheelWheelLoader: follows the active paytable (OnPaytableSet) and answers its prize asset. The asset
// is read from the paytable when asked, so one that arrives after the paytable was set counts from then on.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "poker/games/morvanewheel/MorvaneWheelPaytable.h"

namespace Games::Poker::MorvaneWheel {

class MorvaneWheelWheelLoader : public Engine::Behaviour {
 public:
  static MorvaneWheelWheelLoader* Instance();

  void SetCurrentWheelWeights(::Poker::Paytable* paytable);
  // The active paytable's asset when it may be played; nullptr otherwise (no loader, a paytable of another kind,
  // no asset yet, or one that failed its checks).
  static const MorvaneWheelWheelWeights* GetCurrentWheelWeights();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }

 private:
  void Listen(bool add);
  Engine::Ref<MorvaneWheelPaytable> currentPaytable_;
};

}  // namespace Games::Poker::MorvaneWheel
