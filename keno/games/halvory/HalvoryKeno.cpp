/*
 * Runs a keno round in which the winnings multiplier is picked before the draw but revealed in the
 * middle of it. On the way into the Draw state the intercept has the game choose the hidden
 * multiplier and a ball count; when the draw reaches that count, the game pauses the draw
 * animation, spins a reel on the paytable panels, publishes the multiplier and resumes. The cards
 * read the published value when they work out winnings. The forced-draw screen can replace the
 * random choice where forced outcomes are allowed.
 */
#include "keno/games/halvory/HalvoryKeno.h"

#include <algorithm>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/startup/GaffChecker.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/core/KenoRoundServices.h"
#include "keno/display/KenoDrawAnimation.h"
#include "keno/games/halvory/HalvoryKenoViews.h"

// Index: the game (choice, reveal, resets); the card; the intercept; the draw animation; the forced-draw screen;
// the audio.

namespace Keno::Halvory {

namespace {

HalvoryKenoPaytableBoardManager* Panels() { return HalvoryKenoPaytableBoardManager::GetInstance(); }

// Null when the current draw animation is of another type, so callers check the result before
// using it.
HalvoryKenoDrawAnimation* Animation() { return dynamic_cast<HalvoryKenoDrawAnimation*>(KenoDrawAnimation::Instance()); }

// Forced outcomes are a training tool: never in tracked play, whatever else allows them.
bool ForcedAllowed() {
  return Common::Core::GaffChecker::CanGaff() && !KenoRoundServices::Get().IsTrackingPlay();
}

}  // namespace

// ---------------------------------------------------------------- the game

HalvoryKenoGame* HalvoryKenoGame::GetInstance() { return dynamic_cast<HalvoryKenoGame*>(Instance()); }

// Walks the running sum of the weights until it passes a random r in [0, total). With weights 5,
// 3, 2 and r = 5, the first sum 5 is not above r and the second, 8, is, so the second entry wins.
// A zero weight can never win. The keep value comes back when there is no weight to draw from.
int HalvoryKenoGame::ChooseWeighted(const std::vector<HalvoryMultiplierWeight>& weights, int total, int keep) {
  if (total <= 0) return keep;
  const int r = Engine::Random::Range(0, total);
  int sum = 0;
  for (const HalvoryMultiplierWeight& entry : weights) {
    sum += entry.Weight;
    if (r < sum) return entry.Val;
  }
  return keep;
}

void HalvoryKenoGame::SetBonusEligibility(std::function<void()> callback) {
  const HalvoryKenoPickScreen* screen = HalvoryKenoPickScreen::GetInstance();
  // The permission is asked again at each draw, so a multiplier left selected on the screen has no
  // effect once forcing is disallowed.
  if (ForcedAllowed() && screen != nullptr && screen->HalvoryMultiplier > 1) {
    _nextMultiplier = screen->HalvoryMultiplier;
  } else {
    _nextMultiplier = ChooseWeighted(MultiplierWeights, _totalMultiplierWeights, _nextMultiplier);
  }
  // A choice of 1 means a plain round: the draw then runs through without a reel.
  isEligibileForBonus = _nextMultiplier > 1;
  // The upper bound is excluded, so the reel's ball count is 1 to 10.
  bonusStartValue = Engine::Random::Range(1, 11);
  if (callback) callback();
}

void HalvoryKenoGame::OnChosenDrawn(int number) {
  (void)number;
  HalvoryKenoDrawAnimation* animation = Animation();
  // The count must match exactly, not merely be reached. The draw loop raises its count after
  // DrawChosen returns, so a report made from inside that call still sees the number of earlier
  // balls.
  if (!isEligibileForBonus || animation == nullptr || animation->GetDrawCount() != bonusStartValue) return;
  // Cleared before the reel starts, so a draw spins at most one.
  isEligibileForBonus = false;
  animation->PauseDraw(true);
  HalvoryKenoAudio::PlayBonusRoll();
  const Engine::Ref<HalvoryKenoDrawAnimation> paused(animation);
  StartRoutine(DrawHalvoryMultiplier([paused] {
    if (paused) paused->PauseDraw(false);
    HalvoryKenoAudio::PlayBonusStop();
  }));
}

// The reel is only show: it shuffles 2 to 5 once and repeats that order, while the result was
// fixed in SetBonusEligibility and may be a value the reel never displays.
Engine::Routine HalvoryKenoGame::DrawHalvoryMultiplier(std::function<void()> callback) {
  std::vector<int> remaining = {2, 3, 4, 5}, reel;
  while (!remaining.empty()) {
    const size_t pick = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(remaining.size())));
    reel.push_back(remaining[pick]);
    remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  // Each flip waits for its time from the reel's start, so the frames' rounding does not add up over 17 flips.
  const float start = Engine::Time::time();
  for (int k = 0; k < kReelFlips; ++k) {
    if (HalvoryKenoPaytableBoardManager* panels = Panels()) {
      panels->Set_Reel(reel[static_cast<size_t>(k % 4)]);
      panels->Show_Reel(true);
    }
    // A flip that is already late gets a wait of zero, which lets the reel catch up with its
    // timetable.
    co_await Engine::Seconds(std::max(0.0f, start + kFlipTimes[k] - Engine::Time::time()));
  }
  if (HalvoryKenoPaytableBoardManager* panels = Panels()) {
    panels->Set_Wins(_nextMultiplier);
    panels->Show_Reel(false);
    panels->Show_Wins(true);
  }
  // Until this point the cards pay unmultiplied. The overview is refreshed after the assignment so
  // that it can use the new value, and the callback comes last so that no ball falls before the
  // result is in place.
  HalvoryMultiplier = _nextMultiplier;
  _nextMultiplier = 1;
  if (HalvoryKenoPaytableBoardManager* panels = Panels()) panels->RefreshOverview();
  if (callback) callback();
}

