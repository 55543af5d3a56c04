/*
 * Lays bonus eggs on unmarked cells before the balls are drawn, counts the ones that hatch towards
 * a multiplier, and runs the themed sounds and animations around the round. The intercept holds
 * the change to Draw and starts a timed chain that lays the eggs and then lets the state go on. A
 * drawn cell hatches its egg and reports to the game, which sets the multiplier and asks the pay
 * column to show it. The game's hatch count and list of egg cells last until ClearLastGame, which
 * must run before eggs are laid for another round.
 */
#include "keno/games/wubblet/WubbletKeno.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Invariant.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/AnimationEvents.h"
#include "keno/games/wubblet/WubbletKenoAnimators.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/display/KenoBoard.h"

// Index: the game and its intercept; the cells; the pay column; the draw; the play bar; the prompt; the sounds.

namespace Keno::Wubblet {

using namespace Animators;

namespace {

constexpr float kBadgeTurnPerSecond = -100;
constexpr float kScreechDelay = 1.5f;
constexpr int kIdleMin = 30, kIdleMax = 60;  // whole seconds, the upper bound exclusive
// Counts from zero in wubbletAnimators, so it depends on the order set in the scene; reordering
// that list gives the bones sound to another animation.
constexpr int kBonesAnimation = 3;
constexpr float kBonesDelay = 2;

}  // namespace

// ---------------------------------------------------------------- the game and its intercept

WubbletKenoGame* WubbletKenoGame::GetInstance() { return dynamic_cast<WubbletKenoGame*>(KenoGame::Instance()); }

void WubbletKenoGame::ClearLastGame() {
  KenoGame::ClearLastGame();
  // Only the hatch count starts over here; numEggsDrawn is set back by DrawDinoEggs when the next
  // laying begins.
  numEggsHit = 0;
  for (auto& cell : activeEggBoardValues) {
    if (cell) cell->DeactivateDinoEgg();
  }
  // Without this the list would keep growing, and cells of past rounds would be deactivated again
  // at each clearing.
  activeEggBoardValues.clear();
}

WubbletKenoBoardValue* WubbletKenoGame::RequestRandomUnpickedValue() {
  const KenoBoard* board = KenoBoard::instance();
  if (board == nullptr) return nullptr;
  const auto free = [](const Engine::Ref<KenoBoardValue>& value) {
    const auto* cell = dynamic_cast<const WubbletKenoBoardValue*>(value.Get());
    return cell != nullptr && !cell->isPicked && !cell->HasEgg();
  };
  // Drawn among all cells until one qualifies, so every free cell is equally likely; a board without one (never
  // in play: ten marks and two eggs leave 68) gets no egg rather than a endless search.
  if (std::none_of(board->values.begin(), board->values.end(), free)) return nullptr;
  while (true) {
    // At the fullest, with 68 of 80 cells free, a try succeeds 85 times in 100, so the loop rarely
    // needs more than two. The static_cast below relies on free having already proved the cell's
    // type.
    const auto& value = board->values[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(board->values.size())))];
    if (free(value)) return static_cast<WubbletKenoBoardValue*>(value.Get());
  }
}

void WubbletKenoGame::DrawDinoEggs() {
  numEggsDrawn = 0;
  DrawDinoEgg();
}

// Each call lays at most one egg and schedules the next, so with maxEggs at 3 the eggs come at 0,
// 1 and 2 game-speed steps and the third call releases the held state without a further wait.
void WubbletKenoGame::DrawDinoEgg() {
  if (WubbletKenoBoardValue* cell = RequestRandomUnpickedValue()) {
    cell->ActivateDinoEgg();
    activeEggBoardValues.emplace_back(cell);
  }
  // Counted even when no cell was found: the chain then still ends after maxEggs calls and Draw is
  // not held forever.
  ++numEggsDrawn;
  if (numEggsDrawn < maxEggs) {
    Invoke("DrawDinoEgg", [this] { DrawDinoEgg(); }, KenoGameStateManager::GetGameSpeed());
    return;
  }
  // The intercept that held the change is asked to release it; the state manager is the fallback,
  // so the round also goes on where no intercept exists.
  if (KenoGameStateIntercept* intercept = KenoGameStateIntercept::Instance()) {
    intercept->ContinueGameState();
  } else if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) {
    manager->ContinueGameState();
  }
}

