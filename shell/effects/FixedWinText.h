#pragma once
// FixedWinText: a label with the total win of the last deal: "WIN" at every deal evaluation and bet change, then
// "WIN <credits>" when the count-up ends. Variants override OnRollUpFinished and call SetWin and ResetWinText.
//
// Lifecycle: wakes -> Instance (cleared when destroyed), its label, "WIN"; enabled -> listens to
// DealEvaluationsBegin (app-wide), UpdateBetNumbers and RollUpFinished (in-game); disabled -> stops. An override of
// OnEnable/OnDisable calls the base.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Common::Core::UI {

class FixedWinText : public Engine::Behaviour {
 public:
  static FixedWinText* Instance();

  Engine::Ref<Engine::Text> _text;

  void ResetWinText();
  void SetWin(int win);
  virtual void OnRollUpFinished(float unused);
  void Clear(bool unused);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Listen(bool add);
};

}  // namespace Common::Core::UI
