/*
 * Drives the wheel bonus as a chain of callbacks and routines that share a few fields. Control
 * passes to the carousel between ShowWheel and ReadyToSpin, and to the won wheel from SwipedWheel
 * until SpinComplete starts the ending. currentWheelIndex picks the wheel through WonWheel and
 * keeps its value after the bonus state is cleared, because the ending still needs that wheel.
 * wheelWinnings holds the prize from the draw in WaitForSwipe until the roll-up message has gone
 * out. Scene objects are looked up again after a wait, and missing ones are skipped.
 */
#include "poker/games/ardemon/ArdemonBonusManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/WinningsInfo.h"
#include "poker/games/ardemon/ArdemonActivation.h"
#include "poker/games/ardemon/ArdemonAudioManager.h"
#include "poker/games/ardemon/ArdemonCarousel.h"
#include "poker/games/ardemon/ArdemonTable.h"
#include "poker/games/ardemon/ArdemonWheel.h"

namespace Poker::Ardemon {

namespace {
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

// The min and max stop a step that would pass the target: from 698 towards 700 with a step of 4
// gives exactly 700, so the movement loops below end on their limit and do not swing around it.
float MoveTowards(float from, float to, float step) {
  if (from < to) return std::min(from + step, to);
  return std::max(from - step, to);
}
ArdemonAudioManager* Audio() { return ArdemonAudioManager::GetInstance(); }
const char* Suffix(ArdemonBonusManager::WheelType type) {
  switch (type) {
    case ArdemonBonusManager::WheelType::Bronze: return "Bronze";
    case ArdemonBonusManager::WheelType::Silver: return "Silver";
    default: return "Gold";
  }
}
// The alpha of a sign part or a logo: its picture keeps its own colours (the scene tints them), its texts and
// those of its parts follow. The sign's digits are its children, so the sign alone is not faded through them.
void Tint(Engine::GameObject* object, float alpha, bool withChildren = true) {
  // Callers pass the result of Ref::Get() straight in, so a missing object has to be accepted
  // here.
  if (object == nullptr) return;
  if (auto* image = object->GetComponent<Engine::Image>()) image->color.a = alpha;
  if (!withChildren) return;
  for (Engine::Text* text : object->GetComponentsInChildren<Engine::Text>()) text->color.a = alpha;
}
}  // namespace

ArdemonBonusManager* ArdemonBonusManager::GetInstance() { return Engine::InstanceSlot<ArdemonBonusManager>::Get(); }
void ArdemonBonusManager::Awake() { Engine::InstanceSlot<ArdemonBonusManager>::Set(this); }
void ArdemonBonusManager::OnDestroy() { Engine::InstanceSlot<ArdemonBonusManager>::Release(this); }

// OnEnable and OnDisable both run this one list with opposite flags, so a message added here is
// also removed again on disable.
void ArdemonBonusManager::Listen(bool add) {
  WirePublic<P::AltDealEvaluationReceived>(add, {this, [this](const HandResultType& r) { DealEvaluationReceived(r); }});
  WirePublic<P::AnyBetButtonPressed>(add, {this, [this](const bool&) { HideCongratulations(); }});
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const&) { HideCongratulations(); }});
}

void ArdemonBonusManager::Start() {
  if (!congratulationsGraphic) {
    if (ArdemonPlayScreen* screen = ArdemonPlayScreen::GetInstance()) congratulationsGraphic = screen->congratulationsSign;
  }
  // The height at which the scene places the background replaces the default upper limit, and
  // RaiseWheelBackground later returns to it. It has to be read before the first lowering, or a
  // half-lowered height would become the resting place.
  if (Engine::GameObject* background = wheelsBackground.Get()) wheelsBackgroundUpperY = background->transform.localPosition.y;
  if (Engine::GameObject* sign = congratulationsGraphic.Get(); sign != nullptr && sign->activeSelf()) sign->SetActive(false);
  for (auto& animator : wheelInitiatedAnimators) {
    if (Engine::Animator* a = animator.Get()) a->gameObject()->SetActive(false);
  }
}

// The index is not reset when a bonus ends, so this goes on returning the last won wheel;
// isWaitingToSpin, not this result, tells whether a bonus is running.
ArdemonWheel* ArdemonBonusManager::WonWheel() const {
  if (currentWheelIndex < 0 || currentWheelIndex >= 3) return nullptr;
  return wheels[static_cast<size_t>(currentWheelIndex)].Get();
}

