/*
 * Runs a round of eight-board keno, from filling the draw bags to collecting the win. Pick fills
 * one bag per board; Draw takes the bet, settles the multipliers, empties the bags into the draw
 * values and starts the animation, in that order, because the animation reads both results. The
 * draw loop then releases balls in random board order, and a board learns of a number or
 * multiplier only when its ball lands. The win is worked out from the catches and the multipliers
 * revealed by then. Board index 0 is the main board throughout, and index k is the further board
 * at slave index k - 1.
 */
#include "keno/games/chappow/ChappowKenoRound.h"

#include <algorithm>
#include <numeric>

#include "engine/anim/Spline.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuild.h"
#include "keno/core/KenoBettingSystem.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/core/KenoPaytable.h"
#include "keno/display/AudioSourcePool.h"
#include "keno/display/KenoAudio.h"
#include "keno/games/chappow/ChappowKenoBoards.h"
#include "keno/games/chappow/ChappowKenoPays.h"
#include "keno/ui/KenoPlayBar.h"

namespace Keno::Chappow {

// ---------------------------------------------------------------- the game

ChappowKenoGame* ChappowKenoGame::GetInstance() { return dynamic_cast<ChappowKenoGame*>(KenoGame::Instance()); }

// Sums the boards, each at its own current multiplier, so only bonus balls that have landed count.
// Catches worth 6 at x3 and 4 at x1 give 18 + 4 = 22. The stored bet is halved because pays are
// per 2 credits, as on the pays screen.
int ChappowKenoGame::Winnings() const {
  KenoGameStateManager* manager = KenoGameStateManager::Instance();
  const ChappowKenoMainBoard* board = ChappowKenoMainBoard::GetInstance();
  if (manager == nullptr || board == nullptr) return 0;
  int total = manager->CalculateWinnings(board->numPicked, board->Hits(), GetStored_Bet() / 2) * GetMultiplierForBoard(0);
  for (int k = 1; k < kBoardCount; ++k) {
    if (const ChappowKenoSlaveBoard* slave = board->GetSlaveAtIndex(k - 1)) total += slave->myWinnings() * GetMultiplierForBoard(k);
  }
  return total;
}

// The count passed in covers too little to decide by: both buttons depend on all eight boards, so
// they are worked out afresh.
void ChappowKenoGame::UpdatePickCount(int picked) {
  (void)picked;
  VerifyClearButtonState();
  VerifyStartButtonState();
}

void ChappowKenoGame::OnPicksChanged() {
  VerifyClearButtonState();
  VerifyStartButtonState();
}

// A single mark on one board is enough to enable erasing; the loop stops at the first board that
// has one.
void ChappowKenoGame::VerifyClearButtonState() {
  KenoPlayBar* playBar = KenoPlayBar::Instance();
  const ChappowKenoMainBoard* board = ChappowKenoMainBoard::GetInstance();
  if (playBar == nullptr || board == nullptr) return;
  bool any = board->numPicked > 0;
  for (int k = 0; k + 1 < kBoardCount && !any; ++k) {
    if (const ChappowKenoSlaveBoard* slave = board->GetSlaveAtIndex(k)) any = slave->numPicked > 0;
  }
  if (any) {
    playBar->EnableEraseButton();
  } else {
    playBar->DisableEraseButton();
  }
}

// A further board that does not exist is passed over, but without the main board the answer is
// false.
bool ChappowKenoGame::AllBoardsMarked() const {
  const ChappowKenoMainBoard* board = ChappowKenoMainBoard::GetInstance();
  if (board == nullptr || board->numPicked < minimumPicks) return false;
  for (int k = 0; k + 1 < kBoardCount; ++k) {
    const ChappowKenoSlaveBoard* slave = board->GetSlaveAtIndex(k);
    if (slave != nullptr && slave->numPicked < minimumPicks) return false;
  }
  return true;
}

// The bet test is strict: a total equal to eight initial bets leaves the button off even when
// every board is marked.
void ChappowKenoGame::VerifyStartButtonState() {
  KenoPlayBar* playBar = KenoPlayBar::Instance();
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  if (playBar == nullptr) return;
  if (AllBoardsMarked() && betting != nullptr && betting->GetTotalBet() > betting->initialBet * kBoardCount) {
    playBar->EnableStartButton();
  } else {
    playBar->DisableStartButton();
  }
}

void ChappowKenoGame::FillDrawBag() { FillAllDrawBags(); }

// Gives each board its own 20 different numbers out of 1 to kBagSize. The same number can
// therefore come up on several boards, but not twice on one.
void ChappowKenoGame::FillAllDrawBags() {
  drawBags.resize(kBoardCount);
  std::vector<int> numbers(kBagSize);
  for (auto& bag : drawBags) {
    std::iota(numbers.begin(), numbers.end(), 1);
    bag.clear();
    for (int i = 0; i < 20; ++i) {
      // The upper bound is exclusive and drops by one per number taken. With 1 2 3 4 5, taking
      // index 1 leaves 1 3 4 5 2, and the next index comes from the first four, so 2 cannot be
      // taken again.
      const int index = Engine::Random::Range(0, static_cast<int>(numbers.size()) - i);
      bag.push_back(numbers[static_cast<size_t>(index)]);
      // The list shrinks by moving the taken number past its live end, keeping the others in order.
      std::rotate(numbers.begin() + index, numbers.begin() + index + 1, numbers.end());
    }
  }
}

// Numbers leave in the order they were put in the bag. 0, which is not a keno number here, means
// an empty bag or a bad index.
int ChappowKenoGame::DrawFromBagIndex(int index) {
  if (index < 0 || index >= static_cast<int>(drawBags.size())) return 0;
  std::vector<int>& bag = drawBags[static_cast<size_t>(index)];
  if (bag.empty()) return 0;
  const int value = bag.front();
  bag.erase(bag.begin());
  return value;
}

// Returns a reference, so a bad index is answered with a lasting empty value rather than a
// temporary.
const std::optional<KenoDraw>& ChappowKenoGame::GetDrawValues(int index) const {
  static const std::optional<KenoDraw> kNone;
  if (index < 0 || index >= static_cast<int>(drawValues.size())) return kNone;
  return drawValues[static_cast<size_t>(index)];
}

// Needs bags filled by the last Pick state, and numDrawnNumbers no higher than the 20 in a bag,
// since an empty bag hands out 0. The engine's single multiplier is set to 1 because Winnings
// applies one per board instead.
void ChappowKenoGame::StartDraw() {
  SetMultiplier(1);
  // Into the last round's draws, whose buffers serve again.
  drawValues.resize(kBoardCount);
  for (int b = 0; b < kBoardCount; ++b) {
    std::optional<KenoDraw>& draw = drawValues[static_cast<size_t>(b)];
    if (!draw) draw.emplace();
    draw->chosen.clear();
    draw->chosen.reserve(static_cast<size_t>(std::max(0, numDrawnNumbers)));
    for (int i = 0; i < numDrawnNumbers; ++i) draw->chosen.push_back(DrawFromBagIndex(b));
  }
  // The engine's own record of the draw: the main board's.
  SetCurrentChosen(*drawValues[0]);
}

// Without the multiplier object each board counts at x1, which leaves its win unchanged.
int ChappowKenoGame::GetMultiplierForBoard(int boardIndex) const {
  return ChappowKenoVornic::Instance != nullptr ? ChappowKenoVornic::Instance->GetCurrentMultiplierForBoard(boardIndex) : 1;
}

// Clears the multipliers on the boards themselves; the values that Winnings reads live in
// ChappowKenoVornic and are reset by its OnKenoDraw.
void ChappowKenoGame::ResetBoardMultipliers() {
  ChappowKenoMainBoard* board = ChappowKenoMainBoard::GetInstance();
  if (board == nullptr) return;
  board->ClearMultiplier();
  for (int k = 0; k + 1 < kBoardCount; ++k) {
    if (ChappowKenoSlaveBoard* slave = board->GetSlaveAtIndex(k)) slave->ClearMultiplier();
  }
}

// ---------------------------------------------------------------- the board multipliers

ChappowKenoVornic* ChappowKenoVornic::Instance = nullptr;
// Static, so a listener can subscribe without an instance at hand.
ChappowKenoVornic::MultiplierChangedHandler ChappowKenoVornic::OnMultiplierChanged;

void ChappowKenoVornic::Awake() {
  Instance = this;
  for (auto& info : boardInfos) info.ResetMultiplier();
}

// Clears the pointer only if it is still this object's, so a newer instance that has already taken
// over stays registered.
void ChappowKenoVornic::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// Walks the running sum of the weights and returns the place, counted from 1, where it first
// reaches r. By the counts given below, r from 0 to 500 gives x1 and 501 is the first to give
// more. If r lies beyond the whole sum, or there are no weights, the answer is x1.
int ChappowKenoVornic::MultiplierForDraw(int r) {
  int sum = 0;
  for (size_t i = 0; i < multiplierDrawWeights.size(); ++i) {
    sum += multiplierDrawWeights[i];
    // ">=" as the machine has always drawn it: x1 holds 501 of the 1,230 draws and x5 only 29.
    if (sum >= r) return static_cast<int>(i) + 1;
  }
  return 1;
}

// Makes a separate random draw for each board, before any ball flies. The bonus balls only reveal
// this result step by step, so it has to be settled before DrawChosenLoop reads the finals.
void ChappowKenoVornic::OnKenoDraw() {
  ResetBoardMultipliers();
  const int total = std::accumulate(multiplierDrawWeights.begin(), multiplierDrawWeights.end(), 0);
  for (auto& info : boardInfos) info.SetMultiplier(MultiplierForDraw(Engine::Random::Range(0, total)));
}

void ChappowKenoVornic::ResetBoardMultipliers() {
  for (auto& info : boardInfos) info.ResetMultiplier();
}

// The value is stored before the event is raised, so a listener that asks for the board's current
// multiplier gets the new one. A bad index changes nothing and raises nothing.
void ChappowKenoVornic::UpdateCurrentMultiplier(int boardIndex, int multiplier) {
  if (boardIndex < 0 || boardIndex >= kBoardCount) return;
  boardInfos[static_cast<size_t>(boardIndex)].currentMultiplier = multiplier;
  OnMultiplierChanged.Raise(boardIndex, multiplier);
}

int ChappowKenoVornic::GetCurrentMultiplierForBoard(int boardIndex) const {
  if (boardIndex < 0 || boardIndex >= kBoardCount) return 1;
  return boardInfos[static_cast<size_t>(boardIndex)].currentMultiplier;
}

// Returns a copy, so the draw loop works from fixed targets while the current multipliers change.
std::array<int, kBoardCount> ChappowKenoVornic::GetFinalMultipliers() const {
  std::array<int, kBoardCount> finals{};
  for (size_t i = 0; i < finals.size(); ++i) finals[i] = boardInfos[i].finalMultiplier;
  return finals;
}

// ---------------------------------------------------------------- bets

ChappowKenoBetSystem* ChappowKenoBetSystem::GetInstance() { return dynamic_cast<ChappowKenoBetSystem*>(KenoBettingSystem::instance()); }

// Keeps at least one entry even when totalBoardCount is 0 or less, so GetCurrentBet has a first
// bet to return.
void ChappowKenoBetSystem::SetInitialBet() {
  currentBets.assign(static_cast<size_t>(std::max(1, totalBoardCount)), initialBet);
  if (ChappowKenoMainBoard* board = ChappowKenoMainBoard::GetInstance()) board->DisableAllPicking();
  DisplayBet();
  OnBetChanged.Raise(GetCurrentBet());
}

// The amount goes on every board: 2 more with eight boards adds 16 in all. At the maximum the bets
// drop to 0 first, so the same press wraps round and leaves each board at just the amount.
bool ChappowKenoBetSystem::IncreaseBet(int amount) {
  if (GetTotalBet() == GetMaximumBet()) std::fill(currentBets.begin(), currentBets.end(), 0);
  for (int& bet : currentBets) bet += amount;
  DisplayBet();
  OnBetChange();
  return true;
}

// One board's bet, not the total. The first entry stands for all of them, because SetInitialBet
// and IncreaseBet change every entry alike.
int ChappowKenoBetSystem::GetCurrentBet() const { return currentBets.empty() ? 0 : currentBets.front(); }

// The last game is cleared only on the first change since Pick began, which lowers the flag; later
// presses only announce the new bet. The flag must be tested before it is set.
void ChappowKenoBetSystem::OnBetChange() {
  if (!BetChanged()) {
    if (KenoGame* game = KenoGame::Instance()) game->ClearLastGame();
  }
  SetBetChanged(true);
  OnBetChanged.Raise(GetCurrentBet());
}

// ---------------------------------------------------------------- the machine

std::string ChappowKenoGameStateManager::CreditsKey() const { return std::string(kCreditsKey); }

std::string ChappowKenoGameStateManager::BoardKey() const { return std::string(kBoardKey); }

// Only the three states that differ for eight boards are made here; any other comes from the base.
std::shared_ptr<KenoGameState> ChappowKenoGameStateManager::MakeState(GameState state) {
  switch (state) {
    case GameState::Pick: return std::make_shared<PickChappowKenoGameState>();
    case GameState::Draw: return std::make_shared<DrawChappowKenoGameState>();
    case GameState::CollectWinnings: return std::make_shared<CollectWinsChappowKenoGameState>();
    default: return KenoGameStateManager::MakeState(state);
  }
}

void PickChappowKenoGameState::OnStateBegins() {
  ChappowKenoGame* game = ChappowKenoGame::GetInstance();
  // The bags are filled here, a state ahead of their use, so StartDraw finds them ready.
  if (game != nullptr) game->FillDrawBag();
  if (KenoPlayBar* playBar = KenoPlayBar::Instance()) playBar->EnablePlayBarButtons();
  if (KenoBettingSystem* betting = KenoBettingSystem::instance()) betting->SetBetChanged(false);
  if (ChappowKenoPlayBar* playBar = ChappowKenoPlayBar::GetInstance()) playBar->BeginBetNagCycle();
  ChappowKenoMainBoard* board = ChappowKenoMainBoard::GetInstance();
  // A board is marked through its dashboard: picking stays off until one is opened.
  if (board != nullptr) {
    // The flag lives on the board, so the opening quick pick happens on its first Pick state only
    // and later rounds keep the player's marks.
    if (!board->hasInitialized) {
      board->hasInitialized = true;
      board->QuickPickAll();
    }
  }
  // Comes last, so that the erase and start buttons follow the marks and the bet as they now
  // stand, whatever EnablePlayBarButtons did with them.
  if (game != nullptr) game->OnPicksChanged();
}

void PickChappowKenoGameState::OnStateEnds() {
  if (KenoPlayBar* playBar = KenoPlayBar::Instance()) playBar->DisablePlayBarButtons();
  if (KenoBoard* board = KenoBoard::instance()) board->DisablePicking();
  if (KenoGame* game = KenoGame::Instance()) game->ClearLastGame();
}

// The order matters: the old multipliers go first, then the bet is collected, and the new
// multipliers and numbers are both in place before BeginAnimation.
void DrawChappowKenoGameState::OnStateBegins() {
  ChappowKenoGame* game = ChappowKenoGame::GetInstance();
  if (game != nullptr) game->ResetBoardMultipliers();
  if (ChappowKenoPlayBar* playBar = ChappowKenoPlayBar::GetInstance()) {
    playBar->HideBetNag();
    playBar->hasPlayedGame = true;
  }
  if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->CollectBet();
  if (ChappowKenoVornic::Instance != nullptr) ChappowKenoVornic::Instance->OnKenoDraw();
  if (game != nullptr) game->StartDraw();
  if (KenoDrawAnimation* animation = KenoDrawAnimation::Instance()) animation->BeginAnimation();
  if (const ChappowKenoAudio* audio = ChappowKenoAudio::GetInstance()) AudioSourcePool::Reserve(audio->soundSources);
  ChappowKenoAudio::PlayMusicLoop();
}

void DrawChappowKenoGameState::OnStateEnds() {
  DrawKenoGameState::OnStateEnds();
  ChappowKenoAudio::StopMusicLoop();
}

// Winnings is read on entering this state, after the draw loop has seen every ball land; without a
// game 0 is collected.
void CollectWinsChappowKenoGameState::OnStateBegins() {
  const KenoGame* game = KenoGame::Instance();
  Collect(game != nullptr ? game->Winnings() : 0);
}

void CollectWinsChappowKenoGameState::OnStateEnds() { CollectWinsKenoGameState::OnStateEnds(); }

// ---------------------------------------------------------------- the draw

ChappowKenoDrawAnimation* ChappowKenoDrawAnimation::GetInstance() {
  return dynamic_cast<ChappowKenoDrawAnimation*>(KenoDrawAnimation::Instance());
}

void ChappowKenoDrawAnimation::Awake() {
  OstrelGlendorKenoDrawAnimation::Awake();
  // Room for the fullest queue: each of the eight boards has one entry for its numbers and up to
  // four bonus entries at x5, 40 in all.
  queue_.reserve(kBoardCount * 5);
}

// Boards 0 to 3 are served from the right and 4 to 7 from the left, each side running from D to A.
// An unknown board gets an empty path, which makes Fly land the ball at once.
const ChappowKenoDrawAnimation::Path& ChappowKenoDrawAnimation::PathFor(int boardIndex, bool bonus) const {
  static const Path kNone;
  switch (boardIndex) {
    case 0: return bonus ? pathRightDBonus : pathRightD;
    case 1: return bonus ? pathRightCBonus : pathRightC;
    case 2: return bonus ? pathRightBBonus : pathRightB;
    case 3: return bonus ? pathRightABonus : pathRightA;
    case 4: return bonus ? pathLeftDBonus : pathLeftD;
    case 5: return bonus ? pathLeftCBonus : pathLeftC;
    case 6: return bonus ? pathLeftBBonus : pathLeftB;
    case 7: return bonus ? pathLeftABonus : pathLeftA;
    default: return kNone;
  }
}

// The split at 4 has to match PathFor, or a ball would start on one side and follow the other
// side's path.
Engine::GameObject* ChappowKenoDrawAnimation::StartFor(int boardIndex) const {
  return boardIndex < 4 ? pathRightStart.Get() : pathLeftStart.Get();
}

std::vector<Engine::Vector3> ChappowKenoDrawAnimation::GetBallPathFromAnchors(const Path& points) const {
  std::vector<Engine::Vector3> path;
  path.reserve(points.size());
  AppendBallPathFromAnchors(points, path);
  return path;
}

// Adds to what the path already holds, because Fly puts the start point in before the anchors.
// Missing anchors are left out.
void ChappowKenoDrawAnimation::AppendBallPathFromAnchors(const Path& points, std::vector<Engine::Vector3>& out) const {
  for (const auto& point : points) {
    if (point) out.push_back(point->position());
  }
}

// An inactive ball counts as free. It is handed out already active, so a second call in the same
// frame cannot pick it too.
Engine::GameObject* ChappowKenoDrawAnimation::GetUnusedBall(std::string_view sprite) {
  Engine::GameObject* ball = nullptr;
  for (const auto& entry : ballPool) {
    if (entry && !entry->activeSelf()) {
      ball = entry.Get();
      break;
    }
  }
  if (ball == nullptr) {
    // Every ball flies: the pool grows rather than the draw losing a ball.
    Engine::GameObject* parent = !ballPool.empty() && ballPool.front() ? ballPool.front()->parent() : gameObject();
    Engine::Image* image = Engine::UI::NewImage(parent, "Ball", sprite, Engine::UI::At(0, 0, 26, 26));
    // Balls cross the boards and must not catch touches meant for what lies beneath.
    image->raycastTarget = false;
    ball = image->gameObject();
    ballPool.emplace_back(ball);
  }
  // A pooled ball may last have flown for another board or as a bonus ball, so its look is set on
  // each use.
  if (auto* image = ball->GetComponent<Engine::Image>()) {
    image->color = Engine::Color::white();
    image->SetSprite(sprite);
  }
  ball->SetActive(true);
  return ball;
}

void ChappowKenoDrawAnimation::DrawChosen(int index, int value) { Fly(index, value, false); }

void ChappowKenoDrawAnimation::DrawBonus(int index, int value) { Fly(index, value, true); }

ChappowKenoDrawAnimation::Flight& ChappowKenoDrawAnimation::AddFlight() {
  Flight& flight = flights_.emplace_back();
  // Its path buffer takes the longest path at once (a slot flies numbered and bonus balls of every board).
  size_t longest = 0;
  for (int b = 0; b < kBoardCount; ++b) longest = std::max({longest, PathFor(b, false).size(), PathFor(b, true).size()});
  // One more than the anchors, for the start point that Fly places in front.
  flight.path.reserve(longest + 1);
  return flight;
}

// Returns a slot that is not flying. The reference holds only until another slot is added, since
// growing the list may move them all.
ChappowKenoDrawAnimation::Flight& ChappowKenoDrawAnimation::FreeFlight() {
  // A slot for every pool ball at the first flight, so that the busiest draw finds them made.
  if (flights_.empty()) {
    flights_.reserve(ballPool.size());
    while (flights_.size() < ballPool.size()) AddFlight();
  }
  for (Flight& flight : flights_) {
    if (!flight.flying) return flight;
  }
  // More balls in the air than the pool holds (the pool grows too): one more slot.
  if (flights_.capacity() == flights_.size()) flights_.reserve(flights_.size() * 2);
  return AddFlight();
}

// Sets up a flight and leaves the movement to LateUpdate. The ball is taken from the pool only
// once the path is known to have an anchor, so none is left active without a flight.
void ChappowKenoDrawAnimation::Fly(int index, int value, bool bonus) {
  Flight& flight = FreeFlight();
  flight.path.clear();
  // The ball starts from where it stands (the start anchor, set below): a slot for it first.
  flight.path.emplace_back();
  AppendBallPathFromAnchors(PathFor(index, bonus), flight.path);
  if (flight.path.size() < 2) {
    // No flight will raise this flag, so it is raised here; otherwise the draw loop would wait on
    // it for good.
    shouldDrawNextBall = true;
    Land(index, value, bonus);
    return;
  }
  const ChappowKenoMainBoard* board = ChappowKenoMainBoard::GetInstance();
  const std::string sprite = board != nullptr ? board->GetBallSpriteAtIndex(index, bonus) : std::string();
  Engine::GameObject* ball = GetUnusedBall(sprite);
  // Bonus balls too: a pool ball keeps wherever it last stood (a fresh one, the layer's corner), and a ball
  // seen leaving from there would cross the screen instead of rising from the draw.
  if (Engine::GameObject* start = StartFor(index)) ball->SetPosition(start->position());
  // Read after the ball has been moved to the start anchor; taken earlier, it would be the place
  // where the ball last stood.
  flight.path.front() = ball->position();
  flight.home = flight.path[1];
  flight.ball = Engine::Ref<Engine::GameObject>(ball);
  flight.seconds = kFlightTimes[static_cast<size_t>(std::clamp(index, 0, kBoardCount - 1))];
  flight.elapsed = 0;
  flight.index = index;
  flight.value = value;
  flight.bonus = bonus;
  flight.signalled = false;
  flight.flying = true;
  // LateUpdate skips a flight launched in the current frame, so the ball is first seen at its
  // start and does not move by a frame time that passed before it existed.
  flight.launchedFrame = Engine::Time::frameCount();
}

// Moves one ball and returns true just once, on the step that finishes the flight, so that each
// landing is counted once.
bool ChappowKenoDrawAnimation::Advance(Flight& flight, float dt) {
  Engine::GameObject* ball = flight.ball.Get();
  if (ball == nullptr) {
    // Its ball went with the scene: nothing lands.
    flight.flying = false;
    return false;
  }
  // Held at the flight's length so the last step ends exactly on the path's end: at 0.48 of 0.5
  // seconds, a step of 0.03 gives 0.5 and not 0.51.
  flight.elapsed = std::min(flight.seconds, flight.elapsed + std::max(0.0f, dt));
  const bool done = flight.elapsed >= flight.seconds;
  // A flight of zero seconds goes straight to the end of its path instead of dividing by zero.
  ball->SetPosition(Engine::Spline::PointOnPolyline(flight.path, flight.seconds > 0 ? flight.elapsed / flight.seconds : 1.0f));
  // The next ball may leave while this one is still in the air. A flight shorter than the delay
  // signals on landing instead, so the loop is released either way, and only once per flight.
  if (!flight.signalled && (done || flight.elapsed > kNextBallDelay)) {
    flight.signalled = true;
    shouldDrawNextBall = true;
  }
  if (!done) return false;
  // Back at the first anchor and inactive, which is what makes the ball free for GetUnusedBall.
  ball->SetPosition(flight.home);
  ball->SetActive(false);
  flight.flying = false;
  return true;
}

void ChappowKenoDrawAnimation::LateUpdate() {
  OstrelGlendorKenoDrawAnimation::LateUpdate();
  const float dt = Engine::Time::deltaTime();
  const int frame = Engine::Time::frameCount();
  // By position: a landing may start nothing new, but the list must not be walked by reference while it could.
  for (size_t i = 0; i < flights_.size(); ++i) {
    Flight& flight = flights_[i];
    if (!flight.flying || flight.launchedFrame >= frame) continue;
    // Advance has already freed the slot, and Land takes its numbers by value, so nothing here
    // depends on the slot once the landing begins.
    if (Advance(flight, dt)) Land(flight.index, flight.value, flight.bonus);
  }
}

// The one place where a ball takes effect on a board. The stored multiplier is updated before the
// board shows it, so a board that asks for it while drawing gets the new value.
void ChappowKenoDrawAnimation::Land(int index, int value, bool bonus) {
  ChappowKenoMainBoard* board = ChappowKenoMainBoard::GetInstance();
  if (bonus) {
    if (ChappowKenoVornic::Instance != nullptr) ChappowKenoVornic::Instance->UpdateCurrentMultiplier(index, value);
    if (board != nullptr) {
      if (index == 0) {
        board->DrawMultiplier(value);
      } else if (ChappowKenoSlaveBoard* slave = board->GetSlaveAtIndex(index - 1)) {
        slave->DrawMultiplier(value);
      }
    }
  } else if (board != nullptr) {
    if (index == 0) {
      board->DrawValue(value, false);
    } else if (ChappowKenoSlaveBoard* slave = board->GetSlaveAtIndex(index - 1)) {
      slave->DrawValue(value, false);
    }
  }
  // Counted for both kinds of ball and even when there is no board, because DrawChosenLoop ends
  // only when this reaches the number released.
  ++ballDrawCount;
}

// Queues one entry per board for its numbers and one per bonus ball, then releases a ball from a
// random live entry until all are out. A single ball leaves per pass, but several may be in the
// air together.
Engine::Routine ChappowKenoDrawAnimation::DrawChosenLoop() {
  co_await Engine::Seconds(delayBetweenDrawAnimationAndChosenRelease);
  std::array<int, kBoardCount> finals{};
  finals.fill(1);
  if (ChappowKenoVornic::Instance != nullptr) finals = ChappowKenoVornic::Instance->GetFinalMultipliers();
  std::array<int, kBoardCount> revealed{};
  revealed.fill(1);
  // The queue is built in its own entries, kept from one draw to the next (each keeps its numbers' buffer), and
  // shuffled in place: the live entries are the first `live_`.
  size_t count = 0;
  // The reference is good only until the next call, which may grow the queue and move its entries.
  // Flags and numbers from the last draw are cleared here because the entries are reused.
  auto next = [this, &count]() -> DrawData& {
    if (count == queue_.size()) queue_.emplace_back();
    DrawData& entry = queue_[count++];
    entry.chosenIndex = 0;
    entry.chosenValues.clear();
    entry.isMultiplier = entry.multiplierDrawn = entry.multiplierDrawLoop = entry.isEmpty = false;
    return entry;
  };
  const ChappowKenoGame* game = ChappowKenoGame::GetInstance();
  for (int b = 0; b < kBoardCount; ++b) {
    if (game == nullptr) break;
    const std::optional<KenoDraw>& draw = game->GetDrawValues(b);
    if (!draw) continue;
    DrawData& numbered = next();
    numbered.boardIndex = b;
    numbered.chosenValues.assign(draw->chosen.begin(), draw->chosen.end());
    numbered.isEmpty = draw->chosen.empty();
    // A board at x1 gets no bonus ball and one at x4 gets three, which reveal 2, 3 and 4 in turn.
    for (int m = 1; m < finals[static_cast<size_t>(b)]; ++m) {
      DrawData& entry = next();
      entry.boardIndex = b;
      entry.isMultiplier = true;
    }
  }
  // Each place takes a random one of the entries not placed yet, the rest keeping their order.
  for (size_t i = 0; i < count; ++i) {
    const size_t pick = i + static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(count - i)));
    std::rotate(queue_.begin() + static_cast<std::ptrdiff_t>(i), queue_.begin() + static_cast<std::ptrdiff_t>(pick),
                queue_.begin() + static_cast<std::ptrdiff_t>(pick) + 1);
  }
  // A board without numbers gives no ball.
  live_ = 0;
  // Live entries are swapped forward over the empty ones. Swapping rather than erasing keeps the
  // number buffers in the queue for later draws.
  for (size_t i = 0; i < count; ++i) {
    if (!queue_[i].isMultiplier && queue_[i].isEmpty) continue;
    if (i != live_) std::swap(queue_[i], queue_[live_]);
    ++live_;
  }
  totalBalls_ = 0;
  // Eight boards with 20 numbers each and a single board at x3 make 160 + 2 = 162 balls.
  for (size_t i = 0; i < live_; ++i) totalBalls_ += queue_[i].isMultiplier ? 1 : static_cast<int>(queue_[i].chosenValues.size());
  released_ = 0;
  // A spent entry moves past the live ones, the others keeping their order.
  auto retire = [this](size_t pick) {
    std::rotate(queue_.begin() + static_cast<std::ptrdiff_t>(pick), queue_.begin() + static_cast<std::ptrdiff_t>(pick) + 1,
                queue_.begin() + static_cast<std::ptrdiff_t>(live_));
    --live_;
  };
  while (released_ < totalBalls_ && live_ > 0) {
    // The choice is among entries, not balls: with eight boards' numbers and two bonus entries
    // left, each bonus ball has a chance of 1 in 10, however many numbers remain.
    const size_t pick = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(live_)));
    DrawData& entry = queue_[pick];
    // Copied out because retire shifts the queue, after which entry refers to a different entry or
    // a spent one.
    const int board = entry.boardIndex;
    // Must be lowered before the ball is sent: Fly raises it at once when there is no path, and
    // lowering it afterwards would lose that signal.
    shouldDrawNextBall = false;
    ++released_;
    if (entry.isMultiplier) {
      // The value comes from the board's running count, not from the entry, so it climbs 2, 3, 4
      // whichever of its bonus entries is picked. A board's bonus balls share one path and flight
      // time, so they land in that order too.
      const int value = ++revealed[static_cast<size_t>(board)];
      entry.multiplierDrawn = true;
      retire(pick);
      DrawBonus(board, value);
    } else {
      const int value = entry.GetValue();
      if (entry.isEmpty) retire(pick);
      DrawChosen(board, value);
    }
    co_await Engine::Until([this] { return shouldDrawNextBall; });
  }
  // The last balls are still flying when the queue runs out, and the draw may not complete before
  // they have landed.
  co_await Engine::Until([this] { return ballDrawCount >= totalBalls_; });
  AnimationComplete();
  // Back to 0 for the next draw, whose final wait compares this count with its own total.
  ballDrawCount = 0;
  isDrawing_ = false;
}

