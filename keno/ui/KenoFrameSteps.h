#pragma once
// KenoFrameSteps: what the two keno in-game frames (standard and phone) do alike on the keno round: when the play
// mode may change, the wait for Pick, the round-begin counting, the big-hit check, training's keno credits and
// forced-draw button, and the keno game the frames name. Each frame keeps its own order of calls; these are the
// shared steps, so a difference between the frames is a difference in which steps they call.
#include <functional>

#include "engine/core/Routine.h"
#include "foundation/catalogue/Game.h"
#include "shell/frame/InGameUIManager.h"

namespace Common::Keno::Core::AppUI {

class KenoFrameSteps {
 public:
  static constexpr float kPollSeconds = 0.1f;

  // A keno round exists and plays neither additional nor bonus rounds.
  static bool InMainRound();
  static bool InPick();
  // Only in Pick, outside additional and bonus rounds, and when the variant's intercept agrees.
  static bool CanChangeGameMode();
  // Checks every 0.1 s until the keno state is Pick, then runs the callback once.
  static Engine::Routine PollUntilPick(std::function<void()> callback);
  // The round-begin counting: hands, a players-club point, the deal towards the next points post, the deal
  // number and the round's bet for tracked play, the day's score less the bet for a registered player.
  static void CountRoundBegin(Common::Core::AppUI::InGameUIManager& frame, bool logDealNumber);
  // The big hit: tracked play, a screen total of at least 1 and the keno game's winnings reaching it.
  static void CheckBigHit(Common::Core::AppUI::InGameUIManager& frame);
  // A round refused for want of credits, while the round waits in Pick: a stand-alone game gets its credits
  // reset (the frame's flow); otherwise the ads go (the frame's step), and a balance below the lowest bet, which
  // no bet can play, gets the stand-alone game's 10,000 play credits, with a notice, when the round is not one
  // the server keeps (training, offline, no session): the server's balance is the server's to refill.
  static constexpr const char* kCreditsAddedNotice = "You are out of credits: 10,000 play credits have been added.";
  static void InsufficientCredits(bool insufficient);
  // Training play: offline credits and the forced-draw pick button; tracked play: the stored credits, no button.
  static void SetKenoTraining(bool on);
  // Online for a registered player: the leaderboard follows the keno game, a session is asked for (under -1 for a
  // game without a catalogue id, as the backend keeps keno), the leaderboard too (none under -1), and the user
  // strip shows the day's score again.
  static void OpenOnlineSession();
  // The keno state machine's game (Null without one) and its catalogue id (-1 for every keno game).
  static Common::Core::Game Game();
  static int GameId();
};

}  // namespace Common::Keno::Core::AppUI
