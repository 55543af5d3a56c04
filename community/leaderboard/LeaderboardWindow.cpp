/*
 * Builds a hidden layer on its own sorting canvas: a dimmed backdrop that closes on a press, a
 * sheet carrying one of two view components, the rows laid out by LeaderboardList, and a close
 * button. The class keeps no state; the open and close callbacks only switch the layer's active
 * flag. The opener sits on the strip's background, outside the layer, so it can be pressed while
 * the layer is hidden.
 */
#include "community/leaderboard/LeaderboardWindow.h"

#include "community/leaderboard/Leaderboard.h"
#include "community/leaderboard/LeaderboardList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "shell/ShellLook.h"

namespace Common::Core::AppUI::Leaderboard {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using Common::Mother::Universal::Game::ShellLook::kCoverSortingOrder;
using Common::Mother::Universal::Game::ShellLook::kCream;
using Common::Mother::Universal::Game::ShellLook::kGold;
using Common::Mother::Universal::Game::ShellLook::Style;

// ---- designer values
constexpr float kWidth = 520, kHeight = 640;
constexpr float kRowHeight = 38, kRowStep = 42;
constexpr Color kSheet = Color::FromBytes(16, 30, 54);
constexpr Color kOfflineSheet = Color::FromBytes(48, 36, 40);
constexpr Color kSoft = Color::FromBytes(170, 186, 214);
constexpr Color kRowBand = Color(1, 1, 1, 0.06f);
constexpr Color kPlayerBand = Color(1, 0.84f, 0.35f, 0.28f);

}  // namespace

GameObject* LeaderboardWindow::Build(GameObject* frame, GameObject* stripBackground, bool phone) {
  GameObject* layer = Engine::UI::NewSortingCanvas(frame, "Leaders", kCoverSortingOrder);
  // Switched off before the view is added, so the view is put together under an inactive parent
  // and first shows when the opener is pressed.
  layer->SetActive(false);
  // The callbacks outlive this call, so they hold a Ref and test it before each use.
  Engine::Ref<GameObject> shown(layer);
  auto close = [shown] {
    if (shown) shown->SetActive(false);
  };
  Engine::UI::NewButton(layer, "Backdrop", "ui_white", "", Engine::UI::Fill(), close)->image()->color = Color(0, 0, 0, 0.55f);

  Engine::Image* sheet = Engine::UI::NewImage(layer, "Window", "ui_round", At(0, 0, kWidth, kHeight), kSheet);
  GameObject* window = sheet->gameObject();
  ::Leaderboard* view = nullptr;
  // The titles end 54 below the sheet's top and the phone picture 58, so rows from 64 clear both.
  // Ten steps of 42 end at 484, above the close button, whose top is at 582 (640 - 14 - 44).
  float rowsTop = -64;
  if (phone) {
    auto* mobile = window->AddComponent<::MobileLeaderboard>();
    // Shifted 40 right of centre and 380 wide, the title runs from 110 to 490 across the sheet,
    // clear of the picture, which ends at 80.
    mobile->gameNameLabel = Engine::UI::NewText(window, "Title", "", At(Anchor::Top, 40, -14, kWidth - 140, 40), Style(24, kGold));
    mobile->glass = Engine::UI::NewImage(window, "Glass", "", At(Anchor::TopLeft, 16, -10, 64, 48));
    mobile->glass->preserveAspect = true;
    view = mobile;
  } else {
    auto* tablet = window->AddComponent<::TabletLeaderboard>();
    tablet->leaderboardColor = kSheet;
    tablet->noInternetColor = kOfflineSheet;
    Engine::UI::NewText(window, "Title", kTitle, At(Anchor::Top, 0, -14, kWidth - 40, 40), Style(24, kGold));
    view = tablet;
  }
  LeaderboardList::Build(*view, window, {.gold = kGold, .soft = kSoft, .text = kCream, .rowBand = kRowBand,
                                         .playerBand = kPlayerBand, .width = kWidth - 40, .rowHeight = kRowHeight,
                                         .rowStep = kRowStep, .rows = kRows, .textSize = 17},
                         rowsTop);
  Engine::UI::NewButton(window, "Close", "ui_button_gray", "CLOSE", At(Anchor::Bottom, 0, 14, 180, 44), close, Style(18));

  // The strip opens the window: the whole strip while it shows (its background is gone with it).
  Engine::Button* open = Engine::UI::NewButton(stripBackground, "Open", "ui_white", "", Engine::UI::Fill(), [shown] {
    if (shown) shown->SetActive(true);
  });
  // Alpha 0 leaves the strip's background looking as before; the button is there only to take the
  // press.
  open->image()->color = Color(0, 0, 0, 0);
  return layer;
}

}  // namespace Common::Core::AppUI::Leaderboard
