#pragma once
// Four-card egg keno (Game::YendrickWubbletKeno), the round: the several-card game with eggs. When the player
// starts, three eggs are laid on every card with a bet, each on a random number that card did not mark, one
// game-speed step apart (the change to Draw waits for the last one, so the bet is taken after it). A ball on an
// egg hatches it, whether or not the card pays; a card that pays with two hatched eggs pays 4 times its pay, with
// three 8 times. Eggs, hatched eggs and multipliers stay on view until the next round clears the last game.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "keno/core/KenoGameStateIntercept.h"
#include "keno/games/yendrick/YendrickKenoCard.h"
#include "keno/games/yendrick/YendrickKenoCardManager.h"
#include "keno/games/yendrick/YendrickKenoCardValue.h"

namespace Keno::YendrickWubblet {

inline constexpr int kEggsPerCard = 3;
inline constexpr int kTwoEggMultiplier = 4;
inline constexpr int kThreeEggMultiplier = 8;

// One number of a card; while an egg lies on it the printed number ("Label") is hidden under the egg.
class YendrickWubbletKenoCardValue : public Yendrick::YendrickKenoCardValue {
 public:
  using ValueAction = Engine::Event<>;

  Engine::Ref<Engine::GameObject> eggObject;
  // A ball on the number while it holds an egg; the owning card's HatchEgg listens while the egg lies there.
  ValueAction OnEggDrawn;

  bool HasEgg() const { return static_cast<bool>(eggObject); }
  // The base's drawn colour; then, on an egg, the egg hatches ("doPlay"), the hatch sound plays and OnEggDrawn.
  void Draw() override;
  void ClearDraw() override;
  // An egg from the card manager's eggTemplate, drawn over the number; nothing when one lies there.
  virtual void CreateEgg();
  virtual void RemoveEgg();
};

class YendrickWubbletKenoCard : public Yendrick::YendrickKenoCard {
 public:
  int numEggsHit = 0;
  int numEggsDrawn = 0;
  int maxEggs = kEggsPerCard;
  std::vector<Engine::Ref<YendrickWubbletKenoCardValue>> activeEggCardValues;  // in laying order
  int cardMultiplier = 1;

  // The base's clearing, then the eggs taken off and the multiplier back to 1 (numEggsDrawn stays).
  void ClearDrawn() override;
  // Card bet x pay x cardMultiplier, in integers; 0 without a catch. The game multiplier takes no part.
  int GetPayout() const override;
  // The base's ball, then the egg numbers of the card's pay row.
  void ValueDrawn(int number) override;
  // A number drawn uniformly from the card's 80 until one is neither marked nor an egg; nullptr when none is left.
  virtual YendrickWubbletKenoCardValue* GetRandomUnpickedValue();
  // Lays one egg, the next one a game-speed step later ("CreateEgg") until maxEggs; the laid sound on card 0 only.
  virtual void CreateEgg();
  // One more egg hatched (at most maxEggs): the multiplier 4 at two, 8 at three.
  virtual void HatchEgg();

  bool IsEggValue(int number) const;
  // The egg on that number has been drawn; false when no egg lies there.
  bool IsEggDrawn(int number) const;
  int GetEggCount() const { return static_cast<int>(activeEggCardValues.size()); }
  int GetEggValue(int index) const;

 protected:
  void OnDestroy() override;

 private:
  void ForgetEggs();
  std::vector<Engine::EventHandle> eggListeners_;  // one per laid egg, in laying order
};

// The cards of the egg game; its overview reads boardIndex the other way round (0 the big board, 1 the small
// boards) and has one view toggle, the selector button after the cards'.
class YendrickWubbletKenoCardManager : public Yendrick::YendrickKenoCardManager {
 public:
  static YendrickWubbletKenoCardManager* GetInstance();

  // ---- set in the scene
  Engine::Prefab eggTemplate;
  std::string overviewSpriteSingle, overviewSpriteQuad;

  int eggCount = 0;

  // Lays three eggs on every card with a bet, in card order; the last one lets the held Draw go on.
  virtual void CreateEggs();
  virtual void OnEggCreated();
  void SwitchBoard(int boardIndex) override;
  // The view toggle: the other overview view.
  void CallSwitchBoard();

 protected:
  void Start() override;
};

// Holds every change to Draw while the eggs are laid.
class YendrickWubbletKenoGameStateIntercept : public KenoGameStateIntercept {
 public:
  void Intercept(GameState state) override;
};

}  // namespace Keno::YendrickWubblet
