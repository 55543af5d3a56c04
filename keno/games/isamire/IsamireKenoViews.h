#pragma once
// Free-draws keno, the views the round drives: the board that remembers a base round's draw (to show it again
// after the free draws) and puts the scarab on the last ball's cell, cells with a base and a bonus look, the play
// bar that swaps its buttons for bonus counters during the free draws, the pay column with the bonus total, the
// prompt whose text can be hidden, and the sounds. Each tells the free draws from base rounds by the running
// IsamireKenoGame's isBonusRound.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "keno/display/KenoAudio.h"
#include "keno/display/KenoBetNag.h"
#include "keno/display/KenoBoard.h"
#include "keno/display/KenoBoardValue.h"
#include "keno/display/KenoPaytableBoard.h"
#include "keno/ui/KenoPlayBar.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Keno::Isamire {

class IsamireKenoBoardValue;

// A picture and the tint it is drawn with: our pictures are painted in code and coloured by their image.
struct Look {
  std::string sprite;
  Engine::Color color = Engine::Color::white();
  void ApplyTo(Engine::Image* image) const;
};

// preBonusBoard: one entry per cell, 0 when the number was not drawn in the last base round, else the ball's
// place 1..20 in that draw; a free draw leaves it alone.
class IsamireKenoBoard : public KenoBoard {
 public:
  static IsamireKenoBoard* GetInstance();

  // ---- set in the scene
  Look defaultBackground, defaultBackgroundBonus;  // the board's child "Background"
  Engine::Ref<Engine::CanvasGroup> bonusInfoGroup, betNagGroup;  // hidden during the free draws
  Engine::Prefab scarabPrefab;

  std::vector<int> preBonusBoard;
  int drawCount = 0;

  // The last ball of a base round on a spot makes no hit sound here: the game plays the final hit for it.
  void OnChosenDrawn(int number) override;
  virtual void OnDrawBegan();
  virtual void OnFirstAnimationEnded();
  virtual void OnFinalAnimationEnded();
  virtual void SpawnScarab(IsamireKenoBoardValue* finalBoardValue);
  // The triggering round's draw again: drawn looks, the catch counted anew (OnHit), the scarab on its last ball.
  virtual void ShowPreBonusBoard();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetBackground(const Look& look);
  Engine::EventHandle drawBegan_, firstEnded_, finalEnded_;
};

// A cell's picture follows (drawn, marked) and the base or bonus look; it never hides its number (the badge
// covers it), and a hit takes its scarab away.
class IsamireKenoBoardValue : public KenoBoardValue {
 public:
  // ---- set in the scene
  Look defaultSprite, defaultBadgeSprite, defaultDrawnSprite, defaultHitSprite;
  Look defaultSpriteBonus, defaultBadgeSpriteBonus, defaultDrawnSpriteBonus, defaultHitSpriteBonus;

  Engine::Ref<Engine::GameObject> scarabObject;

  void Pick(bool doPick, bool silent) override;
  void ClearPick() override;
  void SetHit(bool hit) override;
  virtual void SpawnScarab();

 protected:
  void Awake() override;

 private:
  Engine::Image* BadgeImage() const;
};

class IsamireKenoPlayBar : public KenoPlayBar {
 public:
  static IsamireKenoPlayBar* GetInstance();

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> scarabNotification;
  Engine::Ref<Engine::CanvasGroup> defaultGroup, bonusGroup;
  Engine::Ref<Engine::Text> bonusWinLabelLower, bonusCompletedLabel, bonusRemainingLabel;

  using KenoPlayBar::Rollup;
  void QuickPickButtonPressed() override;
  void OnQuickPickComplete() override;
  // During the free draws the win goes to the bonus win label (text meters only; digit meters are left alone).
  void SetWin(int amount) override;
  void HideWin() override;
  virtual void OnDrawComplete(IsamireKenoBoardValue* finalBoardValue);
  virtual void OnFirstAnimationEnded();
  virtual void OnFinalAnimationEnded();
  virtual void UpdateRoundCount(int completed, int remaining);
  // Counts the win label up from `current` by `winnings`, without the win picture or the jam button; at the end
  // the engine's roll-up completion (OnRollupComplete), then the callback.
  virtual void Rollup(int current, int winnings, std::function<void()> callback);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle drawComplete_, firstEnded_, finalEnded_;
};

class IsamireKenoPaytableBoard : public Classic::KenoPaytableBoard {
 public:
  static IsamireKenoPaytableBoard* GetInstance();

  // ---- set in the scene
  Engine::Ref<Engine::Text> bonusWinLabel;

  // The base clearing, then the hit label shows "0".
  void HideHitLabel() override;
  // The engine's, and the row goes back to the normal colour whether or not a display ran.
  void StopDisplayingWins() override;
  // "BONUS WIN {0}" when shown.
  virtual void ShowBonusLabel(bool show, int bonusWin);
  virtual void ShowPreBonusWinnings();

 protected:
  // A hit text that is not a number logs "HIT TEXT" and ends the search: nothing is lit (an empty row is the
  // end of the column, not an error).
  int FindWinningRow() const override;
};

class IsamireKenoBetNag : public Classic::KenoBetNag {
 public:
  static IsamireKenoBetNag* Instance();
  void ShowText(bool show);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

class IsamireKenoAudio : public KenoAudio {
 public:
  static IsamireKenoAudio* GetInstance();

  // ---- set in the scene
  Engine::AudioClip hitFinal, hitBonus, missBonus, bonusDoorClose, bonusDoorOpen;

  // The bonus catch and miss during the free draws, the engine's otherwise.
  static void Hit();
  static void Miss();
  static void HitFinal();
  static void BonusDoorClose();
  static void BonusDoorOpen();
};

}  // namespace Keno::Isamire
