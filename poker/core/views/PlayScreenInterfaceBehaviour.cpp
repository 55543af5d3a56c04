/*
 * Runs the buttons and meters of the play screen: it turns clicks into state changes and messages,
 * and messages from the round back into button states and displayed numbers. Enabling subscribes
 * through Listen, and Start then wires the buttons, restores volume and speed, and prepares the
 * win digits. A round goes from Deal through Draw to the roll-up, with GameStateManagerBehaviour
 * holding the state and the cash that these methods test. Screens laid over this one rely on a
 * stored snapshot of which buttons were usable, taken before all of them are disabled. Numbers
 * appear either as text or as digit pictures, depending on UseSpritesForNumbers.
 */
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/CreditMath.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"

namespace Poker {

namespace {

using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

// One key without the game identifier, so the volume is shared between games, while the speed is
// saved for each game.
constexpr const char* kVolumeKey = "AudioVolume";

// These helpers accept an empty reference, so a scene may leave out any of the buttons and the
// callers below need no checks.
void SetInteractable(const Engine::Ref<Engine::Button>& button, bool on) {
  if (button) button->interactable = on;
}
void SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}
bool Interactable(const Engine::Ref<Engine::Button>& button) { return button && button->interactable; }
void Click() { RoundServices::Get().PlayButtonClick(); }

}  // namespace

// ---- lifecycle -------------------------------------------------------------------------------------------------

PlayScreenInterfaceBehaviour* PlayScreenInterfaceBehaviour::GetInstance() {
  return Engine::InstanceSlot<PlayScreenInterfaceBehaviour>::Get();
}

void PlayScreenInterfaceBehaviour::Awake() { Engine::InstanceSlot<PlayScreenInterfaceBehaviour>::Set(this); }

void PlayScreenInterfaceBehaviour::OnDestroy() { Engine::InstanceSlot<PlayScreenInterfaceBehaviour>::Release(this); }

// Subscribes before the Enable hook runs, and OnDisable goes the other way round, so both hooks
// run while the messages are connected.
void PlayScreenInterfaceBehaviour::OnEnable() {
  Listen(true);
  Enable();
}

void PlayScreenInterfaceBehaviour::OnDisable() {
  Disable();
  Listen(false);
}

void PlayScreenInterfaceBehaviour::Listen(bool add) {
  Wire<M::EnableDrawButton>(add, {this, [this](const float& f) { EnableDrawButton(f); }});
  Wire<M::EnableDealButton>(add, {this, [this](const float& f) { EnableDealButton(f); }});
  Wire<M::ShowWinnings>(add, {this, [this](const int& win) { ShowWinnings(win); }});
  Wire<M::RollUpWinnings>(add, {this, [this](const WinningsInfo& info) { RollUpWinnings(info); }});
  Wire<M::HideWinnings>(add, {this, [this](const int& i) { HideWinnings(i); }});
  Wire<M::SetCash>(add, {this, [this](const int& credits) { SetCash(credits); }});
  Wire<M::SetWinLabel>(add, {this, [this](const int& win) { ShowWinMoneyLabel(win); }});
  // The order matters: stored after disabling, the snapshot would hold nothing but unusable
  // buttons and unpausing would bring none back.
  Wire<M::PauseMainScreen>(add, {this, [this](const float&) {
                                   StoreAllControls();
                                   DisableAllControls();
                                 }});
  Wire<M::UnpauseMainScreen>(add, {this, [this](const float&) { RestoreAllControls(); }});
  Wire<M::ReallyDraw>(add, {this, [this](const float& f) { ReallyDraw(f); }});
  Wire<M::EnableMoreGamesButtons>(add, {this, [this](const float& f) { EnableMoreGamesButtons(f); }});
  Wire<M::DisableMoreGamesButtons>(add, {this, [this](const float& f) { DisableMoreGamesButtons(f); }});
  Wire<M::EnablePickButton>(add, {this, [this](const float& f) { EnablePickButton(f); }});
  Wire<M::DisablePickButton>(add, {this, [this](const float& f) { DisablePickButton(f); }});
  Wire<M::NewTotalDisplayBet>(add, {this, [this](const std::string& text) { SetTotalBet(text); }});
  Wire<M::Deal>(add, {this, [this](const float&) { Deal(); }});
  Wire<M::SetDealButtonEnabled>(add, {this, [this](const float& f) { SetDealButtonEnabled(f); }});
  Wire<M::SetDealButtonDisabled>(add, {this, [this](const float& f) { SetDealButtonDisabled(f); }});
  Wire<M::SetJamButtonEnabled>(add, {this, [this](const float& f) { SetJamButtonEnabled(f); }});
  Wire<M::SetJamButtonDisabled>(add, {this, [this](const float& f) { SetJamButtonDisabled(f); }});
  Wire<M::HideGameOver>(add, {this, [this](const bool& b) { HideGameOver(b); }});
  Wire<M::OpenPickScreen>(add, {this, [this](const float&) { PickScreenOpened(true); }});
  Wire<M::PickScreenClosed>(add, {this, [this](const float&) { PickScreenOpened(false); }});
  // This message is what unlocks Deal and the Pick button, through bInitialized.
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { OnPaytableSet(p); }});
  WirePublic<P::AboutThisGame>(add, {this, [](const bool&) {
                                       Click();
                                       MessengerMessage<M::OpenAboutInterface>::Broadcast(0.0f);
                                     }});
}

