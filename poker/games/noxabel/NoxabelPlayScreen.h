#pragma once
// NoxabelPlayScreen: the face-card table's screen. It shows which bonus level is placed (three prompts: none,
// first, second), reminds the player to play the full bet ("PLAY 50 CREDITS" on five hands of 5 + 5) while the
// total differs, keeps a win text ("WIN" from the deal until the roll-up ends, then "WIN " and the win), lets a
// dealt winner's clip finish before the draw when all of its cards are held, and starts the bonus panels and
// guides flashing when the roll-up ends.
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::Noxabel {

class NoxabelPlayScreen : public PlayScreenInterfaceBehaviour {
 public:
  // ---- set in the scene
  std::array<Engine::Ref<Engine::GameObject>, 3> betUpNag;
  Engine::Ref<Engine::GameObject> handBetNag;
  Engine::Ref<Engine::Text> handBetNagText;
  Engine::Ref<Engine::Text> persistentWinText;

  // ---- state
  int maxBet = 0;  // hands x (maximum bet per hand + second bonus bet)

  static NoxabelPlayScreen* GetInstance();

  void OnStart() override;
  void OnPaytableSet(Paytable* paytable) override;
  void SetTotalBet(const std::string& text) override;
  void EnableDealButton(float ignored) override;
  void RollUpWinnings(const WinningsInfo& info) override;
  using PlayScreenInterfaceBehaviour::RollUpWinnings;
  void ShowFinalWin(int win) override;
  void ReallyDraw(float ignored) override;
  void Deal() override;

  void SetBonusActive(bool on);
  void OnDeal(float ignored);
  void SetTotalBet(int total);
  void CheckOnBetMaxNag();
  void RollUpFinished(float ignored);
  void ResetPersistentWin();
  Engine::Routine WaitForDealtWinnerSoundAndDraw();

 protected:
  void Listen(bool add) override;

 private:
  void ShowNag(bool shown);
};

}  // namespace Poker::Noxabel
