/*
 * Turns button presses into state, bet and board calls, and shows credits and wins on the meters.
 * Awake builds the digit pictures and leaves the buttons dark, Start wires them, and OnEnable
 * subscribes to credit and bet changes. Which buttons may light depends on shared conditions: the
 * Pick state, a running quick pick, and the bet and marks read by OnBetChanged. A win runs on two
 * tweens that only move the meters; the balance itself changes when the credit tween completes, in
 * RollupCreditsComplete.
 */
#include "keno/ui/KenoPlayBar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "backend/APIInterface.h"
#include "engine/anim/Tweens.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Statics.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoBettingSystem.h"
#include "keno/core/KenoCredits.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/core/KenoRoundServices.h"
#include "keno/display/KenoAudio.h"
#include "keno/display/KenoBoard.h"
#include "keno/ui/KenoPickScreen.h"

// Index: the class-wide state; meter texts and durations; buttons; button states; labels and meters; roll-up;
// speed and volume; lifecycle.

namespace Keno {

Engine::Event<> KenoPlayBar::OnQuickpickBegan;
Engine::Event<> KenoPlayBar::OnQuickpickEnded;
Engine::Event<> KenoPlayBar::OnRollupComplete;
std::function<void()> KenoPlayBar::openGameInfo;

// ---------------------------------------------------------------- the class-wide state

namespace {

// The constant exists for the side effect of its initializer. The registered function drops the
// listeners and the panel opener, which as statics would otherwise outlive the objects that set
// them.
const bool registered = Engine::Statics::Register([] {
  KenoPlayBar::OnQuickpickBegan.Clear();
  KenoPlayBar::OnQuickpickEnded.Clear();
  KenoPlayBar::OnRollupComplete.Clear();
  KenoPlayBar::openGameInfo = nullptr;
});

constexpr int kMinusPicture = 10;
constexpr std::string_view kSuffixes = "KMB";

struct RollupStep {
  int upTo;
  float divisor;
};
// Must stay in ascending order, because CalculateRollupDuration takes the first step whose limit
// is not below the win.
constexpr std::array<RollupStep, 7> kRollupSteps = {{
    {100, 1}, {300, 2}, {1000, 5}, {5000, 10}, {10000, 50}, {20000, 100}, {50000, 200},
}};
constexpr float kRollupAboveSteps = 1000;
constexpr float kCreditsPerSecond = 30;

// The picture index of a meter character: a digit, the minus sign or a suffix.
int PictureOf(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c == '-') return kMinusPicture;
  const size_t suffix = kSuffixes.find(c);
  // K, M and B become 11, 12 and 13. MeterText produces nothing but digits, the minus sign and
  // these suffixes, so the fallback to 0 is no more than a guard.
  return suffix == std::string_view::npos ? 0 : kMinusPicture + 1 + static_cast<int>(suffix);
}

void SetInteractable(const Engine::Ref<Engine::Button>& button, bool on) {
  if (button) button->interactable = on;
}

void SetShown(const Engine::Ref<Engine::Button>& button, bool on) {
  if (button) button->gameObject()->SetActive(on);
}

KenoGameStateManager* Manager() { return KenoGameStateManager::Instance(); }

bool QuickPicking() {
  const KenoBoard* board = KenoBoard::instance();
  return board != nullptr && board->isQuickPicking;
}

bool InPick() { return KenoGameStateManager::GetState() == GameState::Pick; }

}  // namespace

KenoPlayBar* KenoPlayBar::Instance() { return Engine::InstanceSlot<KenoPlayBar>::Get(); }

// ---------------------------------------------------------------- meter texts and durations

std::string KenoPlayBar::MeterText(long long value, int positions) {
  const bool negative = value < 0;
  // Negated as an unsigned number, because the lowest long long has no positive counterpart and
  // negating it directly would overflow.
  const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                                : static_cast<unsigned long long>(value);
  const std::string sign = negative ? "-" : "";
  std::string text = sign + std::to_string(magnitude);
  if (static_cast<int>(text.size()) <= positions) return text;
  // Rounded down, so an abbreviated balance never reads as more than it is.
  unsigned long long scale = 1;
  // 1234567 on 6 positions has 7 characters, so it is tried as 1234K, which fits. The sign takes a
  // position too: -1234567 becomes -1234K and just fills the same meter.
  for (char suffix : kSuffixes) {
    scale *= 1000;
    text = sign + std::to_string(magnitude / scale) + suffix;
    if (static_cast<int>(text.size()) <= positions) return text;
  }
  // A meter too short for any form shows its largest value rather than a wrong one.
  return std::string(static_cast<size_t>(std::max(0, positions)), '9');
}