void WubbletKenoGame::HitEgg() {
  // The multiplier depends on this count alone: the first hatch changes nothing, the second sets 4
  // and the third 8. The thresholds are fixed numbers, so a larger maxEggs would add eggs but no
  // higher multiplier.
  numEggsHit = std::min(maxEggs, numEggsHit + 1);
  if (numEggsHit == 2) SetMultiplier(kTwoEggMultiplier);
  if (numEggsHit == 3) SetMultiplier(kThreeEggMultiplier);
  // The header can stay off after this call, because the column also wants winnings above zero;
  // OnHit repeats the test as further hits come in.
  if (Multiplier() > 1) {
    if (WubbletKenoPaytableBoard* column = WubbletKenoPaytableBoard::GetInstance()) column->UpdatedMultiplier();
  }
  WubbletKenoAudio::PlayDinoEggHatch();
}

// Every path has to end in ContinueGameState, or the game stays stuck between states. Other
// states, and games of another type, pass at once; for Draw the last DrawDinoEgg makes that call.
void WubbletKenoIntercept::Intercept(GameState state) {
  WubbletKenoGame* game = WubbletKenoGame::GetInstance();
  if (state != GameState::Draw || game == nullptr) {
    ContinueGameState();
    return;
  }
  game->DrawDinoEggs();
}

// ---------------------------------------------------------------- the cells

void WubbletKenoBoardValue::Start() {
  // The cell's egg object is built once and from then on only shown and hidden, so it is put out
  // of sight until it is laid.
  CreateDinoEgg();
  DeactivateDinoEgg();
}

void WubbletKenoBoardValue::CreateDinoEgg() {
  // Without a prefab the cell has no egg picture, yet it can still carry an egg: HasEgg and the
  // hatching go by dinoEggActive, not by the object.
  if (!dinoEggPrefab.build) return;
  Engine::GameObject* egg = Engine::Instantiate(dinoEggPrefab, gameObject());
  egg->SetAsLastSibling();
  egg->transform.localPosition = {0, 0, 0};
  egg_ = egg;
  dinoEggAnimator = egg->GetComponent<Engine::Animator>();
}

void WubbletKenoBoardValue::ActivateDinoEgg() {
  dinoEggActive = true;
  if (egg_) egg_->SetActive(true);
  WubbletKenoAudio::PlayDinoEggDraw();
}

void WubbletKenoBoardValue::DeactivateDinoEgg() {
  SetPlaying(dinoEggAnimator, false);
  dinoEggActive = false;
  // Lets the same cell hatch again in a later round; left set, HatchEgg would return early and
  // that egg would not count.
  hatched_ = false;
  if (egg_) egg_->SetActive(false);
}

void WubbletKenoBoardValue::HatchEgg() {
  // One egg hatches once, however often its cell is told it was drawn.
  if (hatched_) return;
  hatched_ = true;
  SetPlaying(dinoEggAnimator, true);
  if (WubbletKenoGame* game = WubbletKenoGame::GetInstance()) game->HitEgg();
}

void WubbletKenoBoardValue::SetHit(bool hit) {
  KenoBoardValue::SetHit(hit);
  if (hit) {
    if (dinoEggActive) HatchEgg();
    // A repeated hit must not start a second routine, which would double the turning speed and
    // leave the first one without a handle to stop it.
    if (!rotating_ && pickBadge) {
      rotating_ = true;
      rotationCoroutine = StartRoutine(RotatePickBadge());
    }
  } else if (rotating_) {
    StopRoutine(rotationCoroutine);
    rotating_ = false;
    if (pickBadge) pickBadge->transform.localEulerAngles = {0, 0, 0};
  }
}

Engine::Routine WubbletKenoBoardValue::RotatePickBadge() {
  while (pickBadge) {
    Engine::Vector3 angles = pickBadge->transform.localEulerAngles;
    // Scaled by the frame's length so that the speed does not depend on the frame rate: a frame of
    // 0.02 s changes the angle by -2.
    angles.z += kBadgeTurnPerSecond * Engine::Time::deltaTime();
    pickBadge->transform.localEulerAngles = angles;
    co_await Engine::NextFrame();
  }
}

// ---------------------------------------------------------------- the pay column

WubbletKenoPaytableBoard* WubbletKenoPaytableBoard::GetInstance() {
  // Null when there is no column or it is of another type, so callers test the result.
  return dynamic_cast<WubbletKenoPaytableBoard*>(KenoPaytableBoard::instance());
}

