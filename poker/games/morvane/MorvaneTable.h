#pragma once
// MorvaneTable: what the many-hand tables (a hundred hands, twenty-five hands) share on top of the draw table:
// the whole width for hands (hand 0 large at the bottom, the copies in a grid above it, hand 1 at the top left),
// the two speeds on the turbo button, the many-hand bet model, panel, dealer and hands, their sounds, and the win
// list's lines beside hand 0.
//
// Object paths beside the draw table's: "Table/WinList/Line<slot>" (the 16 list lines, in slot order, each with
// "Count", "Name" and "Win"), "Table/WinListSingle<slot>" (hand 0's result, "Name" and "Win"),
// "Table/Prompt" (the credits prompt), "Table/Top/Turbo".
#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "poker/games/table/TableDesign.h"
#include "poker/core/views/FramedTableLayout.h"

namespace Games::Poker::Morvane {

class Morvane_AudioManagerBehaviour;
class Morvane_DoubleWinIndicator;
class Morvane_SingleWinIndicator;
class Morvane_WinIndicatorController;

// The grid of a many-hand table: `columns` copies to a row; hand 0's cards `mainCardHeight` tall, `mainLift` above
// the bottom bar (room for its banner where it has one); a copy's cell keeps `copyBanner` under its cards.
// `gridBottom` (canvas y) lifts the grid's lowest edge from its built place (over hand 0's held marks).
::Poker::Table::HandPlace ManyHandPlace(int hand, int hands, int columns, float mainCardHeight, float mainLift = 12,
                                       float copyBanner = 0, std::optional<float> gridBottom = {});

// ManyHandPlace for a table with (or without) result banners.
std::function<::Poker::Table::HandPlace(int hand, int hands)> ManyHandPlacer(int columns, bool banners);

struct ManyHandValues {
  int hands = 100;
  int columns = 10;           // copies to a row
  int bonusBetPerHand = 0;    // coins the top bet adds
  bool banners = false;       // hand 0 and the copies show their result and pay on a banner
  float nonTurboSpeed = 0.03f;  // seconds per card with the turbo button off
};

// The many-hand sounds: the win clips, lose, fast deal, the bet and hands clips (clip 7 of the bet clips marks the
// step to the bonus coin).
void ManyHandClips(Morvane_AudioManagerBehaviour& audio);

// A design of the many-hand table: the many-hand classes for every part (the caller may swap any) and two speeds.
::Poker::Table::TableDesign ManyHandDesign(const ManyHandValues& values);

struct WinListLook {
  float x = 0, y = 0;   // the list's origin on the canvas; the lines sit at the controller's places around it
  float scale = 1.25f;  // the lines' places and sizes were drawn for a smaller canvas
  bool singles = true;  // hand 0's result beside the list
  float singleX = -560, singleY = -185;
  std::function<Morvane_DoubleWinIndicator*(Engine::GameObject&)> line;  // a variant's line class
};

// The list's controller (the kind given, or the plain one) on a "WinList" object on the canvas, with its lines and
// (as asked) hand 0's singles.
Morvane_WinIndicatorController* BuildWinList(
    Engine::GameObject* canvas, const WinListLook& look,
    const std::function<Morvane_WinIndicatorController*(Engine::GameObject&)>& kind = {});

// The lines and hand-0 box of a paytable-built win list (Morvane_PaytableWinIndicatorController's templates):
// a line holds the count at its left and the name over the pay right of it; the box the name over the pay.
// Sizes in the list's own pixels; the kinds give the indicator classes (the plain ones when empty).
struct PaytableListLook {
  float lineHeight = 36;
  float countWidth = 36, countHeight = 34, countInset = 4;
  float nameY = 8, winY = -8, textHeight = 18;  // the pay's capitals well inside the plate
  int countSize = 17, nameSize = 15, winSize = 15;  // 15: the least a 1024 x 768 screen reads
  Engine::Vector2 box{180, 62};
  float boxTextWidth = 170, boxNameY = 13, boxNameHeight = 24, boxWinY = -14, boxWinHeight = 28;
  int boxNameSize = 16, boxWinSize = 22;
  std::function<Morvane_DoubleWinIndicator*(Engine::GameObject&)> line;
  std::function<Morvane_SingleWinIndicator*(Engine::GameObject&)> single;
};
Engine::Prefab PaytableListLine(const PaytableListLook& look, float width);
Engine::Prefab PaytableListHandZero(const PaytableListLook& look);

// The table's arrangement in the hub's tablet frame: the frame's column at the left under the grid, from
// `columnTop` below the screen's centre; hand 0 (its chip with it) `mainShift` to the right; the copies, where
// `gridBottom` is given, in a shorter grid whose lowest edge stands there; the credits prompt and the game-over
// text at `gameOver` and `prompt` (centres), drawn at `promptScale`. The builder adds its own parts' moves to the
// layout returned.
struct FramedValues {
  float columnTop = 84;
  float mainShift = 70;
  std::optional<float> gridBottom;
  int columns = 10;
  bool banners = false;
  Engine::Vector2 gameOver{555, -150}, prompt{555, -220};
  float promptScale = 1;
};
::Poker::FramedTableLayout& FitTheFrame(const ::Poker::Table::TableParts& parts, int hands,
                                              const FramedValues& values);

// The two-column list of a hundred-hand table in the hub's frame: hand 0's singles and the columns right of hand 0
// (which moves there), the columns wide enough apart for their lines.
void FrameTheList(const ::Poker::Table::TableParts& parts, ::Poker::FramedTableLayout& framed,
                  Morvane_WinIndicatorController& list, const WinListLook& look);

// The credits prompt and the game-over text at the table's right or left edge beside hand 0.
void PlacePrompts(const ::Poker::Table::TableParts& parts, float x);

}  // namespace Games::Poker::Morvane
