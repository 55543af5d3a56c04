#pragma once
// Four-card egg keno, the screens: egg markers ("Egg") on the small boards, the egg numbers of each card in its
// pay row ("GRP_Eggs", red once hatched, blue before), the "<n>X WIN" caption over the pay column, the big board
// that keeps every card's marks on view after a round, erase-all from the overview, the paged help, a prompt
// banner that alternates two pictures, the idle pterodactyl over the play bar and decorations at the start of
// about one draw in four. The egg game with extra balls and the free-draws game reuse some of it.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "keno/games/yendrick/YendrickKenoBetNag.h"
#include "keno/games/yendrick/YendrickKenoBettingSystem.h"
#include "keno/games/yendrick/YendrickKenoBoard.h"
#include "keno/games/yendrick/YendrickKenoDrawAnimation.h"
#include "keno/games/yendrick/YendrickKenoGameInfo.h"
#include "keno/games/yendrick/YendrickKenoOverviewBoard.h"
#include "keno/games/yendrick/YendrickKenoPaytableBoard.h"
#include "keno/games/yendrick/YendrickKenoPaytableBoardManager.h"
#include "keno/games/yendrick/YendrickKenoPlayBar.h"

namespace Engine {
class Text;
}

namespace Keno::YendrickWubblet {

class YendrickWubbletKenoCard;

inline constexpr int kDecorationChance = 26;  // draws in 100 that start with a decoration
inline constexpr int kBonesDecoration = 3;    // the decoration whose bones rattle 2 s in
inline constexpr float kScreechDelay = 1.25f;

// A card without a bet is left out only before a round has been played: once one has, every card's marks show.
class YendrickWubbletKenoBoard : public Yendrick::YendrickKenoBoard {
 public:
  bool ShowsMarksOf(int cardIndex) const override;
};

// Each small board shows its card's marks ("Badge"), its eggs ("Egg") and the plain number otherwise ("Label").
class YendrickWubbletKenoOverviewBoard : public Yendrick::YendrickKenoOverviewBoard {
 public:
  void RefreshBoard() override;
};

class YendrickWubbletKenoPaytableBoard : public Yendrick::YendrickKenoPaytableBoard {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Text> activeMultiplierHeader;

  // The shown card pays and its eggs multiply the pay.
  bool IsMultiplierActive() const;
  void CallDisplayWinnings(int hits) override;
  void StopDisplayingWins() override;
  void ShowMultiplierHeader(int multiplier);
  void HideMultiplierHeader();
};

class YendrickWubbletKenoPaytableBoardManager : public Yendrick::YendrickKenoPaytableBoardManager {
 public:
  void RefreshOverview() override;
  // Row `fieldIndex`'s egg numbers in laying order; nothing while the row is hidden.
  virtual void RefreshEggs(int fieldIndex, const YendrickWubbletKenoCard& card);
};

// In the overview the erase button clears every card, so it is usable while the cards hold marks and bets.
class YendrickWubbletKenoBettingSystem : public Yendrick::YendrickKenoBettingSystem {
 public:
  void OnBetChange() override;
  void OnCardSwitched() override;

 protected:
  static bool AnyMarks();
};

class YendrickWubbletKenoBetNag;

class YendrickWubbletKenoPlayBar : public Yendrick::YendrickKenoPlayBar {
 public:
  static YendrickWubbletKenoPlayBar* GetWubbletInstance();

  // ---- set in the scene
  Engine::Ref<Engine::Animator> pterodactyl;
  Engine::Ref<YendrickWubbletKenoBetNag> betNag;

  Engine::RoutineHandle idleTimer;
  bool pterodactylActive = false;

  void StartButtonPressed() override;
  // In the overview every card's marks go; on a card, that card's (the base's).
  void EraseButtonPressed() override;
  void EnablePlayBarButtons() override;
  void StartPterodactylTimer();
  // 30 to 59 whole seconds of waiting, then the flight, and 1.25 s in the screech.
  Engine::Routine PterodactylTimer();
  void PterodactylAnimationComplete(Engine::GameObject* animated);
  void PterodactylScreech();
  void InterruptPterodactylTimer();
  bool IdleTimerRunning() const { return idleTimerRunning_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool idleTimerRunning_ = false;
  Engine::EventHandle pterodactylDone_;
};

// The banner takes turns with the text, showing betMaxImage and betOneImage in turn; the pterodactyl hides it.
class YendrickWubbletKenoBetNag : public Yendrick::YendrickKenoBetNag {
 public:
  int currentBetNagSpriteIndex = 1;
  bool forceHidden = false;

  Engine::Routine AltFlash(float rate) override;
  void HideTopBetNag();
  void ShowTopBetNag();

 protected:
  // The engine's start of the flash, with the banner kept hidden while forceHidden.
  bool BannerAllowed() const override { return YendrickKenoBetNag::BannerAllowed() && !forceHidden; }
};

class YendrickWubbletKenoDrawAnimation : public Yendrick::YendrickKenoDrawAnimation {
 public:
  // ---- set in the scene
  std::vector<Engine::Ref<Engine::Animator>> wubbletAnimators;

  int currentWubbletAnimation = -1;

  // The base's, then 26 chances in 100 of the next decoration in turn.
  void BeginAnimation() override;
  void TriggerWubbletAnimation();
  void WubbletAnimatorComplete(Engine::GameObject* animated);
  static Engine::Routine PlayAnimationSound(int index);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Engine::EventHandle> completions_;
};

// The help's pages with previous and next buttons (pageButtons: 0 previous, 1 next).
class YendrickWubbletKenoGameInfo : public Yendrick::YendrickKenoGameInfo {
 public:
  int currentPageIndex = 0;

  void SwitchPage(int page) override;
  void PrevPage();
  void NextPage();

 protected:
  void Start() override;
};

}  // namespace Keno::YendrickWubblet
