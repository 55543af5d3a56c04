#pragma once
// FendrixDeluxeBonusPayCatsInterface: the bonus round's pay table: one group of pay categories per wheel
// segment, of which the current round's group (ActivePaycat) is the one shown.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusEval.h"

namespace Poker::FendrixDeluxe {

class FendrixDeluxeBonusPayCatGroup;

class FendrixDeluxeBonusPayCatsInterface : public Engine::Behaviour {
 public:
  // ---- set in the scene
  std::vector<Engine::Ref<FendrixDeluxeBonusPayCatGroup>> paycatGroups;  // index = segment

  // ---- state
  Engine::Ref<FendrixDeluxeBonusPayCatGroup> ActivePaycat;

  static FendrixDeluxeBonusPayCatsInterface* Instance();

  // Every group disabled, the segment's group enabled and active; its hand count (0 for a segment outside).
  int32_t SetupPaycatGroup(int32_t segment);
  void DisableAllGroups();
  void OnEvalReceived(BonusEval kind, int32_t tally);
  void OnBonusGameFinished();
  int32_t GetWinnings(BonusEval kind) const { return (void)kind, 0; }

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Poker::FendrixDeluxe