bool WubbletKenoPaytableBoard::IsMultiplierActive() const {
  const KenoGame* game = KenoGame::Instance();
  // Both conditions count: two hatched eggs with no winnings show nothing, while the same
  // multiplier of 4 with winnings of 5 shows the header.
  return game != nullptr && game->Multiplier() > 1 && game->Winnings() > 0;
}

void ShowMultiplierCaption(Engine::Text& header, int multiplier, Engine::Color color) {
  header.text = std::to_string(multiplier) + "X WIN";
  header.color = color;
  header.gameObject()->SetActive(true);
}

void WubbletKenoPaytableBoard::DisplayMultiplierHeader(int multiplier) {
  if (activeMultiplierHeader) ShowMultiplierCaption(*activeMultiplierHeader, multiplier, hitTextFlashColor);
}

void WubbletKenoPaytableBoard::HideMultiplierHeader() {
  if (activeMultiplierHeader) activeMultiplierHeader->gameObject()->SetActive(false);
}

// This only ever shows the header; taking it away is left to ClearBoard. The active test also
// proves that the game exists, which the call after it relies on.
void WubbletKenoPaytableBoard::UpdatedMultiplier() {
  if (IsMultiplierActive()) DisplayMultiplierHeader(static_cast<int>(KenoGame::Instance()->Multiplier()));
}

void WubbletKenoPaytableBoard::OnHit(int hits) {
  // The base goes first, since a redraw through ClearBoard would hide a header shown before it.
  KenoPaytableBoard::OnHit(hits);
  UpdatedMultiplier();
}

void WubbletKenoPaytableBoard::ClearBoard() {
  KenoPaytableBoard::ClearBoard();
  HideMultiplierHeader();
}

void WubbletKenoPaytableBoard::SetHeaderColor(Engine::Color color) {
  if (activeMultiplierHeader && activeMultiplierHeader->gameObject()->activeSelf()) activeMultiplierHeader->color = color;
}

// Finds the row by the number written in it, not by its position: with 4 hits and the texts "",
// "2", "4" the result is 2. It is -1 when no row matches, and DisplayWinnings then ends at once.
int WubbletKenoPaytableBoard::FindWinningRow() const {
  int found = -1;
  for (size_t i = 0; i < hitTexts.size() && found < 0; ++i) {
    const std::string text = hitTexts[i] ? hitTexts[i]->text : std::string();
    if (text.empty()) continue;  // a row the pay table leaves empty
    const std::optional<int> caught = Engine::Invariant::ParseInt(text);
    if (!caught) {
      Engine::Log::Error("HIT TEXT ", i, " = ", text);
      continue;
    }
    if (*caught == hits_) found = static_cast<int>(i);
  }
  return found;
}

Engine::Routine WubbletKenoPaytableBoard::DisplayWinnings() {
  const int found = FindWinningRow();
  if (found < 0) co_return;
  winningTextIndex_ = found;
  rowRestColor_ = hitTextNormalColor_;
  SetRowColor(found, hitTextFlashColor);
  SetHeaderColor(hitTextFlashColor);
  co_await Engine::Seconds(1);
  // Has no end of its own and flashes until the routine is stopped. Even steps give the normal
  // colour because the row already stood in the flash colour for the first second.
  for (int step = 0;; ++step) {
    const Engine::Color color = step % 2 == 0 ? hitTextNormalColor_ : hitTextFlashColor;
    SetRowColor(found, color);
    SetHeaderColor(color);
    co_await Engine::Seconds(flashRate);
  }
}

// ---------------------------------------------------------------- the draw

WubbletKenoDrawAnimation* WubbletKenoDrawAnimation::GetInstance() {
  return dynamic_cast<WubbletKenoDrawAnimation*>(KenoDrawAnimation::Instance());
}

void WubbletKenoDrawAnimation::OnEnable() {
  ListenForDecorations(wubbletAnimators, completions_, [this](Engine::GameObject* animated) { WubbletAnimatorComplete(animated); });
}

void WubbletKenoDrawAnimation::OnDisable() { StopListeningForDecorations(wubbletAnimators, completions_); }

void WubbletKenoDrawAnimation::BeginAnimation() {
  // Read before the base call, which may change it; a call during a running draw must not roll for
  // another animation.
  const bool wasDrawing = isDrawing_;
  KenoDrawAnimation::BeginAnimation();
  if (wasDrawing) return;
  // The roll is 0 to 99, so 0 to 25 start an animation, 26 outcomes in 100.
  if (Engine::Random::Range(0, 100) < kThemedChance) TriggerWubbletAnimation();
}

