#pragma once
// YorrelReelSpindleController: drives the five reels of one grid. It learns the cards in advance from the round's
// look-ahead (PeekDealBegins/Received, PeekDrawBegins/Received), fills each reel's drum so that it comes to rest on
// them after showing filler cards, starts the reels together and stops them one after another (delayBetweenReels
// apart), sets the dealer's time per card for the spin (dealCardSpeed, drawCardSpeed; none in turbo), and handles
// Stop, turbo and picked test cards.
//
// Strips (slot numbers of YorrelReelController):
//   deal   slot 0 the middle row's last final card (a back in the first round), 1..17 fillers, 18 and 19 the
//          card to show; when the reel stops the filler in 17 becomes the dealt card.
//   draw   per reel not held: the drawn middle card in 18, 36, 54; row 1's in 1 (then replaced), 19, 37, 55;
//          row 2's in 17, 35, 53 and 71 (then replaced); fillers in 2..16, 21..35 and 39..53 (one card in each
//          three), and the rows at rest (1 and 71) show fillers, slot 0 the dealt card.
//   turbo  no spin: the cards go straight to the rows at rest, slots 71, 0 and 1.
// The fillers are the twenty cards at the bottom of the middle row's freshly shuffled pack.
//
// reelsSpinning and reelSoundPlaying are counted over every grid of the scene (the three-grid game stops once,
// when the last reel of all stops); they start fresh with each scene. Every random choice comes from
// Engine::Random.
//
// Virtual operations, in slot order: SpinStart, StartReelsSpinning, StopReelSound, OnSpinComplete.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "poker/core/cards/Card.h"

namespace Poker {
class DealingSystem;
class Hand;
class LineGame;
}  // namespace Poker

namespace Poker::Yorrel {

class YorrelHandInterfaceBehaviour;
class YorrelReelController;

class YorrelReelSpindleController : public Engine::Behaviour {
 public:
  static constexpr int kFillers = 20;

  // ---- set in the scene
  std::vector<Engine::Ref<YorrelReelController>> reelControllers;
  float delayBetweenReels = 0.4f;
  Engine::Ref<LineGame> HandCenter;
  std::vector<Engine::Ref<YorrelHandInterfaceBehaviour>> spinHands;  // middle row, row 3g + 1, row 3g + 2
  Engine::Ref<Engine::GameObject> CardBack;  // the template of a card back; also the template of a face
  int gameIndex = 0;
  float dealDuration = 2.0f;
  float drawDuration = 2.4f;
  float dealCardSpeed = 0.55f;
  float drawCardSpeed = 0.25f;

  // ---- state
  DealingSystem* Manager = nullptr;
  bool finishedSpinning = false;
  bool bTurbo = false;
  // Each reel sounds its own stop as its spin time ends (turbo aside), and the last reel's end plays none.
  bool stopSoundPerReel = false;
  bool bCardsGaffed = false;
  bool bAllHeld = false;
  bool spinSoundStopped = false;
  int iHandIndex = 0;
  std::vector<Hand*> LineHands;
  std::array<Card, kFillers> fillerCards{};
  std::vector<Card> GaffCards;
  int gameSelect = 1;
  std::vector<Card> dealtCards;

  // Class-wide over the grids of a scene.
  static bool dealing;
  static int reelsSpinning;
  static int reelSoundPlaying;

  // ================================================================ virtual operations, in slot order
  virtual void SpinStart(bool allCards, float duration);
  virtual void StartReelsSpinning(float duration);
  virtual void StopReelSound();
  virtual void OnSpinComplete(YorrelReelController* reel);

  // ================================================================ plain operations
  void SetManager(DealingSystem* dealer) { Manager = dealer; }
  void Reset();
  void ResetReels();
  void SetTurbo(bool value);
  void OnSelectGame(int grids) { gameSelect = grids; }
  void OnPeekDealBegin();
  void OnPeekDealReceived(const std::vector<Card>& cards);
  void OnPeekDrawBegin();
  void OnPeekDrawReceived(const std::vector<Card>& cards);
  void OnSpinStop();
  void OnFinalCardDealt();
  void OnCardsGaffed(bool gaffed);
  void OnReceiveGaffedCards(const std::vector<Card>& cards) { GaffCards = cards; }
  YorrelReelController* Reel(int column) const;

  // The picture a reel shows for a card (a back for none).
  static std::string FaceSpriteOf(const std::optional<Card>& card);
  // The card images: a face of the card (a back when there is none), from a pool shared by the grid's reels.
  Engine::GameObject* TakeCardImage(const std::optional<Card>& card);
  void ReturnCardImage(Engine::GameObject* image);

  // The draw strips of one reel from the drawn cards of its column (one per row, absent for a row the pack could
  // not fill) and the fillers; the reel's images are placed as the header's table says.
  void BuildDrawStrip(YorrelReelController& reel, const std::array<std::optional<Card>, 3>& drawn);

 protected:
  void Awake() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void OnDestroy() override;

 private:
  void Listen(bool add);
  Engine::Routine HideBacks(bool allCards);
  void StartHideBacks(bool allCards);
  // Takes a card at random from the working copy (the index chosen last when one card is left).
  Card PickFiller(std::vector<Card>& pool, int& lastIndex, bool remove);
  bool Dealing() const;
  bool Drawing() const;

  Engine::RoutineHandle hideBacks_{};
  bool hideBacksRunning_ = false;
  std::vector<Engine::Ref<Engine::GameObject>> pool_;
  Engine::Ref<Engine::GameObject> poolParent_;
};

}  // namespace Poker::Yorrel