void PlayScreenInterfaceBehaviour::Start() {
  // Comes first because it may create the Jam button, which the lines below hide and
  // LayerJamButton puts in order.
  SetupButtons();
  if (buttonVolume) {
    volumeLevel = Engine::Prefs::GetInt(kVolumeKey, kDefaultVolume);
    // A saved level with no picture, such as 4 when there are four pictures (0 to 3), falls back
    // to 0, and the corrected value is written back.
    if (volumeLevel >= static_cast<int>(volumeGraphics.size()) || volumeLevel < 0) volumeLevel = 0;
    ShowGraphics(volumeGraphics, volumeLevel);
    Engine::Prefs::SetInt(kVolumeKey, volumeLevel);
    Manager::SetAudioVolume(volumeLevel);
    Engine::Prefs::Save();
  }
  SetInteractable(buttonDraw, false);
  SetShown(buttonDraw, false);
  SetShown(buttonJam, false);
  if (buttonSpeed || buttonTurbo) {
    speedLevel = savedSpeedLevel();
    SetInitialSpeed();
  }
  ShowWinDisplay(false);
  HideGameOver();
  if (textWinLabel) textWinLabel->text.clear();
  // Gives the snapshot a valid start, with Draw unusable, so a restore that comes before any pause
  // does not apply unset values.
  StoreAllControls();
  HideWinMoneyLabel();
  CreateWinMoneySprites();
  // The hook runs last, when buttons, speed, volume and win digits are all in place.
  OnStart();
}

void PlayScreenInterfaceBehaviour::SetupButtons() {
  // With ignoreDealButtonClick set, the button itself does nothing here and a deal has to come
  // through the Deal message.
  if (buttonDeal && !ignoreDealButtonClick) buttonDeal->onClick.AddListener([this] { Deal(); });
  if (buttonDraw) buttonDraw->onClick.AddListener([this] { Draw(); });
  if (buttonMoreGames) buttonMoreGames->onClick.AddListener([this] { MoreGames(); });
  if (buttonSpeed) buttonSpeed->onClick.AddListener([this] { SetSpeed(true); });
  if (buttonVolume) buttonVolume->onClick.AddListener([this] { VolumeButtonClicked(); });
  if (buttonSeePays) buttonSeePays->onClick.AddListener([this] { SeePays(); });
  if (buttonPick) {
    buttonPick->onClick.AddListener([this] { PickButtonClicked(); });
    // Pick starts hidden; EnablePickButton lets it appear only once training mode is on.
    DisablePickButton(0);
  }
  if (buttonHelp) buttonHelp->onClick.AddListener([this] { Help(); });
  if (buttonBigMoreGames) buttonBigMoreGames->onClick.AddListener([this] { BigMoreGames(); });
  if (buttonTurbo) {
    if (Engine::Button* turbo = buttonTurbo->GetButton()) turbo->onClick.AddListener([this] { ToggleTurbo(); });
  }
  if (!buttonJam && buttonDraw) {
    // Jam is an invisible pad over Draw, so the same spot stops a count-up.
    Engine::GameObject* draw = buttonDraw->gameObject();
    // Copying Draw gives the pad the same parent, place and size without any layout code.
    Engine::GameObject* jam = Engine::Instantiate(*draw, draw->parent());
    jam->SetName("Jam");
    Engine::Button* button = jam->GetComponent<Engine::Button>();
    // Whatever listeners came with the copy must go, or a press on Jam could also ask for a draw.
    button->onClick.RemoveAllListeners();
    // Alpha 0 hides the picture but leaves the image in place as the button's click target.
    if (Engine::Image* image = button->image()) image->color = Engine::Color(0, 0, 0, 0);
    // Counts down, so the indices still to be visited stay valid whether or not a destroyed child
    // leaves the list at once.
    for (int i = jam->childCount(); i-- > 0;) Engine::Destroy(jam->GetChild(i));
    // Set outright, because the copy takes over whatever state Draw had at that moment.
    button->interactable = true;
    buttonJam = button;
  }
  if (buttonJam) buttonJam->onClick.AddListener([this] { Jam(); });
  LayerJamButton();
}