// Limits are inclusive, and the duration drops where the divisor changes: a win of 100 takes 100 /
// 30 / 1 = 3.33 seconds, one of 101 takes 101 / 30 / 2 = 1.68 seconds. A win of 0 gives a duration
// of 0.
float KenoPlayBar::CalculateRollupDuration(int winnings) {
  float divisor = kRollupAboveSteps;
  for (const RollupStep& step : kRollupSteps) {
    if (winnings <= step.upTo) {
      divisor = step.divisor;
      break;
    }
  }
  return static_cast<float>(winnings) / kCreditsPerSecond / divisor;
}

// ---------------------------------------------------------------- buttons

void KenoPlayBar::SetupButtons() {
  const Engine::Ref<KenoPlayBar> self(this);
  // Through the virtual slots, so a variant's override is what the buttons run.
  const auto wire = [&self](const Engine::Ref<Engine::Button>& button, void (KenoPlayBar::*press)()) {
    if (button) {
      button->onClick.AddListener([self, press] {
        if (self) (self.Get()->*press)();
      });
    }
  };
  wire(startButton, &KenoPlayBar::StartButtonPressed);
  wire(jamButton, &KenoPlayBar::JamButtonPressed);
  wire(eraseButton, &KenoPlayBar::EraseButtonPressed);
  wire(quickPickButton, &KenoPlayBar::QuickPickButtonPressed);
  wire(gameInfoButton, &KenoPlayBar::GameInfoButtonPressed);
  wire(pickButton, &KenoPlayBar::PickButtonPressed);
  wire(betOneButton, &KenoPlayBar::BetOneButtonPressed);
  wire(betMaxButton, &KenoPlayBar::BetMaxButtonPressed);
  wire(speedButton, &KenoPlayBar::SetSpeed);
  wire(volumeButton, &KenoPlayBar::VolumeButtonClicked);
  SetInitialSpeed();
  SetInitialVolume();
  // The jam button stays hidden until Rollup shows it, since there is nothing to skip before that.
  DisableJamButton();
}

void KenoPlayBar::StartButtonPressed() {
  KenoGameStateManager* manager = Manager();
  // A quick pick still marking would change the spots under the draw.
  if (manager == nullptr || !InPick() || QuickPicking()) return;
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  // Dark from the press on: a refusal leaves it so until the bet or the marks change (the prompt tells why),
  // unless the refusal's own answer (the frame's out-of-credits flow) has covered the bet again.
  DisableStartButton();
  // Without a betting system in the scene the bet counts as 0.
  if (!manager->CanAfford(betting != nullptr ? betting->GetTotalBet() : 0)) return;
  manager->SetState(GameState::Draw);
  OnButtonPressed();
}

// Both tweens have to end here. One leads to RollupComplete, which hides this button and raises
// OnRollupComplete; the other leads to the AddCredits call that books the win. Ending only the
// first would leave the credit meter counting and the balance unchanged for the rest of its time.
void KenoPlayBar::JamButtonPressed() {
  winTween_.Complete(true);
  creditsTween_.Complete(true);
  if (KenoAudio* audio = KenoAudio::Instance()) audio->RollupEnd();
}

void KenoPlayBar::EraseButtonPressed() {
  if (KenoGameStateManager::GetState() != GameState::Pick) return;
  if (KenoBoard* board = KenoBoard::instance()) board->EraseAllPicks();
  if (KenoGame* game = KenoGame::Instance()) game->ClearLastGame();
  OnButtonPressed();
}

void KenoPlayBar::QuickPickButtonPressed() {
  // One quick pick at a time, and only while the spots may change.
  if (!InPick() || QuickPicking()) return;
  DisableQuickPickButtons();
  DisableEraseButton();
  DisableStartButton();
  // Announced before the routine starts: its first mark comes at once, and listeners that wait out a quick pick
  // must not take that mark for one made by hand.
  OnQuickpickBegan.Raise();
  if (KenoBoard* board = KenoBoard::instance()) {
    const Engine::Ref<KenoPlayBar> self(this);
    board->StartRoutine(board->QuickPick([self] {
      if (self) self->OnQuickPickComplete();
    }));
  }
  OnButtonPressed();
}