// Maps a multiplier to its place in both sprite lists, which must therefore share this order.
// Values without a case, 1 included, take the seventh picture.
int HalvoryKenoGame::PictureIndex(int multiplier) {
  switch (multiplier) {
    case 2: return 0;
    case 3: return 1;
    case 4: return 2;
    case 5: return 3;
    case 8: return 4;
    case 10: return 5;
    default: return 6;
  }
}

// A list too short for the index gives an empty name instead of an out-of-range read.
std::string HalvoryKenoGame::GetMultiplierSprite(int multiplier) const {
  const size_t index = static_cast<size_t>(PictureIndex(multiplier));
  return index < multiplierSprites.size() ? multiplierSprites[index] : std::string();
}

std::string HalvoryKenoGame::GetMultiplierHighlightSprite(int multiplier) const {
  const size_t index = static_cast<size_t>(PictureIndex(multiplier));
  return index < multiplierHighlightSprites.size() ? multiplierHighlightSprites[index] : std::string();
}

void HalvoryKenoGame::OnGameStateBegins(GameState state) {
  // Rounds without a revealed multiplier leave the panels as they are.
  if (state != GameState::CollectWinnings || HalvoryMultiplier <= 1) return;
  if (HalvoryKenoPaytableBoardManager* panels = Panels()) {
    panels->Show_LastPaid(true);
    panels->Show_Bling(false);
    panels->Show_Paid(true);
    panels->Show_Super(false);
  }
}

void HalvoryKenoGame::ClearLastGame() {
  YendrickKenoGame::ClearLastGame();
  isEligibileForBonus = false;
  bonusStartValue = 0;
  _nextMultiplier = 1;
  HalvoryMultiplier = 1;
}

// A multiplier won at the old bet must not carry over to the new one.
void HalvoryKenoGame::OnBetChanged(int bet) {
  (void)bet;
  isEligibileForBonus = false;
  bonusStartValue = 0;
  HalvoryMultiplier = 1;
  if (HalvoryKenoPaytableBoardManager* panels = Panels()) panels->RefreshOverview();
}

void HalvoryKenoGame::Start() {
  // No round record and no card data: the cards' own picks, catches and the level are what pays.
  isEligibileForBonus = false;
  bonusStartValue = 0;
  HalvoryMultiplier = 1;
  // Passing the field to its own setter works because the parameter is a copy; the call is there
  // to compute the total for weights already in place.
  SetMultiplierWeights(MultiplierWeights);
  if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->SetState(GameState::Pick);
}

void HalvoryKenoGame::SetMultiplierWeights(std::vector<HalvoryMultiplierWeight> weights) {
  MultiplierWeights = std::move(weights);
  // The total must equal the sum of the weights: a smaller one would put the last entries out of
  // reach, a larger one would let ChooseWeighted fall through to its keep value.
  _totalMultiplierWeights = 0;
  for (const HalvoryMultiplierWeight& entry : MultiplierWeights) _totalMultiplierWeights += entry.Weight;
}

void HalvoryKenoGame::OnEnable() {
  VornicKenoGame::OnEnable();
  // The handle is kept so that OnDisable can remove exactly this listener; otherwise the event
  // would still call a disabled game.
  drawn_ = KenoDrawAnimation::OnChosenDrawn.Add([this](int number) { OnChosenDrawn(number); });
}

void HalvoryKenoGame::OnDisable() {
  VornicKenoGame::OnDisable();
  KenoDrawAnimation::OnChosenDrawn.Remove(drawn_);
}

// ---------------------------------------------------------------- the card

void HalvoryKenoCard::OnPicked(bool picked) {
  if (HalvoryKenoPaytableBoardManager* panels = Panels()) panels->Reset_Halvory();
  VornicKenoCard::OnPicked(picked);
}

// A payout of 12 under a multiplier of 5 gives 60, or 12 when multiplied is false.
int HalvoryKenoCard::GetWinnings(bool multiplied) const {
  const int payout = GetPayout();
  const HalvoryKenoGame* game = HalvoryKenoGame::GetInstance();
  return multiplied && game != nullptr && game->HalvoryMultiplier > 1 ? payout * game->HalvoryMultiplier : payout;
}

// ---------------------------------------------------------------- the intercept

