#pragma once
// A hub-launched poker game against the fake backend: the account world (engine, fake backend, facade, stores),
// the loader, the shell's scene and hooks, the round engine wired to the backend as the app wires it, and the draw
// poker games. Launch loads a game as the hub does (Loader::LoadGame), frame and all; PlayRound plays one round by
// mouse (Bet Max deals by itself, Draw, the post answered). OpenWithOlderFrame opens a table with the older frame
// (InGameUIManager) instead.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "backend/ScoreUpdateResponse.h"
#include "engine/ui/Rect.h"
#include "foundation/catalogue/Game.h"
#include "shell/ShellRoundServices.h"
#include "shell/frame/GameUIController.h"
#include "tests/support/AccountWorld.h"

namespace ShellTesting {

using Common::Core::API::Testing::AccountWorld;
using Common::Core::API::Testing::ScriptedReply;
using Common::Mother::Universal::Game::GameUIController;

class ShellWorld {
 public:
  static constexpr int kGlendorId = 17;

  ShellWorld();
  ~ShellWorld();

  // The stored user: anonymous ("a"), or signed in ("b"), with a login token; dev marks a developer account.
  void SetUser(const std::string& accountLevel, bool dev = false);
  void SetConnected(bool connected);
  // The session reply of the fake backend (credits, and the big-hit thresholds): session 31 at deal 4.
  void ReplySession(int credits, int screenTotal, int screenHand);
  static ScriptedReply SessionReply(int credits, int screenTotal = 0, int screenHand = 0);

  // Loads Glendor Draw Poker as the hub does and steps until the frame shows the game waiting for a deal and the
  // session the frame asked for (if it did) has its answer: a round dealt before it is not the session's and is
  // never posted. A test that holds the session's answer does not wait for it.
  bool Launch(Common::Core::Game game = Common::Core::Game::QVGlendorDraw, bool waitForTheSession = true);
  // Opens the game's root scene by itself with the older frame's scene "InGameUI_Poker" over it, and steps until
  // the older frame is there and the table waits for a deal.
  bool OpenWithOlderFrame(const char* rootScene = "Glendor_ROOT", const char* shellScene = "InGameUI_Poker");
  // One round by mouse: Bet Max (the full bet deals), Draw, then the wait for the post's answer.
  bool PlayRound();
  // The rest of a round that has been dealt: Draw (twice when the advice light refuses a hold), then the post.
  bool FinishRound();
  // A copy's win left on the table, then a round that hand 0 plays alone and loses: rounds at Bet Max (every hand)
  // until a copy wins, then Select Hands (it wraps to one hand) and Deal, with `beforeLoneRound` called just
  // before that deal, until the lone hand loses. False when it never came about in a few dozen rounds.
  bool LoseALoneHandAfterACopysWin(const std::function<void()>& beforeLoneRound);
  bool WaitingForDeal();
  // The path of a part of the table ("Table/...", the cabinet's "Cabinet/..."), and of a control on its bar.
  std::string TablePath(std::string_view part) const;
  std::string Bar(const char* control) const;
  GameUIController* Frame() const { return GameUIController::Instance(); }

  // The object's rect on screen, and whether a press at its centre lands on it (or inside it).
  Engine::Rect RectOf(std::string_view path) const;
  bool TakesItsClick(std::string_view path) const;
  // The column is the trainer's: none of the frame's parts is drawn on the trainer's panel or takes a click there,
  // and each button of the panel that shows takes its own click.
  void ExpectTheTrainerHoldsTheColumn(std::initializer_list<const char*> frameParts) const;
  // Each game launched in the hub's frame as the hub does, offline, at 1280x720, 1920x1200 and 1024x768, for a
  // visitor (sign-in row shown) and a signed-in player, each in a world of its own (the games' scenes registered
  // by registerScenes first), and handed to check.
  struct ScreenSize {
    int width, height;
  };
  static void ForEachFramedLaunch(std::initializer_list<Common::Core::Game> games,
                                  const std::function<void()>& registerScenes,
                                  const std::function<void(ShellWorld&, Common::Core::Game, ScreenSize)>& check);
  // The frame's column a table keeps clear of: the header's controls and the footer's option rows.
  static constexpr const char* kColumn[] = {"GameFrame/Header/Profile",   "GameFrame/Header/FinishHand",
                                            "GameFrame/Footer/GameMode",  "GameFrame/Footer/Paytables",
                                            "GameFrame/Footer/SignIn",    "GameFrame/Footer/SignUp"};
  // Each of the table's parts lies on the screen (to within `slack` of its edges) and under none of the column's
  // drawn controls.
  void ExpectClearOfTheColumn(const std::vector<std::string>& parts, ScreenSize size, float slack = 1) const;
  // The same for the drawn parts standing in each of `holders` (each must be there), the bar and the top.
  void ExpectHoldersClearOfTheColumn(std::initializer_list<const char*> holders, ScreenSize size) const;
  // The drawn hands of the table and the drawn parts standing in each; and `path` added to `parts` when it is there
  // and drawn.
  std::vector<std::string> DrawnHandParts() const;
  void AddIfDrawn(std::vector<std::string>& parts, const std::string& path) const;
  static constexpr const char* kTrainerPanel = "Table/Trainer/Back";
  static constexpr const char* kTrainerExit = "Table/Trainer/Exit";
  static constexpr const char* kTrainerSwitch = "Table/Trainer/Switch";
  static constexpr const char* kTrainerReset = "Table/Trainer/Body/Window/Stats/Reset";

  AccountWorld world;
  Engine::Testing::Harness& engine = world.engine;
  Common::Mother::Universal::Game::ShellRoundServices services;
};

}  // namespace ShellTesting