void WubbletKenoDrawAnimation::TriggerWubbletAnimation() {
  // The sound gets the index as it stands after PlayNextDecoration has run, and only if that
  // reports success.
  if (PlayNextDecoration(wubbletAnimators, currentWubbletAnimation)) StartRoutine(PlayAnimationSound(currentWubbletAnimation));
}

Engine::Routine WubbletKenoDrawAnimation::PlayAnimationSound(int index) {
  if (index != kBonesAnimation) co_return;
  co_await Engine::Seconds(kBonesDelay);
  WubbletKenoAudio::PlayDinoBones();
}

void WubbletKenoDrawAnimation::WubbletAnimatorComplete(Engine::GameObject* animated) {
  EndDecoration(wubbletAnimators, currentWubbletAnimation, animated);
}

void WubbletKenoDrawAnimation::DrawChosen(int index, int number) {
  // The flag starts false, so the first ball leaves from the chosen point and the second from the
  // additional one. Without an additional point all balls use the chosen one, though the flag
  // keeps switching.
  Engine::GameObject* start = useAdditionalStartPosition && additionalDrawStartPosition ? additionalDrawStartPosition.Get()
                                                                                          : chosenDrawStartPosition.Get();
  useAdditionalStartPosition = !useAdditionalStartPosition;
  // Worked out anew for each ball, so a changed game speed applies from the next one: a speed of
  // 0.5 gives a flight of 2 s.
  drawDuration = kFlightSteps * KenoGameStateManager::GetGameSpeed();
  if (start != nullptr && start->parent() != nullptr) MakeBall(index, number, *start, *start->parent(), drawDuration);
  // Raised even when no ball could be made, so listeners still learn the number.
  OnChosenDrawn.Raise(number);
}

// ---------------------------------------------------------------- the play bar

WubbletKenoPlayBar* WubbletKenoPlayBar::GetInstance() { return dynamic_cast<WubbletKenoPlayBar*>(KenoPlayBar::Instance()); }

void WubbletKenoPlayBar::OnEnable() {
  KenoPlayBar::OnEnable();
  pterodactylDone_ = ListenForCompletion(pterodactyl, [this](Engine::GameObject* animated) { PterodactylAnimationComplete(animated); });
}

void WubbletKenoPlayBar::OnDisable() {
  StopListening(pterodactyl, pterodactylDone_);
  KenoPlayBar::OnDisable();
}

void WubbletKenoPlayBar::StartButtonPressed() {
  if (KenoGameStateManager::GetState() != GameState::Pick) return;
  KenoPlayBar::StartButtonPressed();
  // A start refused for want of credits leaves the player waiting in Pick, where the idle flight belongs.
  if (!WaitingInPick()) InterruptPterodactylTimer();
}

void WubbletKenoPlayBar::EnablePlayBarButtons() {
  KenoPlayBar::EnablePlayBarButtons();
  // idleTimer holds a single handle, so the old wait has to be stopped before a new one overwrites
  // it.
  InterruptPterodactylTimer();
  StartPterodactylTimer();
}

void WubbletKenoPlayBar::StartPterodactylTimer() {
  idleTimerRunning_ = true;
  idleTimer = StartRoutine(PterodactylTimer());
}

// The running flag stays set after the wait is over, so an interruption can still cancel a screech
// that is due. The prompt hidden here comes back through PterodactylAnimationComplete.
Engine::Routine WubbletKenoPlayBar::PterodactylTimer() {
  co_await Engine::Seconds(static_cast<float>(Engine::Random::Range(kIdleMin, kIdleMax)));
  Show(pterodactyl, true);
  SetPlaying(pterodactyl, true);
  if (betNag) betNag->HideTopBetNag();
  Invoke("PterodactylScreech", [this] { PterodactylScreech(); }, kScreechDelay);
}

void WubbletKenoPlayBar::PterodactylScreech() { WubbletKenoAudio::PlayPterodactylScreech(); }

void WubbletKenoPlayBar::PterodactylAnimationComplete(Engine::GameObject* animated) {
  if (animated != nullptr) animated->SetActive(false);
  SetPlaying(pterodactyl, false);
  if (betNag) betNag->ShowTopBetNag();
  // Outside Pick no new wait begins here; EnablePlayBarButtons starts the next one.
  if (WaitingInPick()) StartPterodactylTimer();
}