void KenoPlayBar::OnQuickPickComplete() {
  // Outside Pick the round has set the buttons; a quick pick ending then must not light them again.
  if (!InPick()) {
    // Raised on this path too, since the begin was announced: a listener that waits out the quick
    // pick would otherwise go on waiting.
    OnQuickpickEnded.Raise();
    return;
  }
  EnableQuickPickButtons();
  EnableEraseButton();
  EnableStartButton();
  if (quickPickEnablesBetting) EnableBetButtons();
  // Comes last, so listeners find the buttons already in their new state.
  OnQuickpickEnded.Raise();
}

void KenoPlayBar::GameInfoButtonPressed() {
  if (openGameInfo) openGameInfo();
  OnButtonPressed();
}

void KenoPlayBar::PickButtonPressed() { KenoPickScreen::Open(); }

void KenoPlayBar::BetOneButtonPressed() {
  if (KenoBettingSystem* betting = KenoBettingSystem::instance()) betting->IncreaseBet(1);
  // Not once a bet at the maximum has started the draw: a quick pick would change the marks under it; nor while
  // one is running.
  if (InPick() && !QuickPicking()) EnableQuickPickButtons();
  OnButtonPressed();
}

void KenoPlayBar::BetMaxButtonPressed() {
  if (KenoBettingSystem* betting = KenoBettingSystem::instance()) betting->MaxBet();
  // The state is read after MaxBet, not before, because the bet call itself can have moved the
  // round out of Pick.
  if (InPick() && !QuickPicking()) EnableQuickPickButtons();
  OnButtonPressed();
}

void KenoPlayBar::OnButtonPressed() { KenoAudio::ButtonPress(); }

// ---------------------------------------------------------------- button states

bool KenoPlayBar::PickButtonAllowed() const {
  return isTrainingModeActive || Common::Core::API::APIInterface::GetUser().dev;
}

void KenoPlayBar::EnablePlayBarButtons() {
  SetInteractable(gameInfoButton, true);
  const bool pickAllowed = PickButtonAllowed();
  SetShown(pickButton, pickAllowed);
  SetInteractable(pickButton, pickAllowed);
  EnableStartButton();
  EnableBetButtons();
  // QUICK PICK stays dark while the others light up. In Pick, a press on bet one or bet max turns
  // it on.
  DisableQuickPickButtons();
  EnableEraseButton();
}

void KenoPlayBar::DisablePlayBarButtons() {
  SetInteractable(gameInfoButton, false);
  SetShown(pickButton, false);
  SetInteractable(pickButton, false);
  DisableStartButton();
  DisableBetButtons();
  DisableQuickPickButtons();
  DisableEraseButton();
}

void KenoPlayBar::EnableStartButton() { SetInteractable(startButton, true); }
void KenoPlayBar::DisableStartButton() { SetInteractable(startButton, false); }
void KenoPlayBar::EnableEraseButton() { SetInteractable(eraseButton, true); }
void KenoPlayBar::DisableEraseButton() { SetInteractable(eraseButton, false); }
void KenoPlayBar::EnableQuickPickButtons() { SetInteractable(quickPickButton, true); }
void KenoPlayBar::DisableQuickPickButtons() { SetInteractable(quickPickButton, false); }

void KenoPlayBar::EnableBetButtons() {
  SetInteractable(betOneButton, true);
  SetInteractable(betMaxButton, true);
}

void KenoPlayBar::DisableBetButtons() {
  SetInteractable(betOneButton, false);
  SetInteractable(betMaxButton, false);
}

// This button is shown and hidden as a whole, whereas start, erase, quick pick and the bet buttons
// stay in view and only stop reacting.
void KenoPlayBar::EnableJamButton() { SetShown(jamButton, true); }
void KenoPlayBar::DisableJamButton() { SetShown(jamButton, false); }

