#pragma once
// Heliorn Poker's screens around the round: the play screen (See Pays opens the help during a hand; a press on
// the win count-up is refused while the dealt-win sound plays), the scrolling pays window that follows the bet
// ladder (1 to 5, then the maximum), the help screen (it pauses mid-hand too) and the sounds.
#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/core/views/SeePaysTable.h"
#include "shell/help/HelpScreen.h"

namespace Poker::Heliorn {

class HeliornPlayScreenInterfaceBehaviour : public PlayScreenInterfaceBehaviour {
 public:
  // The other buttons go off as on every table; See Pays stays usable, as during a hand it opens the help.
  void DisableMoreGamesButtons(float ignored) override;
  void Jam() override;
  void SeePays() override;
};

class HeliornScrollingSeePaysTable : public ScrollingSeePaysTable {
 public:
  // The red column that marks shown bet b (1..10) is n[b - 1]: the four scrolling columns, then the bonus column.
  static constexpr std::array<int, 10> n = {0, 1, 2, 3, 3, 3, 3, 3, 3, 4};
  // The four scrolling columns' headings, which name the stakes they show; set in the scene, may be empty.
  std::vector<Engine::Ref<Engine::Text>> columnHeadings;

  void BetUp() override;
  void BetDown() override;
  void Open(float ignored) override;
  // Below the maximum: stakes 1 to 4 below a bet of 5, else bet - 3 to bet; at the maximum the columns stay.
  void UpdateColumnDisplay() override;
  // The first stake the four columns show at a bet below the maximum.
  static int FirstStake(int bet) { return bet < 5 ? 1 : bet - 3; }

 private:
  int Maximum() const;
  void MarkAndButtons();
};

class HeliornHelpScreen : public Common::Core::UI::HelpScreen {
 public:
  void Open(float unused = 0) override;
  void ExitHelp() override;
};

class HeliornAudioManagerBehaviour : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  Engine::AudioClip bonusClip;      // the feature animation
  Engine::AudioClip heliornPicked;  // the feature button of the pick screen

  static HeliornAudioManagerBehaviour* Instance();
  // The slot of evalWinSounds a result plays (the list needs 14; slot 7 is unused), -1 for Nothing.
  static int EvalWinSlot(HandResultType result);

  void PlayEvalWinSound(HandResultType result) override;
  void PlayBonusClip();
  void HeliornPicked();
  void PlayDealtWin();
};

}  // namespace Poker::Heliorn
