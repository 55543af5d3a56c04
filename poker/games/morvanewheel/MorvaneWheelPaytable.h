#pragma once
// MorvaneWheelPaytable: a paytable of the hundred-hand wheel game with the prize asset of its family. It reads the
// asset by address when it starts; until the asset has arrived, and for good when it fails its checks, the
// paytable plays without the wheel (the failure is logged).
#include <optional>
#include <string_view>

#include "poker/core/paytables/CustomPaytable.h"
#include "poker/games/morvanewheel/MorvaneWheelWheelWeights.h"

namespace Games::Poker::MorvaneWheel {

class MorvaneWheelPaytable : public ::Poker::CustomPaytable {
 public:
  std::optional<MorvaneWheelWheelWeights> wheelWeights;  // set only with an asset that passed its checks

  // Takes the asset's text: parsed and checked, or refused with an error in the log.
  void TakeAsset(std::string_view text);

 protected:
  void Start() override;
};

}  // namespace Games::Poker::MorvaneWheel
