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

// A drawn ball; the last one of the draw hides its number as a bolt, and once its flight is over grows by twice
// the frame time per frame up to finalScale, shows its number in gold and reports its landing to the draw.
class ScorvelKenoChosenValue : public KenoChosenValue {
 public:
  // ---- set in the scene
  std::string finalBoltSprite, finalBlankSprite;
  float finalScale = 2.5f;
  Engine::Color finalTextColor = Engine::Color::FromBytes(255, 222, 1);

  bool isFinalBall = false;
  bool drawComplete = false;

  void Init(int number, Engine::Vector2 target, float duration) override;
  virtual void SetFinalBall(bool final);

 protected:
  void Update() override;

 private:
  float flightLeft_ = 0;
};

class ScorvelKenoDrawAnimation : public KenoDrawAnimation {
 public:
  static ScorvelKenoDrawAnimation* GetInstance();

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

class ScorvelKenoPlayBar : public KenoPlayBar {
 public:
  void StartButtonPressed() override;
  void BetMaxButtonPressed() override;
  void BetOneButtonPressed() override;
};

}  // namespace Keno::Scorvel
