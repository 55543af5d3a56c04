#pragma once
// KenoGame: the rules object of one keno game: how many spots may be marked, how many balls a draw takes, the bag
// of 80 the balls come from, the round's pay multiplier and the round record the winnings are computed from. It
// listens to the board, the draw animation and the play bar and moves the round on. One per keno scene
// (Instance()); variants subclass it and override its virtual operations.
//
// The draw: FillDrawBag (every Pick begin) shuffles 1..80 into the bag; StartDraw (the Draw begin) takes
// numDrawnNumbers balls with DrawFromBag: the forced-draw screen's numbers first, in marking order, then the
// bag's front; a forced number is taken out of the bag so it never comes twice. Forced numbers act only in
// training play (the round of a forced draw is never posted, see KenoGameStateManager::RunRoundReport).
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "keno/core/GameData.h"
#include "keno/core/KenoDraw.h"

namespace Keno {

class KenoBoard;

class KenoGame : public Engine::Behaviour {
 public:
  static constexpr int kBagSize = 80;

  static KenoGame* Instance();

  // ---- set in the scene
  int minimumPicks = 2;
  int maximumPicks = 10;
  int defaultNumQuickPicks = 6;
  float multiplier = 1;
  int numDrawnNumbers = 20;

  // Raised with the unrounded value whenever Multiplier is written.
  static Engine::Event<float> OnMultiplierUpdated;
  // Raised at the end of ClearLastGame.
  static Engine::Event<> OnClearLastGame;

  // The record's multiplier when there is a record, else the multiplier field.
  virtual float Multiplier() const;
  // Into the record (rounded half to even there) and the field (unrounded); raises OnMultiplierUpdated.
  virtual void SetMultiplier(float value);
  // The manager's winnings of the stored picks, hits and bet.
  virtual int Winnings() const;
  bool IsWin() const { return Winnings() > 0; }

  // The record's values; without a record the board's marks and catch and the betting system's bet.
  int GetStored_Picks() const;
  int GetStored_Hits() const;
  int GetStored_Bet() const;

  virtual void OnHit(int hits);
  virtual void OnRollupComplete();
  // Sets the start and erase buttons from the marks and the bet; nothing during a quick pick.
  virtual void UpdatePickCount(int picked);
  virtual void StartDraw();
  virtual void DrawAnimationsComplete();
  virtual int DrawFromBag();
  virtual void FillDrawBag();
  // Prepares a new round: multiplier 1, hits and balls cleared, win and game-over hidden, the record snapshot.
  virtual void ClearLastGame();
  // The network poller's unreachable event; nothing in the base game.
  virtual void OnNetworkBecameUnreachable(double localTime) { (void)localTime; }

  const std::optional<KenoDraw>& CurrentChosen() const { return currentChosen_; }
  void SetCurrentChosen(KenoDraw draw) { currentChosen_ = std::move(draw); }
  const std::vector<int>& DrawBag() const { return drawBag_; }
  Classic::GameData* Record() { return gameData_ ? &*gameData_ : nullptr; }
  const Classic::GameData* Record() const { return gameData_ ? &*gameData_ : nullptr; }
  // The current draw took at least one number from the forced-draw screen.
  bool DrawWasForced() const { return drawWasForced_; }

  // Fisher-Yates on the shared generator: for i from 0, j = i + floor(r x (n - i)) with r uniform, swapped.
  template <class T>
  static void Shuffle(std::vector<T>& items) {
    const size_t n = items.size();
    for (size_t i = 0; i < n; ++i) {
      // The shared generator's value() may answer 1 exactly; that must still pick the last element.
      const size_t offset = static_cast<size_t>(Engine::Random::value() * static_cast<float>(n - i));
      std::swap(items[i], items[std::min(i + offset, n - 1)]);
    }
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // For a game that composes its draws itself: whether the current draw took numbers from the forced-draw screen.
  void SetDrawWasForced(bool forced) { drawWasForced_ = forced; }
  // Takes a number out of the bag (a forced ball placed by such a game); nothing when the bag does not hold it.
  void RemoveFromBag(int number);

 private:
  std::optional<KenoDraw> currentChosen_;
  std::vector<int> drawBag_;
  std::optional<Classic::GameData> gameData_;
  bool drawWasForced_ = false;
  Engine::EventHandle hit_, picks_, drawComplete_, rollupComplete_;
};

}  // namespace Keno