// ---------------------------------------------------------------- the play bar

void ChappowKenoPlayBar::BetOneButtonPressed() {
  if (KenoBettingSystem* betting = KenoBettingSystem::instance()) betting->IncreaseBet(kBetStep);
  const KenoBoard* board = KenoBoard::instance();
  // Quick pick comes back on only in Pick, and not while a quick pick is running, so a bet press
  // cannot start a second one over it.
  if (KenoGameStateManager::GetState() == GameState::Pick && !(board != nullptr && board->isQuickPicking)) EnableQuickPickButtons();
  Ostrel_Classic::OstrelGlendorKenoAudio::PlayBetOne();
}

ChappowKenoPlayBar* ChappowKenoPlayBar::GetInstance() { return dynamic_cast<ChappowKenoPlayBar*>(KenoPlayBar::Instance()); }

// An index of -1 marks the start of a pass. Once a game has been played, each pass opens with
// "GAME OVER" and the first string follows on the next call; before that the pass opens with the
// first string. After the last string the index returns to -1.
std::string ChappowKenoPlayBar::NextBetNag() {
  if (betNagIndex == -1) {
    betNagIndex = 0;
    if (hasPlayedGame) return "GAME OVER";
  }
  std::string text = BetNagLoopStrings[static_cast<size_t>(betNagIndex)];
  ++betNagIndex;
  if (betNagIndex >= static_cast<int>(BetNagLoopStrings.size())) betNagIndex = -1;
  return text;
}

