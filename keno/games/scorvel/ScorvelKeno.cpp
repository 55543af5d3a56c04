/*
 * Runs a keno round whose last ball is played apart from the others. BeginAnimation starts
 * DrawChosenLoop, which releases the balls through DrawChosen; an ordinary ball is announced on
 * release, while the last one follows its path, grows in Land and only then reports back through
 * CallOnChosenDrawn. That call sets the game's multiplier, lightning, sound and labels, and raises
 * finalBallDisplayed, the flag the loop waits on before it completes the draw. The multiplier
 * lives in KenoGame until the board's EraseAllHits puts it back to 1.
 */
#include "keno/games/scorvel/ScorvelKeno.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Invariant.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoGameStateManager.h"

namespace Keno::Scorvel {

// ---------------------------------------------------------------- labels and sounds

ScorvelKenoLabelNag* ScorvelKenoLabelNag::Instance() { return Engine::InstanceSlot<ScorvelKenoLabelNag>::Get(); }
void ScorvelKenoLabelNag::Awake() { Engine::InstanceSlot<ScorvelKenoLabelNag>::Set(this); }
void ScorvelKenoLabelNag::OnDestroy() { Engine::InstanceSlot<ScorvelKenoLabelNag>::Release(this); }

// At most one of the two labels is up: a win swaps the plain one for the payout one, and show
// false takes both down whatever win says.
void ScorvelKenoLabelNag::ShowLabels(bool show, bool win) {
  if (scorvelKenoLabel) scorvelKenoLabel->SetActive(show && !win);
  if (scorvelPayoutLabel) scorvelPayoutLabel->SetActive(show && win);
}

void ScorvelKenoLabelNag::ShowLightning(bool show) {
  if (scorvelKenoLighningLabel) scorvelKenoLighningLabel->SetActive(show);
}

// The static forms let the game, board and play bar call without a check: with no nag in the scene
// they do nothing.
void ScorvelKenoLabelNag::Show(bool show, bool win) {
  if (ScorvelKenoLabelNag* nag = Instance()) nag->ShowLabels(show, win);
}

void ScorvelKenoLabelNag::Lightning(bool show) {
  if (ScorvelKenoLabelNag* nag = Instance()) nag->ShowLightning(show);
}

// Null also when the scene's KenoAudio is of another class, so Bounce and Strike are then silent.
ScorvelKenoAudio* ScorvelKenoAudio::GetInstance() { return dynamic_cast<ScorvelKenoAudio*>(KenoAudio::Instance()); }

void ScorvelKenoAudio::Bounce() {
  if (const ScorvelKenoAudio* audio = GetInstance(); audio != nullptr && !audio->bounceClips.empty()) {
    PlaySoundOnce(GetRandomClipFromArray(audio->bounceClips));
  }
}

void ScorvelKenoAudio::Strike() {
  if (const ScorvelKenoAudio* audio = GetInstance()) PlaySoundOnce(audio->scorvelWinClip);
}

// ---------------------------------------------------------------- the game

ScorvelKenoGame* ScorvelKenoGame::GetInstance() { return dynamic_cast<ScorvelKenoGame*>(KenoGame::Instance()); }

void ScorvelKenoGame::Start() {
  KenoGame::Start();
  ScorvelKenoLabelNag::Show(true, false);
  ScorvelKenoLabelNag::Lightning(false);
}

// Takes down the lightning label only; the lightning object and the multiplier are cleared by
// ScorvelKenoBoard::EraseAllHits.
void ScorvelKenoGame::ClearLastGame() {
  KenoGame::ClearLastGame();
  ScorvelKenoLabelNag::Lightning(false);
}

// ---------------------------------------------------------------- the board

ScorvelKenoBoard* ScorvelKenoBoard::GetInstance() { return dynamic_cast<ScorvelKenoBoard*>(KenoBoard::instance()); }

KenoBoardValue* ScorvelKenoBoard::CellOf(int number) const {
  auto it = std::find_if(values.begin(), values.end(), [number](const auto& cell) { return cell && cell->number == number; });
  return it != values.end() ? it->Get() : nullptr;
}

void ScorvelKenoBoard::OnChosenDrawn(int number) {
  const KenoGame* game = KenoGame::Instance();
  // currentBallsDrawn still counts the balls before this one: in a draw of 20, the last ball
  // arrives with the count at 19.
  const bool lastBall = game != nullptr && currentBallsDrawn + 1 == game->numDrawnNumbers;
  if (KenoBoardValue* cell = CellOf(number)) {
    cell->SetHit(true);
    if (IsChosenAHit(number)) {
      // The last ball's hit sound is left to CallOnChosenDrawn, which knows whether to play the
      // strike or the plain hit; playing it here too would double it. A last ball that misses
      // still sounds here.
      if (!lastBall) KenoAudio::Hit();
      Hit(number);
    } else {
      KenoAudio::Miss();
    }
  }
  // Counted even when no cell carries the number, or the last-ball test above would come out one
  // ball late.
  ++currentBallsDrawn;
}

// Brings the board back to the state a new draw relies on: a multiplier left over would raise the
// next round's pay, and a count left over would spoil the last-ball test in OnChosenDrawn.
void ScorvelKenoBoard::EraseAllHits() {
  if (KenoGame* game = KenoGame::Instance()) game->SetMultiplier(1);
  if (lightningObject) Engine::Destroy(lightningObject);
  lightningObject = {};
  currentBallsDrawn = 0;
  KenoBoard::EraseAllHits();
}

// The value is an index into values, not the number printed on a cell. CallOnChosenDrawn passes
// values.size() when no cell matches, which the range check turns into no lightning and no label.
// Without a prefab the label still shows.
void ScorvelKenoBoard::SpawnLightning(int value) {
  if (value < 0 || value >= static_cast<int>(values.size()) || !values[static_cast<size_t>(value)]) return;
  if (lightningValuePrefab.build) {
    lightningObject = Engine::Instantiate(lightningValuePrefab, values[static_cast<size_t>(value)]->gameObject());
  }
  ScorvelKenoLabelNag::Lightning(true);
}

// ---------------------------------------------------------------- the balls

namespace {

Engine::Vector3 LocalPositionOf(const Engine::GameObject& object) {
  if (const auto* rect = object.GetComponent<Engine::RectTransform>()) rect->Sync();
  return object.transform.localPosition;
}

// The endings are a set of single letters, not a suffix: "BF" accepts a name that ends in B or in
// F. An empty name matches nothing.
bool NameEndsIn(const Engine::GameObject& point, std::string_view endings) {
  const std::string& name = point.name();
  return !name.empty() && endings.find(name.back()) != std::string_view::npos;
}

}  // namespace

void ScorvelKenoChosenValue::Init(int number, Engine::Vector2 target, float duration) {
  if (const auto* image = GetComponent<Engine::Image>()) plainColor_ = image->color;
  ShowNumber(number);
  const ScorvelKenoDrawAnimation* animation = ScorvelKenoDrawAnimation::GetInstance();
  pathWaypoints = animation != nullptr ? animation->pathWaypoints : std::vector<Engine::Ref<Engine::GameObject>>{};
  // Point 0 is where DrawChosen places the ball, so travel begins at point 1. lastWaypoint is the
  // first index not travelled to: with 6 points it is 5, the ball visits points 1 to 4 and then
  // leaves for its target. With two points or fewer it is 1, and the ball goes straight to Land.
  currWaypoint = 1;
  lastWaypoint = std::max(1, static_cast<int>(pathWaypoints.size()) - 1);
  targWaypoint = currWaypoint < static_cast<int>(pathWaypoints.size()) ? pathWaypoints[1] : Engine::Ref<Engine::GameObject>{};
  targetPosition = {target.x, target.y, 0};
  targetDuration = duration;
  lerpElapsedTime = 0;
  drawComplete = false;
  initialized = true;
}

// Must follow Init, which fills pathWaypoints and plainColor_ and would set lastWaypoint back. The
// number stays hidden until Land shows it, so the ball does not give away the result on its way.
void ScorvelKenoChosenValue::SetFinalBall(bool final) {
  isFinalBall = final;
  if (!final) return;
  if (valueText) valueText->gameObject()->SetActive(false);
  if (auto* image = GetComponent<Engine::Image>()) {
    if (!finalBoltSprite.empty()) image->SetSprite(finalBoltSprite);
    image->color = plainColor_;
  }
  // The final ball stops at the first "F" point (it runs the whole path when there is none).
  for (size_t i = 0; i < pathWaypoints.size(); ++i) {
    if (pathWaypoints[i] && NameEndsIn(*pathWaypoints[i], "F")) {
      // One past the stop, because Update follows the path only while currWaypoint is below
      // lastWaypoint: an F point at index 3 gives 4, and point 3 is still reached.
      lastWaypoint = static_cast<int>(i) + 1;
      break;
    }
  }
}

// A ball passes through three phases: the path, the landing, and rest. Land runs once for an
// ordinary ball, but every frame for the final one until it is fully grown.
void ScorvelKenoChosenValue::Update() {
  if (!initialized) return;
  if (drawComplete) {
    SettleAfterTheRound();
    return;
  }
  if (currWaypoint < lastWaypoint) {
    FollowPath();
  } else {
    Land();
  }
}

// Each step lerps from where the ball is now, not from the previous point, so its speed changes
// along the way. It turns to the next point once lerpElapsedTime reaches kNextPointAt, wherever it
// is by then. An empty waypoint ends the path early and sends the ball to Land.
void ScorvelKenoChosenValue::FollowPath() {
  if (!targWaypoint) {
    currWaypoint = lastWaypoint;
    return;
  }
  lerpElapsedTime += kLerpRate * Engine::Time::deltaTime();
  Engine::Vector3& position = transform().localPosition;
  position = Engine::Vector3::Lerp(position, LocalPositionOf(*targWaypoint), std::clamp(lerpElapsedTime, 0.0f, 1.0f));
  if (lerpElapsedTime < kNextPointAt) return;
  // Starts the next leg from zero; after the last leg it also gives the final ball's drift in Land
  // a fresh start.
  lerpElapsedTime = 0;
  ++currWaypoint;
  targWaypoint = currWaypoint < static_cast<int>(pathWaypoints.size()) ? pathWaypoints[static_cast<size_t>(currWaypoint)]
                                                                       : Engine::Ref<Engine::GameObject>{};
  // The name tested is that of the point ahead, so the turn and the bounce sound come as the ball
  // sets off towards it.
  if (targWaypoint && NameEndsIn(*targWaypoint, "BF")) {
    transform().localEulerAngles = {0, 0, Engine::Random::Range(0.0f, 359.0f)};
    ScorvelKenoAudio::Bounce();
  }
}

// The grown ball stays on show until the game is back in the Pick state. settled_ keeps the tweens
// from being started again on each later frame. The move is needed because Land ends on size, not
// position, and may leave the ball short of its target.
void ScorvelKenoChosenValue::SettleAfterTheRound() {
  if (!isFinalBall || settled_ || KenoGameStateManager::GetState() != GameState::Pick) return;
  settled_ = true;
  Engine::Tweens::LocalMove(gameObject(), targetPosition, settleSeconds).SetEase(Engine::Ease::OutQuad);
  Engine::Tweens::Scale(gameObject(), 1, settleSeconds).SetEase(Engine::Ease::OutQuad);
}

void ScorvelKenoChosenValue::Land() {
  transform().localEulerAngles = {};
  if (!isFinalBall) {
    Engine::Tweens::LocalMove(gameObject(), targetPosition, targetDuration).SetEase(Engine::Ease::InQuad);
    // Set at once, while the tween still carries the ball; otherwise the next Update would start a
    // second tween.
    drawComplete = true;
    return;
  }
  const float dt = Engine::Time::deltaTime();
  lerpElapsedTime += kDriftRate * dt;
  Engine::Vector3& position = transform().localPosition;
  position = Engine::Vector3::Lerp(position, targetPosition, std::clamp(lerpElapsedTime, 0.0f, 1.0f));
  Engine::Vector3& scale = transform().localScale;
  // The cap makes the size end exactly on finalScale, so the test below is sure to pass. If
  // finalScale were 3, a ball at 2.95 growing by 0.1 would stop at 3.
  const float grown = std::min(finalScale, scale.x + kGrowthRate * dt);
  scale = {grown, grown, grown};
  if (grown < finalScale) return;
  // Set before the callback below, so the last ball is announced once and not on every frame
  // after.
  drawComplete = true;
  if (auto* image = GetComponent<Engine::Image>()) {
    if (!finalBlankSprite.empty()) image->SetSprite(finalBlankSprite);
    const KenoBoard* board = KenoBoard::instance();
    if (hitTint && board != nullptr && board->IsChosenAHit(Number())) image->color = *hitTint;
  }
  if (valueText) {
    valueText->fontSize = 24;
    valueText->color = finalTextColor;
    if (valueText->GetComponent<Engine::Outline>() == nullptr) {
      valueText->gameObject()->AddComponent<Engine::Outline>()->effectColor = {0, 0, 0, 0.8f};
    }
    valueText->gameObject()->SetActive(true);
  }
  if (ScorvelKenoDrawAnimation* animation = ScorvelKenoDrawAnimation::GetInstance()) {
    animation->CallOnChosenDrawn(Number());
  }
}

// ---------------------------------------------------------------- the draw

ScorvelKenoDrawAnimation* ScorvelKenoDrawAnimation::GetInstance() {
  return dynamic_cast<ScorvelKenoDrawAnimation*>(KenoDrawAnimation::Instance());
}

void ScorvelKenoDrawAnimation::BeginAnimation() {
  const KenoGame* game = KenoGame::Instance();
  chosenInstances_.assign(static_cast<size_t>(std::max(0, game != nullptr ? game->numDrawnNumbers : 0)), {});
  StartRoutine(DrawChosenLoop());
  OnBeginDrawAnimation.Raise();
  // A true left from the previous round would let DrawChosenLoop finish before the new last ball
  // has landed.
  finalBallDisplayed = false;
  finalBallIsSelectedWin = false;
}

Engine::Routine ScorvelKenoDrawAnimation::DrawChosenLoop() {
  co_await Engine::Seconds(delayBetweenDrawAnimationAndChosenRelease);
  const KenoGame* game = KenoGame::Instance();
  // A copy of its own, so the loop's list stays the same across the waits between balls.
  const std::vector<int> chosen = game != nullptr && game->CurrentChosen() ? game->CurrentChosen()->chosen
                                                                           : std::vector<int>{};
  for (size_t index = 0; index < chosen.size(); ++index) {
    co_await Engine::Seconds(drawDuration);
    DrawChosen(static_cast<int>(index), chosen[index]);
  }
  // Released by CallOnChosenDrawn. The last ball is recognised by its index, so the list must hold
  // numDrawnNumbers balls for this wait to end.
  co_await Engine::Until([this] { return finalBallDisplayed; });
  AnimationComplete();
}

void ScorvelKenoDrawAnimation::DrawChosen(int index, int number) {
  const KenoGame* game = KenoGame::Instance();
  const bool final = game != nullptr && index + 1 == game->numDrawnNumbers;
  // FollowPath writes the waypoints' local positions straight into the ball, which fits only when
  // both share a parent; hence the parent goes to MakeBall along with the first point.
  const bool onPath = !pathWaypoints.empty() && pathWaypoints.front() && pathWaypoints.front()->parent() != nullptr;
  KenoChosenValue* ball = onPath ? MakeBall(index, number, *pathWaypoints.front(), *pathWaypoints.front()->parent())
                                 : MakeBall(index, number);
  if (ball != nullptr) ball->transform().localEulerAngles = {0, 0, Engine::Random::Range(0.0f, 359.0f)};
  if (!final) {
    OnChosenDrawn.Raise(number);
    return;
  }
  finalBallValue = number;
  if (auto* scorvelBall = dynamic_cast<ScorvelKenoChosenValue*>(ball)) {
    scorvelBall->SetFinalBall(true);
  } else {
    // A scene without a growing ball still lands the last one, at once.
    CallOnChosenDrawn(number);
  }
}

// The event goes first, so its listeners have taken the last ball before IsWin is asked. Any
// marked last ball sets the multiplier, but lightning and strike need a paying catch; a marked
// ball that pays nothing gets the plain hit sound. marked implies a board, so the board needs no
// second null check.
void ScorvelKenoDrawAnimation::CallOnChosenDrawn(int number) {
  OnChosenDrawn.Raise(number);
  ScorvelKenoBoard* board = ScorvelKenoBoard::GetInstance();
  const bool marked = board != nullptr && board->IsChosenAHit(number);
  if (marked) {
    KenoGame* game = KenoGame::Instance();
    if (game != nullptr) game->SetMultiplier(kLastBallMultiplier);
    if (game != nullptr && game->IsWin()) {
      const auto& cells = board->values;
      auto it = std::find_if(cells.begin(), cells.end(), [number](const auto& cell) { return cell && cell->number == number; });
      board->SpawnLightning(static_cast<int>(it - cells.begin()));
      finalBallIsSelectedWin = true;
      ScorvelKenoAudio::Strike();
    } else {
      KenoAudio::Hit();
    }
  }
  ScorvelKenoLabelNag::Show(true, marked);
  finalBallDisplayed = true;
}

void ScorvelKenoDrawAnimation::AnimationComplete() {
  OnCompleteDrawAnimation.Raise();
  // CallOnChosenDrawn showed the payout label for any marked last ball; here it stays only if the
  // round also pays, and otherwise the plain label returns.
  ScorvelKenoLabelNag::Show(true, finalBallIsSelectedWin);
}

// ---------------------------------------------------------------- cells, pay column and help panel

void ScorvelKenoBoardValue::Awake() {
  Fazzerin::FazzerinKenoBoardValue::Awake();
  KeepDefaultPictures();
}

// Gives the index of the first row whose text equals the catch count, or -1. Unused rows keep
// their place in the count: with the texts "", "3", "4" and 4 hits the result is 2. A text that is
// no number is logged and skipped.
int ScorvelKenoPaytableBoard::FindWinningRow() const {
  for (size_t i = 0; i < hitTexts.size(); ++i) {
    if (!hitTexts[i]) continue;
    const std::string& text = hitTexts[i]->text;
    // An empty row is an unused one, not a bad text: passed over quietly.
    if (text.empty()) continue;
    const std::optional<int> catchCount = Engine::Invariant::ParseInt(text);
    if (!catchCount) {
      Engine::Log::Error("HIT TEXT ", i, " = ", text);
      continue;
    }
    if (*catchCount == hits_) return static_cast<int>(i);
  }
  return -1;
}

void ScorvelKenoGameInfo::SetSeePaysMode() { ShowPage(GameInfoMode::SeePays, false, false); }

void ScorvelKenoGameInfo::SetHelpMode() { ShowPage(GameInfoMode::Help, false, false); }

// ---------------------------------------------------------------- the play bar

namespace {
// Called before the base handler in each press, so that whatever the press goes on to show is not
// hidden again.
void HideFeatureLabels() {
  ScorvelKenoLabelNag::Show(false, false);
  ScorvelKenoLabelNag::Lightning(false);
}
}  // namespace

void ScorvelKenoPlayBar::StartButtonPressed() {
  HideFeatureLabels();
  KenoPlayBar::StartButtonPressed();
}

void ScorvelKenoPlayBar::BetMaxButtonPressed() {
  HideFeatureLabels();
  KenoPlayBar::BetMaxButtonPressed();
}

void ScorvelKenoPlayBar::BetOneButtonPressed() {
  HideFeatureLabels();
  KenoPlayBar::BetOneButtonPressed();
}

}  // namespace Keno::Scorvel
