#pragma once
// FendrixTable: what every wheel-bonus table carries on top of the draw table, for the wheel-bonus game's scene
// and the games built on it (the progressive wheel game): the wheel-bonus classes for the engine's parts (the split
// bet at 5 + 1, the hands, their views, the play screen, the pays window with its wheel column, the sound manager
// with its dealt-win source), each hand's SPIN badge and bonus banner, the bar's SPIN over Deal and Draw, and a
// wheel's pieces (rim and lights, painted face, pointer and hub, the stop's flash).
//
// Paths: "Table/Hands/Hand<i>/Spin" and ".../BonusBanner" (with "Name" and "Win"), "Table/Bar/SpinSpot/Spin";
// under a wheel's root "Flash", "Background" (with "Light<i>"), "Face", "Pointer" (with "Arrow" and "Hub").
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "poker/games/table/TableDesign.h"
#include "poker/games/wheels/WheelFace.h"

namespace Poker::Fendrix {

class FendrixWheel;

inline constexpr int kMaximumBet = 5;
inline constexpr int kBonusBet = 1;
inline constexpr Engine::Color kBonusBanner = Engine::Color::FromBytes(150, 20, 40, 235);

// The kinds a wheel-bonus table plays with; the dealer, the hand views and the sound manager stay as the design
// has them where it set them (a game's own subclasses), the wheel-bonus ones otherwise.
void UseFendrixKinds(Table::TableDesign& design);
// A sound manager of the kind on the round's object, with the source of its dealt-win sound.
template <class Audio>
Audio* AddFendrixAudio(Engine::GameObject& game) {
  auto* audio = game.AddComponent<Audio>();
  audio->dealtWinAllHeld = Engine::AudioClip::Named("dealt_win_all_held");
  audio->dealtWinSource = game.AddComponent<Engine::AudioSource>();
  return audio;
}

class FendrixFlashButton;
// In the design's finish: each hand's badge and bonus banner, the bar's SPIN and the pays window's wheel column.
// A game's own blinking of the badges comes as `flasher` (its kind on the badge); empty: FendrixFlashButton.
void AddSpinParts(const Table::TableParts& parts, const Table::Kind<FendrixFlashButton>& flasher = {});
class FendrixSeePaysTable;
// The pays window's bonus column, the headings of its bet columns and the note shown in deuces games.
void TakeOverSeePays(FendrixSeePaysTable& table, const std::string& deucesNote);

struct WheelLook {
  std::string sprite;        // the face's picture
  float face = 264;          // its diameter
  float rim = 284;           // the background disc's
  int labelSize = 19;
  bool flash = true;         // the stop's glow and blinking rim lights ("poof")
  bool radialLabels = false; // the segments' labels along the radius (long ones)
  const char* hubLabel = "WIN";
};
// Under the wheel's root (the object that slides), handed to the wheel: face, background, pointer, flash.
void BuildWheelParts(Engine::GameObject& root, FendrixWheel& wheel, const std::vector<Wheels::WheelSegment>& segments,
                     const WheelLook& look);

}  // namespace Poker::Fendrix