// Among siblings the later one is drawn on top and gets the click first, so Jam has to come after
// Draw to cover it.
void PlayScreenInterfaceBehaviour::LayerJamButton() {
  if (buttonDeal) buttonDeal->gameObject()->SetSiblingIndex(0);
  if (buttonDraw) buttonDraw->gameObject()->SetSiblingIndex(1);
  if (buttonJam) buttonJam->gameObject()->SetSiblingIndex(2);
}

void PlayScreenInterfaceBehaviour::OnPaytableSet(Paytable*) { bInitialized = true; }

// ---- the round's controls --------------------------------------------------------------------------------------

void PlayScreenInterfaceBehaviour::Deal() {
  if (!bInitialized) return;
  const GameStateType state = Manager::GetState();
  if (state != GameStateType::WaitingForDeal) {
    Engine::Log::Info("GameMode is :", NameOf(state));
    return;
  }
  if (!CanAffordDeal()) return;
  SetInteractable(buttonDeal, false);
  // The state changes before the broadcast, so listeners already find the round dealing, and a
  // second Deal arriving meanwhile is turned away by the state test above.
  Manager::SetState(GameStateType::Dealing);
  PublicMessengerMessage<P::SollarinDeal>::Broadcast(0.0f);
}

// The whole of what the deal collects, as the betting system holds it now. The announced total will not do: a
// press that completes the bet deals by itself before it announces the new bet, and the announced total can leave
// out a table's own coins (a bought bonus, Fendrix Deluxe's one bonus coin).
bool PlayScreenInterfaceBehaviour::CanAffordDeal() const {
  BettingSystem* bets = BettingSystem::GetInstance();
  // Cash equal to the bet is enough: 25 credits cover a bet of 25. Without a betting system the
  // manager's total is used.
  return Manager::GetCash() >= (bets != nullptr ? bets->GetTotalBet() : Manager::GetTotalBet());
}

void PlayScreenInterfaceBehaviour::Draw() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  if (dealer == nullptr) {
    Engine::Log::Info("No DS found");
    return;
  }
  // ContinueDraw can hold the draw back by answering false; the ReallyDraw message can then carry
  // it out later.
  if (Manager::GetState() == GameStateType::WaitingForDraw && dealer->ContinueDraw()) ReallyDraw(0);
}

// Does not test the round state itself: Draw tests it first, and a sender of the ReallyDraw
// message has to do the same.
void PlayScreenInterfaceBehaviour::ReallyDraw(float) {
  Click();
  SetInteractable(buttonDraw, false);
  Manager::SetState(GameStateType::Drawing);
}

void PlayScreenInterfaceBehaviour::MoreGames() {
  // Sounds stop and the click is played even when the state test below refuses to open the menu.
  RoundServices::Get().StopAllSounds();
  Click();
  if (Manager::GetState() != GameStateType::WaitingForDeal) return;
  Manager::Pause();
  MessengerMessage<M::OpenInGameMenu>::Broadcast(0.0f);
}

void PlayScreenInterfaceBehaviour::BigMoreGames() { MoreGames(); }

void PlayScreenInterfaceBehaviour::SeePays() {
  Click();
  MessengerMessage<M::OpenSeePayTableInterface>::Broadcast(0.0f);
  PublicMessengerMessage<P::SollarinHideAds>::Broadcast(0);
}

