#pragma once
// LutteramPlayScreenInterface: the dice game's table screen. Its speed button has a fourth step, turbo (no wait
// per card, the deal and draw instant), before it wraps to the first; the level is kept per game. A reminder,
// "Play N CREDITS" with the table's full bet (the maximum and the bonus on every hand), shows whenever the total
// bet differs from it: on every new total, when Deal is enabled and when a roll-up ends; it hides when Deal is
// pressed and when a win starts rolling up.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::Lutteram {

class LutteramPlayScreenInterface : public PlayScreenInterfaceBehaviour {
 public:
  static constexpr int kTurboLevel = 3;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> betMaxNag;
  Engine::Ref<Engine::Text> betMaxMessage;

  // ---- state
  int MaxTotalBet = 0;

  void SetSpeed(bool playClick) override;
  void SetInitialSpeed() override;
  void Enable() override;
  void Disable() override;
  void RollUpWinnings(const WinningsInfo& info) override;
  using PlayScreenInterfaceBehaviour::RollUpWinnings;
  void EnableDealButton(float ignored) override;
  void Deal() override;

  void AnnouncePayTable(float ignored);
  void SetTotalBet(int total);
  using PlayScreenInterfaceBehaviour::SetTotalBet;
  void CheckOnBetMaxNag();
  void RollUpFinished(float ignored);

 protected:
  void Listen(bool add) override;

 private:
  void ShowNag(bool shown);
  void ListenWhileEnabled(bool add);
};

}  // namespace Poker::Lutteram
