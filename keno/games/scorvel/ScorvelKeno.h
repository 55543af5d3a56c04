#pragma once
// Last-ball multiplier keno (Game::ScorvelKeno): the twentieth ball of the draw is held back as a bolt, grows to
// finalScale where it lands and only then reports its number; landing on a marked spot multiplies the whole
// round's pay by 4 (the pay column follows, through the multiplier event). A multiplied round that pays places a
// lightning effect on the spot. Labels beside the board announce the feature and, after a winning last ball, the
// multiplied pay. The last-ball bonus game builds on these classes.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "keno/core/KenoGame.h"
#include "keno/display/KenoAudio.h"
#include "keno/display/KenoBoard.h"
#include "keno/display/KenoChosenValue.h"
#include "keno/display/KenoDrawAnimation.h"
#include "keno/display/KenoPaytableBoard.h"
#include "keno/games/fazzerin/FazzerinKeno.h"
#include "keno/ui/KenoGameInfo.h"
#include "keno/ui/KenoPlayBar.h"

namespace Keno::Scorvel {

// The multiplier a last ball on a marked spot gives the round.
inline constexpr int kLastBallMultiplier = 4;

class ScorvelKenoLabelNag : public Engine::Behaviour {
 public:
  static ScorvelKenoLabelNag* Instance();

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> scorvelKenoLabel, scorvelPayoutLabel, scorvelKenoLighningLabel;

  // With show: the feature label when not win, the payout label when win; without show both hidden.
  void ShowLabels(bool show, bool win);
  void ShowLightning(bool show);
  // The static forms do nothing without labels in the scene.
  static void Show(bool show, bool win);
  static void Lightning(bool show);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

class ScorvelKenoAudio : public KenoAudio {
 public:
  // ---- set in the scene
  std::vector<Engine::AudioClip> bounceClips;
  Engine::AudioClip scorvelWinClip;

  static ScorvelKenoAudio* GetInstance();
  // One of the bounce clips, uniformly at random.
  static void Bounce();
  static void Strike();
};

class ScorvelKenoGame : public KenoGame {
 public:
  static ScorvelKenoGame* GetInstance();
  void ClearLastGame() override;

 protected:
  void Start() override;
};

class ScorvelKenoBoard : public KenoBoard {
 public:
  static ScorvelKenoBoard* GetInstance();

  // ---- set in the scene
  Engine::Prefab lightningValuePrefab;

  int currentBallsDrawn = 0;
  Engine::Ref<Engine::GameObject> lightningObject;

  // The last ball's catch is silent here: its landing plays the strike or the hit.
  void OnChosenDrawn(int number) override;
  // Multiplier back to 1, the lightning gone, the ball count reset, then the base clearing.
  void EraseAllHits() override;
  // A lightning effect on the cell at index `value` (values[value]) and the lightning label shown.
  virtual void SpawnLightning(int value);
  // The cell carrying the number, or nullptr.
  KenoBoardValue* CellOf(int number) const;
};

// A drawn ball that runs the draw's chain of path points before it goes to its slot. Each frame it closes a
// growing share (25 x frame time, to 0.9) of the way to its next point; turning toward a point named with a final
// "B" or "F" it bounces (a random turn and a bounce clip). The draw's last ball hides its number as a bolt,
// stops after the first "F" point, grows by twice the frame time per frame up to finalScale while it drifts
// toward its slot, then shows its number in gold and reports its landing to the draw. Once the round is over
// (back in Pick) it settles into its slot at its own size over settleSeconds, so the grown ball never covers the
// balls around it on the board the player reads between rounds.
class ScorvelKenoChosenValue : public KenoChosenValue {
 public:
  static constexpr float kLerpRate = 25, kNextPointAt = 0.9f, kGrowthRate = 2, kDriftRate = 0.125f;

  // ---- set in the scene
  std::string finalBoltSprite, finalBlankSprite;
  float finalScale = 2.5f;
  Engine::Color finalTextColor = Engine::Color::FromBytes(255, 222, 1);
  float settleSeconds = 0.3f;

  bool initialized = false;
  bool drawComplete = false;
  std::vector<Engine::Ref<Engine::GameObject>> pathWaypoints;
  Engine::Ref<Engine::GameObject> targWaypoint;
  int currWaypoint = 0, lastWaypoint = 0;
  bool isFinalBall = false;
  float lerpElapsedTime = 0;
  Engine::Vector3 targetPosition{};
  float targetDuration = 0;

  // The number, the draw's path points, the slot and the slot move's duration; the ball starts moving.
  void Init(int number, Engine::Vector2 target, float duration) override;
  virtual void SetFinalBall(bool final);

 protected:
  void Update() override;

 private:
  void FollowPath();
  void Land();
  void SettleAfterTheRound();
  bool settled_ = false;

  // The ball's colour before a catch tinted it: the bolt keeps its secret until it lands.
  Engine::Color plainColor_ = Engine::Color::white();
};

class ScorvelKenoDrawAnimation : public KenoDrawAnimation {
 public:
  static ScorvelKenoDrawAnimation* GetInstance();

  // ---- set in the scene
  std::vector<Engine::Ref<Engine::GameObject>> pathWaypoints;  // the balls' path; the first point launches them

  int finalBallValue = -1;
  bool finalBallDisplayed = false;
  bool finalBallIsSelectedWin = false;

  void BeginAnimation() override;
  Engine::Routine DrawChosenLoop() override;
  void DrawChosen(int index, int number) override;
  void AnimationComplete() override;
  // The last ball has landed: its catch counts now, a marked spot sets the multiplier.
  virtual void CallOnChosenDrawn(int number);
};

// The cells of the bought-ball game (the number in sight, hit and win pictures), taking their pictures when made.
class ScorvelKenoBoardValue : public Fazzerin::FazzerinKenoBoardValue {
 protected:
  void Awake() override;
  void Start() override {}
};

// The pay column; a row text that is not a whole number is logged and passed over, and a lit winning row blinks
// only with shouldFlashWins.
class ScorvelKenoPaytableBoard : public Classic::KenoPaytableBoard {
 public:
  // ---- set in the scene
  bool shouldFlashWins = false;

 protected:
  int FindWinningRow() const override;
  bool FlashesWins() const override { return shouldFlashWins; }
};

// The help panel, paging without the button sound and leaving the help page object alone (the see-pays page
// covers it).
class ScorvelKenoGameInfo : public Classic::KenoGameInfo {
 public:
  void SetSeePaysMode() override;
  void SetHelpMode() override;
};

class ScorvelKenoPlayBar : public KenoPlayBar {
 public:
  void StartButtonPressed() override;
  void BetMaxButtonPressed() override;
  void BetOneButtonPressed() override;
};

}  // namespace Keno::Scorvel
