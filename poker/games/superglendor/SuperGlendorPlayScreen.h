#pragma once
// SuperGlendorPlayScreen: the play screen of the bonus-coin game, with the bet nag: "Play <n> CREDITS", n being
// the full bet of every hand with its bonus coin, shown while the total bet is anything else. The nag follows
// every total-bet change, the end of a count-up and the Deal button coming back; a deal and a win's count-up hide
// it. The count-up cannot be skipped while the all-held clip plays (the round waits for that clip).
//
// Listens while enabled: NewTotalBet; and, between Enable and Disable, AnnouncePayTable and RollUpFinished.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::SuperGlendor {

class SuperGlendorPlayScreen : public PlayScreenInterfaceBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> betNag;
  Engine::Ref<Engine::Text> betNagText;

  // ---- state
  int maxTotalBet = 0;

  void Enable() override;
  void Disable() override;
  void EnableDealButton(float ignored) override;
  void RollUpWinnings(const WinningsInfo& info) override;
  using PlayScreenInterfaceBehaviour::RollUpWinnings;
  void Jam() override;
  void Deal() override;

  // ---- new virtual operations, after the base's
  virtual void AnnouncePayTable(float ignored);
  virtual void SetTotalBet(int totalBet);
  using PlayScreenInterfaceBehaviour::SetTotalBet;

  void RollUpFinished(float ignored);
  void CheckOnBetMaxNag();
  bool IsAllHeldSoundPlaying() const;

 protected:
  void Listen(bool add) override;
  void ShowNag(bool shown);
  // The nag's text for a full bet of `credits` (the jackpot game writes it in capitals).
  virtual std::string NagText(int credits) const { return "Play " + std::to_string(credits) + " CREDITS"; }

 private:
  void ListenWhileShown(bool add);
};

}  // namespace Poker::SuperGlendor