void PlayScreenInterfaceBehaviour::Help() {
  Click();
  MessengerMessage<M::OpenHelpInterface>::Broadcast(0.0f);
  PublicMessengerMessage<P::SollarinHideAds>::Broadcast(0);
}

void PlayScreenInterfaceBehaviour::PickButtonClicked() {
  if (!bInitialized) return;
  Click();
  MessengerMessage<M::OpenPickScreen>::Broadcast(0.0f);
  PublicMessengerMessage<P::SollarinHideAds>::Broadcast(0);
}

// The snapshot is taken on opening and given back on closing. A close with no matching open is
// ignored, as it would put back an old snapshot over the present button states.
void PlayScreenInterfaceBehaviour::PickScreenOpened(bool opened) {
  if (opened) {
    StoreAllControls();
    DisableAllControls();
    pickScreenOpen = true;
  } else if (pickScreenOpen) {
    RestoreAllControls();
    pickScreenOpen = false;
  }
}

// The stoplight is kept only when both hold: the full app is running and it has a stoplight.
bool PlayScreenInterfaceBehaviour::ShouldSkipStoplight() const {
  RoundServices& services = RoundServices::Get();
  return !services.IsFullApp() || !services.HasStoplight();
}

// Deal, Draw and Jam take turns: bringing one of the first two forward hides the other and Jam, so
// a press cannot land on a button of another phase.
void PlayScreenInterfaceBehaviour::EnableDealButton(float) {
  SetInteractable(buttonDeal, true);
  SetShown(buttonDeal, true);
  SetInteractable(buttonDraw, false);
  SetShown(buttonDraw, false);
  SetShown(buttonJam, false);
}

// Covers the span from an accepted deal to the end of the draw. It is more than a query, since
// each true answer also writes a log line.
bool PlayScreenInterfaceBehaviour::RoundInPlay() {
  const GameStateType state = Manager::GetState();
  const bool inPlay = state == GameStateType::Dealing || state == GameStateType::WaitingForDraw || state == GameStateType::Drawing;
  if (inPlay) Engine::Log::Info("PlayScreenInterfaceBehaviour: a round was dealt before Deal came back; it keeps its Draw");
  return inPlay;
}

void PlayScreenInterfaceBehaviour::EnableDrawButton(float) {
  // Without a Draw button Deal is left alone; hiding it here would leave the player with neither.
  if (!buttonDraw) return;
  SetInteractable(buttonDeal, false);
  SetShown(buttonDeal, false);
  SetInteractable(buttonDraw, true);
  SetShown(buttonDraw, true);
  SetShown(buttonJam, false);
}

void PlayScreenInterfaceBehaviour::SetDealButtonEnabled(float) {
  SetInteractable(buttonDeal, true);
  // The game-over text comes with the return of Deal, provided SetDealButtonDisabled has set
  // showGameOver.
  if (showGameOver && textGameOver) textGameOver->gameObject()->SetActive(true);
}

void PlayScreenInterfaceBehaviour::SetDealButtonDisabled(float) {
  SetInteractable(buttonDeal, false);
  showGameOver = true;
}

void PlayScreenInterfaceBehaviour::SetJamButtonEnabled(float) {
  SetShown(buttonJam, true);
  SetInteractable(buttonJam, true);
}

void PlayScreenInterfaceBehaviour::SetJamButtonDisabled(float) {
  SetInteractable(buttonJam, false);
  SetShown(buttonJam, false);
}

void PlayScreenInterfaceBehaviour::EnablePickButton(float) {
  // Requests outside training mode are dropped, so the round may send this message without knowing
  // the mode.
  if (!trainingModeActive) return;
  SetInteractable(buttonPick, true);
  SetShown(buttonPick, true);
}

void PlayScreenInterfaceBehaviour::DisablePickButton(float) {
  SetInteractable(buttonPick, false);
  SetShown(buttonPick, false);
}

void PlayScreenInterfaceBehaviour::EnableMoreGamesButtons(float) {
  // The list holds addresses, so the loop works on the members without copying their references.
  for (auto* b : {&buttonMoreGames, &buttonSeePays, &buttonBigMoreGames, &buttonHelp}) SetInteractable(*b, true);
}