// Has no end of its own: it runs until HideBetNag or a new BeginBetNagCycle stops it.
Engine::Routine ChappowKenoPlayBar::BetNagCycle() {
  while (true) {
    const std::string text = NextBetNag();
    if (betNagText) betNagText->text = text;
    co_await Engine::Seconds(kBetNagSeconds);
  }
}

void ChappowKenoPlayBar::BeginBetNagCycle() {
  // The old routine is stopped first, or two would write to the same text and step the shared
  // index twice as fast.
  StopRoutine(betNagRoutine_);
  betNagRoutine_ = StartRoutine(BetNagCycle());
}

void ChappowKenoPlayBar::HideBetNag() {
  StopRoutine(betNagRoutine_);
  if (betNagText) betNagText->text.clear();
  // The next cycle starts a new pass, which after a game means "GAME OVER" first.
  betNagIndex = -1;
}

void ChappowKenoPlayBar::GameInfoButtonPressed() {
  ChappowKenoSeePays::Open();
  KenoAudio::ButtonPress();
}

void ChappowKenoPlayBar::DisablePlayBarButtons() {
  OstrelGlendorKenoPlayBar::DisablePlayBarButtons();
  // Follows the base call, so the skip buttons end up hidden whatever the base does with them.
  ShowSkipButtons(false);
}

