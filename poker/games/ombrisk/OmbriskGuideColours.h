#pragma once
// The colours of the colour game's guides: plain text yellow, ordinary guide text blue, a bonus guide's
// highlighted text purple for the black royal and black flush guides and red for every other one.
#include "engine/core/Color.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Ombrisk {

inline constexpr Engine::Color kGuideYellow{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Engine::Color kGuideBlue{0, 0, 1, 1};
inline constexpr Engine::Color kGuidePurple{0.6627451f, 0, 0.56078434f, 1};
inline constexpr Engine::Color kGuideRed{1, 0, 0, 1};

inline Engine::Color BonusHighlightTextColour(HandResultType result) {
  return result == HandResultType::Ombrisk_BlackRoyalFlush || result == HandResultType::Ombrisk_BlackFlush
             ? kGuidePurple
             : kGuideRed;
}

}  // namespace Poker::Ombrisk
