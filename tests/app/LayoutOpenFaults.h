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
    {"ChappowKeno_ROOT", "Canvas/Board/GRP_Boards/GRP_Slaves/Slave#/BoardPays/TXT_NextHits", Kind::Small,
     "1024x768 1280x720 1560x720 2340x1080"},
    {"ChappowKeno_ROOT", "Canvas/Board/GRP_Boards/GRP_Slaves/Slave#/BoardPays/TXT_NextHitsLabel", Kind::Small,
     "1024x768 1280x720 1560x720 2340x1080"},
    {"ChappowKeno_ROOT", "Canvas/Board/GRP_Boards/GRP_Slaves/Slave#/BoardPays/TXT_NextPays", Kind::Small,
     "1024x768 1280x720 1560x720 2340x1080"},
    {"ChappowKeno_ROOT", "Canvas/Board/GRP_Boards/GRP_Slaves/Slave#/BoardPays/TXT_NextPaysLabel", Kind::Small,
     "1024x768 1280x720 1560x720 2340x1080"},
    {"*", "Scaler/Table/Guides/Row#/Name", Kind::Small,
     "1024x768 1280x720 1560x720 2340x1080; 9 cases: Dohven_ROOT, Halvory_10H_JB, Halvory_3H_JB, Halvory_5H_JB ..."},
    {"InFrame:Zindrel_ROOT", "Scaler/Table/Guides/Row#/Panel/PayBox/Pay", Kind::Faint,
     "1024x768"},
    {"Zindrel_ROOT", "Scaler/Table/Guides/Row#/Panel/PayBox/Pay", Kind::Faint,
     "1024x768"},
    {"InFrame:Skarnet_3H", "Scaler/Table/SideCats/Bonus/SideCat/Name", Kind::Small,
     "1024x768 1280x720 1560x720"},
    {"Skarnet_3H", "Scaler/Table/SideCats/Bonus/SideCat/Name", Kind::Small,
     "1024x768 1280x720 1560x720"},
    {"InFrame:Skarnet_3H", "Scaler/Table/SideCats/Bonus/SideCat/Win", Kind::Small,
     "1024x768 1280x720 1560x720"},
    {"Skarnet_3H", "Scaler/Table/SideCats/Bonus/SideCat/Win", Kind::Small,
     "1024x768 1280x720 1560x720"},
    {"*", "Scaler/Table/SideCats/Left/SideCat/Name", Kind::Small,
     "1024x768 1280x720 1560x720 2340x1080; 4 cases: InFrame:Melquade_3H, InFrame:Skarnet_3H, Melquade_3H, Skarnet_3H"},
    {"InFrame:Skarnet_3H", "Scaler/Table/SideCats/Left/SideCat/Win", Kind::Small,
     "1024x768 1280x720 1560x720"},
    {"*", "Scaler/Table/SideCats/Right/SideCat/Name", Kind::Small,
     "1024x768 1280x720 1560x720 2340x1080; 4 cases: InFrame:Melquade_3H, InFrame:Skarnet_3H, Melquade_3H, Skarnet_3H"},
    {"InFrame:Skarnet_3H", "Scaler/Table/SideCats/Right/SideCat/Win", Kind::Small,
     "1024x768 1280x720 1560x720"},
    {"InFrame:MorvaneWheel_100H", "Scaler/Table/WinList/Side/Line/Count", Kind::Small,
     "1024x768 1280x720 1560x720"},
    {"*", "Scaler/Table/WinList/Side/Line/Name", Kind::Small,
     "1024x768 1280x720 1560x720; 12 cases: Halvory100_100H_BP, Halvory100_100H_DB, Halvory100_100H_DDB, Halvory100_100H_JB ..."},
    {"*", "Scaler/Table/WinList/Side/Line/Win", Kind::Small,
     "1024x768 1280x720 1560x720; 7 cases: Halvory100_100H_BP, Halvory100_100H_DB, Halvory100_100H_DDB, Halvory100_100H_JB ..."},
    {"InFrame:MorvaneWheel_100H", "Scaler/Table/WinList/Side/Line/Win", Kind::Faint,
     "1024x768 1280x720 1560x720"},
    {"ChappowKeno_ROOT", "Canvas/Board/GRP_Boards/GRP_Slaves/Slave#/BoardPays/TXT_NextHits", Kind::Faint,
     "2340x1080 1280x720 1560x720 1024x768"},
    {"ChappowKeno_ROOT", "Canvas/Board/GRP_Boards/GRP_Slaves/Slave#/BoardPays/TXT_NextHitsLabel", Kind::Faint,
     "2340x1080 1280x720 1560x720 1024x768"},
    {"ChappowKeno_ROOT", "Canvas/Board/GRP_Boards/GRP_Slaves/Slave#/BoardPays/TXT_NextPays", Kind::Faint,
     "2340x1080 1280x720 1560x720 1024x768"},
    {"ChappowKeno_ROOT", "Canvas/Board/GRP_Boards/GRP_Slaves/Slave#/BoardPays/TXT_NextPaysLabel", Kind::Faint,
     "2340x1080 1280x720 1560x720 1024x768"},
    {"InFrame:Corlissa_ROOT", "Scaler/Table/Guides/Guide#/Name", Kind::Small,
     "1024x768 1280x720 1560x720 (the frame's guide column at 0.7)"},
    {"InFrame:Corlissa_ROOT", "Scaler/Table/Guides/Guide#/Pay", Kind::Small,
     "1024x768 1280x720 1560x720 (the frame's guide column at 0.7)"},
    {"InFrame:Corlissa_ROOT", "Scaler/Table/Guides/Guide#/Stage/Stage#", Kind::Small,
     "1024x768 1280x720 1560x720 (the frame's guide column at 0.7)"},
};

}  // namespace LayoutSweep
