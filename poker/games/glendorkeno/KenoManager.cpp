/*
 * Holds the marks, the keno bet and a shuffled bag of balls, and plays each round's draw ball by
 * ball. Requests arrive as messages and go into a queue that a single routine empties, announcing
 * each ball as hit or drawn. After each batch AfterDraw decides what follows: the Draw button, the
 * royal's copying routine, or the settlement that releases the held state. Reset must run between
 * rounds, since it refills the bag and clears the counts and the settled flag.
 */
#include "poker/games/glendorkeno/KenoManager.h"

#include <algorithm>
#include <string>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "foundation/PublicMessenger.h"
#include "foundation/startup/GaffChecker.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/glendorkeno/KenoAudioManager.h"
#include "poker/games/glendorkeno/KenoConfig.h"
#include "poker/games/glendorkeno/KenoDealingSystem.h"
#include "poker/games/glendorkeno/KenoGameStateController.h"

namespace Poker::GlendorKeno {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

bool Contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// The keno bet may change while the round waits for the deal (or before the first state).
bool BetMayChange() {
  // Once cards are out the bet is fixed, because the draw, the pay lookup and the state hold all
  // depend on it.
  const GameStateType state = Manager::GetState();
  return state == GameStateType::WaitingForDeal || state == GameStateType::None;
}
}  // namespace

KenoManager* KenoManager::instance() { return Engine::InstanceSlot<KenoManager>::Get(); }

void KenoManager::Awake() { Engine::InstanceSlot<KenoManager>::Set(this); }
void KenoManager::OnDestroy() { Engine::InstanceSlot<KenoManager>::Release(this); }

void KenoManager::Listen(bool add) {
  WirePublic<P::KenoSelectBall>(add, {this, [this](const int& spot) { SelectBall(spot); }});
  WirePublic<P::KenoSetBet>(add, {this, [this](const int& bet) { KenoBet(bet); }});
  WirePublic<P::KenoDrawBalls>(add, {this, [this](const int& count) { DrawKenoBalls(count); }});
  WirePublic<P::KenoGaffBall>(add, {this, [this](const int& ball) { GaffBall(ball); }});
  WirePublic<P::KenoGaffReset>(add, {this, [this](const float&) { ResetGaff(); }});
  WirePublic<P::KenoClearMarks>(add, {this, [this](const float&) { ClearMarks(); }});
  WirePublic<P::KenoScreenOpen>(add, {this, [this](const float&) { bKenoScreenOpen = true; }});
  WirePublic<P::KenoScreenClose>(add, {this, [this](const float&) { bKenoScreenOpen = false; }});
  Wire<M::ResetAnyBetButtonPressed>(add, {this, [this](const float&) { Reset(); }});
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& paytable) { OnPaytableSet(paytable); }});
}

// ---- marks -----------------------------------------------------------------------------------------------------

void KenoManager::SelectBall(int spot) {
  const auto found = std::find(_ballsMarked.begin(), _ballsMarked.end(), spot);
  if (found != _ballsMarked.end()) {
    // The list changes before the messages go out, so listeners that ask for the count get the new
    // one.
    _ballsMarked.erase(found);
    PublicMessengerMessage<P::KenoUnMarkBall>::Broadcast(spot);
    PublicMessengerMessage<P::KenoNumberSpotsMarked>::Broadcast(marked());
    return;
  }
  _ballsMarked.push_back(spot);
  PublicMessengerMessage<P::KenoMarkBall>::Broadcast(spot);
  PublicMessengerMessage<P::KenoNumberSpotsMarked>::Broadcast(marked());
  // Only adding a mark updates quickPick; the unmark path returns earlier and leaves it as it was.
  quickPick = marked();
}

void KenoManager::ClearMarks() {
  // Loops over a copy, so a listener that changes the marks in response cannot invalidate the
  // iteration.
  const std::vector<int> marks = _ballsMarked;
  for (int spot : marks) PublicMessengerMessage<P::KenoUnMarkBall>::Broadcast(spot);
  _ballsMarked.clear();
  PublicMessengerMessage<P::KenoNumberSpotsMarked>::Broadcast(0);
}

