#pragma once
// TirwellManager: the joker game's single joker manager: how many face-down jokers the round deals, the covers
// that fly onto them and flip on the draw, the signs and the words on the table, and the bookkeeping of the
// reveals. The jokers take card positions 5 - n to 4 of every hand.
//
// The round with jokers (the controller holds the engine's state changes, TirwellGameStateController.h):
//   change to Dealing       the bonus flag read, the signs switched, the count drawn from the active paytable's
//                           TirwellMagicTable (or forced: the test count, or a count the pick screen set; forced
//                           counts only where the game may be forced, GaffChecker::CanGaff);
//   change to WaitingForDraw  held while n covers fly to hand 0 (0.6 s each, on smooth curves from the bet-max
//                           prompt, rising 80 units); when the last lands the other hands get theirs, the words show
//                           and Draw is enabled (EnableDrawButton 1.0);
//   the draw                each joker drawn flips its cover; RevealCardComplete counts the flips hand by hand and
//                           plays each hand's win sound after its last one;
//   a royal on the deal     the covers land, hand 0's royal is copied into every hand and paid, then every cover
//                           flips hand by hand (RevealAllMagicCardsForRoyal) and the round collects.
// Covers live until the next cover animation or a jam destroys them.
//
// Lifecycle: wake -> Instance; start -> the dealing system taken, the controller found, the prompt shown and the
// signs and words hidden; enabled -> OnPaytableSet, BonusBetChanges, GameStateBegins and the frame's play-mode
// event; disabled -> none.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "poker/core/round/GameStateBehaviour.h"

namespace Engine {
class GameObject;
}

namespace Poker {
class DealingSystem;
class Paytable;
}  // namespace Poker

namespace Poker::Tirwell {

class TirwellCoverCard;
class TirwellGameStateController;
class TirwellMagicTable;

class TirwellManager : public Engine::Behaviour {
 public:
  static constexpr float kFlightSeconds = 0.6f;
  static constexpr float kFlightRise = 80;

  struct pathToHand {
    std::array<Engine::Vector3, 2> cardPath{};
  };

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> betMaxToActivate;
  Engine::Ref<Engine::GameObject> featureEnabled;
  std::vector<Engine::Ref<Engine::GameObject>> magicCardDealt;
  Engine::Ref<Engine::GameObject> animatedCardCover;  // the template, inactive; it carries a TirwellCoverCard
  std::vector<Engine::Ref<Engine::GameObject>> magicWords;  // entry k over card position 4 - k of hand 0
  Engine::Ref<TirwellGameStateController> gameStateController;

  // ---- state
  int numberOfMagics = 0;
  bool bonusActive = false;
  Engine::Ref<TirwellMagicTable> magicTable;
  int RevealHandIndex = 0, RevealCardIndex = 4;
  bool dealMagicCardSoundPlayed = false;
  bool animationComplete = false;
  std::array<pathToHand, 3> cardPaths{};
  std::vector<Engine::Ref<TirwellCoverCard>> animatedCards;
  Engine::Ref<DealingSystem> dealingSystem;

  // The forced joker count for testing; -1 when not forced.
  static int& debugNumberOfMagics();

  static TirwellManager* GetInstance();
  static int NumberOfMagicCards();
  static void SetMagicCards(int n);
  static void CheckMagicCards();
  static void AnimateMagicCards();
  static void JamMagicReveal();
  static void MagicWordBounce(int cardIndex);

  void OnBonusBetChange(bool bonus);
  void OnGameStateBegins(GameStateType state);
  void OnPlayModeChanged();
  void OnPaytableSet(Paytable* paytable);
  void HideMagicWords();
  void SetMagicCardStatus(int n);
  void DestroyMagicCards();
  TirwellCoverCard* GetCoverCard(int hand, int card) const;
  void RevealMagicCard(int hand, int card);
  void RevealCardComplete(int hand, int card);
  void OnFinalCardComplete();
  // Starts the flips of a royal dealt with jokers, hand by hand, positions 2 to 4.
  void StartRoyalReveal();
  static void MatchLocalScale(Engine::GameObject& object, Engine::GameObject& rect);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Listen(bool add);
  Engine::Routine CreateAnimatedCards();
  Engine::Routine Fly(Engine::GameObject* cover, pathToHand path, bool last);
  Engine::Routine RevealAllMagicCardsForRoyal();
  Engine::Routine DoRoyalFlushReveal(TirwellCoverCard* cover);
  // A cover over the card button at `slot` of hand `hand`, as that hand's last child.
  TirwellCoverCard* NewCover(int hand, int slot);
  Engine::GameObject* CardButton(int hand, int slot) const;
  void ShowSign(Engine::GameObject* sign, bool shown);
  Engine::EventHandle playModeListener_{};
};

}  // namespace Poker::Tirwell
