#pragma once
// Eight-board keno (ChappowKeno), the round: one main board and seven further boards, each marked on its own
// (2 to 10 spots), each carrying the same bet, each with a bag and a 20-ball draw of its own. Before the balls
// fly every board is given a board multiplier of x1 to x5 (weights 500/350/200/150/30 of 1,230, walked with
// "running sum >= r", so x1 really takes 501 and x5 29 of them); bonus balls reveal it during the draw, one per
// step above x1, among the numbered balls of all eight boards, which interleave at random. The win is the sum of
// every board's keno win (bet / 2 units of the Chappow pay table) times that board's revealed multiplier.
//
// Stored settings: "ChappowKeno_Credits" and "ChappowKeno_Board" (no catalogue game of its own; nothing posted).
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "keno/core/CollectWinsKenoGameState.h"
#include "keno/core/DrawKenoGameState.h"
#include "keno/core/KenoDraw.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameState.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoBets.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoPays.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoRound.h"

namespace Keno::Chappow {

inline constexpr std::string_view kCreditsKey = "ChappowKeno_Credits";
inline constexpr std::string_view kBoardKey = "ChappowKeno_Board";
inline constexpr int kBoardCount = 8;

class ChappowKenoGame : public KenoGame {
 public:
  static ChappowKenoGame* GetInstance();

  std::vector<std::vector<int>> drawBags = std::vector<std::vector<int>>(kBoardCount);
  std::vector<std::optional<KenoDraw>> drawValues = std::vector<std::optional<KenoDraw>>(kBoardCount);

  // Every board's win times its current multiplier, added up.
  int Winnings() const override;
  void UpdatePickCount(int picked) override;
  void StartDraw() override;
  void FillDrawBag() override;

  virtual void FillAllDrawBags();
  // The first number of that bag, taken out of it; 0 when there is no such bag or it is empty.
  virtual int DrawFromBagIndex(int index);
  // Board `index`'s draw (none outside 0-7 or before a draw); read in place, not copied.
  virtual const std::optional<KenoDraw>& GetDrawValues(int index) const;

  int GetMultiplierForBoard(int boardIndex) const;
  void ResetBoardMultipliers();
  void OnPicksChanged();
  // Erase while any board has a mark; Start while every board has the minimum.
  void VerifyClearButtonState();
  void VerifyStartButtonState();
  // The main board and every further board hold at least minimumPicks marks.
  bool AllBoardsMarked() const;
};

struct ChappowKenoBoardVornicInfo {
  int finalMultiplier = 1;
  int currentMultiplier = 1;

  void SetMultiplier(int m) {
    finalMultiplier = m >= 2 ? m : 1;
    currentMultiplier = 1;
  }
  void ResetMultiplier() { finalMultiplier = currentMultiplier = 1; }
};

// Keeps the board multipliers of the round.
class ChappowKenoVornic : public Engine::Behaviour {
 public:
  using MultiplierChangedHandler = Engine::Event<int, int>;
  static ChappowKenoVornic* Instance;
  static constexpr std::array<int, 5> multiplierDrawWeights = {500, 350, 200, 150, 30};
  // (board index, multiplier) whenever a board's revealed multiplier is set.
  static MultiplierChangedHandler OnMultiplierChanged;

  std::array<ChappowKenoBoardVornicInfo, kBoardCount> boardInfos{};

  // The multiplier a draw r (0 .. 1,229) gives.
  static int MultiplierForDraw(int r);
  // Every board's final multiplier drawn, every current one back to x1.
  void OnKenoDraw();
  void ResetBoardMultipliers();
  void UpdateCurrentMultiplier(int boardIndex, int multiplier);
  int GetCurrentMultiplierForBoard(int boardIndex) const;
  std::array<int, kBoardCount> GetFinalMultipliers() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

// Every board carries the same bet; Bet One adds 2 to each and wraps from the maximum back to 2.
class ChappowKenoBetSystem : public Ostrel_Classic::OstrelGlendorKenoBettingSystem {
 public:
  static ChappowKenoBetSystem* GetInstance();

  void SetInitialBet() override;
  bool IncreaseBet(int amount) override;
  int GetCurrentBet() const override;
  void OnBetChange() override;
};

// The cabinet's machine (a repeated state is ignored, the bet is the total of the boards) with this game's states
// and its own stored keys.
class ChappowKenoGameStateManager : public Ostrel_Classic::OstrelGlendorKenoGameStateManager {
 public:
  std::string CreditsKey() const override;
  std::string BoardKey() const override;

 protected:
  std::shared_ptr<KenoGameState> MakeState(GameState state) override;
};

class PickChappowKenoGameState : public KenoGameState {
 public:
  GameState GetState() const override { return GameState::Pick; }
  void OnStateBegins() override;
  void OnStateEnds() override;
};

class DrawChappowKenoGameState : public DrawKenoGameState {
 public:
  void OnStateBegins() override;
  void OnStateEnds() override;
};

class CollectWinsChappowKenoGameState : public CollectWinsKenoGameState {
 public:
  void OnStateBegins() override;
  void OnStateEnds() override;
};

// The eight boards' balls, interleaved: a ball leaves 0.05 s after the one before it left, so many fly at once.
class ChappowKenoDrawAnimation : public Ostrel_Classic::OstrelGlendorKenoDrawAnimation {
 public:
  struct DrawData {
    int boardIndex = 0;
    int chosenIndex = 0;
    std::vector<int> chosenValues;
    bool isMultiplier = false;
    bool multiplierDrawn = false;
    bool multiplierDrawLoop = false;
    bool isEmpty = false;

    int GetValue() {
      if (chosenValues.empty()) {
        isEmpty = true;
        return 0;
      }
      const int value = chosenValues.front();
      chosenValues.erase(chosenValues.begin());
      isEmpty = chosenValues.empty();
      return value;
    }
  };

