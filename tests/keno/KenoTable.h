#pragma once
// A table of classic keno for the keno tests: a fresh engine, a data folder of its own, stand-ins for the backend
// and the services around the keno engine, and the classic keno scene loaded and in its first Pick. Players act
// through the mouse (the play bar's buttons, the board's cells, the pick screen's numbers); a journal follows the
// state machine's begin events.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "backend/APIInterface.h"
#include "engine/core/Str.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "keno/core/KenoBettingSystem.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/core/KenoRoundServices.h"
#include "keno/display/KenoBoard.h"
#include "keno/display/KenoDrawAnimation.h"
#include "keno/games/classic/KenoClassicScene.h"
#include "keno/ui/KenoPickScreen.h"
#include "keno/ui/KenoPlayBar.h"

namespace KenoTest {

using Common::Core::API::APIInterface;
using Keno::GameState;

// What the backend answers; by default a registered user, connected, with a valid session.
struct StubBackend : APIInterface::Backend {
  StubBackend() {
    user.qvid = 7;
    user.accountLevel = "b";
  }

  Common::Core::API::UserDetailsResponse user;
  bool session = true;
  bool connected = true;
  int posts = 0;

  Common::Core::API::UserDetailsResponse GetUser() override { return user; }
  bool IsSessionValid() override { return session; }
  bool IsConnected() override { return connected; }
  void PostDrawDetails() override { ++posts; }
};

// The in-game frame and the round post; by default training play (a stand-alone game).
struct StubServices : Keno::KenoRoundServices {
  bool tracking = false;
  int gameId = -1;
  std::vector<std::string> posts;

  bool IsTrackingPlay() override { return tracking; }
  int GetGameIdentifier() override { return gameId; }
  void SendRoundDetails(int totalBet, int winnings) override {
    posts.push_back(Engine::Str("bet ", totalBet, " win ", winnings));
  }
};

inline constexpr const char* kStart = "Canvas/PlayBar/Start";
inline constexpr const char* kJam = "Canvas/PlayBar/Jam";
inline constexpr const char* kErase = "Canvas/PlayBar/Erase";
inline constexpr const char* kQuickPick = "Canvas/PlayBar/QuickPick";
inline constexpr const char* kBetOne = "Canvas/PlayBar/BetOne";
inline constexpr const char* kBetMax = "Canvas/PlayBar/BetMax";
inline constexpr const char* kSpeed = "Canvas/TopBar/Speed";
inline constexpr const char* kVolume = "Canvas/TopBar/Volume";
inline constexpr const char* kPick = "Canvas/TopBar/Pick";
inline constexpr const char* kCredits = "Canvas/PlayBar/Credits/Value";
inline constexpr const char* kWin = "Canvas/PlayBar/Win/Value";
inline constexpr const char* kPickPanel = "Canvas/PickScreen/Container/Panel";

inline std::string Cell(int number) { return Engine::Str("Canvas/Board/Cell", number); }
inline std::string PickNumber(int number) { return Engine::Str(kPickPanel, "/Number", number); }

class Table {
 public:
  // `before` runs once the world is fresh, before the scene is built (stored settings, stand-ins).
  template <class Before>
  explicit Table(Before before) {
    APIInterface::SetBackend(&backend);
    Keno::KenoRoundServices::Install(&services);
    before();
    Load();
  }
  Table() : Table([] {}) {}
  // A keno variant's scene in place of the classic one.
  Table(const char* sceneName, void (*sceneBuild)(Engine::Scene&)) : Table(sceneName, sceneBuild, [] {}) {}
  // A scene of choice, with a step before the scene is built; the step may take the fresh table (its stand-ins).
  template <class Before>
  Table(const char* sceneName, void (*sceneBuild)(Engine::Scene&), Before before)
      : sceneName_(sceneName), sceneBuild_(sceneBuild) {
    APIInterface::SetBackend(&backend);
    Keno::KenoRoundServices::Install(&services);
    if constexpr (std::is_invocable_v<Before&, Table&>) {
      before(*this);
    } else {
      before();
    }
    Load();
  }
  ~Table() {
    APIInterface::SetBackend(nullptr);
    Keno::KenoRoundServices::Install(nullptr);
  }
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  void Load() {
    engine.LoadScene(sceneName_, sceneBuild_);
    engine.Step(2);
    journalHandle = Keno::KenoGameStateManager::OnGameStateBegins.Add(
        [this](GameState state) { journal.push_back(std::string(Keno::NameOf(state))); });
  }

  Keno::KenoGameStateManager& manager() const { return *Keno::KenoGameStateManager::Instance(); }
  Keno::KenoGame& game() const { return *Keno::KenoGame::Instance(); }
  Keno::KenoBoard& board() const { return *Keno::KenoBoard::instance(); }
  Keno::KenoBettingSystem& betting() const { return *Keno::KenoBettingSystem::instance(); }
  Keno::KenoPlayBar& playBar() const { return *Keno::KenoPlayBar::Instance(); }
  GameState state() const { return Keno::KenoGameStateManager::GetState(); }

  // Clicks each cell; true when every press landed.
  bool Mark(std::initializer_list<int> numbers) {
    bool landed = true;
    for (int n : numbers) landed = engine.Click(Cell(n)) && landed;
    return landed;
  }
  // Opens the pick screen (training mode on) and marks the numbers to be drawn first, then closes it.
  void Force(std::initializer_list<int> numbers) {
    playBar().SetTrainingMode(true);
    engine.Click(kPick);
    engine.Step();
    for (int n : numbers) engine.Click(PickNumber(n));
    if (Keno::KenoPickScreen::Instance()->IsOpen()) engine.Click(Engine::Str(kPickPanel, "/Close"));
  }
  // Steps until the machine has come back to Pick after a draw (or the frame budget runs out).
  bool PlayUntilPick(int maxFrames = 3000) {
    engine.Step();
    return engine.StepUntil([this] { return state() == GameState::Pick; }, maxFrames);
  }
  std::vector<int> Marked() const {
    std::vector<int> marked;
    for (const auto& cell : board().values) {
      if (cell && cell->isPicked) marked.push_back(cell->number);
    }
    return marked;
  }

  const char* sceneName_ = Keno::Classic::KenoClassicScene::kName;
  // The keno engine's tests play the game without the in-game frame (tests/keno/KenoInGameFrameTest has it).
  void (*sceneBuild_)(Engine::Scene&) = Keno::Classic::KenoClassicScene::BuildWithoutFrame;
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
  StubBackend backend;
  StubServices services;
  std::vector<std::string> journal;
  Engine::EventHandle journalHandle;
};

}  // namespace KenoTest
