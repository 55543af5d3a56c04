/*
 * Shows and hides the row multipliers and prepares the copies that fly to the wheel. The overlay
 * checks the row number and forwards to that row's display, which tolerates unset images. Whether
 * a row's number object is active doubles as the record of which rows hold a multiplier:
 * SetLineMultiplier switches it on, and GetActiveSideMultipliers collects rows by it. Sprites are
 * looked up by value, so index 3 holds the picture for multiplier 3.
 */
#include "poker/games/morvanewheel/MorvaneWheelBonusUI.h"

#include "engine/core/InstanceSlot.h"
#include "poker/games/morvanewheel/MorvaneWheelAudioManagerBehaviour.h"

namespace Games::Poker::MorvaneWheel {

namespace {
void Show(const Engine::Ref<Engine::Image>& image, bool shown) {
  if (image) image->gameObject()->SetActive(shown);
}
}  // namespace

// ---------------------------------------------------------------- one row

void MorvaneWheelSideMultiplier::SetImagesActive(bool active) {
  Show(multiplierLine, active);
  Show(multiplierNumber, active);
}

// Reads the number object's own active flag; a row without a number image counts as inactive.
bool MorvaneWheelSideMultiplier::IsNumberActive() const {
  return multiplierNumber && multiplierNumber->gameObject()->activeSelf();
}

void MorvaneWheelSideMultiplier::SetMultiplierNumber(const Engine::Sprite& sprite) {
  if (multiplierNumber) multiplierNumber->sprite = sprite;
}

void MorvaneWheelSideMultiplier::SetAnimatingMultiplierSprite(const Engine::Sprite& sprite) {
  if (multiToAnimate) multiToAnimate->sprite = sprite;
}

void MorvaneWheelSideMultiplier::SetAnimatingMultiplierActive(bool active) { Show(multiToAnimate, active); }

// Takes the number's present position instead of a stored one, so the copy lines up even if the
// row has been moved.
void MorvaneWheelSideMultiplier::ResetAnimatingMultiplierPosition() {
  if (!multiToAnimate || !multiplierNumber) return;
  multiToAnimate->gameObject()->SetPosition(multiplierNumber->gameObject()->position());
}

// Switching off only hides the sparkle; the anticipation loop started here keeps playing until it
// is stopped through the audio manager.
void MorvaneWheelSideMultiplier::PlaySparkleAnimation(bool active) {
  if (active) {
    MorvaneWheelAudioManagerBehaviour::PlayRowSparkles();
    MorvaneWheelAudioManagerBehaviour::PlayWheelAnticipationLoop();
  }
  if (sparkleAnim) sparkleAnim->SetActive(active);
}

// ---------------------------------------------------------------- the ten rows

MorvaneWheelBonusUI* MorvaneWheelBonusUI::Instance() { return Engine::InstanceSlot<MorvaneWheelBonusUI>::Get(); }
void MorvaneWheelBonusUI::Awake() { Engine::InstanceSlot<MorvaneWheelBonusUI>::Set(this); }
void MorvaneWheelBonusUI::OnDestroy() { Engine::InstanceSlot<MorvaneWheelBonusUI>::Release(this); }

// Gives nullptr for a row out of range and for an unset slot alike, so callers test only the
// pointer.
MorvaneWheelSideMultiplier* MorvaneWheelBonusUI::Row(int row) const {
  if (row < 0 || static_cast<size_t>(row) >= multiplierGroups.size()) return nullptr;
  return multiplierGroups[static_cast<size_t>(row)].Get();
}

// A value with no picture yields an empty sprite instead of reading past the list.
Engine::Sprite MorvaneWheelBonusUI::SpriteOf(const std::vector<Engine::Sprite>& sprites, int value) {
  if (value < 0 || static_cast<size_t>(value) >= sprites.size()) return {};
  return sprites[static_cast<size_t>(value)];
}

// The active flag picks the bright or dim picture, not visibility: a multiplier of 2 with active
// false still shows, dimmed. Values below 1 hide the row.
void MorvaneWheelBonusUI::SetLineMultiplier(int row, int multiplier, bool active) {
  if (multiplier < 1) {
    SetLineActive(row, false);
    return;
  }
  MorvaneWheelSideMultiplier* side = Row(row);
  if (side == nullptr) return;
  side->SetImagesActive(true);
  side->SetMultiplierNumber(SpriteOf(active ? activeMultipliers : inactiveMultipliers, multiplier));
}

void MorvaneWheelBonusUI::SetLineActive(int row, bool active) {
  if (MorvaneWheelSideMultiplier* side = Row(row)) side->SetImagesActive(active);
}

void MorvaneWheelBonusUI::SetAllLinesInactive() {
  for (int row = 0; row < static_cast<int>(multiplierGroups.size()); ++row) SetLineActive(row, false);
}

void MorvaneWheelBonusUI::PlayLineSparkleAnimation(int row) {
  if (MorvaneWheelSideMultiplier* side = Row(row)) side->PlaySparkleAnimation(true);
}

// Hides the objects directly and leaves the sounds alone.
void MorvaneWheelBonusUI::DeactivateAllSparkleAnimation() {
  for (const auto& side : multiplierGroups) {
    if (side && side->sparkleAnim) side->sparkleAnim->SetActive(false);
  }
}

// The pointers are borrowed from the scene references, so they should not be kept beyond the life
// of the rows.
std::vector<MorvaneWheelSideMultiplier*> MorvaneWheelBonusUI::GetActiveSideMultipliers() const {
  std::vector<MorvaneWheelSideMultiplier*> rows;
  for (const auto& side : multiplierGroups) {
    if (side && side->IsNumberActive()) rows.push_back(side.Get());
  }
  return rows;
}

// Swaps the looks in one step: for multiplier 4 the copy appears with the bright 4 while the
// number behind it turns to the dim 4. The copy's position is not set here, so it must already lie
// over the number.
void MorvaneWheelBonusUI::SetAnimatingMultiplierForMove(int row, int multiplier) {
  MorvaneWheelSideMultiplier* side = Row(row);
  if (side == nullptr || multiplier <= 0) return;
  side->SetAnimatingMultiplierSprite(SpriteOf(activeMultipliers, multiplier));
  side->SetAnimatingMultiplierActive(true);
  side->SetMultiplierNumber(SpriteOf(inactiveMultipliers, multiplier));
}

// Moves each copy back over its number and hides it, ready for the next flight; unset rows are
// skipped.
void MorvaneWheelBonusUI::ResetAllAnimatingMultiplierPositions() {
  for (const auto& side : multiplierGroups) {
    if (!side) continue;
    side->ResetAnimatingMultiplierPosition();
    side->SetAnimatingMultiplierActive(false);
  }
}

}  // namespace Games::Poker::MorvaneWheel
