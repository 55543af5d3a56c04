/*
 * Runs one pay category's row in the ladder columns: it holds the category's multiplier state and
 * turns it into pictures. The setters for data and joint category only store values; nothing on
 * screen changes until SetMultiplierElementsActive reads them and repaints. The side and joint
 * styling calls adjust the row's layout instead, and each takes effect at most once per row.
 */
#include "poker/games/vornicgold/VornicGoldSideCat.h"

#include "engine/core/Log.h"

namespace Poker::VornicGold {

namespace {
// The helpers here skip a null object or an empty reference, so a row without one of the pictures
// is still drawn.
void Show(Engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}
void Show(const Engine::Ref<Engine::Image>& image, bool shown) {
  if (Engine::Image* i = image.Get()) i->gameObject()->SetActive(shown);
}
void Paint(const Engine::Ref<Engine::Image>& image, const Engine::Sprite& sprite) {
  if (Engine::Image* i = image.Get()) i->sprite = sprite;
}
void Raise(const Engine::Ref<Engine::Image>& image, float by) {
  if (Engine::Image* i = image.Get()) i->gameObject()->transform.localPosition.y += by;
}
}  // namespace

void VornicGoldSideCat::Initialise(HandResultType category) {
  SideCat::Initialise(category);
  // Rows are copies of one template: each is named for its category so that it can be found by path.
  gameObject()->SetName(ToString(category));
  InitialiseSideCatData(category);
}

// Resets the ladder state without repainting; the joint category is left as it was.
void VornicGoldSideCat::InitialiseSideCatData(HandResultType category) {
  sideCatData.eval = category;
  sideCatData.currentProgressionIndex = 0;
  sideCatData.mult = 0;
  sideCatData.active = false;
  sideCatData.isMultMaxed = false;
}

void VornicGoldSideCat::SetSideCatData(int32_t mult, bool active, bool isMultMaxed) {
  sideCatData.mult = mult;
  sideCatData.active = active;
  sideCatData.isMultMaxed = isMultMaxed;
}

// Chooses which background gets painted; SetMultiplierBackgroundJoint decides which one is
// visible, so a joined row needs both calls.
void VornicGoldSideCat::SetJointPaycat(bool joined, HandResultType category) {
  jointPaycat = joined;
  sideCatData.jointPaycat = category;
}

void VornicGoldSideCat::SetMultiplierElementsActive() {
  const SideCatData& data = sideCatData;
  const auto& background = jointPaycat ? multiplierJointBackground : multiplierBackground;
  const auto& backgroundSprites = jointPaycat ? multiplierJointBackgroundSprites : multiplierBackgroundSprites;
  // 1x counts as no raised ladder, and this also keeps zero and negative values away from the
  // index below.
  if (data.mult <= 1) {
    Paint(background, backgroundSprites[0]);
    SetZeroMultState(false);
    // SetZeroMultState does not cover the flame, so it is hidden separately.
    Show(multiplierMaxedFlame, false);
    return;
  }
  Show(multiplierCoin, true);
  Show(multiplierText, true);
  const auto& numbers = data.active ? multiplierNumbersActive : multiplierNumbersInactive;
  // The number sprites start at 1x: a 4x ladder takes index 3, and 10x needs a list of ten.
  const size_t number = static_cast<size_t>(data.mult - 1);
  if (number < numbers.size()) {
    Paint(multiplierText, numbers[number]);
  } else {
    Engine::Log::Error("VornicGoldSideCat: no number sprite for ", data.mult, "x on ", ToString(data.eval));
    Show(multiplierText, false);
  }
  Paint(background, backgroundSprites[data.active ? 1 : 0]);
  Paint(multiplierCoin, coinSprites[data.active ? 1 : 0]);
  SetMaxedMult(data.isMultMaxed);
  if (data.isMultMaxed) SetMaxedSprite(data.active);
}

void VornicGoldSideCat::SetZeroMultState(bool show) {
  Show(multiplierCoin, show);
  Show(multiplierText, show);
  Show(multiplierMaxed, show);
}

void VornicGoldSideCat::SetMaxedMult(bool maxed) { Show(multiplierMaxed, maxed); }

// The flame burns only on a ladder that is both maxed and active.
void VornicGoldSideCat::SetMaxedSprite(bool lit) {
  Paint(multiplierMaxed, maxedMultSprites[lit ? 1 : 0]);
  Show(multiplierMaxedFlame, lit);
}

void VornicGoldSideCat::SetMultiplierItemsActive(bool show) {
  Show(multiplierItems.Get(), show);
  // The number sits beside the items in the row, not under them, so it is switched separately.
  Show(multiplierText, show);
}

void VornicGoldSideCat::SetMultContainerActive(bool show) { Show(multContainer.Get(), show); }

void VornicGoldSideCat::SetMultiplierBackgroundSide(bool flip) {
  // Mirroring negates values, so a second pass would undo the first: x 12 becomes -12, then 12
  // again.
  if (!flip || styledSide_) return;
  styledSide_ = true;
  if (Engine::GameObject* items = multiplierItems.Get()) {
    // A half turn about the vertical axis is a mirror in x on this flat canvas.
    items->transform.localScale.x = -items->transform.localScale.x;
    items->transform.localPosition.x = -items->transform.localPosition.x;
  }
  if (Engine::Image* text = multiplierText.Get()) {
    text->gameObject()->transform.localPosition.x = -text->gameObject()->transform.localPosition.x;
  }
}

void VornicGoldSideCat::SetMultiplierBackgroundJoint(bool joint) {
  // Raise adds to the current height, so repeated calls would push the pictures up by kJointRaise
  // each time.
  if (!joint || styledJoint_) return;
  styledJoint_ = true;
  Show(multiplierBackground, false);
  Show(multiplierJointBackground, true);
  Raise(multiplierText, kJointRaise);
  Raise(multiplierCoin, kJointRaise);
  Raise(multiplierMaxedFlame, kJointRaise);
}

}  // namespace Poker::VornicGold
