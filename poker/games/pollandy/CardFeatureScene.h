#pragma once
// CardFeatureScene: the scene steps the card-feature games' builders share (the six-card and the split-card
// game, and the tables built on their pays window): their registered clips, the win-clip sound manager's clips and
// sources, the meters' digit pictures, the see-through result banners, the pays window's coin headings and the
// bold texts of their banners.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/games/table/TableBuild.h"

namespace Poker {
class PlayScreenInterfaceBehaviour;
}

namespace Poker::Pollandy {

class PollandySeePaysTable;
class WinClipAudioManager;

// A clip of that name and length, registered for the headless and the real sound back end alike.
Engine::AudioClip RegisteredClip(const std::string& name, float length);

// The manager's fourteen category clips ("<prefix>_win_<i>"), its dealt-winner clip ("<prefix>_dealt_winner") and
// its win source, a source of its own on `game`.
void WinClips(WinClipAudioManager& audio, Engine::GameObject& game, const std::string& prefix);

// The ten digit pictures the meters copy (gold digits `width` x `height`), kept under an inactive holder on `bar`.
void DigitPictures(PlayScreenInterfaceBehaviour& screen, Engine::GameObject* bar, Engine::Color color, float width,
                   float height);

// A result banner that only holds its texts: its button's picture, enabled or not, lets through what the variant
// lays behind them.
void SeeThroughBanner(Engine::GameObject* banner);

// The pays window's coin headings under its `panel`, which scroll with the bet columns ("Coin0" to "Coin3"), and
// the bonus column's ("Coin4") caption, written `bonusColumn`.
void CoinHeadings(PollandySeePaysTable& table, Engine::GameObject* panel, const std::string& bonusColumn);

// Every paytable of kind `Kind` under "<canvas>/Paytables" pays the bonus bet from its own family's bonus list,
// `rows(family)`, the rows of its standard family with the game's own categories among them.
template <typename Kind, typename Rows>
void UseBonusLists(Engine::GameObject* canvas, Rows&& rows) {
  Table::DressPaytables<Kind>(canvas, [&rows](Engine::GameObject&, Kind& paytable) {
    paytable.useBonusFamily = true;
    paytable.bonusFamily = paytable.family;
    paytable.useCustomValues = true;
    paytable.overrideType = Paytable::PaytableType::Bonus;
    paytable.customValues = rows(paytable.family);
  });
}

// The pays window's table and backing moved `shift` across, leaving room at their right for the game's own pays.
void ShiftPaysWindow(Engine::GameObject* window, float shift);

// A frame round the pays window's column mark "Mark<mark>" under `panel`, hidden until that column is the bonus
// bet's; none without the mark.
Engine::GameObject* ColumnFrame(Engine::GameObject* panel, int mark, const std::string& name, Engine::Color colour);

// The game's own pays panel `width` x `height` right of the window's table shifted by `shift`, on a backing of
// `backingColour` that keeps the scrolling table from showing through its edge. Answers the panel.
Engine::GameObject* OwnPaysPanel(Engine::GameObject* window, float shift, float width, float height, const std::string& name,
                                 const std::string& backingName, Engine::Color backingColour);

Engine::UI::TextStyle Bold(int size, Engine::Color color = Engine::Color::white());

}  // namespace Poker::Pollandy
