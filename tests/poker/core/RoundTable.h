#pragma once
// A poker table for the round engine's tests: one game scene with the manager, a scripted controller, a dealing
// system and a betting system that record what the states ask of them, hand 0, and stand-ins for the backend and
// the services around the engine. A recorder follows the messages the round sends, in the order they are sent.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "backend/APIInterface.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Str.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"

namespace RoundTest {

using Common::Core::MessengerMessageType;
using Common::Core::PublicMessengerMessageType;
using Common::Core::API::APIInterface;
using Common::Core::API::UserDetailsResponse;
using Poker::GameStateManagerBehaviour;
using Poker::GameStateType;
using Manager = Poker::GameStateManagerBehaviour;

using Log = std::vector<std::string>;

// A user record with that id and account level.
inline UserDetailsResponse MakeUser(int qvid, const char* accountLevel) {
  UserDetailsResponse user;
  user.qvid = qvid;
  user.accountLevel = accountLevel;
  return user;
}

// What the backend answers; by default a registered user, connected, with a valid session.
struct StubBackend : APIInterface::Backend {
  UserDetailsResponse user = MakeUser(7, "b");
  bool session = true;
  bool connected = true;
  int posts = 0;
  Log* log = nullptr;

  UserDetailsResponse GetUser() override { return user; }
  bool IsSessionValid() override { return session; }
  bool IsConnected() override { return connected; }
  void PostDrawDetails() override {
    ++posts;
    if (log != nullptr) log->push_back("PostDrawDetails");
  }
};

// The shell, alert, sound and test record around the engine; by default a tracked, online hub game frame.
struct StubServices : Poker::RoundServices {
  bool frame = true;
  bool tracking = true;
  bool online = true;
  int gameId = 42;
  int lowCreditAlerts = 0;
  int volume = -1;
  Log record;

  bool HasGameUIController() override { return frame; }
  bool IsTrackingPlay() override { return tracking; }
  bool IsOnlineMode() override { return online; }
  int GetGameIdentifier() override { return gameId; }
  void ShowLowCreditsAlert() override { ++lowCreditAlerts; }
  void SetAudioVolume(int level) override { volume = level; }
  void OnDeal(int credits) override { record.push_back(Engine::Str("OnDeal ", credits)); }
  void OnDealt(const Poker::HandSlots&, int totalBet, const Poker::Paytable*, bool trackingPlay) override {
    record.push_back(Engine::Str("OnDealt ", totalBet, " ", trackingPlay));
  }
  void OnDrawn(const Poker::HandSlots&, const std::array<bool, 5>& held) override {
    record.push_back(Engine::Str("OnDrawn ", static_cast<int>(std::count(held.begin(), held.end(), true))));
  }
  void OnRollupComplete(int win, int credits) override {
    record.push_back(Engine::Str("OnRollupComplete ", win, " ", credits));
  }
};

// Holds the transitions to the types in `hold`; Continue releases the one held.
class ScriptedController : public Poker::GameStateController {
 public:
  std::set<GameStateType> hold;
  std::vector<GameStateType> held;

  bool InterceptGameState(GameStateType next) override {
    if (!hold.contains(next)) return false;
    held.push_back(next);
    return true;
  }
};

class ScriptedDealer : public Poker::DealingSystem {
 public:
  Log* log = nullptr;
  int dealUpdates = 0;
  int gameWinnings = 0;

  void BeginDealing() override { Note("BeginDealing"); }
  void UpdateDeal() override { ++dealUpdates; }
  void FinishDealing() override { Note("FinishDealing"); }
  void BeginDrawing() override { Note("BeginDrawing"); }
  void FinishDrawing() override { Note("FinishDrawing"); }
  int GetGameWinnings(bool) override { return gameWinnings; }
  // A scripted stand-in: the collect state and the packs are the test's to drive.
  void TotalWinnings(float) override {}
  void ReplaceAllCardsInAllPacksAndShuffle(float) override {}
  void SetFinishing(bool instantly, bool early) {
    bFinishingInstantly = instantly;
    bFinishingEarly = early;
  }

 private:
  void Note(const char* step) {
    if (log != nullptr) log->push_back(step);
  }
};

// One bet per hand, bonus included, and the hands bet and dealt to as the test sets them.
class FixedBets : public Poker::BettingSystem {
 public:
  std::vector<int> bets = {5};
  int handsBet = 0;
  int dealHands = 1;

  Poker::BetSystemType GetBetSystemType() override { return Poker::BetSystemType::NoSplitBet; }
  void CreateInstance() override { Engine::InstanceSlot<Poker::BettingSystem>::Set(this); }
  void SetNumberOfHandsAvailable(int) override {}
  int GetCurrentBet(int hand) override { return GetCurrentBetIncludingBonus(hand); }
  int GetCurrentBetIncludingBonus(int hand) override {
    return hand >= 0 && hand < static_cast<int>(bets.size()) ? bets[static_cast<size_t>(hand)] : 0;
  }
  using Poker::BettingSystem::GetCurrentBet;
  using Poker::BettingSystem::GetCurrentBetIncludingBonus;
  void SetInitialBet() override {}
  int GetVirtualHands() override { return static_cast<int>(bets.size()); }
  void AnnounceHandsBet(float) override {}
  int GetHandsBet() override { return handsBet; }
  int GetDealHandsBet() override { return dealHands; }
  void SetHands(std::vector<int> perHand) {
    bets = std::move(perHand);
    NumberOfHandsAvailable = static_cast<int>(bets.size());
  }
};

// Follows messages into the log as "Name" or "Name argument"; added before the scene so it hears each message
// before the scene's own listeners answer it.
class Recorder {
 public:
  explicit Recorder(Log& log) : log_(log) {}

