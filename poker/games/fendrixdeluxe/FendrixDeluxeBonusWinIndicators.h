#pragma once
// FendrixDeluxeBonusWinIndicators: the full-house and flush counters of the 50- and 100-hand bonus rounds, where
// the hands are too small for their result names. Counting is on (Active) only in those rounds.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::FendrixDeluxe {

class FendrixDeluxeBonusWinIndicators : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> fullHouseIndicator;
  Engine::Ref<Engine::Text> fullHouseCountLabel;
  Engine::Ref<Engine::GameObject> flushIndicator;
  Engine::Ref<Engine::Text> flushCountLabel;

  bool Active = false;

  static FendrixDeluxeBonusWinIndicators* Instance();

  void Activate() { Active = true; }
  // Counting off and both counters hidden.
  void Deactivate();
  void OnEvalReceived(HandResultType result, int32_t count);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Poker::FendrixDeluxe