void HalvoryKenoGameStateIntercept::Intercept(GameState queued) {
  HalvoryKenoGame* game = HalvoryKenoGame::GetInstance();
  // States other than Draw pass straight through.
  if (queued != GameState::Draw || game == nullptr) {
    ContinueGameState();
    return;
  }
  if (HalvoryKenoPaytableBoardManager* panels = Panels()) panels->StopFlashPaysRoutine();
  const Engine::Ref<HalvoryKenoGameStateIntercept> self(this);
  // The callback runs inside SetBonusEligibility, so the state moves on only after the multiplier
  // and ball count are set.
  game->SetBonusEligibility([self] {
    if (self) self->ContinueGameState();
  });
}

// ---------------------------------------------------------------- the draw animation

void HalvoryKenoDrawAnimation::BeginAnimation() {
  // Reset ahead of the base call, so a pause or count left from the previous draw cannot affect
  // this one.
  pauseDraw = false;
  drawCount = 0;
  speedMultiplier = 1;
  VornicKenoDrawAnimation::BeginAnimation();
}

Engine::Routine HalvoryKenoDrawAnimation::DrawChosenLoop() {
  co_await Engine::Seconds(delayBetweenDrawAnimationAndChosenRelease);
  const KenoGame* game = KenoGame::Instance();
  // Copied, because the loop spans many frames and the game's list could change meanwhile. Without
  // a game or a chosen list it is empty, and the draw completes at once.
  const std::vector<int> chosen = game != nullptr && game->CurrentChosen() ? game->CurrentChosen()->chosen
                                                                           : std::vector<int>{};
  // Balls are released from the last position down to the first.
  for (int position = static_cast<int>(chosen.size()) - 1; position >= 0; --position) {
    // The speed divides the wait: 0.6 seconds at speed 2 becomes 0.3. The pause is tested after
    // the wait, so one set during it still holds back the next ball.
    co_await Engine::Seconds(NextWait() / static_cast<float>(speedMultiplier));
    while (pauseDraw) co_await Engine::NextFrame();
    DrawChosen(position, chosen[static_cast<size_t>(position)]);
    ++drawCount;
  }
  AnimationComplete();
  isDrawing_ = false;
}

// ---------------------------------------------------------------- the forced-draw screen

HalvoryKenoPickScreen* HalvoryKenoPickScreen::GetInstance() { return dynamic_cast<HalvoryKenoPickScreen*>(Instance()); }

// At index 0 the button's own picture shows and the group is hidden; at other indexes the button
// turns transparent and the group shows the multiplier's picture.
void HalvoryKenoPickScreen::ShowIndex() {
  HalvoryMultiplier = kMultipliers[static_cast<size_t>(multiplierIndex)];
  if (multiplierButton) {
    if (Engine::Image* image = multiplierButton->image()) image->color = Engine::Color(1, 1, 1, multiplierIndex == 0 ? 1.0f : 0.0f);
  }
  if (multiplierGroup) {
    if (Engine::GameObject* picture = multiplierGroup->Find("IMG_Multiplier")) {
      const HalvoryKenoGame* game = HalvoryKenoGame::GetInstance();
      if (auto* image = picture->GetComponent<Engine::Image>(); image != nullptr && game != nullptr) {
        image->SetSprite(game->GetMultiplierSprite(HalvoryMultiplier));
      }
    }
    multiplierGroup->SetActive(multiplierIndex > 0);
  }
}

void HalvoryKenoPickScreen::IncrementMultiplier() {
  // Steps past the last multiplier wrap to index 0, which hides the group again.
  multiplierIndex = (multiplierIndex + 1) % static_cast<int>(kMultipliers.size());
  ShowIndex();
  KenoAudio::ButtonPress();
}

void HalvoryKenoPickScreen::Clear() {
  multiplierIndex = 0;
  ShowIndex();
  KenoPickScreen::Clear();
}

void HalvoryKenoPickScreen::Start() {
  if (multiplierButton) {
    // The listener holds a checked reference, since the button may outlive this screen.
    multiplierButton->onClick.AddListener([self = Engine::Ref<HalvoryKenoPickScreen>(this)] {
      if (self) self->IncrementMultiplier();
    });
  }
  multiplierIndex = 0;
  ShowIndex();
}

// ---------------------------------------------------------------- the audio

namespace {
// Null under another audio type; the play calls then stay silent, as they do for a clip that is
// not set.
HalvoryKenoAudio* Audio() { return dynamic_cast<HalvoryKenoAudio*>(KenoAudio::Instance()); }
}  // namespace

void HalvoryKenoAudio::PlayBonusRoll() {
  if (HalvoryKenoAudio* audio = Audio(); audio != nullptr && audio->bonusRoll) PlaySoundOnce(audio->bonusRoll);
}

void HalvoryKenoAudio::PlayBonusStop() {
  if (HalvoryKenoAudio* audio = Audio(); audio != nullptr && audio->bonusStop) PlaySoundOnce(audio->bonusStop);
}

}  // namespace Keno::Halvory
