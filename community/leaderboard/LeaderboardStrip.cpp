#include "community/leaderboard/LeaderboardStrip.h"

#include <algorithm>
#include <string>

#include "backend/Connection.h"
#include "community/CommunityHooks.h"
#include "community/leaderboard/GameFrameLeaderboard.h"
#include "community/leaderboard/KenoLeaderboardManager.h"
#include "community/leaderboard/LeaderboardStripClearance.h"
#include "community/leaderboard/LeaderboardWindow.h"
#include "engine/core/Str.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "foundation/AppHooks.h"
#include "shell/ShellLook.h"
#include "shell/frame/GameUIController.h"
#include "shell/frame/InGameUIHooks.h"
#include "shell/frame/InGameUIManager.h"
#include "shell/mobile/MobileInGameUIManager.h"

namespace Common::Core::AppUI::Leaderboard {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using Engine::UI::Fill;
using Frame = Common::Mother::Universal::Game::GameUIController;

// ---- designer values
constexpr size_t kRows = LeaderboardManager::kRowsWithoutMessage;
// The strip wears the frames' look.
using Common::Mother::Universal::Game::ShellLook::kCream;
using Common::Mother::Universal::Game::ShellLook::kGold;
using Common::Mother::Universal::Game::ShellLook::kStrip;
using Common::Mother::Universal::Game::ShellLook::Style;
constexpr Color kSoft = Color::FromBytes(170, 186, 214);
constexpr Color kMessageBand = Color(1, 0.84f, 0.35f, 0.22f);
constexpr float kInset = 6;
constexpr float kLowInset = 2;  // a low line keeps its rows as tall as it can
constexpr float kTitleHeight = 26;
// A slot this many times as wide as it is tall holds the rows in one line, its title on the left.
constexpr float kLineRatio = 3;
constexpr float kLineTitleWidth = 62;
constexpr float kStackedRowHeight = 30;  // from this height a line's row stacks its name over its score
constexpr float kPictureMax = 24;

// Where the rows and the message box go inside the slot.
struct Grid {
  bool line = false;
  bool stacked = false;  // a line's rows stack the name over the score
  float inset = kInset;
  Engine::Vector2 rowSize;
  float step = 0;     // from one row to the next (x in a line, y down a column)
  float rowsFrom = 0; // a line's first row from the slot's left edge; a column's from its top (negative)
};

Grid GridFor(Engine::Vector2 slot) {
  Grid grid;
  grid.line = slot.x >= kLineRatio * slot.y;
  if (grid.line) {
    grid.stacked = slot.y - 2 * kInset >= kStackedRowHeight;
    grid.inset = grid.stacked ? kInset : kLowInset;
    grid.rowsFrom = kInset + kLineTitleWidth;
    grid.step = (slot.x - kInset - grid.rowsFrom) / static_cast<float>(kRows);
    grid.rowSize = {grid.step - 4, slot.y - 2 * grid.inset};
  } else {
    grid.rowsFrom = -(kTitleHeight + 2 * kInset);
    grid.step = (slot.y + grid.rowsFrom - kInset) / static_cast<float>(kRows);
    grid.rowSize = {slot.x - 2 * kInset, grid.step - 3};
  }
  return grid;
}

// Row i's place in its slot. In a line, rows 1 and up stand behind the message box (two rows wide) until a list
// without a message closes them up.
Engine::UI::Place RowPlace(const Grid& grid, size_t i) {
  const float index = static_cast<float>(i);
  if (!grid.line) return At(Anchor::Top, 0, grid.rowsFrom - grid.step * index, grid.rowSize.x, grid.rowSize.y);
  const float slots = i == 0 ? 0 : index + 2;
  return At(Anchor::Left, grid.rowsFrom + grid.step * slots, 0, grid.rowSize.x, grid.rowSize.y);
}

Engine::UI::Place MessagePlace(const Grid& grid) {
  if (grid.line) return At(Anchor::Left, grid.rowsFrom + grid.step, 0, 2 * grid.step - 4, grid.rowSize.y);
  const float top = grid.rowsFrom - grid.step * static_cast<float>(LeaderboardManager::kRowsWithMessage);
  return At(Anchor::Top, 0, top, grid.rowSize.x, 2 * grid.step - 3);
}

Engine::UI::Place TitlePlace(const Grid& grid, Engine::Vector2 slot) {
  if (grid.line) return At(Anchor::Left, kInset, 0, kLineTitleWidth - 4, slot.y - 2 * grid.inset);
  return At(Anchor::StretchTop, 0, -kInset, -2 * kInset, kTitleHeight);
}

// One row: the picture in its border, the name and the score. A row tall enough stacks the name over the score
// beside the picture; a low one (and a column's row) runs picture, name and score left to right.
LeaderboardSpace* Row(GameObject* parent, const Grid& grid, size_t i) {
  // A plain rect: an emptied row must leave nothing behind, and the strip hides only a row's labels and picture.
  GameObject* row = Engine::UI::NewRect(parent, Engine::Str("Row", i), RowPlace(grid, i))->gameObject();
  auto* space = row->AddComponent<LeaderboardSpace>();
  const Engine::Vector2 size = grid.rowSize;
  const float picture = std::min(size.y - (grid.stacked ? 6 : 2), kPictureMax);
  space->imageBorder =
      Engine::UI::NewImage(row, "Border", "ui_circle", At(Anchor::Left, 2, 0, picture + 4, picture + 4), kGold)->gameObject();
  space->userImage = Engine::UI::NewImage(row, "Picture", LeaderboardStrip::kNoPicture,
                                          At(Anchor::Left, 4, 0, picture, picture), kSoft);
  space->noImageTexture = LeaderboardStrip::kNoPicture;
  const float textLeft = picture + 9;
  const float textWidth = size.x - textLeft - 3;
  if (grid.stacked) {
    const float half = size.y / 2;
    space->usernameText = Engine::UI::NewText(row, "Name", "", At(Anchor::TopLeft, textLeft, 0, textWidth, half),
                                              Style(12, kCream, Engine::TextAnchor::MiddleLeft));
    space->pointsText = Engine::UI::NewText(row, "Points", "", At(Anchor::BottomLeft, textLeft, 0, textWidth, half),
                                            Style(12, kGold, Engine::TextAnchor::MiddleLeft));
  } else {
    const int text = grid.line ? 12 : 14;
    space->usernameText = Engine::UI::NewText(row, "Name", "", At(Anchor::Left, textLeft, 0, textWidth * 0.55f, size.y),
                                              Style(text, kCream, Engine::TextAnchor::MiddleLeft));
    space->pointsText = Engine::UI::NewText(row, "Points", "", At(Anchor::Right, -4, 0, textWidth * 0.45f - 2, size.y),
                                            Style(text, kGold, Engine::TextAnchor::MiddleRight));
  }
  return space;
}

InGameUIManager* OlderFrame() { return InGameUIManager::GetInstance(); }

template <class F>
void WithStrip(F&& step) {
  if (LeaderboardManager* strip = LeaderboardManager::Instance()) step(*strip);
}

}  // namespace

