#pragma once
// DohvenPickHandScreen: the free game's developer pick screen with a deal/draw toggle: in state 0 the seven
// multiplier buttons force the deal multiplier (HalvoryPickMultiplier), in state 1 the draw multiplier
// (DohvenPickMultiplier, 0 for the 1 button). Like the deal's, a forced draw multiplier only takes where forcing
// is allowed.
#include <cstdint>

#include "poker/core/views/CoreButtonState.h"
#include "poker/games/halvory/HalvoryPickHandScreen.h"

namespace Games::Poker::Dohven {

class DohvenPickHandScreen : public Games::Poker::Halvory::HalvoryPickHandScreen {
 public:
  static constexpr int kDealSide = 0, kDrawSide = 1;

  // ---- set in the scene
  Engine::Ref<::Poker::CoreButtonState> dealDrawMultiplyButton;

  int32_t multiplyDraw = 0;

  void Reset(float ignored) override;
  void Multiply1() override { Force(1); }
  void Multiply2() override { Force(2); }
  void Multiply3() override { Force(3); }
  void Multiply4() override { Force(4); }
  void Multiply5() override { Force(5); }
  void Multiply8() override { Force(8); }
  void Multiply10() override { Force(10); }

  void UpdateLabel();
  void ToggleMultiply();
  void TogglePimsell();

 protected:
  void Start() override;

 private:
  void Force(int m);
  bool DrawSide() const;
};

}  // namespace Games::Poker::Dohven
