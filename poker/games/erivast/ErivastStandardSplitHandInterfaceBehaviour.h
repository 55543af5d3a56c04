#pragma once
// ErivastStandardSplitHandInterfaceBehaviour: the view of a main hand. Its chip always shows gold with the main
// bet (at most 5: the bonus part is not shown), and its cards fade to 20 % while a bonus window is enlarged over
// the table, then back.
#include "engine/core/Routine.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::Erivast {

class ErivastStandardSplitHandInterfaceBehaviour : public StandardSplitHandInterfaceBehaviour {
 public:
  static constexpr float kFadeStep = 0.01f;
  static constexpr float kFadedAlpha = 0.2f;

  void SetCurrentBet(int bet) override;
  using StandardSplitHandInterfaceBehaviour::SetCurrentBet;
  void SetGold(bool gold) override;
  void BaseEnable() override;
  void BaseDisable() override;
  void FadeMainCards(bool fadeIn);
  float CardAlpha() const;

 private:
  Engine::Routine FadeInMainCards();
  Engine::Routine FadeOutMainCards();
  void ApplyAlpha(float alpha);
  Engine::RoutineHandle fade_;
};

}  // namespace Poker::Erivast
