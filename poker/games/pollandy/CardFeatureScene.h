#pragma once
// CardFeatureScene: the scene pieces the card-feature games' builders share (the six-card and the split-card
// game): their registered clips, the win-clip sound manager's clips and sources, the meters' digit pictures and
// the bold texts of their banners.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIBuild.h"

namespace Poker {
class PlayScreenInterfaceBehaviour;
}

namespace Poker::Pollandy {

class WinClipAudioManager;

// A clip of that name and length, registered for the headless and the real sound back end alike.
Engine::AudioClip RegisteredClip(const std::string& name, float length);

// The manager's fourteen category clips ("<prefix>_win_<i>"), its dealt-winner clip ("<prefix>_dealt_winner") and
// its win source, a source of its own on `game`.
void WinClips(WinClipAudioManager& audio, Engine::GameObject& game, const std::string& prefix);

// The ten digit pictures the meters copy (gold digits `width` x `height`), kept under an inactive holder on `bar`.
void DigitPictures(PlayScreenInterfaceBehaviour& screen, Engine::GameObject* bar, Engine::Color color, float width,
                   float height);

Engine::UI::TextStyle Bold(int size, Engine::Color color = Engine::Color::white());

}  // namespace Poker::Pollandy