  static ChappowKenoDrawAnimation* GetInstance();
  static constexpr float kNextBallDelay = 0.05f;
  // By board index: seconds of flight.
  static constexpr std::array<float, kBoardCount> kFlightTimes = {1.4375f, 2.375f, 2.3125f, 1.25f,
                                                                   1.4375f, 2.375f, 2.3125f, 1.25f};

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> pathRightStart, pathLeftStart;
  using Path = std::vector<Engine::Ref<Engine::GameObject>>;
  Path pathRightD, pathRightC, pathRightB, pathRightA, pathLeftD, pathLeftC, pathLeftB, pathLeftA;
  Path pathRightDBonus, pathRightCBonus, pathRightBBonus, pathRightABonus, pathLeftDBonus, pathLeftCBonus,
      pathLeftBBonus, pathLeftABonus;
  std::vector<Engine::Ref<Engine::GameObject>> ballPool;  // each with an Image

  bool shouldDrawNextBall = false;
  int ballDrawCount = 0;

  // Board `index`'s next number.
  void DrawChosen(int index, int value) override;
  Engine::Routine DrawChosenLoop() override;
  // A bonus ball to board `index` carrying multiplier `value`.
  virtual void DrawBonus(int index, int value);
  virtual std::vector<Engine::Vector3> GetBallPathFromAnchors(const Path& points) const;
  // The same appended to `out` (a flight keeps its buffer from one ball to the next).
  void AppendBallPathFromAnchors(const Path& points, std::vector<Engine::Vector3>& out) const;
  // The first free pool ball, or a new one when every ball flies.
  virtual Engine::GameObject* GetUnusedBall(std::string_view sprite);

  const Path& PathFor(int boardIndex, bool bonus) const;
  Engine::GameObject* StartFor(int boardIndex) const;
  // The balls of the current draw, all boards (numbered and bonus); 0 outside a draw.
  int TotalBalls() const { return totalBalls_; }
  int BallsReleased() const { return released_; }

 protected:
  void Awake() override;
  // Moves the balls in the air, after the frame's routines (where a ball leaves), as a tween would.
  void LateUpdate() override;

 private:
  // One ball in the air: straight segments from where it left through its anchors, at one speed. The flights
  // are stepped here rather than as tweens so that a busy draw (about 48 balls in the air) allocates nothing
  // per ball: every slot keeps its path buffer for the next ball.
  struct Flight {
    Engine::Ref<Engine::GameObject> ball;
    std::vector<Engine::Vector3> path;
    Engine::Vector3 home;
    float seconds = 0, elapsed = 0;
    int index = 0, value = 0, launchedFrame = 0;
    bool bonus = false, signalled = false, flying = false;
  };

  void Fly(int index, int value, bool bonus);
  void Land(int index, int value, bool bonus);
  Flight& FreeFlight();
  Flight& AddFlight();
  // Advances one flight by `dt`; true when it has landed.
  bool Advance(Flight& flight, float dt);

  std::vector<Flight> flights_;

  std::vector<DrawData> queue_;
  size_t live_ = 0;
  int totalBalls_ = 0;
  int released_ = 0;
};

// Bet One adds 2 to every board; Start waits for every board's marks.
class ChappowKenoPlayBar : public Ostrel_Classic::OstrelGlendorKenoPlayBar {
 public:
  static constexpr int kBetStep = 2;
  static constexpr float kBetNagSeconds = 3;
  static constexpr std::array<const char*, 4> BetNagLoopStrings = {"PRESS START TO BEGIN GAME", "MINIMUM 2 SPOTS PER BOARD",
                                                                  "MAXIMUM 10 SPOTS PER BOARD", "CLICK A SPOT TO CHANGE ITS MARK"};
  static ChappowKenoPlayBar* GetInstance();

  // ---- set in the scene
  Engine::Ref<Engine::Text> betNagText;

  bool hasPlayedGame = false;
  int betNagIndex = -1;

  // The next prompt now and every 3 s: "GAME OVER" once a game has been played, then the four texts in turn.
  void BeginBetNagCycle();
  void HideBetNag();
  // The prompt the cycle shows next (and the index moved on).
  std::string NextBetNag();

  void BetOneButtonPressed() override;
  void OnBetChanged(int bet) override;
  // The draw plays every ball whatever SKIP says: the bar offers no skip.
  void DisablePlayBarButtons() override;
  // The pays screen.
  void GameInfoButtonPressed() override;
  virtual bool PicksAreValid() const;

 private:
  Engine::Routine BetNagCycle();
  Engine::RoutineHandle betNagRoutine_;
};

// The pays beside the boards: the pay table lists credits per 2 credits of a board's bet.
class ChappowKenoBoardPaysColumn : public Ostrel_Classic::OstrelGlendorKenoPaytableBoard {
 public:
  void UpdateDisplay(int picks, int bet, float multi) override;
  // The eight-board table pays more catches than the three-board one (seven at 10 spots): a line for each.
  std::vector<int> GetTextGroupsTableLayout(int picks) const override;
};

class ChappowKenoAudio : public Ostrel_Classic::OstrelGlendorKenoAudio {
 public:
  static ChappowKenoAudio* GetInstance();

  // ---- set in the scene
  Engine::Ref<Engine::AudioSource> musicSource, multiSource;
  Engine::AudioClip musicLoop, multiClip;
  // Sound sources the keno pool holds from the first draw on (the landings of eight boards sound together).
  size_t soundSources = 0;

  static void PlayMusicLoop();
  static void StopMusicLoop();
  static void PlayMultiClip();
};

}  // namespace Keno::Chappow
