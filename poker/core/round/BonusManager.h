#pragma once
// BonusManager: the round's final results, one entry a hand in the order the hands are judged. Bonus games read
// them once a round is judged; games with hands beside the table make the list longer. It is the scene's one
// Instance from its wake and listens while enabled; subclasses change only the two virtual handlers.
#include <vector>

#include "engine/core/Behaviour.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker {

class BonusManager : public Engine::Behaviour {
 public:
  std::vector<HandResultType> results;
  int resultIndex = 0;

  static BonusManager* Instance();

  // A new round's judging: the list as long as the hands available, the index at its start.
  virtual void onEvaluationsBegin(bool ignored);
  // Stores the result at the index (when the list reaches it) and moves on.
  virtual void onFinalEvaluationReceived(HandResultType result);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // The list made empty-handed (Nothing) and `length` long, the index at its start.
  void StartResults(int length);

 private:
  void Listen(bool add);
};

}  // namespace Poker
