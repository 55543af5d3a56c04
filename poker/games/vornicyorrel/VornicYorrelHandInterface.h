#pragma once
// The grid views of the reel multiplier game.
//
// VornicYorrelHandInterface, the middle row: each winning line reads "b X m = w" (base win, current multiplier,
// multiplied win) when its multiplier applies, lights the flames of the line's current icon while it is shown,
// and the one-at-a-time phase walks the winning lines backward, last added first.
//
// VornicYorrelAnimateHandInterface, the outer rows: the card backs are doors that slide over the card in 0.6 s
// while they fill (and slide off while they empty), at once in turbo; while a door moves a hold on its column
// waits. Under the doors the previous round's cards show while the new ones are dealt.
//
// VornicYorrelDummyHand keeps the outer row's previous cards; VornicYorrelPayBox carries flames for a multiplied
// line's win.
#include <array>
#include <vector>

#include "engine/core/Vector.h"
#include "poker/core/dealing/DummyHand.h"
#include "poker/core/round/GameStateBehaviour.h"
#include "poker/games/yorrel/YorrelHandInterfaceBehaviour.h"
#include "poker/games/yorrel/YorrelPayBox.h"

namespace Poker::VornicYorrel {

class VornicYorrelHandInterface : public Yorrel::YorrelHandInterfaceBehaviour {
 public:
  std::string SetHandIndicatorLabel(HandResultType result) override;
  void SetCurrentBet(int line, int bet) override;
  using Yorrel::YorrelHandInterfaceBehaviour::SetCurrentBet;
  void ShowFinalEvaluation(HandResultType result, int line) override;
  using Yorrel::YorrelHandInterfaceBehaviour::ShowFinalEvaluation;
  void UpdateSpin() override;

 protected:
  void Start() override;
};

class VornicYorrelAnimateHandInterface : public Yorrel::YorrelHandInterfaceBehaviour {
 public:
  static constexpr float kDoorSeconds = 0.6f;

  bool moveUp = true;
  std::vector<Engine::Ref<Engine::Image>> underCard;  // may be empty
  std::vector<Engine::Ref<Engine::Image>> backImages;
  std::vector<Engine::Vector3> localBackPosition, localMoveToPosition;
  float timeToAnimate = kDoorSeconds;  // not read
  bool turboMode = false;
  std::vector<bool> animating;

  bool IsAnimating(int card) const;
  void OnTurboSet(bool on) { turboMode = on; }
  void OnGameStateChanges(GameStateType state);

  void HideAllCards() override;
  void ShowCardButton(int card) override;
  void HideCardButton(int card) override;

 protected:
  void Start() override;
  void Listen(bool add) override;

 private:
  void Door(int card, bool closing);
  bool doorsReady_ = false;
  void ReadyDoors();
};

class VornicYorrelDummyHand : public DummyHand {
 public:
  std::array<std::optional<Card>, 5> oldCards{};

  void ReplaceAllCardsAndShuffle() override;
  const std::array<std::optional<Card>, 5>& GetOldCards() const { return oldCards; }
};

class VornicYorrelPayBox : public Yorrel::YorrelPayBox {
 public:
  Engine::Ref<Engine::GameObject> flames;
  bool showFlame = false;

  void Hide(bool hide) override;

 protected:
  void Awake() override;
};

}  // namespace Poker::VornicYorrel
