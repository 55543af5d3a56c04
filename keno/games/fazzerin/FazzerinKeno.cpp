/*
 * Runs a keno round that can offer a second bet for extra balls once the normal draw has ended.
 * DrawAnimationsComplete tests the catch; if it qualifies, the win so far is stored and the play
 * bar shows the offer with its two buttons. Declining goes straight to CollectWinnings; accepting
 * takes a second bet and starts the Fazzerin routine, which reveals the bought balls and then
 * enters the same state. While that routine runs, bonusDraw_ tells the board to treat hits as
 * bonus hits and the play bar to show the split win banner.
 */
#include "keno/games/fazzerin/FazzerinKeno.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoBettingSystem.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/core/KenoRoundServices.h"
#include "keno/display/KenoRevealBalls.h"

namespace Keno::Fazzerin {

// ---------------------------------------------------------------- the game

FazzerinKenoGame* FazzerinKenoGame::GetInstance() { return dynamic_cast<FazzerinKenoGame*>(KenoGame::Instance()); }

// The round's record takes precedence; the member serves only when there is no record.
int FazzerinKenoGame::BaseGameWin() const {
  const Classic::GameData* record = Record();
  return record != nullptr ? record->RoundPayout : baseGameWin;
}

// Writes both places, so BaseGameWin gives the same value if the record is gone later.
void FazzerinKenoGame::SetBaseGameWin(int value) {
  if (Classic::GameData* record = Record()) record->SetRoundPayout(value);
  baseGameWin = value;
}

// Decides whether a catch earns the offer. No hit never does; 10 picks need at least 3 hits, 6 to
// 9 picks at least 2, fewer picks just 1. The catch must also lie below the number of entries the
// table holds for that pick count, or below the pick count itself without a table: 5 of 5 then
// gets no offer.
bool FazzerinKenoGame::ShouldTriggerFazzerin(const KenoPaytable* table, int picks, int hits) {
  if (hits <= 0) return false;
  if (picks == 10 && hits <= 2) return false;
  if (picks >= 6 && picks <= 9 && hits == 1) return false;
  const int spots = table != nullptr ? static_cast<int>(table->GetWinsForPick(picks).size()) : picks;
  return hits < spots;
}

// When the offer is made, the base step is skipped and the round waits for the player;
// CancelFazzerin or the end of the reveal moves it on.
void FazzerinKenoGame::DrawAnimationsComplete() {
  KenoGameStateManager* manager = KenoGameStateManager::Instance();
  const KenoBoard* board = KenoBoard::instance();
  if (manager != nullptr && board != nullptr && ShouldTriggerFazzerin(manager->GetPaytable(), board->numPicked, board->Hits())) {
    TriggerFazzerin();
    return;
  }
  KenoGame::DrawAnimationsComplete();
}

void FazzerinKenoGame::TriggerFazzerin() {
  FazzerinKenoAudio::PlayBonusStart();
  Invoke("CallEnableBonusAnimator", [this] { CallEnableBonusAnimator(); }, kOfferDelay);
}

void FazzerinKenoGame::CallEnableBonusAnimator() {
  // The win has to be stored before bonus balls add hits, because the win banner later gets the
  // bonus share by subtracting it from the total.
  SetBaseGameWin(Winnings());
  if (FazzerinKenoPlayBar* playBar = FazzerinKenoPlayBar::GetInstance()) playBar->EnableBonusAnimator();
}

// Returns false with nothing drawn or charged, so the caller can leave the offer up. On success
// the second bet equals the current bet.
bool FazzerinKenoGame::StartFazzerin() {
  KenoGameStateManager* manager = KenoGameStateManager::Instance();
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  const int bet = betting != nullptr ? betting->GetCurrentBet() : 0;
  // The second bet is refused, like a first one, when the credits do not cover it (CanAfford announces it).
  if (manager == nullptr || !manager->CanAfford(bet)) return false;
  // The numbers are settled here, before the reveal starts; the animation only shows them.
  std::vector<int> values;
  for (int i = 0; i < kBoughtBalls; ++i) values.push_back(DrawFromBag());
  manager->CollectBet();
  KenoRoundServices::Get().AddBonusBet(bet);
  if (FazzerinKenoDrawAnimation* animation = FazzerinKenoDrawAnimation::GetInstance()) {
    animation->StartRoutine(animation->Fazzerin(values));
  }
  return true;
}

// Takes the first win as it stands: no extra ball is drawn and no second bet is collected.
void FazzerinKenoGame::CancelFazzerin() {
  if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->SetState(GameState::CollectWinnings);
}

// ---------------------------------------------------------------- the draw and the board

FazzerinKenoDrawAnimation* FazzerinKenoDrawAnimation::GetInstance() {
  return dynamic_cast<FazzerinKenoDrawAnimation*>(KenoDrawAnimation::Instance());
}

// Caches the path's world positions. Each rect is synced first so that the position read is up to
// date, and empty entries are skipped.
void FazzerinKenoDrawAnimation::SetWaypoints() {
  waypointPositions_.clear();
  for (const auto& point : pathWaypoints) {
    if (!point) continue;
    if (const auto* rect = point->GetComponent<Engine::RectTransform>()) rect->Sync();
    waypointPositions_.push_back(point->position());
  }
}

void FazzerinKenoDrawAnimation::BeginAnimation() {
  if (waypointPositions_.empty()) SetWaypoints();
  const KenoGame* game = KenoGame::Instance();
  // One empty slot per ball to be drawn; the count is held at 0 or above because a negative one
  // would turn into a huge size_t.
  chosenInstances_.assign(static_cast<size_t>(std::max(0, game != nullptr ? game->numDrawnNumbers : 0)), {});
  StartRoutine(DrawChosenLoop());
  OnBeginDrawAnimation.Raise();
}

Engine::Routine FazzerinKenoDrawAnimation::DrawChosenLoop() {
  co_await Engine::Seconds(delayBetweenDrawAnimationAndChosenRelease);
  const KenoGame* game = KenoGame::Instance();
  // The routine keeps its own copy of the numbers, since it is suspended between balls and the
  // round's list could change meanwhile.
  const std::vector<int> chosen = game != nullptr && game->CurrentChosen() ? game->CurrentChosen()->chosen : std::vector<int>{};
  // Set before the loop because DrawChosen compares against it to recognise the last ball: 20
  // numbers give 19.
  lastDrawIndex = static_cast<int>(chosen.size()) - 1;
  for (size_t index = 0; index < chosen.size(); ++index) {
    co_await Engine::Seconds(drawDuration);
    DrawChosen(static_cast<int>(index), chosen[index]);
  }
}

// Releases one ball, on the path if a first waypoint and a parent are set. Only the last ball
// carries the completion callback, so the draw ends once that ball has arrived and not when it is
// released.
void FazzerinKenoDrawAnimation::DrawChosen(int index, int number) {
  const bool onPath = !pathWaypoints.empty() && pathWaypoints.front() && drawParent;
  KenoChosenValue* ball = onPath ? MakeBall(index, number, *pathWaypoints.front(), *drawParent) : MakeBall(index, number);
  if (ball != nullptr) ball->transform().localEulerAngles = {0, 0, Engine::Random::Range(0.0f, 359.0f)};
  auto* pathBall = dynamic_cast<FazzerinKenoChosenValue*>(ball);
  if (index == lastDrawIndex && pathBall != nullptr) {
    // The callback fires after the ball's travel, so it holds a checked reference in case the
    // animation object is gone by then.
    pathBall->NotifyOnComplete([self = Engine::Ref<FazzerinKenoDrawAnimation>(this)] {
      if (self) self->AnimationComplete();
    });
  }
  OnChosenDrawn.Raise(number);
  // A scene without path balls still ends its draw, with the last number.
  if (index == lastDrawIndex && pathBall == nullptr) AnimationComplete();
}

// The given duration is ignored: travel time is kPathSeconds for the whole path. Without waypoints
// the ball goes directly to its slot.
void FazzerinKenoChosenValue::Init(int number, Engine::Vector2 target, float duration) {
  (void)duration;
  ShowNumber(number);
  const FazzerinKenoDrawAnimation* animation = FazzerinKenoDrawAnimation::GetInstance();
  if (animation == nullptr || animation->WaypointPositions().empty()) {
    MoveComplete(target);
    return;
  }
  Engine::Tweens::Path(gameObject(), animation->WaypointPositions(), kPathSeconds, false)
      .OnComplete([self = Engine::Ref<FazzerinKenoChosenValue>(this), target] {
        if (self) self->MoveComplete(target);
      });
}

void FazzerinKenoChosenValue::MoveComplete(Engine::Vector2 target) {
  MoveToFinalPosition(target, kSlotSeconds);
  // The delay counts from the start of the slide into the slot, not from its end. Balls without a
  // callback schedule nothing.
  if (completeCallback) Invoke("Notify", [this] { Notify(); }, kNotifyDelay);
}

void FazzerinKenoChosenValue::Notify() {
  if (completeCallback) completeCallback();
}

void FazzerinKenoDrawAnimation::ClearChosenInstances() {
  KenoDrawAnimation::ClearChosenInstances();
  ResetRevealBalls(fazzerinBalls, fazzerinTexts);
}

// Reveals the bought balls. Each number shown is raised through OnChosenDrawn, like a normal ball,
// so the board reacts through the same event.
Engine::Routine FazzerinKenoDrawAnimation::Fazzerin(std::vector<int> values) {
  bonusDraw_ = true;
  auto shown = [](size_t, int number) { OnChosenDrawn.Raise(number); };
  auto done = [] {
    if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->SetState(GameState::CollectWinnings);
  };
  // Started outside the await: a callback temporary inside a co_await expression is not safe on our compiler.
  const Engine::RoutineHandle reveal =
      StartRoutine(RevealBalls(fazzerinBalls, fazzerinTexts, std::move(values), fazzerinRotateDuration, shown, done));
  co_await reveal;
  // The flag must outlast the done callback: the play bar reads it when CollectWinnings begins,
  // and clearing it sooner would keep the win banner hidden.
  bonusDraw_ = false;
}

// Normal balls, and bonus balls that miss, take the base path. A bonus hit is handled here: the
// cell changes its picture, the bonus sound plays and the hit is counted.
void FazzerinKenoBoard::OnChosenDrawn(int number) {
  const FazzerinKenoDrawAnimation* animation = FazzerinKenoDrawAnimation::GetInstance();
  if (animation == nullptr || !animation->BonusDraw() || !IsChosenAHit(number)) {
    KenoBoard::OnChosenDrawn(number);
    return;
  }
  for (auto& cell : values) {
    if (cell && cell->number == number) cell->SetHit(true);
  }
  FazzerinKenoAudio::PlayBonusHit();
  Hit(number);
}

// ---------------------------------------------------------------- the cells

namespace {
std::string SpriteName(const Engine::Image* image) { return image != nullptr ? image->sprite.name : std::string(); }
Engine::Image* BadgeImage(const Engine::Ref<Engine::GameObject>& badge) {
  return badge ? badge->GetComponent<Engine::Image>() : nullptr;
}
}  // namespace

// Remembers the resting pictures and colours that SetHit goes back to, so it has to run before a
// hit has changed them. A missing image leaves an empty name.
void FazzerinKenoBoardValue::KeepDefaultPictures() {
  // The number stays in sight when the cell is marked.
  numberObject_ = {};
  defaultButtonSprite = SpriteName(buttonImage_.Get());
  if (buttonImage_) defaultButtonColor_ = buttonImage_->color;
  const Engine::Image* badge = BadgeImage(pickBadge);
  defaultPickedSprite = SpriteName(badge);
  if (badge != nullptr) defaultPickedColor_ = badge->color;
}

void FazzerinKenoBoardValue::Start() { KeepDefaultPictures(); }

void FazzerinKenoBoardValue::Pick(bool doPick, bool silent) {
  // The number is never hidden here, whichever hook ran first.
  numberObject_ = {};
  KenoBoardValue::Pick(doPick, silent);
}

// Draws on the cell itself when it is not picked and on the pick badge when it is. False restores
// the remembered look. Sprite and tint fall back separately, so a hit with a tint but no sprite
// keeps the default picture and only changes colour.
void FazzerinKenoBoardValue::SetHit(bool hit) {
  if (!isPicked) {
    if (Engine::Image* cell = buttonImage_.Get()) {
      cell->SetSprite(hit && !hitSprite.empty() ? hitSprite : defaultButtonSprite);
      cell->color = hit && hitTint ? *hitTint : defaultButtonColor_;
    }
  } else if (Engine::Image* badge = BadgeImage(pickBadge)) {
    badge->SetSprite(hit && !winSprite.empty() ? winSprite : defaultPickedSprite);
    badge->color = hit && winTint ? *winTint : defaultPickedColor_;
  }
}

// ---------------------------------------------------------------- the pay column

void FazzerinKenoPaytableBoard::UpdateTexts(int picks) {
  for (const auto& text : hitTexts) {
    if (text) text->color = normalColor;
  }
  for (const auto& text : winTexts) {
    if (text) text->color = normalColor;
  }
  if (picks < 0 || picks >= static_cast<int>(highlightCounts.size())) return;
  const int first = highlightOffset[static_cast<size_t>(picks)];
  for (int row = first; row < first + highlightCounts[static_cast<size_t>(picks)]; ++row) SetRowColor(row, triggerBonusColor);
}

void FazzerinKenoPaytableBoard::UpdateDisplay(int picks, int bet, float multi) {
  KenoPaytableBoard::UpdateDisplay(picks, bet, multi);
  // Comes after the base update so that the highlights are the last colours applied.
  UpdateTexts(picks);
}

void FazzerinKenoPaytableBoard::ClearBoard() {
  KenoPaytableBoard::ClearBoard();
  StopDisplayingWins();
}

void FazzerinKenoPaytableBoard::OnHit(int hits) {
  KenoPaytableBoard::OnHit(hits);
  // The row of the catch so far lights while the balls fall, not only after the draw.
  StartDisplayingWins();
}

void FazzerinKenoPaytableBoard::StopDisplayingWins() {
  // Without a running display there is no winning row to restore.
  if (!DisplayStarted()) return;
  KenoPaytableBoard::StopDisplayingWins();
  const KenoBoard* board = KenoBoard::instance();
  UpdateTexts(board != nullptr ? board->numPicked : 0);
  // Runs after UpdateTexts, so the former winning row ends in its stored rest colour and not in
  // the one just applied.
  SetRowColor(winningTextIndex_, rowRestColor_);
}

void FazzerinKenoBonusStartBanner::OnEnable() {
  if (const KenoBettingSystem* betting = KenoBettingSystem::instance()) SetBet(betting->GetCurrentBet());
}

// Bets count from 1 and the pictures from 0, so a bet of 3 shows credits[2]. A bet outside the
// list leaves picture and label as they were.
void FazzerinKenoBonusStartBanner::SetBet(int bet) {
  if (bet < 1 || bet > static_cast<int>(credits.size())) return;
  if (creditImage) creditImage->SetSprite(credits[static_cast<size_t>(bet - 1)]);
  if (creditLabel) creditLabel->text = std::to_string(bet);
}

// ---------------------------------------------------------------- sounds

FazzerinKenoAudio* FazzerinKenoAudio::GetInstance() { return dynamic_cast<FazzerinKenoAudio*>(KenoAudio::Instance()); }

void FazzerinKenoAudio::PlayBonusStart() {
  if (auto* audio = GetInstance()) PlaySoundOnce(audio->bonusStart);
}

void FazzerinKenoAudio::PlayBonusAnimation() {
  // The loop's source is kept because StopBonusAnimation needs it to end the sound.
  if (auto* audio = GetInstance()) audio->bonusAnimationSource_ = PlaySoundLoop(audio->bonusAnimation);
}

void FazzerinKenoAudio::StopBonusAnimation() {
  auto* audio = GetInstance();
  if (audio == nullptr || audio->bonusAnimationSource_ == nullptr) return;
  audio->bonusAnimationSource_->Stop();
  // Cleared so that a further call does nothing; DisableBonusAnimator also runs at Start, when no
  // loop has been started.
  audio->bonusAnimationSource_ = nullptr;
}

void FazzerinKenoAudio::PlayBonusHit() {
  if (auto* audio = GetInstance()) PlaySoundOnce(audio->bonusHit);
}

// ---------------------------------------------------------------- the play bar

FazzerinKenoPlayBar* FazzerinKenoPlayBar::GetInstance() { return dynamic_cast<FazzerinKenoPlayBar*>(KenoPlayBar::Instance()); }

namespace {
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
void SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}
}  // namespace