void ArdemonBonusManager::DealEvaluationReceived(HandResultType result) {
  if (!bonusModeActive) return;
  ArdemonActivation* activation = gameObject()->GetComponent<ArdemonActivation>();
  // Without an activation component on this object, a default-constructed one decides which wheel
  // the hand wins.
  bonusMode = activation != nullptr ? activation->GetBonusActivation(result) : ArdemonActivation{}.GetBonusActivation(result);
  // Leaving here matters: ActivateWheel would turn mode 0 into index -1 and, through its last
  // branch, the Gold type.
  if (bonusMode == static_cast<int32_t>(WheelType::None)) return;
  if (ArdemonAudioManager* audio = Audio()) {
    audio->PlayWheelWon(bonusMode);
    audio->PlayBonusIntro();
  }
  ActivateWheel();
}

void ArdemonBonusManager::ActivateWheel() {
  // Modes count from 1 and the arrays from 0: mode 2 gives index 1, WheelType::Silver and the
  // animation "WheelInitiated_Silver".
  currentWheelIndex = bonusMode - 1;
  currentActiveWheel = bonusMode == 1 ? WheelType::Bronze : bonusMode == 2 ? WheelType::Silver : WheelType::Gold;
  if (currentWheelIndex >= 0 && currentWheelIndex < 3) {
    if (Engine::Animator* won = wheelInitiatedAnimators[static_cast<size_t>(currentWheelIndex)].Get()) {
      won->gameObject()->SetActive(true);
      won->Play(std::string("WheelInitiated_") + Suffix(currentActiveWheel));
    }
  }
  // The carousel is given the type (1 to 3), not the index, since it subtracts the one itself.
  if (ArdemonCarousel* carousel = ArdemonCarousel::GetInstance()) carousel->SetCurrentWheelIndex(static_cast<int32_t>(currentActiveWheel));
  // Stays true through the spin as well; only WaitAndHideWheel clears it.
  isWaitingToSpin = true;
}

void ArdemonBonusManager::InterceptDeal() {
  HideCongratulations();
  if (GameStateController* controller = GameStateController::GetInstance()) controller->Continue();
}

Engine::Routine ArdemonBonusManager::ShowWheel() {
  if (ArdemonAudioManager* audio = Audio()) audio->PlayWheelMovesDown();
  // Runs beside the carousel's own descent; only the carousel is waited for, so its turn may start
  // while the background is still moving.
  StartRoutine(LowerWheelBackground());
  ArdemonCarousel* carousel = ArdemonCarousel::GetInstance();
  if (carousel == nullptr) co_return;
  co_await carousel->LowerCarousel();
  // The instance is fetched again because the carousel may have been destroyed during the wait.
  if ((carousel = ArdemonCarousel::GetInstance()) != nullptr) carousel->StartCarousel();
}

// Speed is in units per second: with the header's defaults the way from 700 to -23 is 723 units,
// about 2.9 seconds at 250. The loop also ends if the background disappears.
Engine::Routine ArdemonBonusManager::LowerWheelBackground() {
  while (Engine::GameObject* background = wheelsBackground.Get()) {
    Engine::Vector3& at = background->transform.localPosition;
    if (at.y <= wheelsBackgroundLowerY) break;
    at.y = MoveTowards(at.y, wheelsBackgroundLowerY, wheelsBackgroundMoveSpeed * Engine::Time::deltaTime());
    co_await Engine::NextFrame();
  }
}

Engine::Routine ArdemonBonusManager::RaiseWheelBackground() {
  isRaisingBonusBackground = true;
  while (Engine::GameObject* background = wheelsBackground.Get()) {
    Engine::Vector3& at = background->transform.localPosition;
    if (at.y >= wheelsBackgroundUpperY) break;
    at.y = MoveTowards(at.y, wheelsBackgroundUpperY, wheelsBackgroundMoveSpeed * Engine::Time::deltaTime());
    co_await Engine::NextFrame();
  }
  // Reached even when there is no background, so FadeOutBonusLogos, which waits for this flag,
  // cannot hang on it.
  isRaisingBonusBackground = false;
}

// Called by the carousel once it has risen out of the way. The banners that announced the win are
// switched off here, and only now does the game listen for a swipe.
void ArdemonBonusManager::ReadyToSpin() {
  if (ArdemonWheel* wheel = WonWheel()) {
    wheel->RevealAnimators();
    wheel->PlayAnimators();
  }
  for (auto& animator : wheelInitiatedAnimators) {
    if (Engine::Animator* a = animator.Get()) a->gameObject()->SetActive(false);
  }
  StartRoutine(WaitForSwipe());
}

