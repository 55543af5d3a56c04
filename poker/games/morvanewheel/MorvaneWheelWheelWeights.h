#pragma once
// MorvaneWheelWheelWeights: the prize asset of one paytable: the base prize of every wheel segment (in credits,
// index = segment) and the draw weight of each. One JSON file per paytable family under
// assets/games/morvanewheel/ ("<family>.json": {"awardedWin": [...], "winWeight": [...]}), written by
// quendral-morvanewheel-prizes from the exact frequency of the qualifying hands, so the bonus coin returns about
// what the paytable does.
//
// Checked on reading (Validate): eleven entries in each list, the prizes all different, no weight below 0 and a
// positive total. A paytable whose asset fails any check plays without the wheel.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "poker/core/cards/GameFamily.h"

namespace Games::Poker::MorvaneWheel {

struct MorvaneWheelWheelWeights {
  static constexpr int kSegments = 11;

  std::vector<int> awardedWin;
  std::vector<int> winWeight;

  // Empty when the asset may be played; otherwise why not.
  std::string Validate() const;
  bool IsValid() const { return Validate().empty(); }
  int TotalWeight() const;

  // The asset from its JSON text; nothing (with the reason in `error`) for text that is not such an object.
  static std::optional<MorvaneWheelWheelWeights> FromJson(std::string_view text, std::string* error = nullptr);
  std::string ToJson() const;
  // The address of the family's asset.
  static std::string AddressOf(::Poker::GameFamily family);
};

}  // namespace Games::Poker::MorvaneWheel