void KenoManager::KenoBet(int bet) {
  if (!BetMayChange()) {
    Engine::Log::Warning("KenoManager: the keno bet stays ", iKenoBet, " until the round ends (asked ", bet, ")");
    return;
  }
  iKenoBet = bet;
}

// ---- the bag ---------------------------------------------------------------------------------------------------

int KenoManager::BallCount() const {
  // Without a config the bag falls back to 80 balls.
  const KenoConfig* config = kenoConfig.Get();
  return config != nullptr ? config->numBalls : 80;
}

void KenoManager::Reset() {
  Engine::Log::Info("Keno Reset");
  std::vector<int> left;
  for (int ball = 1; ball <= BallCount(); ++ball) left.push_back(ball);
  _balls.clear();
  while (!left.empty()) {
    // Each pick is removed from the remaining balls, so the bag holds each number once in random
    // order. With 1, 2, 3 left, picks 2, 0, 0 give the order 3, 1, 2. The pick must stay below the
    // size to be a valid index.
    const size_t pick = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(left.size())));
    _balls.push_back(left[pick]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  ballsDrawn = 0;
  iHits = 0;
  // Lets the coming round settle; while this is true AfterDraw ignores further full counts.
  settled_ = false;
  _gaffBalls.clear();
}

void KenoManager::OnPaytableSet(Paytable*) {
  Reset();
  PublicMessengerMessage<P::KenoErasePick>::Broadcast(0.0f);
  PublicMessengerMessage<P::KenoClearBoard>::Broadcast(0.0f);
}

std::vector<int> KenoManager::Draw(int count) {
  std::vector<int> drawn;
  if (!_gaffBalls.empty()) {
    Engine::Log::Info("Fetching gaffed balls");
    for (int ball : _gaffBalls) {
      drawn.push_back(ball);
      // A forced ball is also taken out of the bag, so the bag cannot deliver it a second time.
      const auto found = std::find(_balls.begin(), _balls.end(), ball);
      if (found != _balls.end()) _balls.erase(found);
    }
    // Forced balls count toward the request: 10 asked with 3 forced leaves 7 to take from the
    // front of the bag.
    count -= static_cast<int>(_gaffBalls.size());
    _gaffBalls.clear();
  }
  // The remainder is negative when more balls are forced than asked for, and can exceed a nearly
  // empty bag; the clamp keeps both iterator ranges valid. The result may therefore be longer or
  // shorter than the request.
  const int take = std::clamp(count, 0, static_cast<int>(_balls.size()));
  drawn.insert(drawn.end(), _balls.begin(), _balls.begin() + take);
  _balls.erase(_balls.begin(), _balls.begin() + take);
  return drawn;
}

void KenoManager::GaffBall(int ball) {
  // Forced balls are accepted only where the checker allows them; a refusal leaves the list
  // unchanged.
  if (!Common::Core::GaffChecker::CanGaff()) {
    Engine::Log::Warning("KenoManager: forced ball ", ball, " refused: forcing is not allowed here");
    return;
  }
  if (ball < 1 || ball > BallCount()) {
    Engine::Log::Warning("KenoManager: forced ball ", ball, " is no ball of the bag");
    return;
  }
  if (Contains(_gaffBalls, ball)) {
    Engine::Log::Warning("KenoManager: forced ball ", ball, " is forced already");
    return;
  }
  Engine::Log::Info("Add gaff ball ", ball);
  // A full list is emptied first, so the new ball begins a fresh set instead of being refused.
  if (static_cast<int>(_gaffBalls.size()) >= kMostForcedBalls) _gaffBalls.clear();
  _gaffBalls.push_back(ball);
}

void KenoManager::ResetGaff() {
  Engine::Log::Info("Gaff reset");
  _gaffBalls.clear();
}

float KenoManager::GetBallDelay() {
  // The delay applies to each ball, so ten balls take about 3 seconds at speed 0, 1 second at
  // speed 1 and half a second at other speeds.
  switch (Manager::GetGameSpeed()) {
    case 0: return 0.3f;
    case 1: return 0.1f;
    default: return 0.05f;
  }
}

// ---- the timed draw --------------------------------------------------------------------------------------------

