#pragma once
// LayoutOpenFaults: the faults the layout sweeps (SceneLayoutTest, FrameLayoutTest) find that are not mended yet,
// in one table apart from the wanted exceptions (LayoutSweep.cpp's kWantedOverlays and kWantedTexts): these are
// faults a player meets, listed so that `make test` passes while they wait for their mend.
//
// Each entry: the case it is seen in (a scene of the registry by its name, a catalogue game launched from the hub
// as "InFrame:" and its root scene, "HubSignedIn" or "HubSignedOut", a win list as "WinList:" and its label), the
// path of the text (or card) at fault, its kind, the path of what covers it or runs into it (empty: whatever), and
// where it is seen (the screen sizes and states; for an entry of many cases, how many and the first of them). Case
// and paths are patterns: '#' stands for a number (a hand's, a row's), '*' for anything; a fault seen in four
// cases or more is one entry for every case. A mended fault leaves the table: the sweep names an entry of one case
// that it no longer sees.
#include <string_view>
#include <vector>

#include "engine/testing/LayoutCheck.h"

namespace LayoutSweep {

struct OpenFault {
  std::string_view caseName, text;
  Engine::Testing::LayoutFault::Kind kind;
  std::string_view cover, where;
};

using Kind = Engine::Testing::LayoutFault::Kind;

// A vector, so that the table may stand empty.
inline const std::vector<OpenFault> kOpenFaults{};

}  // namespace LayoutSweep
