#pragma once
// KenoWinIndicator: the keno panel's win box, splitting the round's win into poker and keno:
//   keno alone     "Keno Win" and the keno pay in the middle slot, on the short background;
//   both           "Poker" + "Keno" = "Total Win" with the amounts under them, on the long background;
//   poker alone    "Poker Win" and the poker pay in the middle slot, on the short background.
// The poker win is the hands' winnings after the keno multiplier. Two wins of 0 change nothing.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Poker::GlendorKeno {

class KenoWinIndicator : public Engine::Behaviour {
 public:
  static constexpr int kSlots = 5;

  // ---- set in the scene
  Engine::Ref<Engine::Image> backgroundShort, backgroundLong;
  std::array<Engine::Ref<Engine::Text>, kSlots> textWinType, textWinAmount;

  void Hide(bool hide);
  void SetWin(int pokerWin, int kenoWin);
};

}  // namespace Poker::GlendorKeno