void PlayScreenInterfaceBehaviour::DisableMoreGamesButtons(float) {
  for (auto* b : {&buttonMoreGames, &buttonSeePays, &buttonBigMoreGames, &buttonHelp}) SetInteractable(*b, false);
}

// Changes whether the buttons can be used, not whether they are shown, so the screen keeps its
// look under an overlay. A button added to this list also needs a line in StoreAllControls and
// RestoreAllControls, or it stays unusable after a pause.
void PlayScreenInterfaceBehaviour::DisableAllControls() {
  for (auto* b : {&buttonDraw, &buttonDeal, &buttonJam, &buttonSpeed, &buttonVolume, &buttonMoreGames,
                  &buttonBigMoreGames, &buttonSeePays, &buttonHelp, &buttonPick}) {
    SetInteractable(*b, false);
  }
}

// There is a single snapshot, shared by the pause, the pick screen and training mode; each call
// replaces the previous one. A missing button is stored as false, which does no harm because
// restoring skips it.
void PlayScreenInterfaceBehaviour::StoreAllControls() {
  DrawButtonState = Interactable(buttonDraw);
  DealButtonState = Interactable(buttonDeal);
  JamButtonState = Interactable(buttonJam);
  SpeedButtonState = Interactable(buttonSpeed);
  VolumeButtonState = Interactable(buttonVolume);
  MoreGamesButtonState = Interactable(buttonMoreGames);
  BigMoreGamesButtonState = Interactable(buttonBigMoreGames);
  HelpButtonState = Interactable(buttonHelp);
  SeePaysButtonState = Interactable(buttonSeePays);
  PickButtonState = Interactable(buttonPick);
}

void PlayScreenInterfaceBehaviour::RestoreAllControls() {
  SetInteractable(buttonDraw, DrawButtonState);
  SetInteractable(buttonDeal, DealButtonState);
  SetInteractable(buttonJam, JamButtonState);
  SetInteractable(buttonSpeed, SpeedButtonState);
  SetInteractable(buttonVolume, VolumeButtonState);
  SetInteractable(buttonMoreGames, MoreGamesButtonState);
  SetInteractable(buttonBigMoreGames, BigMoreGamesButtonState);
  SetInteractable(buttonHelp, HelpButtonState);
  SetInteractable(buttonSeePays, SeePaysButtonState);
  SetInteractable(buttonPick, PickButtonState);
}

void PlayScreenInterfaceBehaviour::HideGameOver() {
  if (textGameOver) textGameOver->gameObject()->SetActive(false);
}

void PlayScreenInterfaceBehaviour::SetTotalBet(const std::string& text) {
  // With the word switched on, a text of "25" is shown as "BET 25".
  if (betLabel) betLabel->text = PrefaceBetWithBetWord ? "BET " + text : text;
}

void PlayScreenInterfaceBehaviour::SetTrainingMode(bool on) {
  Engine::Log::Info("Set Training Mode: ", on ? "True" : "False");
  // Has to be set before EnablePickButton, which does nothing while the flag is false.
  trainingModeActive = on;
  if (on) {
    EnablePickButton(0);
  } else {
    DisablePickButton(0);
  }
  // Renews the snapshot so that a later restore gives the Pick button its new state and not the
  // one from before the switch.
  if (RoundServices::Get().IsTabletGameFrame()) StoreAllControls();
}

// ---- speed and volume ------------------------------------------------------------------------------------------

int PlayScreenInterfaceBehaviour::savedSpeedLevel() const {
  // The game identifier is the start of the key, so each game remembers its own speed; a game
  // without a saved value gets kDefaultSpeed.
  return Engine::Prefs::GetInt(Engine::Str(RoundServices::Get().GetGameIdentifier(), "_GameSpeed"), kDefaultSpeed);
}

void PlayScreenInterfaceBehaviour::SetSavedSpeedLevel(int level) const {
  Engine::Prefs::SetInt(Engine::Str(RoundServices::Get().GetGameIdentifier(), "_GameSpeed"), level);
}

void PlayScreenInterfaceBehaviour::ShowGraphics(const std::vector<Engine::Ref<Engine::GameObject>>& graphics,
                                                int level) {
  for (size_t i = 0; i < graphics.size(); ++i) {
    // Exactly the picture at index level is shown; a level outside the list hides them all.
    if (graphics[i]) graphics[i]->SetActive(static_cast<int>(i) == level);
  }
}