void FazzerinKenoPlayBar::Start() {
  KenoPlayBar::Start();
  ShowBanner(true);
  ShowBonusCompleteBanner(false);
  DisableBonusAnimator();
}

void FazzerinKenoPlayBar::OnEnable() {
  KenoPlayBar::OnEnable();
  // The handle is kept for OnDisable, which removes the listener so that it does not call a
  // disabled bar.
  stateBegins_ = KenoGameStateManager::OnGameStateBegins.Add([this](GameState state) { OnGameStateBegins(state); });
}

void FazzerinKenoPlayBar::OnDisable() {
  KenoGameStateManager::OnGameStateBegins.Remove(stateBegins_);
  KenoPlayBar::OnDisable();
}

void FazzerinKenoPlayBar::SetupButtons() {
  KenoPlayBar::SetupButtons();
  const Engine::Ref<FazzerinKenoPlayBar> self(this);
  if (startNewGameButton) {
    startNewGameButton->onClick.AddListener([self] {
      if (self) self->StartNewGamePressed();
    });
  }
  if (fazzerinStartButton) {
    fazzerinStartButton->onClick.AddListener([self] {
      if (self) self->StartFazzerinPressed();
    });
  }
  // Both buttons stay hidden until EnableBonusAnimator makes the offer.
  SetShown(startNewGameButton, false);
  SetShown(fazzerinStartButton, false);
}