LeaderboardManager* LeaderboardStrip::Build(GameObject* slot, bool keno) {
  const Engine::Vector2 size = Engine::RectTransform::On(*slot).sizeDelta;
  const Grid grid = GridFor(size);
  // The manager reads its rows when it wakes: the strip is made inactive and woken once it is whole.
  const bool wasActive = slot->activeSelf();
  slot->SetActive(false);
  LeaderboardManager* manager = keno ? slot->AddComponent<Common::Keno::Core::Leaderboard::KenoLeaderboardManager>()
                                     : slot->AddComponent<LeaderboardManager>();
  // The newer frame does not drive the strip itself; the follower does (it stands aside under the older frame).
  if (!keno) slot->AddComponent<GameFrameLeaderboard>();

  Engine::Image* background = Engine::UI::NewImage(slot, "Background", "ui_panel", Fill(), kStrip);
  background->raycastTarget = false;
  manager->backgroundImage = background;

  const Engine::UI::Place titlePlace = TitlePlace(grid, size);
  GameObject* title = Engine::UI::NewRect(slot, "Title", titlePlace)->gameObject();
  // The extra element: a "LIVE" mark the strip hides whenever it places its title.
  Engine::UI::NewText(title, "Live", "LIVE", At(Anchor::TopLeft, 0, 0, 40, 14), Style(10, kGold));
  Engine::UI::NewText(title, "Text", !grid.line ? kTitle : grid.stacked ? kLineTitle : kLowLineTitle, Fill(),
                      Style(grid.line ? 12 : 16, kGold));
  manager->leaderboardTitle = title;
  manager->titleYPos = titlePlace.position.y;

  for (size_t i = 0; i < kRows; ++i) manager->leaderboardSpaces.emplace_back(Row(slot, grid, i));
  // The padding closes a line up behind row 0; a column needs no shift.
  manager->leaderboardSpacePadding = grid.line ? grid.step : 0;

  Engine::Image* message = Engine::UI::NewImage(slot, "Message", "ui_round", MessagePlace(grid), kMessageBand);
  message->raycastTarget = false;
  manager->veepText = Engine::UI::NewText(message->gameObject(), "Text", "", Fill(6, 0, 6, 0), Style(grid.line ? 12 : 14, kCream));

  const Engine::UI::Place alertPlace =
      grid.line ? Fill(grid.rowsFrom, grid.inset, kInset, grid.inset) : Fill(kInset, kInset, kInset, -grid.rowsFrom);
  manager->alertText = Engine::UI::NewText(slot, "Alert", "", alertPlace, Style(grid.line ? 15 : 16, kSoft));
  if (!keno) {
    // The poker frames' strip gives way to the player's hand, and a press on it opens the whole list: the phone
    // frame's own form there, the tablet form in the others.
    slot->AddComponent<LeaderboardStripClearance>();
    GameObject* frame = slot->parent();
    const bool phone = frame && frame->GetComponent<Common::Mobile::Core::AppUI::MobileInGameUIManager>();
    if (frame) LeaderboardWindow::Build(frame, background->gameObject(), phone);
  }
  slot->SetActive(wasActive);
  return manager;
}