void PlayScreenInterfaceBehaviour::SetInitialSpeed() {
  if (speedLevel >= static_cast<int>(speedGraphics.size()) || speedLevel < 0) speedLevel = 0;
  ShowGraphics(speedGraphics, speedLevel);
  // Levels 0 and 1 go to the manager as they are. Level 2 does so only when the first time per
  // card is not 0; otherwise it becomes speed 1 with a time of 0. A higher level shows its picture
  // but sets no speed here.
  if (speedLevel == 0 || speedLevel == 1) {
    Manager::SetGameSpeed(speedLevel);
  } else if (speedLevel == 2) {
    const Manager* manager = Manager::GetInstance();
    // Falls back to the default times when there is no manager yet, so the choice can be made at
    // any point of the scene's start.
    const float first = manager != nullptr ? manager->TimePerCardSettings[0] : Manager::kDefaultTimePerCardSettings[0];
    if (first != 0) {
      Manager::SetGameSpeed(2);
    } else {
      Manager::SetGameSpeed(1, 0.0f);
    }
  }
  initialSpeedSet = true;
}

void PlayScreenInterfaceBehaviour::SetSpeed(bool playClick) {
  // Clicks are ignored until a starting speed is in force, since stepping on would save a level
  // counted from an unset one.
  if (!initialSpeedSet) return;
  ++speedLevel;
  // The pictures decide how many levels there are: with three of them the clicks go 0, 1, 2 and
  // back to 0.
  if (speedLevel >= static_cast<int>(speedGraphics.size())) speedLevel = 0;
  ShowGraphics(speedGraphics, speedLevel);
  if (playClick) Click();
  Manager::SetGameSpeed(speedLevel);
  SetSavedSpeedLevel(speedLevel);
}

// State 1 of the button means turbo is on. Unlike ToggleTwoSpeedTurbo, this leaves the saved speed
// level as it is.
void PlayScreenInterfaceBehaviour::ToggleTurbo() {
  Click();
  if (!buttonTurbo) return;
  const int state = buttonTurbo->GetState() == 1 ? 0 : 1;
  buttonTurbo->SetState(state);
  Manager::SetGameSpeed(state == 1 ? 1 : 0, NonTurboSpeed);
}

void PlayScreenInterfaceBehaviour::SetInitialTwoSpeed() {
  const int stored = savedSpeedLevel();
  // Turbo is asked for with a tiny time: the turbo flag, not the time, makes the deal instant.
  const bool turbo = stored != kTwoSpeedNormal;
  if (turbo) {
    Manager::SetGameSpeed(1, 0.001f);
  } else {
    Manager::SetGameSpeed(kTwoSpeedNormal);
  }
  if (buttonTurbo) buttonTurbo->SetState(turbo ? 1 : 0);
  speedLevel = stored;
  initialSpeedSet = true;
}

void PlayScreenInterfaceBehaviour::ToggleTwoSpeedTurbo() {
  Click();
  if (!buttonTurbo) return;
  // The button's own state decides the direction, not speedLevel, so the picture and the speed
  // cannot drift apart here.
  const bool turbo = buttonTurbo->GetState() != 1;
  buttonTurbo->SetState(turbo ? 1 : 0);
  if (turbo) {
    Manager::SetGameSpeed(1, 0.001f);
  } else {
    Manager::SetGameSpeed(kTwoSpeedNormal);
  }
  speedLevel = turbo ? kTwoSpeedTurbo : kTwoSpeedNormal;
  SetSavedSpeedLevel(speedLevel);
}

void PlayScreenInterfaceBehaviour::VolumeButtonClicked() {
  ++volumeLevel;
  if (volumeLevel >= static_cast<int>(volumeGraphics.size())) volumeLevel = 0;
  ShowGraphics(volumeGraphics, volumeLevel);
  // The click is asked for before the new volume is passed on below.
  Click();
  Engine::Prefs::SetInt(kVolumeKey, volumeLevel);
  Manager::SetAudioVolume(volumeLevel);
  Engine::Prefs::Save();
}

// ---- meters and the roll-up ------------------------------------------------------------------------------------

void PlayScreenInterfaceBehaviour::ShowWinDisplay(bool shown) {
  if (winImage) winImage->gameObject()->SetActive(shown);
  if (textWin) textWin->gameObject()->SetActive(shown);
  if (textWinLabel) textWinLabel->gameObject()->SetActive(shown);
}