bool ChappowKenoPlayBar::PicksAreValid() const {
  const ChappowKenoGame* game = ChappowKenoGame::GetInstance();
  return game != nullptr && game->AllBoardsMarked();
}

// The bet passed in is one board's, so the total is asked for instead. A missing betting system
// counts as no bet, and the start button needs both a bet and marks on every board.
void ChappowKenoPlayBar::OnBetChanged(int bet) {
  (void)bet;
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  const bool noBet = betting == nullptr || betting->GetTotalBet() <= betting->initialBet * kBoardCount;
  const bool valid = PicksAreValid();
  if (noBet) {
    DisableQuickPickButtons();
    DisableEraseButton();
  } else {
    EnableQuickPickButtons();
    if (valid) {
      EnableEraseButton();
    } else {
      DisableEraseButton();
    }
  }
  if (noBet || !valid) {
    DisableStartButton();
  } else {
    EnableStartButton();
  }
}

// ---------------------------------------------------------------- the pays

void ChappowKenoBoardPaysColumn::UpdateDisplay(int picks, int bet, float multi) {
  // The base is given the bet in whole steps of kBetStep rather than in credits; the division
  // drops any remainder.
  OstrelGlendorKenoPaytableBoard::UpdateDisplay(picks, bet / ChappowKenoPlayBar::kBetStep, multi);
}