// The count is tested first so that kPromptSeconds is not read past its end. With 10.5 seconds
// elapsed and none played the result is 0; with one played it is -1 until 20 seconds have passed.
int ArdemonBonusManager::PromptDue(float elapsed, int played) {
  if (played < 2 && elapsed > kPromptSeconds[played]) return played;
  return -1;
}

Engine::Vector3 ArdemonBonusManager::PointerWorld() const {
  const Engine::Vector2 screen = Engine::Input::primary().position;
  const Engine::Camera* camera = Engine::Camera::main();
  // The wheels stand on the screen-space canvas, where a screen point is already a world point.
  return camera != nullptr ? camera->ScreenToWorldPoint({screen.x, screen.y, 0}) : Engine::Vector3{screen.x, screen.y, 0};
}

Engine::Routine ArdemonBonusManager::WaitForSwipe() {
  ArdemonWheel* wheel = WonWheel();
  wheelWinnings = wheel != nullptr ? wheel->getRandomValueFromWeightedSegmentList() : 0;
  bool swiped = false;
  bool clockwise = false;
  float elapsed = 0;
  int played = 0;
  while (true) {
    // A swipe found below is acted on at the next pass, one frame after the release.
    if (swiped) {
      SwipedWheel(wheelWinnings, clockwise);
      co_return;
    }
    // While the pointer is held the inner loop keeps the routine to itself and elapsed stands
    // still, so a long press delays the prompts.
    if (Engine::Input::primary().pressedThisFrame) {
      const Engine::Vector3 start = PointerWorld();
      while (!Engine::Input::primary().releasedThisFrame) co_await Engine::NextFrame();
      const Engine::Vector3 end = PointerWorld();
      const float dx = end.x - start.x, dy = end.y - start.y;
      // The squared distance is compared, so the threshold is 0.00001 world units: a tap without
      // movement is ignored and the wait goes on.
      if (dx * dx + dy * dy >= 1e-10f) {
        swiped = true;
        clockwise = GetSwipeDirection(start, end);
      }
    }
    if (const int prompt = PromptDue(elapsed, played); prompt >= 0) {
      if (ArdemonAudioManager* audio = Audio()) audio->PlaySpinPrompt(prompt);
      ++played;
    }
    // Not reset after a prompt, so both prompt times count from the start of the wait.
    elapsed += Engine::Time::deltaTime();
    co_await Engine::NextFrame();
  }
}

// With the centre at x = 0, a swipe from (3, 2) to (3, -1) starts on the right and goes down, so
// it is clockwise; the same movement from x = -3 is counter-clockwise. Without a wheel the centre
// is taken as x = 0.
bool ArdemonBonusManager::GetSwipeDirection(Engine::Vector3 start, Engine::Vector3 end) const {
  float c = 0;
  if (ArdemonWheel* wheel = WonWheel()) {
    Engine::GameObject* face = wheel->wheel.Get();
    c = (face != nullptr ? face : wheel->gameObject())->position().x;
  }
  if (start.x > c) {
    if (end.y < start.y) return true;
    if (end.y > start.y) return false;
  } else if (start.x < c) {
    if (end.y > start.y) return true;
    if (end.y < start.y) return false;
  }
  return true;
}

void ArdemonBonusManager::SwipedWheel(int32_t prize, bool clockwise) {
  if (ArdemonAudioManager* audio = Audio()) {
    audio->StopBonusIntro();
    audio->PlayWheelSpin();
  }
  if (ArdemonWheel* wheel = WonWheel()) {
    // The direction is set before spin() so that it is in place when the wheel starts.
    wheel->isRotatingClockwise = clockwise;
    wheel->spin(prize);
  }
}

void ArdemonBonusManager::SpinComplete() {
  if (ArdemonAudioManager* audio = Audio()) audio->PlayWheelStop();
  StartRoutine(WaitAndHideWheel());
}