void LeaderboardStrip::InstallHooks() {
  InGameUIHooks::leaderboard.Build = [](GameObject* slot, bool keno) { Build(slot, keno); };
  InGameUIHooks::leaderboard.ShowOffline = [] {
    WithStrip([](LeaderboardManager& strip) {
      strip.ClearLeaderboardSpaces();
      strip.ShowNoInternetAlert();
    });
  };
  InGameUIHooks::leaderboard.SetGame = [](Game game) { WithStrip([game](LeaderboardManager& strip) { strip.SetGame(game); }); };
  InGameUIHooks::leaderboard.Show = [] { WithStrip([](LeaderboardManager& strip) { strip.ShowLeaderboard(); }); };
  InGameUIHooks::leaderboard.Hide = [] { WithStrip([](LeaderboardManager& strip) { strip.HideLeaderboard(); }); };
  InGameUIHooks::leaderboard.Reset = [] { WithStrip([](LeaderboardManager& strip) { strip.Reset(); }); };

  using Common::Community::CommunityHooks;
  CommunityHooks::shell.IsTrackingMode = [] {
    if (const InGameUIManager* frame = OlderFrame()) return frame->GetGameMode() == InGameUIManager::GameMode::Tracking;
    return Frame::Exists() && Frame::CurrentPlayMode == Frame::PlayMode::Tracking;
  };
  // The newer frame keeps no connection mode of its own: it follows the connection directly.
  CommunityHooks::shell.IsOffline = []() -> std::optional<bool> {
    if (const InGameUIManager* frame = OlderFrame()) return frame->currentConnectionMode == InGameUIManager::ConnectionMode::Offline;
    if (Frame::Exists()) return !Common::Core::API::Connection::IsConnected();
    return std::nullopt;
  };
  CommunityHooks::shell.ActiveGame = [] {
    if (InGameUIManager* frame = OlderFrame()) return static_cast<int>(frame->CurrentGame());
    return static_cast<int>(Frame::Exists() ? Frame::ActiveGame : Game::Null);
  };
}

}  // namespace Common::Core::AppUI::Leaderboard