void PlayScreenInterfaceBehaviour::ShowNumberOnMeter(Engine::Text* text, int value) {
  if (text != nullptr) text->text = std::to_string(value);
}

void PlayScreenInterfaceBehaviour::SetCash(int credits) {
  if (!UseSpritesForNumbers) {
    ShowNumberOnMeter(textCredit.Get(), credits);
    return;
  }
  // Destroying waits for the frame's end: a second call in one frame would otherwise draw both meters' digits.
  for (const Engine::Ref<Engine::GameObject>& digit : CreditsSprites) {
    if (digit) {
      digit->SetActive(false);
      Engine::Destroy(digit.Get());
    }
  }
  // The list is emptied even when there is no image to draw on, so no reference to a digit marked
  // for destruction is left behind.
  CreditsSprites.clear();
  if (!creditsImage) return;
  // A negative amount is shown as 0, which also keeps a minus sign out of the digit lookup below.
  const std::string digits = std::to_string(std::max(credits, 0));
  const float imageWidth = creditsImage->rectTransform()->size().x;
  // Runs from the units leftwards and stops after kCreditDigits, so a longer number would show its
  // lowest digits only.
  for (int i = 0; i < kCreditDigits && i < static_cast<int>(digits.size()); ++i) {
    const int value = digits[digits.size() - 1 - static_cast<size_t>(i)] - '0';
    const Engine::Image* source = numberImages[static_cast<size_t>(value)].Get();
    if (source == nullptr) continue;
    Engine::GameObject* digit = Engine::Instantiate(*source->gameObject(), creditsImage->gameObject());
    digit->SetActive(true);
    digit->transform.localScale = {1, 1, 1};
    const float width = source->rectTransform()->size().x;
    // Each further digit sits 1.2 widths to the left of the last. With an image 200 wide, digits
    // 20 wide and no shift, the number 1205 puts 5 at -120, 0 at -144, 2 at -168 and 1 at -192.
    digit->transform.localPosition = {creditsNumberShift - 0.5f * imageWidth - width - 1.2f * width * i, 0, 0};
    CreditsSprites.emplace_back(digit);
  }
}

void PlayScreenInterfaceBehaviour::CreateWinMoneySprites() {
  MakeWinMoneySprites(winImage ? winImage->gameObject() : nullptr);
}

// Makes all ten digits for each place once and leaves them hidden, so a roll-up that changes the
// number every frame only switches objects on and off.
void PlayScreenInterfaceBehaviour::MakeWinMoneySprites(Engine::GameObject* parent) {
  WinMoneyDigits.fill(0);
  if (!UseSpritesForNumbers || parent == nullptr) return;
  for (int place = 0; place < kWinPlaces; ++place) {
    for (int d = 0; d < 10; ++d) {
      const Engine::Image* source = numberImages[static_cast<size_t>(d)].Get();
      if (source == nullptr) continue;
      Engine::GameObject* digit = Engine::Instantiate(*source->gameObject(), parent);
      digit->SetActive(false);
      digit->transform.localScale = {1, 1, 1};
      const float width = source->rectTransform()->size().x;
      // Place 0 is the units and lies furthest right; the highest place lies 1.2 widths from
      // winNumberShift.
      digit->transform.localPosition = {winNumberShift + 1.2f * width * static_cast<float>(kWinPlaces - place), 0,
                                        digit->transform.localPosition.z};
      winMoneyImages[static_cast<size_t>(place)][static_cast<size_t>(d)] = digit;
    }
  }
}

// WinMoneyDigits remembers which digit each place last showed, so one object per place is switched
// off instead of ten. A place unused by a shorter number keeps its old entry, which merely hides
// an object that is already hidden.
void PlayScreenInterfaceBehaviour::HideWinMoneyLabel() {
  for (int place = 0; place < kWinPlaces; ++place) {
    const auto& shown = winMoneyImages[static_cast<size_t>(place)][static_cast<size_t>(WinMoneyDigits[static_cast<size_t>(place)])];
    if (shown) shown->SetActive(false);
  }
}

