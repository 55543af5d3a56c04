#pragma once
// ErivastPlayScreenInterfaceBehaviour: the royal hunt's table screen. Deal flashes (1 s on, 1 s off) from the
// start and from every enabling of Deal until Draw is enabled; an accepted Deal resets the last hunt; Deal is held
// back while a score answer is awaited and while the totals wait for the all-held clip (until the next
// RollUpFinished); the roll-up counts up linearly with Jam enabled, and Jam also stops the cheering.
#include "engine/core/Routine.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::Erivast {

class ErivastPlayScreenInterfaceBehaviour : public PlayScreenInterfaceBehaviour {
 public:
  static constexpr float kFlashSeconds = 1.0f;

  bool flashDealButton = false;
  bool waitToEnableDealButton = false;

  void OnStart() override;
  void Deal() override;
  void SetTotalBet(const std::string& text) override;
  Engine::Routine RollUpWinnings(WinningsInfo info, bool ignored) override;
  using PlayScreenInterfaceBehaviour::RollUpWinnings;
  void EnableDealButton(float ignored) override;
  void EnableDrawButton(float ignored) override;
  void Jam() override;
  void SetDealButtonEnabled(float ignored) override;
  void DoWaitToEnableDealButton() { waitToEnableDealButton = true; }
  void RollupFinished(float ignored);

 protected:
  void Listen(bool add) override;

 private:
  Engine::Routine FlashDealButton();
  Engine::Routine WaitToEnableDealButton();
  void StartFlashing();
  Engine::RoutineHandle flash_;
};

}  // namespace Poker::Erivast