// Ends the wait and a pending screech but not a flight already under way, which runs on to its
// completion and restores the prompt there.
void WubbletKenoPlayBar::InterruptPterodactylTimer() {
  if (!idleTimerRunning_) return;
  StopRoutine(idleTimer);
  idleTimerRunning_ = false;
  CancelInvoke("PterodactylScreech");
}

// ---------------------------------------------------------------- the prompt

void WubbletKenoBetNag::SetBannerEnabled(bool on) { SetBannerPicture(on); }

void WubbletKenoBetNag::NextBannerPicture() { currentBetNagSpriteIndex = currentBetNagSpriteIndex == 0 ? 1 : 0; }

// Text and banner are kept opposite, one on while the other is off. While forceHidden is set the
// text goes on blinking alone and the picture index stands still, so no picture is skipped.
Engine::Routine WubbletKenoBetNag::AltFlash(float rate) {
  while (IsFlashing) {
    const bool textOn = !TextShown();
    SetTextShown(textOn);
    if (!forceHidden && alternatingBetNag) {
      SetBannerEnabled(!textOn);
      auto* banner = alternatingBetNag->GetComponent<Engine::Image>();
      const auto index = static_cast<size_t>(currentBetNagSpriteIndex);
      if (!textOn && banner != nullptr && index < topBetNagSprites.size()) {
        banner->SetSprite(topBetNagSprites[index]);
        NextBannerPicture();
      }
    }
    co_await Engine::Seconds(rate);
  }
}

void WubbletKenoBetNag::HideTopBetNag() {
  forceHidden = true;
  if (alternatingBetNag) alternatingBetNag->SetActive(false);
}

void WubbletKenoBetNag::ShowTopBetNag() {
  // Must be cleared before the test below, because BannerAllowed refuses while it is set.
  forceHidden = false;
  if (!IsFlashing || !alternatingBetNag || !BannerAllowed()) return;
  // Joins the blinking in its present phase, so the banner does not appear together with the text.
  SetBannerEnabled(!TextShown());
  alternatingBetNag->SetActive(true);
}

// ---------------------------------------------------------------- the sounds

WubbletKenoAudio* WubbletKenoAudio::Instance() { return dynamic_cast<WubbletKenoAudio*>(KenoAudio::Instance()); }

void WubbletKenoAudio::OnEnable() {
  drawBegan_ = KenoDrawAnimation::OnBeginDrawAnimation.Add([] { PlayVolcanoErupt(); });
  drawEnded_ = KenoDrawAnimation::OnCompleteDrawAnimation.Add([] { StopVolcanoErupt(); });
}

void WubbletKenoAudio::OnDisable() {
  KenoDrawAnimation::OnBeginDrawAnimation.Remove(drawBegan_);
  KenoDrawAnimation::OnCompleteDrawAnimation.Remove(drawEnded_);
}

void WubbletKenoAudio::PlayDinoEggDraw() {
  if (WubbletKenoAudio* audio = Instance()) PlaySoundOnce(audio->dinoEggDraw);
}

void WubbletKenoAudio::PlayDinoEggHatch() {
  if (WubbletKenoAudio* audio = Instance()) PlaySoundOnce(audio->dinoEggHatch);
}

void WubbletKenoAudio::PlayPterodactylScreech() {
  if (WubbletKenoAudio* audio = Instance()) PlaySoundOnce(audio->pterodactylScreech);
}

void WubbletKenoAudio::PlayDinoBones() {
  if (WubbletKenoAudio* audio = Instance()) PlaySoundOnce(audio->dinoBones);
}

void WubbletKenoAudio::PlayVolcanoErupt() {
  WubbletKenoAudio* audio = Instance();
  if (audio == nullptr) return;
  // A second start would otherwise overwrite the only reference to the running loop, and nothing
  // could stop it.
  StopVolcanoErupt();
  audio->volcanoSource = PlaySoundLoop(audio->volcanoErupt);
}

void WubbletKenoAudio::StopVolcanoErupt() {
  WubbletKenoAudio* audio = Instance();
  if (audio == nullptr || !audio->volcanoSource) return;
  audio->volcanoSource->Stop();
  // Emptying the reference makes a repeated stop do nothing.
  audio->volcanoSource = {};
}

}  // namespace Keno::Wubblet