void KenoPlayBar::OnBetChanged(int bet) {
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  const KenoBoard* board = KenoBoard::instance();
  const KenoGame* game = KenoGame::Instance();
  // A bet equal to initialBet does not count as set, and without a betting system no bet does.
  // ERASE then needs one mark, START the game's minimum: with a minimum of 2 and a single mark,
  // ERASE lights and START stays dark.
  const bool betSet = betting != nullptr && bet > betting->initialBet;
  const int picked = board != nullptr ? board->numPicked : 0;
  // The quick pick's end sets ERASE and START from its marks; until then both stay off.
  if (QuickPicking()) {
    DisableEraseButton();
    DisableStartButton();
    return;
  }
  if (betSet && picked >= 1) {
    EnableEraseButton();
  } else {
    DisableEraseButton();
  }
  if (betSet && game != nullptr && picked >= game->minimumPicks) {
    EnableStartButton();
  } else {
    DisableStartButton();
  }
}

// Turning training off does not take the pick button from a developer user, because
// PickButtonAllowed accepts either condition.
void KenoPlayBar::SetTrainingMode(bool on) {
  isTrainingModeActive = on;
  const bool pickAllowed = PickButtonAllowed();
  SetInteractable(pickButton, pickAllowed);
  SetShown(pickButton, pickAllowed);
}

// ---------------------------------------------------------------- labels and meters

void KenoPlayBar::SetBetLabel(int bet) {
  if (betLabel) betLabel->text = (prefixBetLabel ? "BET " : "") + std::to_string(bet);
}

void KenoPlayBar::ShowGameOver() {
  if (gameOverLabel) gameOverLabel->SetActive(true);
}

void KenoPlayBar::HideGameOver() {
  if (gameOverLabel) gameOverLabel->SetActive(false);
}

void KenoPlayBar::CreateNumbers(DigitMeter& meter, const Engine::Ref<Engine::Image>& holder, int positions,
                                float shiftX) {
  // Sized before the holder is checked, so a meter without a holder still has one empty row per
  // position and ShowOnMeter can walk it without showing anything.
  meter.pictures.assign(static_cast<size_t>(std::max(0, positions)), {});
  meter.shown.assign(meter.pictures.size(), -1);
  if (!holder) return;
  for (int i = 0; i < positions; ++i) {
    for (const auto& picture : numberImages) {
      if (!picture) continue;
      Engine::GameObject* copy = Engine::Instantiate(*picture->gameObject(), holder->gameObject());
      const float width = Engine::RectTransform::On(*copy).size().x;
      copy->transform.localScale = {1, 1, 1};
      // Position 0 lands farthest right. With 6 positions, a picture width of 10 and no shift,
      // position 0 sits at 1.2 * 10 * 6 = 72 and position 5 at 12.
      copy->transform.localPosition = {shiftX + 1.2f * width * static_cast<float>(positions - i), 0,
                                       picture->gameObject()->transform.localPosition.z};
      copy->SetActive(false);
      meter.pictures[static_cast<size_t>(i)].emplace_back(copy->GetComponent<Engine::Image>());
    }
  }
}

void KenoPlayBar::CreateCreditNumbers() { CreateNumbers(creditMeter_, creditImage, creditsNumDigits, creditNumberShiftX); }

void KenoPlayBar::CreateWinNumbers() { CreateNumbers(winMeter_, winImage, winNumDigits, winNumberShiftX); }

// Every position already holds a hidden copy of each picture, so showing a value only switches
// objects on and off. The first loop darkens what the shown indices recorded; a picture switched
// on without being recorded there would stay lit under the next value.
void KenoPlayBar::ShowOnMeter(DigitMeter& meter, long long value, int positions) {
  for (size_t i = 0; i < meter.pictures.size(); ++i) {
    const int shown = meter.shown[i];
    if (shown >= 0 && shown < static_cast<int>(meter.pictures[i].size()) && meter.pictures[i][static_cast<size_t>(shown)]) {
      meter.pictures[i][static_cast<size_t>(shown)]->gameObject()->SetActive(false);
    }
    meter.shown[i] = -1;
  }
  const std::string text = MeterText(value, positions);
  for (size_t position = 0; position < text.size() && position < meter.pictures.size(); ++position) {
    // The text is read from its end, because position 0 is the rightmost. For 12K, position 0 gets
    // picture 11, position 1 the 2 and position 2 the 1.
    const int picture = PictureOf(text[text.size() - 1 - position]);
    auto& row = meter.pictures[position];
    if (picture < static_cast<int>(row.size()) && row[static_cast<size_t>(picture)]) {
      row[static_cast<size_t>(picture)]->gameObject()->SetActive(true);
      meter.shown[position] = picture;
    }
  }
}