void PlayScreenInterfaceBehaviour::ShowWinMoneyLabel(int win) {
  if (!UseSpritesForNumbers) {
    ShowNumberOnMeter(textWin.Get(), win);
    return;
  }
  // Must run before WinMoneyDigits is overwritten below, or the old digits could no longer be
  // found and would stay on screen.
  HideWinMoneyLabel();
  // The clamp keeps out a minus sign, which has no picture, and limits how many places a number
  // can take.
  std::string text = std::to_string(std::clamp(win, 0, GameStateManagerBehaviour::kCreditLimit));
  const int places = static_cast<int>(text.size());
  for (int place = 0; place < places; ++place) {
    const int d = text[text.size() - 1 - static_cast<size_t>(place)] - '0';
    WinMoneyDigits[static_cast<size_t>(place)] = d;
    Engine::GameObject* digit = winMoneyImages[static_cast<size_t>(place)][static_cast<size_t>(d)].Get();
    if (digit == nullptr) continue;
    digit->SetActive(true);
    if (bCenterWinText) {
      Engine::Vector3 at = digit->position();
      // Centres the number on bCenterX, counting 20 for a digit and 25 from one to the next. Three
      // digits span 70, so they stand at -35, -10 and 15 from the centre, with the units (place 0)
      // at 15.
      at.x = bCenterX - (20.0f + 25.0f * static_cast<float>(places - 1)) / 2 + 25.0f * static_cast<float>(places - 1 - place);
      digit->SetPosition(at);
    }
  }
}

void PlayScreenInterfaceBehaviour::RollUpWinnings(const WinningsInfo& info) {
  // A round without a win starts no routine, so RollUpFinished is not sent for it.
  if (info.Win <= 0) return;
  ShowWinDisplay(true);
  StartRoutine(RollUpWinnings(info, false));
}

// Takes the info by value, because the routine lives on over many frames after the message that
// carried it has gone. The unnamed bool just tells this overload from the message handler.
Engine::Routine PlayScreenInterfaceBehaviour::RollUpWinnings(WinningsInfo info, bool) {
  ShowStartWin(info.Win);
  RollingUp = true;
  float elapsed = 0;
  const int start = Manager::GetCash();
  // The final total is fixed before the count starts, so jamming or a slow frame cannot change
  // what is paid.
  const int end = CreditMath::Add(start, info.Win);
  // A duration of 0 or less skips the loop, and with it the division by the duration, and goes
  // straight to the final values.
  while (RollingUp && elapsed < info.Duration) {
    elapsed += Engine::Time::deltaTime();
    // The last frame usually overshoots, and the clamp holds the count at its end. For 200 won on
    // 1000 credits over 2 seconds, an elapsed 0.5 gives t = 0.25, a win of 50 and a cash meter of
    // 1050.
    const float t = std::clamp(elapsed / info.Duration, 0.0f, 1.0f);
    ShowWinMoneyLabel(CreditMath::FromReal(t * static_cast<double>(info.Win)));
    // This moves the meter alone; the manager's cash is set once, after the loop. Using end -
    // start instead of the win makes the meter arrive at end even if Add returned less than the
    // full sum, and the doubles keep the difference from overflowing.
    SetCash(CreditMath::FromReal(static_cast<double>(start) + (static_cast<double>(end) - start) * t));
    co_await Engine::NextFrame();
  }
  RollingUp = false;
  // Needed because a jam leaves the loop with a partial number on display.
  ShowWinMoneyLabel(info.Win);
  ShowFinalWin(info.Win);
  Manager::SetCash(end);
  RoundServices::Get().SkipRollUpSound();
  // Sent after the cash is set, so listeners that go on with the round find the new total.
  MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
}

// Clearing the flag does not stop the routine at once: it leaves its loop when it next resumes,
// then shows and pays the full win.
void PlayScreenInterfaceBehaviour::Jam() {
  RollingUp = false;
  MessengerMessage<M::JamRollup>::Broadcast(true);
}

// Shows a win without counting. An amount of 0 or less leaves the display as it is; clearing it is
// the task of HideWinnings.
void PlayScreenInterfaceBehaviour::ShowWinnings(int win) {
  if (win <= 0) return;
  ShowWinDisplay(true);
  ShowWinMoneyLabel(win);
}

void PlayScreenInterfaceBehaviour::HideWinnings(int) {
  ShowWinDisplay(false);
  HideGameOver();
  HideWinMoneyLabel();
}

}  // namespace Poker