Engine::Routine ArdemonBonusManager::WaitAndHideWheel() {
  // Raised here although RaiseWheelBackground sets it too, because that routine starts only 1.5
  // seconds later. The logos finish fading well before that, and with the flag still false they
  // would return, fully visible, to a background that is still down.
  isRaisingBonusBackground = true;
  StartRoutine(FadeOutBonusLogos());
  co_await Engine::Seconds(0.5f);
  // Has to come before wheelWinnings is cleared below, since the sign takes its digits from it.
  ShowCongratulations();
  co_await Engine::Seconds(1.0f);
  if (ArdemonAudioManager* audio = Audio()) audio->PlayWheelMovesUp();
  StartRoutine(RaiseWheelBackground());
  bonusMode = 0;
  isWaitingToSpin = false;
  currentActiveWheel = WheelType::None;
  // The winnings and the bonus roll-up mark are both set before the broadcast, so listeners
  // already find them in place.
  GameStateManagerBehaviour::SetGameSpecificWinnings(wheelWinnings);
  const float duration = DealingSystem::CalculateRollupDuration(wheelWinnings);
  if (ArdemonPlayScreen* screen = ArdemonPlayScreen::GetInstance()) screen->isBonusRollup = true;
  MessengerMessage<M::RollUpWinnings>::Broadcast(WinningsInfo(wheelWinnings, duration));
  // Cleared only after the sign, the winnings and the roll-up message have used the prize.
  wheelWinnings = 0;
  if (ArdemonWheel* wheel = WonWheel()) co_await wheel->RaiseWheel();
  if (ArdemonCarousel* carousel = ArdemonCarousel::GetInstance()) {
    // The order matters: reattaching goes by selectedWheelIndex, so zeroing it first would
    // reattach wheel 0 in place of the won wheel, and the positions are local to the carousel, so
    // the wheel must be its child again before they are set.
    carousel->ReattachSelectedWheel();
    carousel->ResetWheelPositions();
    carousel->currentWheelType = 0;
    carousel->selectedWheelIndex = 0;
  }
  if (ArdemonWheel* wheel = WonWheel()) wheel->ResetDialPosition();
  // If a bet press has hidden the sign in the meantime, the routine sees the cleared flag and ends
  // at once.
  StartRoutine(FlashCongratulationsText());
}

Engine::Routine ArdemonBonusManager::FadeOutBonusLogos() {
  std::array<Engine::GameObject*, 2> logos = {ardemonLogo.Get(), spinForLuvenorLogo.Get()};
  std::array<Engine::Vector3, 2> places{};
  for (size_t i = 0; i < logos.size(); ++i) {
    if (logos[i] == nullptr) continue;
    // The place is noted while the logo still hangs on the background, because it is put back
    // there with this local position. Under the manager the logo does not travel with the rising
    // background.
    places[i] = logos[i]->transform.localPosition;
    logos[i]->SetParent(gameObject(), true);
  }
  float alpha = 0.9f;
  while (alpha > 0) {
    for (Engine::GameObject* logo : {ardemonLogo.Get(), spinForLuvenorLogo.Get()}) Tint(logo, alpha);
    // The fade goes by frames, not by time, and takes about ten of them. Repeated steps of 0.1
    // need not hit zero exactly, hence the explicit zero after the loop.
    alpha -= 0.1f;
    co_await Engine::NextFrame();
  }
  for (Engine::GameObject* logo : {ardemonLogo.Get(), spinForLuvenorLogo.Get()}) Tint(logo, 0);
  while (isRaisingBonusBackground) co_await Engine::NextFrame();
  // Looked up again, since a logo may have been destroyed while the background was rising.
  logos = {ardemonLogo.Get(), spinForLuvenorLogo.Get()};
  for (size_t i = 0; i < logos.size(); ++i) {
    if (logos[i] == nullptr) continue;
    logos[i]->SetParent(wheelsBackground.Get(), true);
    logos[i]->transform.localPosition = places[i];
    Tint(logos[i], 1);
  }
}

// Expects zero or more. Zero counts as one digit, so an empty prize still shows a 0, and ten
// digits are enough for the largest int32_t, 2147483647.
int ArdemonBonusManager::DetermineDigitCount(int32_t x) {
  if (x < 10) return 1;
  if (x < 100) return 2;
  if (x < 1000) return 3;
  if (x < 10000) return 4;
  if (x < 100000) return 5;
  if (x < 1000000) return 6;
  if (x < 10000000) return 7;
  if (x <= 99999999) return 8;
  if (x < 1000000000) return 9;
  return 10;
}

std::vector<int> ArdemonBonusManager::ConvertToArrayOfDigits(int32_t value) {
  std::vector<int> digits(static_cast<size_t>(DetermineDigitCount(value)));
  // Fills from the right: 250 has three digits and stores 0, then 5, then 2, giving {2, 5, 0}.
  // Testing before the decrement lets the unsigned index reach 0 and stop there.
  for (size_t i = digits.size(); i-- > 0;) {
    digits[i] = value % 10;
    value /= 10;
  }
  return digits;
}