// Changes the display only. The credit tween and the OnUpdateCredits subscription both come
// through here, so it must not write to the balance.
void KenoPlayBar::SetCredits(int credits) {
  if (useNumberSprites) {
    ShowOnMeter(creditMeter_, credits, creditsNumDigits);
  } else if (creditsLabel) {
    creditsLabel->text = std::to_string(credits);
  }
}

void KenoPlayBar::SetWin(int amount) {
  if (useNumberSprites) {
    ShowOnMeter(winMeter_, amount, winNumDigits);
  } else if (winLabel) {
    winLabel->text = std::to_string(amount);
  }
}

void KenoPlayBar::HideWin() {
  if (!useNumberSprites) {
    if (winLabel) winLabel->text.clear();
    return;
  }
  // Zero positions make MeterText return an empty text, so this call only darkens the digits that
  // are lit. Rollup shows winImage again before the next count.
  ShowOnMeter(winMeter_, 0, 0);
  if (winImage) winImage->gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- roll-up

void KenoPlayBar::Rollup(int winnings) {
  if (useNumberSprites && winImage) winImage->gameObject()->SetActive(true);
  // Shown before the tween is created, so that RollupComplete, however soon it comes, is the later
  // of the two and leaves the button hidden.
  EnableJamButton();
  const float duration = CalculateRollupDuration(winnings);
  if (KenoAudio* audio = KenoAudio::Instance()) audio->Rollup(duration);
  const Engine::Ref<KenoPlayBar> self(this);
  winTween_ = Engine::Tweens::Value(0, static_cast<float>(winnings), duration,
                                    [self](float value) {
                                      if (self) self->SetWin(CreditsFromMeter(value));
                                    },
                                    this)
                  .SetEase(Engine::Ease::Linear)
                  .OnComplete([self] {
                    if (self) self->RollupComplete();
                  });
}

// Reads the balance once, at the start; the win is not in it yet, because RollupCreditsComplete
// adds it at the end. Given the same amount as Rollup, both tweens get the same duration.
void KenoPlayBar::RollupCredits(int totalWinnings) {
  KenoGameStateManager* manager = Manager();
  const int from = manager != nullptr ? manager->Credits() : 0;
  // The meter ends where the balance will: at the limit when the win would pass it.
  const int to = SaturatedCredits(int64_t{from} + totalWinnings);
  const Engine::Ref<KenoPlayBar> self(this);
  creditsTween_ = Engine::Tweens::Value(static_cast<float>(from), static_cast<float>(to),
                                        CalculateRollupDuration(totalWinnings),
                                        [self](float value) {
                                          if (self) self->SetCredits(CreditsFromMeter(value));
                                        },
                                        this)
                      .SetEase(Engine::Ease::Linear)
                      .OnComplete([self, totalWinnings] {
                        // The win is captured as an int and booked from that. The tween counts in
                        // float, which cannot hold every whole number above 16777216, so its last
                        // value is fit for the meter but not for the balance.
                        if (self) self->RollupCreditsComplete(totalWinnings);
                      });
}

void KenoPlayBar::RollupComplete() {
  DisableJamButton();
  if (KenoAudio* audio = KenoAudio::Instance()) audio->RollupEnd();
  // Raised after the button and the sound are dealt with, so a listener that starts another
  // roll-up does not have them switched off again by the lines above.
  OnRollupComplete.Raise();
}

// An override has to keep the AddCredits call or book the win itself; otherwise the meter shows
// credits that the balance does not have.
void KenoPlayBar::RollupCreditsComplete(int winnings) {
  if (KenoGameStateManager* manager = Manager()) manager->AddCredits(winnings);
}

// ---------------------------------------------------------------- speed and volume

int KenoPlayBar::SavedSpeedLevel() const {
  return Engine::Prefs::GetInt(std::to_string(KenoRoundServices::Get().GetGameIdentifier()) + speedPrefsKey,
                               kDefaultSpeedLevel);
}

void KenoPlayBar::SetSavedSpeedLevel(int level) {
  // Has to build the same key as SavedSpeedLevel. The game identifier in front gives each game its
  // own speed, while the volume key has no such prefix.
  Engine::Prefs::SetInt(std::to_string(KenoRoundServices::Get().GetGameIdentifier()) + speedPrefsKey, level);
}

// A level outside the list hides all the graphics.
void KenoPlayBar::ShowOnly(const std::vector<Engine::Ref<Engine::GameObject>>& graphics, int level) {
  for (size_t i = 0; i < graphics.size(); ++i) {
    if (graphics[i]) graphics[i]->SetActive(static_cast<int>(i) == level);
  }
}

void KenoPlayBar::SetInitialSpeed() {
  speedLevel = SavedSpeedLevel();
  // With three graphics the valid levels are 0 to 2, so a stored 5 becomes 0. The size is cast to
  // int before 1 is subtracted: for an empty list this gives -1 and the level falls to 0, where
  // the unsigned subtraction would wrap to a huge number.
  if (speedLevel > static_cast<int>(speedGraphics.size()) - 1 || speedLevel < 0) speedLevel = 0;
  ShowOnly(speedGraphics, speedLevel);
  KenoGameStateManager::SetGameSpeed(speedLevel);
  initialSpeedSet = true;
}

void KenoPlayBar::SetSpeed() {
  // Before the stored level has been read, a press would count up from the field's initial 0 and
  // overwrite the player's setting.
  if (!initialSpeedSet) return;
  ++speedLevel;
  if (speedLevel > static_cast<int>(speedGraphics.size()) - 1) speedLevel = 0;
  ShowOnly(speedGraphics, speedLevel);
  KenoGameStateManager::SetGameSpeed(speedLevel);
  SetSavedSpeedLevel(speedLevel);
  OnButtonPressed();
}

void KenoPlayBar::SetInitialVolume() {
  // The default is the last graphic's index. An empty list makes it -1, which the next line turns
  // into 0.
  int level = Engine::Prefs::GetInt(kVolumeKey, static_cast<int>(volumeGraphics.size()) - 1);
  if (level > static_cast<int>(volumeGraphics.size()) - 1 || level < 0) level = 0;
  SetVolume(level);
}

void KenoPlayBar::VolumeButtonClicked() {
  int level = volumeLevel + 1;
  if (level > static_cast<int>(volumeGraphics.size()) - 1) level = 0;
  SetVolume(level);
  OnButtonPressed();
}

// The initial level passes through here as well, so a stored volume that was out of range is
// replaced in the settings at startup; a corrected speed is stored only at the next press.
void KenoPlayBar::SetVolume(int level) {
  volumeLevel = level;
  Engine::Prefs::SetInt(kVolumeKey, level);
  KenoGameStateManager::SetVolume(level);
  Engine::Prefs::Save();
  SetVolumeGraphics();
}

void KenoPlayBar::SetVolumeGraphics() { ShowOnly(volumeGraphics, volumeLevel); }

// ---------------------------------------------------------------- lifecycle

void KenoPlayBar::Awake() {
  Engine::InstanceSlot<KenoPlayBar>::Set(this);
  if (useNumberSprites) {
    // The pictures must exist before HideWin below and before Start puts the balance on the credit
    // meter.
    CreateCreditNumbers();
    CreateWinNumbers();
  }
  HideWin();
  HideGameOver();
  DisablePlayBarButtons();
}

void KenoPlayBar::Start() {
  SetupButtons();
  // OnUpdateCredits reports changes only, so the balance already there has to be fetched once.
  if (const KenoGameStateManager* manager = Manager()) SetCredits(manager->Credits());
  if (Common::Core::API::APIInterface::GetUser().dev) SetTrainingMode(true);
}

// Both listeners hold a bare this and must be removed in OnDisable. Changes raised while the bar
// is disabled do not reach it and are not fetched on enabling.
void KenoPlayBar::OnEnable() {
  creditsChanged_ = KenoGameStateManager::OnUpdateCredits.Add([this](int credits) { SetCredits(credits); });
  betChanged_ = KenoBettingSystem::OnBetChanged.Add([this](int bet) { OnBetChanged(bet); });
}

void KenoPlayBar::OnDisable() {
  KenoGameStateManager::OnUpdateCredits.Remove(creditsChanged_);
  KenoBettingSystem::OnBetChanged.Remove(betChanged_);
}

void KenoPlayBar::OnDestroy() { Engine::InstanceSlot<KenoPlayBar>::Release(this); }

}  // namespace Keno