// Runs FillLines with a callback that only counts, so the layout always has as many lines as the
// fill produces. Fewer than 2 picks have no column.
std::vector<int> ChappowKenoBoardPaysColumn::GetTextGroupsTableLayout(int picks) const {
  if (picks < 2) return {};
  int lines = 0;
  FillLines(picks, false, [&lines](size_t, int, int) { ++lines; });
  return SlotsForLines(lines);
}

// ---------------------------------------------------------------- sounds

ChappowKenoAudio* ChappowKenoAudio::GetInstance() { return dynamic_cast<ChappowKenoAudio*>(KenoAudio::Instance()); }

void ChappowKenoAudio::PlayMusicLoop() {
  ChappowKenoAudio* audio = GetInstance();
  if (audio == nullptr || !audio->musicSource || !audio->musicLoop) return;
  // With looping off the clip plays once through; StopMusicLoop cuts it short if the draw ends
  // sooner.
  audio->musicSource->loop = false;
  audio->musicSource->clip = audio->musicLoop;
  audio->musicSource->Play();
}

void ChappowKenoAudio::StopMusicLoop() {
  ChappowKenoAudio* audio = GetInstance();
  if (audio == nullptr || !audio->musicSource) return;
  audio->musicSource->Stop();
}

void ChappowKenoAudio::PlayMultiClip() {
  ChappowKenoAudio* audio = GetInstance();
  if (audio == nullptr || !audio->multiSource || !audio->multiClip) return;
  audio->multiSource->PlayOneShot(audio->multiClip);
}

}  // namespace Keno::Chappow
