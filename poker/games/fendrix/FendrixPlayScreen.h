#pragma once
// FendrixPlayScreen: the wheel-bonus game's table screen: the play bar's spin button (which sends
// FendrixSpinButtonClicked), the press-to-spin prompt shown while a spin button blinks, and the reminder to bet
// the maximum ("Play <full bet> CREDITS"), shown while waiting for the deal with any other total bet and hidden at
// the deal. A winning dealt hand held whole plays the dealt-win sound to its end before the draw starts.
//
// ManualRollup counts a win label up on its own (for the wheel games that show their wheel's win apart); it ends
// with RollingUp clear however it ends, so nothing that waits on the roll-up waits for it any longer.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::Fendrix {

class FendrixPlayScreen : public PlayScreenInterfaceBehaviour {
 public:
  static constexpr Engine::Color kPromptDimmed{0.5f, 0.5f, 0.5f, 1};

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> WheelWinLabel;  // optional
  Engine::Ref<Engine::Button> spinButton;
  Engine::Ref<Engine::GameObject> winNumberParent;  // optional: the win image's object without one
  std::vector<Engine::Ref<Engine::Image>> pressToSpinSprites;
  Engine::Ref<Engine::GameObject> handBetNag;  // optional
  Engine::Ref<Engine::Text> handBetNagText;    // optional

  // ---- state
  int32_t maxBet = 0;  // (maximum per hand + bonus) x hands available

  void LayerJamButton() override;
  void OnStart() override;
  void CreateWinMoneySprites() override;
  void OnPaytableSet(Paytable* paytable) override;
  void EnableDealButton(float ignored) override;
  void RollUpWinnings(const WinningsInfo& info) override;
  using PlayScreenInterfaceBehaviour::RollUpWinnings;
  void Jam() override;
  void ReallyDraw(float ignored) override;
  void Deal() override;

  // ================================================================ own virtual operations, in slot order
  virtual Engine::Routine ManualRollup(int32_t startCash, int32_t finishCash, float time);
  virtual void ActivatePressToSpin(bool active);
  virtual Engine::Routine WaitForDealtWinnerSoundAndDraw();

  // ================================================================ plain operations
  void SetTotalBet(int32_t total);
  using PlayScreenInterfaceBehaviour::SetTotalBet;
  void OnDeal(float ignored);
  void RollUpFinished(float ignored);
  void CheckOnBetMaxNag();
  bool StillRollingUp() const { return RollingUp; }
  void SpinButtonClicked();
  void SetPressToSpinAlpha(bool full);
  void ResetWinLabel() {}
  // The scene's play screen when it is this kind (or a subclass); nullptr otherwise.
  static FendrixPlayScreen* Instance();

 protected:
  void Listen(bool add) override;

 private:
  void ShowNag(bool shown);
};

}  // namespace Poker::Fendrix
