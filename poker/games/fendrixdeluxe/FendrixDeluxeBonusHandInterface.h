#pragma once
// FendrixDeluxeBonusHandInterface: the view of a bonus-round hand. It shows no win: with 49 hands or fewer a hand
// shows its result's name; in the 50- and 100-hand rounds only a small mark (the view's first child), for a flush
// in a round of 50 and a full house in a round of 100.
//
// A panel first shown in the middle of a round deals into views that have not started yet; Prepare starts such a
// view at once (the engine's own start then finds it ready and leaves its faces alone).
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::FendrixDeluxe {

class FendrixDeluxeBonusHandInterface : public StandardSplitHandInterfaceBehaviour {
 public:
  static constexpr int kManyHands = 49;

  void HideHandIndicator() override;
  void BaseShowFinalEvaluation(HandResultType result) override;

  void SetHeld(int slot, bool held);
  void OverrideHandIndex(int index) { handIndex = index; }
  void Prepare();

 protected:
  void Start() override;

 private:
  bool started_ = false;
  static int RoundHands();
  Engine::GameObject* Mark() const;
};

}  // namespace Poker::FendrixDeluxe
