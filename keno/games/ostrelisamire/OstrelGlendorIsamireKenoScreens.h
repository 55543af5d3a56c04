#pragma once
// Cabinet free-draws keno, the screens around the boards during the free draws: the play bar swaps its controls
// for a bonus panel (marks, the free draw's catch, bet, credits, free draws played and left, and a bonus win meter
// that adds up the free draws); the pays tables show their bonus lines (doubled pays then, every line a whole
// number); the ten-board win table is hidden and paused; the help panel switches between the normal and the
// free-draw pays. Each follows the doors' events (the free draws begin at the opening run's end and end at the
// closing run's end) and the game's IsBonusRound.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoBets.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoPays.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Keno::Ostrel_Isamire {

class OstrelGlendorIsamireKenoPlayBar : public Ostrel_Classic::OstrelGlendorKenoPlayBar {
 public:
  static OstrelGlendorIsamireKenoPlayBar* GetInstance();

  // ---- set in the scene
  Engine::Ref<Engine::CanvasGroup> defaultGroup, bonusGroup;
  Engine::Ref<Engine::Text> bonusWinLabelLower, bonusCompletedLabel, bonusRemainingLabel;
  Engine::Ref<Engine::Text> bonusMarkedText, bonusHitText, bonusBetText, bonusCreditText;

  using OstrelGlendorKenoPlayBar::Rollup;
  // During the free draws the win goes to the bonus win meter (text meters only).
  void SetWin(int amount) override;
  void HideWin() override;
  // Nothing during the free draws.
  void SkipButtonPressed() override;
  virtual void SetHit(int amount);
  virtual void OnFirstAnimationEnded();
  virtual void OnFinalAnimationEnded();
  virtual void UpdateRoundCount(int completed, int remaining);
  // Counts the win meter from `current` up by `winnings` (without the win picture or the jam button); at its end
  // the engine's RollupComplete, then the callback.
  virtual void Rollup(int current, int winnings, std::function<void()> callback);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle firstEnded_, finalEnded_;
};

// The theme's three-board pays: whole-number wins, and every line written into the bonus group too.
class OstrelGlendorIsamireKenoPaytableBoard : public Ostrel_Classic::OstrelGlendorKenoPaytableBoard {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::CanvasGroup> defaultGroup, bonusGroup;
  std::vector<Engine::Ref<Engine::Text>> bonusHitTexts, bonusWinTexts;

  void UpdateDisplay(int picks, int bet, float multi) override;
  void ClearBoard() override;
  Engine::Routine DisplayWinnings() override;
  void StopDisplayingWins() override;
  std::vector<int> GetTextGroupsTableLayout(int picks) const override;
  // The slave boards are hidden during the free draws: only the blinking then, no group highlight.
  void OnRollupComplete() override;
  virtual void OnFirstAnimationEnded();
  virtual void OnFinalAnimationEnded();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The bonus line i beside normal line i.
  void WriteBonusLine(size_t line, int hits, int win);
  // The texts' outlines off and the normal colour.
  void RestTexts(const std::vector<Engine::Ref<Engine::Text>>& texts);

 private:
  Engine::EventHandle firstEnded_, finalEnded_;
};

// The ten-board pays of the theme: fixed lines (line 0 the highest catch), and their bonus lines.
class OstrelDravikIsamireKenoPaytableBoard : public OstrelGlendorIsamireKenoPaytableBoard {
 public:
  void UpdateDisplay(int picks, int bet, float multi) override;
  void ClearBoard() override;
  void StopDisplayingWins() override;
};

// The ten-board win table keeps its rows of the round through the free draws, hidden.
class OstrelDravikIsamireKenoWintableBoard : public Ostrel_Classic::OstrelDravikKenoWintableBoard {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::CanvasGroup> defaultGroup;

  void OnDrawComplete() override;
  void OnClearLastGame() override;
  virtual void OnFirstAnimationEnded();
  virtual void OnFinalAnimationEnded();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle firstEnded_, finalEnded_;
};

// A label picture and its words, as our pictures are painted without words.
struct PaysLabel {
  std::string sprite;
  std::string caption;
};

class OstrelGlendorIsamireKenoGameInfo : public Ostrel_Classic::OstrelGlendorKenoGameInfo {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Button> morePaysButton;
  std::vector<PaysLabel> morePaysInfo;  // the normal pays page's label, then the free-draw pays page's
  Engine::Ref<Engine::Image> morePaysImage;
  Engine::Ref<Engine::Text> morePaysCaption;

  bool showFreePlayPays = false;

  // Every paying cell of every column at the bet, doubled while the free-draw pays are shown.
  void UpdateDisplay(int bet) override;
  virtual void OnMorePaysClicked();

 protected:
  void Start() override;
};

}  // namespace Keno::Ostrel_Isamire
