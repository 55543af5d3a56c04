#pragma once
// FendrixDeluxePickScreen: the deluxe wheel game's pick screen with a segment button for tests: each press picks
// the next of the 11 segments (shown 1 to 11, wrapping), and the picked segment replaces the weighted draw of the
// next spin, once; the label then reads "0" again. The pick counts only where forced outcomes are allowed
// (GaffChecker::CanGaff at the spin).
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"

namespace Poker::FendrixDeluxe {

class FendrixDeluxePickScreen : public UpdatedPickScreenInterfaceBehaviour {
 public:
  static constexpr int32_t kSegments = 11;

  // ---- set in the scene
  Engine::Ref<Engine::Button> wheelIndexButton;
  Engine::Ref<Engine::Text> wheelIndexText;

  // ---- state
  int32_t wheelIndex = -1;

  // The engine's pick screen when it is this kind; nullptr otherwise.
  static FendrixDeluxePickScreen* Instance();

  void WheelIndexButtonPressed();
  void ResetWheelPick();
  // The picked segment, -1 for none; also -1 where forced outcomes are not allowed.
  int32_t GetPickedWheelIndex() const;

 protected:
  void Start() override;

 private:
  void ShowPick();
};

}  // namespace Poker::FendrixDeluxe
