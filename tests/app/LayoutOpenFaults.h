#pragma once
// LayoutOpenFaults: the faults the layout sweeps (SceneLayoutTest, FrameLayoutTest) find that are not mended yet,
// in one table apart from the wanted exceptions (LayoutSweep.cpp's kWantedOverlays and kWantedTexts): these are
// faults a player meets, listed so that `make test` passes while they wait for their mend.
//
// Each entry: the case it is seen in (a scene of the registry by its name, a catalogue game launched from the hub
// as "InFrame:" and its root scene, "HubSignedIn" or "HubSignedOut"), the text's path, its kind, and where it is
// seen (the screen sizes; for an entry of many cases, how many and the first of them). Case and path are
// patterns: '#' stands for a number (a hand's, a row's), '*' for anything; a fault seen in four cases or more is
// one entry for every case. A mended fault leaves the table: the sweep names an entry of one case that it no
// longer sees.
#include <string_view>

#include "engine/testing/LayoutCheck.h"

namespace LayoutSweep {

struct OpenFault {
  std::string_view caseName, text;
  Engine::Testing::LayoutFault::Kind kind;
  std::string_view where;
};

using Kind = Engine::Testing::LayoutFault::Kind;

inline constexpr OpenFault kOpenFaults[] = {
    {"InFrame:Corlissa_ROOT", "Scaler/Table/Trainer/*", Kind::Covered,
     "2340x1080 1560x720 (the phone's trainer mini-window, in training with the options folded, under the guides)"},
    {"InFrame:MorvaneWheel_100H", "Scaler/Table/WinList/Side/Line/Count", Kind::Covered,
     "2340x1080 1560x720 (on the phone in training with the options folded, under the play bar)"},
    {"InFrame:MorvaneWheel_100H", "Scaler/Table/WinList/Side/Line/Count", Kind::Faint,
     "2340x1080 1560x720 (on the phone in training with the options folded, on the play bar's edge)"},
    {"InFrame:*", "Scaler/Table/Trainer/Body/Window/Stats/Reset/Label", Kind::Faint,
     "1024x768 (the 4:3 phone's training mini-window, folded and dealt: RESET at 12 px is under 4.5:1 over 15%)"},
};

}  // namespace LayoutSweep
