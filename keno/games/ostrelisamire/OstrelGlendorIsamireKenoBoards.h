#pragma once
// Cabinet free-draws keno, the boards: every board remembers whether the last ball of its own draw landed on a
// mark (with a win that triggers the free draws), the spot of that ball shows a scarab, the triggering boards show
// a bonus-earned banner after their draw and a bonus-complete banner after the free draws, and during the free
// draws the main board takes its bonus look (moved and enlarged, bonus fonts and pictures, no dashboard) while the
// slave boards are hidden. The main board records its main draw (preBonusBoard: per spot 0, or the ball's place
// 1..20) to show it again after the free draws. The ten-board scene uses these boards too.
//
// A spot's badge is its mark here: shown exactly while the spot is marked, with the number in the badge's text.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoBoards.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace Keno::Ostrel_Isamire {

class OstrelGlendorIsamireKenoBoardValue : public Ostrel_Classic::OstrelGlendorKenoBoardValue {
 public:
  // ---- set in the scene
  std::string fontDefault = "DejaVuSans";
  int fontDefaultSize = 24;
  std::string spriteScarabNormal, spriteScarabPicked;
  std::string spriteBonusDefault, spriteBonusPicked, spriteBonusDrawn, spriteBonusHit;
  std::string fontBonus = "DejaVuSerif";

  void Pick(bool doPick, bool silent) override;
  void SetHit(bool hit) override;
  virtual void SetScarab();
  virtual void SetBonus(bool isBonus);

  Engine::Text* BadgeText() const;
};

class OstrelGlendorIsamireKenoSlaveBoardValue : public Ostrel_Classic::OstrelGlendorKenoSlaveBoardValue {
 public:
  // ---- set in the scene
  Engine::Color pickStateTextColor = Engine::Color::white();
  std::string spriteScarabNormal, spriteScarabPicked;

  void Pick(bool isPick) override;
  void SetHit(bool hit) override;
  virtual void SetScarab();

  Engine::Text* BadgeText() const;
};

class OstrelGlendorIsamireKenoBoard : public Ostrel_Classic::OstrelGlendorKenoBoard {
 public:
  static OstrelGlendorIsamireKenoBoard* GetInstance();

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> bonusEligibleOverlay, bonusCompleteOverlay;
  std::string defaultBackground, defaultBackgroundBonus;  // the main board's "IMG_Background"
  Engine::Ref<Engine::CanvasGroup> betNagGroup;
  Engine::Ref<Engine::RectTransform> boardTransform;
  Engine::Vector2 defaultBoardPosition, bonusBoardPosition;
  float defaultBoardScale = 1, bonusBoardScale = 1;
  Engine::Ref<Engine::GameObject> boardDashboard, boardFrame;

  bool LastDrawnValueWasPicked = false;
  bool WasEligibleBonus = false;
  Engine::RoutineHandle bonusCompleteRoutine;
  int bonusCompleteRunCount = 0;
  std::vector<int> preBonusBoard;
  int preBonusDrawCount = 0;

  // The last ball of the latest main draw landed on a mark, and the board has a win.
  bool EligibleForBonus() const { return LastDrawnValueWasPicked && hasWin(); }

  void EraseAllHits() override;
  void OnChosenDrawn(int number) override;
  const Ostrel_Classic::BoardTable& BorderOverlayTable() const override;
  const Ostrel_Classic::BoardTable& SparkleStateTable() const override;
  void OnGameStateBegins(GameState state) override;
  void OnClearLastGame() override;
  void SetHits(int numHits) override;
  void SetWins() override;

  virtual void OnDrawBegan();
  virtual void OnFirstAnimationEnded();
  virtual void OnFinalAnimationEnded();
  // -1 the main board, else slave board `boardIndex`: the spot of `boardValue` shows the scarab.
  virtual void DisplayScarab(int boardIndex, int boardValue);
  virtual void ShowBonusEligible(bool show);
  virtual void ShowBonusComplete(bool show, bool animate);
  virtual Engine::Routine BonusCompleteRoutine();
  virtual void ShowSlaves(bool show, std::function<void()> callback = {});
  // The main draw again: its drawn spots, its catch and win, the scarab on its 20th ball.
  virtual void ShowPreBonusBoard();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void PlayBallSound(bool caught) override;

 private:
  void SetBonusLook(bool bonus);

  Engine::EventHandle drawBegan_, firstEnded_, finalEnded_;
};

class OstrelGlendorIsamireKenoSlaveBoard : public Ostrel_Classic::OstrelGlendorKenoSlaveBoard {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> bonusEligibleOverlay, bonusCompleteOverlay;

  bool LastDrawnValueWasPicked = false;
  Engine::Ref<Engine::CanvasGroup> canvasGroup;
  Engine::RoutineHandle bonusCompleteRoutine;
  int bonusCompleteRunCount = 0;

  bool EligibleForBonus() const { return LastDrawnValueWasPicked && hasWin(); }

  void DrawValue(int number, bool drawSilent) override;
  // The slave boards keep their round's catches and wins through the free draws.
  void OnClearLastGame() override;
  virtual void ShowBonusEligible(bool show);
  virtual void ShowBonusComplete(bool show, bool animate);
  virtual Engine::Routine BonusCompleteRoutine();
  virtual void ShowBoard(bool show);

 protected:
  void Awake() override;
};

}  // namespace Keno::Ostrel_Isamire
