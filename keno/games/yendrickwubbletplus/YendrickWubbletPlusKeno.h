#pragma once
// Four-card egg keno with extra balls (Game::YendrickWubbletPlusKeno): the four-card egg game (three eggs on
// every card with a bet, two hatched x4, three x8) with one feature more. When after the 20 balls a card pays and
// has at least two hatched eggs, the round goes to Bonus: the yell, a second, then three extra balls from the same
// bag for those cards only. They can add catches and hatch a third egg; the round pays once after them.
//   Pick -> Start -> (eggs laid) Draw -> CollectWinnings, or Bonus (yell, 1 s, three balls 0.5 s apart, 0.5 s)
//   -> CollectWinnings -> ServerConnection -> Pick.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "keno/core/BonusKenoGameState.h"
#include "keno/games/wubbletplus/WubbletPlusKeno.h"
#include "keno/games/yendrick/YendrickKenoGame.h"
#include "keno/games/yendrick/YendrickKenoGameStateManager.h"
#include "keno/games/yendrickwubblet/YendrickWubbletKeno.h"
#include "keno/games/yendrickwubblet/YendrickWubbletKenoViews.h"

namespace Engine {
class Text;
}

namespace Keno::YendrickWubbletPlus {

inline constexpr int kExtraBalls = 3;
inline constexpr float kYellLength = 1;

class YendrickWubbletPlusKenoCard : public YendrickWubblet::YendrickWubbletKenoCard {};

class YendrickWubbletPlusKenoCardManager : public YendrickWubblet::YendrickWubbletKenoCardManager {
 public:
  static YendrickWubbletPlusKenoCardManager* GetPlusInstance();
  int GetWinningsAtIndex(int index) const { return GetCardWinnings(index); }
  int GetEggHitsAtIndex(int index) const;
};

class YendrickWubbletPlusKenoBetNag : public YendrickWubblet::YendrickWubbletKenoBetNag {};

class YendrickWubbletPlusKenoGame : public Yendrick::YendrickKenoGame {
 public:
  static YendrickWubbletPlusKenoGame* GetInstance();

  std::vector<bool> cardsWithBonusWin;  // made at the end of every draw: the cards that play the extra balls

  // Bonus when a card pays with two or three hatched eggs, CollectWinnings otherwise.
  void DrawAnimationsComplete() override;
  // Three numbers from the bag (forced ones first), shown by the draw animation to the bonus cards.
  void StartFazzerin();
};

// The decorations of the egg game, and the three extra balls.
class YendrickWubbletPlusKenoDrawAnimation : public YendrickWubblet::YendrickWubbletKenoDrawAnimation {
 public:
  static YendrickWubbletPlusKenoDrawAnimation* GetInstance();

  // ---- set in the scene
  std::string fazzerinDefaultSprite, fazzerinHitSprite;
  // Our pictures are tinted by their image, so each face comes with its colour.
  Engine::Color fazzerinDefaultColor = Engine::Color::white(), fazzerinHitColor = Engine::Color::white();
  std::vector<Engine::Ref<Engine::GameObject>> fazzerinBalls;
  std::vector<Engine::Ref<Engine::Text>> fazzerinTexts;
  float fazzerinRotateDuration = 0.4f;

  // The extra balls back to their plain face with "?".
  void ClearChosenInstances() override;
  // Each ball turns face up (the hit face when a big-board mark carries it) and reaches the bonus cards, their
  // small boards and the big board; after the last, CollectWinnings.
  Engine::Routine Fazzerin(std::vector<int> vals, std::vector<bool> cardsWithBonus);
};

// The yell, a second, then the extra balls.
class YendrickWubbletPlusKenoBonusAnimation : public WubbletPlus::WubbletPlusKenoBonusAnimation {
 public:
  Engine::Routine BonusAnimation() override;
};

class BonusYendrickWubbletPlusKenoGameState : public BonusKenoGameState {
 public:
  void OnStateBegins() override;
};

// The several-card machine with the Bonus state; a request for the state already current is ignored.
class YendrickWubbletPlusKenoGameStateManager : public Yendrick::YendrickKenoGameStateManager {
 public:
  void SetState(GameState state) override;

 protected:
  std::shared_ptr<KenoGameState> MakeState(GameState state) override;
};

}  // namespace Keno::YendrickWubbletPlus