  template <MessengerMessageType M>
  void Follow() {
    using Argument = typename Common::Core::MessengerMessage<M>::Argument;
    Common::Core::MessengerMessage<M>::AddListener(
        {this, [this](const Argument& a) { log_.push_back(Describe(Common::Core::NameOf(M), a)); }});
  }
  template <PublicMessengerMessageType M>
  void FollowPublic() {
    using Argument = typename Common::Core::PublicMessengerMessage<M>::Argument;
    Common::Core::PublicMessengerMessage<M>::AddListener(
        {this, [this](const Argument& a) { log_.push_back(Describe(Common::Core::NameOf(M), a)); }});
  }

  // Every message the machine, the states and the credits send.
  void FollowTheRound() {
    using T = MessengerMessageType;
    using P = PublicMessengerMessageType;
    Follow<T::CustomGameStateBegins>();
    Follow<T::CustomGameStateEnds>();
    Follow<T::ActivateAllBetButtons>();
    Follow<T::EnableDealButton>();
    Follow<T::ForceAnyBetButtonPressed>();
    Follow<T::SetCash>();
    Follow<T::TestBetButtons>();
    Follow<T::CreditsAreZero>();
    Follow<T::ResetAnyBetButtonPressed>();
    Follow<T::EnableMoreGamesButtons>();
    Follow<T::EnablePickButton>();
    Follow<T::ReplaceAllCardsInAllPacksAndShuffle>();
    Follow<T::DisableMoreGamesButtons>();
    Follow<T::DisablePickButton>();
    Follow<T::LookForNonBonusStopLight>();
    Follow<T::ZeroDealWinnings>();
    Follow<T::ZeroAllResults>();
    Follow<T::AnnounceHandsBet>();
    Follow<T::TotalWinnings>();
    Follow<T::ResetPickedCards>();
    Follow<T::SetJamButtonEnabled>();
    Follow<T::SetDealButtonDisabled>();
    Follow<T::SetJamButtonDisabled>();
    FollowPublic<P::GameStateBegins>();
    FollowPublic<P::PeekDealBegins>();
    FollowPublic<P::PeekDrawBegins>();
    GameStateManagerBehaviour::onStateChanged.Add(
        [this](GameStateType t) { log_.push_back("onStateChanged " + Poker::NameOf(t)); });
  }

 private:
  static std::string Describe(std::string_view name, float) { return std::string(name); }
  static std::string Describe(std::string_view name, bool) { return std::string(name); }
  static std::string Describe(std::string_view name, int value) { return Engine::Str(name, " ", value); }
  static std::string Describe(std::string_view name, GameStateType t) {
    return Engine::Str(name, " ", Poker::NameOf(t));
  }
  static std::string Describe(std::string_view name, Poker::GameState* s) {
    return Engine::Str(name, " ", Poker::NameOf(s->GetState()));
  }

  Log& log_;
};

// The table: a fresh engine, the stand-ins installed and the game scene loaded and started (waiting for the deal).
class Table {
 public:
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  Log log;
  StubBackend backend;
  StubServices services;
  Recorder recorder{log};
  Manager* manager = nullptr;
  ScriptedController* controller = nullptr;
  ScriptedDealer* dealer = nullptr;
  FixedBets* bets = nullptr;
  Poker::Hand* hand0 = nullptr;

  Table() {
    APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    backend.log = &log;
    recorder.FollowTheRound();
  }

  // Builds the game scene (replacing the one before) and runs its start-up step.
  void Open(const char* scene = "Table") {
    engine.LoadScene(scene, [this](Engine::Scene& s) {
      Engine::GameObject* root = s.CreateRoot("Game");
      manager = root->AddComponent<Manager>();
      controller = root->AddComponent<ScriptedController>();
      dealer = root->AddComponent<ScriptedDealer>();
      dealer->log = &log;
      bets = root->AddComponent<FixedBets>();
      bets->SetHands({5});
      hand0 = root->CreateChild("Hand0")->AddComponent<Poker::Hand>();
      dealer->Hands = {hand0};
    });
    engine.Step();
  }

  // The log since the last call.
  Log Take() { return std::exchange(log, {}); }

  // Plays from waiting for the deal to the collect state's finished mark with the base controller's answers.
  void PlayToCollect() {
    Manager::SetState(GameStateType::Dealing);
    Manager::SetState(GameStateType::WaitingForDraw);
    Manager::SetState(GameStateType::Drawing);
    Manager::SetState(GameStateType::CollectWinnings);
    Common::Core::MessengerMessage<MessengerMessageType::RollUpFinished>::Broadcast(0.0f);
  }
};

}  // namespace RoundTest