// The result has one entry per digit for any count from zero up, so the sign builder can index it
// with the digit's own index.
std::vector<float> ArdemonBonusManager::DigitPlaces(int count) {
  switch (count) {
    case 1: return {0};
    case 2: return {-0.55f, 0.55f};
    case 3: return {-1.05f, 0, 1.05f};
    case 4: return {-1.6f, -0.5f, 0.5f, 1.5f};
    case 5: return {-2.05f, -1.05f, 0, 1.05f, 2.05f};
    default: return std::vector<float>(static_cast<size_t>(std::max(count, 0)), 0.0f);
  }
}

void ArdemonBonusManager::ShowCongratulations() {
  congratulationsVisible = true;
  // The digits are built before the sign is switched on, so it appears complete.
  CreateCongratulationsScreenNumbers(wheelWinnings);
  if (Engine::GameObject* sign = congratulationsGraphic.Get()) sign->SetActive(true);
}

void ArdemonBonusManager::CreateCongratulationsScreenNumbers(int32_t win) {
  Engine::GameObject* sign = congratulationsGraphic.Get();
  if (sign == nullptr) return;
  const std::vector<int> digits = ConvertToArrayOfDigits(win);
  const std::vector<float> places = DigitPlaces(static_cast<int>(digits.size()));
  // A prize of 250 puts copies of templates 2, 5 and 0 at x = -1.05, 0 and 1.05. A missing
  // template leaves a gap, and the other digits keep their places. The copies are remembered so
  // that HideCongratulations can destroy them.
  for (size_t i = 0; i < digits.size(); ++i) {
    Engine::GameObject* digitTemplate = congratulationsScreenNumbers[static_cast<size_t>(digits[i])].Get();
    if (digitTemplate == nullptr) continue;
    Engine::GameObject* digit = Engine::Instantiate(*digitTemplate, sign);
    digit->SetActive(true);
    digit->transform.localPosition = {places[i], 0, 0};
    digit->transform.localScale = {0.8f, 0.8f, 1};
    congratulationsScreenNumberInstances.emplace_back(digit);
  }
}

void ArdemonBonusManager::HideCongratulations() {
  // Bet presses, paytable changes and deals all end up here, mostly with no sign showing, so
  // repeated calls do nothing.
  if (!congratulationsVisible) return;
  // Clearing this flag is also what stops FlashCongratulationsText.
  congratulationsVisible = false;
  for (auto& digit : congratulationsScreenNumberInstances) {
    if (Engine::GameObject* d = digit.Get()) {
      Tint(d, 1);
      Engine::Destroy(d);
    }
  }
  congratulationsScreenNumberInstances.clear();
  if (Engine::GameObject* sign = congratulationsGraphic.Get()) sign->SetActive(false);
}

Engine::Routine ArdemonBonusManager::FlashCongratulationsText() {
  float alpha = 1;
  while (true) {
    Engine::GameObject* sign = congratulationsGraphic.Get();
    // The flag is read once per second, so the routine may outlive the sign by up to a second. It
    // leaves the sign opaque for its next showing.
    if (!congratulationsVisible) {
      Tint(sign, 1);
      co_return;
    }
    // The first pass turns the sign invisible, then it changes every second: 0, 1, 0, 1.
    alpha = alpha > 0 ? 0 : 1;
    Tint(sign, alpha);
    // Tinting the sign reaches its own image and the texts below it, but not the images of the
    // digits, so they are tinted one by one.
    for (auto& digit : congratulationsScreenNumberInstances) Tint(digit.Get(), alpha);
    co_await Engine::Seconds(1.0f);
  }
}

// Only the banners' images are disabled; their objects stay active or inactive as they were, so
// closing the menu does not bring up a banner that was not showing.
void ArdemonBonusManager::SideMenuOpened(int) {
  for (auto& animator : wheelInitiatedAnimators) {
    if (Engine::Animator* a = animator.Get()) {
      if (auto* image = a->gameObject()->GetComponent<Engine::Image>()) image->SetEnabled(false);
    }
  }
  if (Engine::GameObject* logo = ardemonLogo.Get()) logo->SetActive(false);
}

void ArdemonBonusManager::SideMenuClosed(int) {
  for (auto& animator : wheelInitiatedAnimators) {
    if (Engine::Animator* a = animator.Get()) {
      if (auto* image = a->gameObject()->GetComponent<Engine::Image>()) image->SetEnabled(true);
    }
  }
  if (Engine::GameObject* logo = ardemonLogo.Get()) logo->SetActive(true);
}

}  // namespace Poker::Ardemon