// Puts up the offer in place of the side banner. DisableBonusAnimator undoes each step, so
// anything added here needs its counterpart there.
void FazzerinKenoPlayBar::EnableBonusAnimator() {
  SetShown(sideBanner, false);
  SetShown(bonusRoundObject, true);
  if (bonusRoundAnimator) bonusRoundAnimator->SetBool("doPlay", true);
  SetShown(startNewGameButton, true);
  SetShown(fazzerinStartButton, true);
  FazzerinKenoAudio::PlayBonusAnimation();
}

void FazzerinKenoPlayBar::DisableBonusAnimator() {
  SetShown(sideBanner, true);
  if (bonusRoundAnimator) bonusRoundAnimator->SetBool("doPlay", false);
  SetShown(bonusRoundObject, false);
  SetShown(startNewGameButton, false);
  SetShown(fazzerinStartButton, false);
  FazzerinKenoAudio::StopBonusAnimation();
}

void FazzerinKenoPlayBar::ShowBanner(bool reveal) { SetShown(fazzerinBanner, reveal); }

// Fills the labels only when showing. A first win of 12 and a total of 20 read 12, 8 and 20;
// without a game all three read 0.
void FazzerinKenoPlayBar::ShowBonusCompleteBanner(bool show) {
  if (show) {
    const FazzerinKenoGame* game = FazzerinKenoGame::GetInstance();
    const int base = game != nullptr ? game->BaseGameWin() : 0;
    const int total = game != nullptr ? game->Winnings() : 0;
    if (winBannerFirstWinLabel) winBannerFirstWinLabel->text = std::to_string(base);
    if (winBannerBonusWinLabel) winBannerBonusWinLabel->text = std::to_string(total - base);
    if (winBannerTotalWinLabel) winBannerTotalWinLabel->text = std::to_string(total);
  }
  SetShown(fazzerinWinBanner, show);
}

