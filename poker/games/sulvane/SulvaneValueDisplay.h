#pragma once
// SulvaneValueDisplay: the MINOR and MAJOR meters in money (meter value x DenomValue, US dollars with two cents),
// kept current from the progressive controller's changes. While a jackpot is being paid every display is locked
// and keeps the value it showed; the release (the wheel's sequence ending, or the round waiting for the deal
// again) shows the meters' new values. The lock is shared by all displays and fresh at every scene load.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/side/ProgressiveMeters.h"

namespace Poker::Sulvane {

class SulvaneValueDisplay : public Engine::Behaviour {
 public:
  using OnLockChangeHandler = Engine::Event<>;

  // ---- set in the scene
  Engine::Ref<Engine::Text> MajorText;
  Engine::Ref<Engine::Text> MinorText;
  double DenomValue = 0.25;  // the credit value of one meter unit

  static void SetLock(bool locked);
  static bool IsLocked();
  void UpdateProgressives();
  void UpdateProgressive(MajorMinorProgressive key, const std::string& text);
  // The value is not read: the meter's own is shown.
  void UpdateProgressive(MajorMinorProgressive key, int value);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::string Money(MajorMinorProgressive key) const;
  Engine::EventHandle meterChange_;
  Engine::EventHandle lockChange_;
};

}  // namespace Poker::Sulvane
