/*
 * Turns prizes into pictures on the wheel: a prize is split into decimal digits, the digits become
 * sprites in the segment's text colour, and the segment shows them over its background.
 * SetAllSegmentLayouts drives this for the whole wheel, using the position in wheelSegments as the
 * index into the colour lists and the prizes. The sparkle is switched separately, and a new layout
 * leaves it as it was.
 */
#include "poker/games/morvanewheel/MorvaneWheelWheelSegmentController.h"

#include <algorithm>

#include "engine/core/InstanceSlot.h"

namespace Games::Poker::MorvaneWheel {

// ---------------------------------------------------------------- one segment

void MorvaneWheelSegment::SetSegmentLayout(const Engine::Sprite& background, const std::vector<Engine::Sprite>& digitSprites) {
  SetSegmentBackground(background);
  SetSegmentDigits(digitSprites);
}

void MorvaneWheelSegment::SetSegmentBackground(const Engine::Sprite& background) {
  if (segmentBackground) segmentBackground->sprite = background;
}

void MorvaneWheelSegment::SetSegmentDigits(const std::vector<Engine::Sprite>& digitSprites) {
  // The loop runs over the images, not the sprites, so that images left over from a longer number
  // are switched off: with three images, 250 followed by 40 shows 4 and 0 and hides the third.
  // Sprites past the last image are not shown.
  for (size_t j = 0; j < digits.size(); ++j) {
    Engine::Image* digit = digits[j].Get();
    if (digit == nullptr) continue;
    const bool shown = j < digitSprites.size();
    if (shown) digit->sprite = digitSprites[j];
    digit->gameObject()->SetActive(shown);
  }
}

void MorvaneWheelSegment::PlaySparkleAnimation() {
  if (sparkleAnimation) sparkleAnimation->SetActive(true);
}

void MorvaneWheelSegment::ResetSparkleAnimation() {
  if (sparkleAnimation) sparkleAnimation->SetActive(false);
}

// ---------------------------------------------------------------- the wheel's segments

MorvaneWheelWheelSegmentController* MorvaneWheelWheelSegmentController::Instance() {
  return Engine::InstanceSlot<MorvaneWheelWheelSegmentController>::Get();
}
void MorvaneWheelWheelSegmentController::Awake() { Engine::InstanceSlot<MorvaneWheelWheelSegmentController>::Set(this); }
void MorvaneWheelWheelSegmentController::OnDestroy() { Engine::InstanceSlot<MorvaneWheelWheelSegmentController>::Release(this); }

std::vector<int> MorvaneWheelWheelSegmentController::GetListForSegmentNumbers(int win) {
  std::vector<int> digits;
  // The remainders come out last digit first, so 250 gives 0, 5, 2 and the reversal makes it 2, 5,
  // 0. A win of 0 or less never enters the loop.
  for (; win > 0; win /= 10) digits.push_back(win % 10);
  std::reverse(digits.begin(), digits.end());
  return digits;
}

Engine::Sprite MorvaneWheelWheelSegmentController::GetBackground(BackgroundColourType type) const {
  switch (type) {
    case BackgroundColourType::Red: return redBackground;
    case BackgroundColourType::Blue: return blueBackground;
    case BackgroundColourType::White: return whiteBackground;
    case BackgroundColourType::Yellow: return yellowBackground;
  }
  // Reached only by a value outside the four named colours, which gets an empty sprite.
  return {};
}

const std::vector<Engine::Sprite>& MorvaneWheelWheelSegmentController::GetTextColour(TextColourType type) const {
  return type == TextColourType::Red ? redNumbers : blackNumbers;
}

Engine::Sprite MorvaneWheelWheelSegmentController::GetSegmentBackgroundSprite(int segment) const {
  if (segment < 0 || static_cast<size_t>(segment) >= backgroundColours.size()) return {};
  return GetBackground(backgroundColours[static_cast<size_t>(segment)]);
}

std::vector<Engine::Sprite> MorvaneWheelWheelSegmentController::GetTextSprites(int segment, const std::vector<int>& digits) const {
  // A segment without an entry in textColours is written in black.
  const TextColourType colour = segment >= 0 && static_cast<size_t>(segment) < textColours.size()
                                    ? textColours[static_cast<size_t>(segment)]
                                    : TextColourType::Black;
  const std::vector<Engine::Sprite>& numbers = GetTextColour(colour);
  std::vector<Engine::Sprite> sprites;
  for (int digit : digits) {
    // A digit without a sprite gets an empty one instead of being left out, because leaving it out
    // would move the later digits one place to the left.
    sprites.push_back(digit >= 0 && static_cast<size_t>(digit) < numbers.size() ? numbers[static_cast<size_t>(digit)]
                                                                                 : Engine::Sprite{});
  }
  return sprites;
}

void MorvaneWheelWheelSegmentController::SetAllSegmentLayouts(const std::vector<int32_t>& prizes) {
  for (size_t i = 0; i < wheelSegments.size(); ++i) {
    MorvaneWheelSegment* segment = wheelSegments[i].Get();
    if (segment == nullptr) continue;
    // A segment beyond the prize list gets 0, which has no digits: its background is still painted
    // and its digit images are hidden.
    const int prize = i < prizes.size() ? prizes[i] : 0;
    const int index = static_cast<int>(i);
    segment->SetSegmentLayout(GetSegmentBackgroundSprite(index), GetTextSprites(index, GetListForSegmentNumbers(prize)));
  }
}

}  // namespace Games::Poker::MorvaneWheel