void FazzerinKenoPlayBar::OnGameStateBegins(GameState state) {
  const FazzerinKenoDrawAnimation* animation = FazzerinKenoDrawAnimation::GetInstance();
  switch (state) {
    case GameState::Pick: ShowBanner(true); break;
    case GameState::Draw:
      ShowBanner(false);
      ShowBonusCompleteBanner(false);
      break;
    case GameState::CollectWinnings:
      // A round that ends without bonus balls also reaches this state, so the flag decides whether
      // the split banner appears.
      if (animation != nullptr && animation->BonusDraw()) ShowBonusCompleteBanner(true);
      break;
    default: break;
  }
}

// Declines the offer: the round moves on to collecting first, then the buttons and the looping
// sound go away.
void FazzerinKenoPlayBar::StartNewGamePressed() {
  if (auto* game = FazzerinKenoGame::GetInstance()) game->CancelFazzerin();
  DisableBonusAnimator();
}

void FazzerinKenoPlayBar::StartFazzerinPressed() {
  FazzerinKenoGame* game = FazzerinKenoGame::GetInstance();
  // Refused for want of credits, the offer stays up: the player can still take the first win.
  if (game == nullptr || !game->StartFazzerin()) return;
  DisableBonusAnimator();
}

}  // namespace Keno::Fazzerin