void KenoManager::DrawKenoBalls(int count) {
  if (iKenoBet <= 0) return;
  Engine::Log::Info("Draw balls");
  // A request that comes while balls are still rolling waits its turn. This happens when the
  // player draws cards quickly and the second ten are asked for before the first ten are out.
  requests_.push_back(count);
  if (!drawing_) StartRoutine(DrawRoutine());
}

Engine::Routine KenoManager::DrawRoutine() {
  drawing_ = true;
  while (!requests_.empty()) {
    const int count = requests_.front();
    requests_.pop_front();
    // The whole batch leaves the bag here, before the first delay; the loop below only paces the
    // announcements.
    const std::vector<int> balls = Draw(count);
    for (int ball : balls) {
      // The hit is decided before the wait, from the marks at that moment.
      const bool hit = Contains(_ballsMarked, ball);
      co_await Engine::Seconds(GetBallDelay());
      if (hit) {
        ++iHits;
        PublicMessengerMessage<P::KenoBallHit>::Broadcast(ball);
      } else {
        PublicMessengerMessage<P::KenoBallDrawn>::Broadcast(ball);
      }
    }
    // drawing_ is still true here, so a request made during this call joins the queue and the loop
    // picks it up without a second routine.
    AfterDraw(static_cast<int>(balls.size()));
  }
  drawing_ = false;
}

void KenoManager::AfterDraw(int count) {
  // Adds the number really drawn, not the number asked for, so the round's end depends on balls
  // that came out.
  ballsDrawn += count;
  if (iKenoBet == 0) {
    PublicMessengerMessage<P::KenoMultiplier>::Broadcast(1);
    return;
  }
  KenoDealingSystem* dealer = KenoDealingSystem::Instance();
  const bool royal = dealer != nullptr && dealer->GetRoyalFlushesDealt();
  if (ballsDrawn >= kBallsPerRound) {
    // Settles once per round: a further batch after the last ball must not pay again or release
    // another state.
    if (settled_) return;
    settled_ = true;
    // The royal is paid before Settle so that the hands already hold their winnings when the
    // multiplier reaches them.
    if (royal && dealer->rfDealtCardsDrawn) dealer->FinishRoyalFlushAfterAllKenoBallsDrawn();
    Settle();
    KenoGameStateController* controller = gameStateController.Get();
    if (controller == nullptr) controller = dynamic_cast<KenoGameStateController*>(GameStateController::GetInstance());
    // Comes last, because collecting the winnings reads the keno pay and the multiplied hands that
    // Settle has just set.
    if (controller != nullptr) controller->ContinueWithCollectWinnings();
    return;
  }
  if (!royal) {
    MessengerMessage<M::EnableDrawButton>::Broadcast(0.0f);
  } else if (!dealer->rfDealtCardsDrawn) {
    // The routine runs on the dealer, not on this object. The flag check keeps the copying from
    // starting again once it has finished.
    dealer->StartRoutine(dealer->DealRFToOtherHandsAndDrawOtherBalls());
  }
}

void KenoManager::Settle() {
  const KenoConfig* config = kenoConfig.Get();
  if (config == nullptr) return;
  const std::optional<std::vector<PayTableEntry>> table = config->GetPayTable(iKenoBet, marked());
  // No table for this bet and mark count, or no line for the hits below, leaves the multiplier and
  // the keno pay untouched and plays no sound.
  if (!table) return;
  // Takes the first line whose hits match exactly. With a line of hits 2, pay 62 and multiply 2,
  // two hits send multiplier 2 and set a pay of 62; one hit does not match that line.
  const auto entry = std::find_if(table->begin(), table->end(), [this](const PayTableEntry& e) { return e.hits == iHits; });
  if (entry == table->end()) return;
  PublicMessengerMessage<P::KenoMultiplier>::Broadcast(entry->multiply);
  Engine::Log::Info("Set Keno Multiplier ", entry->multiply);
  KenoAudioManager::PlayKenoWinSound();
  // The keno pay is stored as the table gives it; the multiplier goes to the hands only.
  Manager::SetGameSpecificWinnings(entry->pays);
}

}  // namespace Poker::GlendorKeno
