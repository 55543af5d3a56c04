#include "shell/mobile/PhoneButtonsPlace.h"

#include <algorithm>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FreeSpace.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawList.h"
#include "shell/frame/GameUIController.h"
#include "shell/layout/CameraZoom.h"
#include "shell/layout/GameTransformData.h"

namespace Common::Mother::Universal::Game {

namespace {
using Engine::UI::Anchor;
using Engine::UI::At;

// Kept from what the table draws and from the screen's edges, in the frame's units.
constexpr float kGap = 10;
}  // namespace

void PhoneButtonsPlace::LateUpdate() {
  if (!header || header->activeSelf()) {
    if (!onBar_) onTheBar.ApplyTo(Engine::RectTransform::On(*gameObject()));
    onBar_ = true;
    placedFor_.reset();
    return;
  }
  onBar_ = false;
  // Over the zooming table the buttons keep their place until the zoom settles.
  if (!Common::Core::UI::CameraZoom::isZoomed) return;
  const std::tuple<int, int, int> now{Engine::Screen::width(), Engine::Screen::height(),
                                      static_cast<int>(GameUIController::CurrentPlayMode)};
  if (placedFor_ == now) return;
  placedFor_ = now;
  PlaceOverTheTable();
}

void PhoneButtonsPlace::PlaceOverTheTable() {
  Engine::RectTransform& rect = Engine::RectTransform::On(*gameObject());
  const Engine::Canvas* frame = Engine::Canvas::NearestTo(gameObject());
  const float unit = frame != nullptr ? std::max(frame->rootCanvas()->EffectiveScaleFactor(), 1e-3f) : 1.0f;
  const Engine::Canvas* table = Common::Core::UI::GameTransformData::TableCanvas();
  std::vector<Engine::DrawItem> drawn;
  if (table != nullptr)
    for (const Engine::DrawItem& item : Engine::UIDrawList::Collect())
      if (item.canvas != nullptr && item.canvas->rootCanvas() == table) drawn.push_back(item);
  const float W = static_cast<float>(Engine::Screen::width()), H = static_cast<float>(Engine::Screen::height());
  // The list drops down from the buttons: the place keeps it on the screen.
  const float below = (listHeight + kGap) * unit;
  const std::optional<Engine::Rect> free =
      table == nullptr ? std::nullopt
                       : Engine::UI::FindFreeSpace(drawn, {.size = size * unit, .area = {0, below, W, H - below}, .gap = kGap * unit});
  if (free) {
    At(Anchor::BottomLeft, free->x / unit, free->y / unit, size.x, size.y).ApplyTo(rect);
  } else {
    At(Anchor::TopLeft, kGap, -fallbackTop, size.x, size.y).ApplyTo(rect);
  }
}

}  // namespace Common::Mother::Universal::Game
