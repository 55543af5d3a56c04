/*
 * Shows one win amount as digit pictures, counts it up and then pulses until it is hidden.
 * PrepareToRollUp stores the amount and the jackpot flag; the roll-up message later starts a
 * routine that reads them, so the preparation has to come first. Messages are wired while the
 * component is enabled. The routines share the canvas state and the jam flag: Hide and Jam only
 * change these, and the running loops notice after their next wait.
 */
#include "poker/games/wheels/FendrixWinDisplay.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Time.h"
#include "poker/core/round/BusWiring.h"

namespace Poker::Sulvane {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

FendrixWinDisplay* FendrixWinDisplay::Instance() { return Engine::InstanceSlot<FendrixWinDisplay>::Get(); }

void FendrixWinDisplay::Awake() {
  Engine::InstanceSlot<FendrixWinDisplay>::Set(this);
  _canvas = gameObject()->GetComponent<Engine::Canvas>();
  // Read before Grow first sets the scale to zero; taken later, it could make Grow animate towards
  // nothing.
  _targetScale = gameObject()->transform.localScale;
}

void FendrixWinDisplay::OnDestroy() { Engine::InstanceSlot<FendrixWinDisplay>::Release(this); }

void FendrixWinDisplay::Listen(bool add) {
  Wire<M::RollUpWinnings>(add, {this, [this](const WinningsInfo& info) { StartRollingUp(info); }});
  WirePublic<P::AnnounceRollupDuration>(add, {this, [this](const float& d) { SetRollUpDuration(d); }});
  Wire<M::HideWinnings>(add, {this, [this](const int& i) { Hide(i); }});
  Wire<M::JamRollup>(add, {this, [this](const bool& b) { Jam(b); }});
}

bool FendrixWinDisplay::Shown() const { return _canvas && _canvas->enabled(); }

Engine::Routine FendrixWinDisplay::PrepareToRollUp(int32_t winVal, bool jackpot) {
  jam = false;
  _isJackPot = jackpot;
  if (Engine::Image* picture = Jackpot.Get()) picture->SetEnabled(jackpot);
  // The empty string hides every digit place, leaving the jackpot picture alone.
  SetText(jackpot ? std::string() : std::string("0"));
  if (Common::Core::UI::FrameAnimator* frames = WinFrameAnimator.Get()) frameAnimation_ = StartRoutine(frames->PlayAnimation());
  _targetVal = winVal;
  if (Engine::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(true);
  co_await Grow();
}

Engine::Routine FendrixWinDisplay::Grow() {
  gameObject()->transform.localScale = {0, 0, 0};
  co_await Engine::Tweens::Scale(gameObject(), _targetScale, GrowTime).WaitForCompletion();
}

// The message's own figures are not used: the amount is the one given to PrepareToRollUp. Clearing
// jam means a jam sent before this point doesn't cut the new count short.
void FendrixWinDisplay::StartRollingUp(const WinningsInfo&) {
  jam = false;
  StartRoutine(_isJackPot ? WaitThenStartDisplayLoop() : Rollup());
}

Engine::Routine FendrixWinDisplay::Rollup() {
  float elapsed = 0;
  // A duration of 0 skips the loop, so the division below never sees it.
  while (elapsed < _rollupDuration && !jam) {
    co_await Engine::NextFrame();
    elapsed += Engine::Time::deltaTime();
    const float t = std::clamp(elapsed / _rollupDuration, 0.0f, 1.0f);
    // With 500 to count over 2 seconds, 0.5 seconds gives t = 0.25 and shows 125.
    SetText(static_cast<int32_t>(t * static_cast<float>(_targetVal)));
  }
  // Writes the exact integer, after a jam as well as after a full count, free of float rounding.
  SetText(_targetVal);
  co_await Engine::Seconds(DisplayLoopWaitTime);
  co_await StartDisplayLoop();
}

Engine::Routine FendrixWinDisplay::WaitThenStartDisplayLoop() {
  co_await Engine::Seconds(_rollupDuration);
  co_await StartDisplayLoop();
}

Engine::Routine FendrixWinDisplay::StartDisplayLoop() {
  while (Shown()) {
    gameObject()->transform.localScale = {0, 0, 0};
    if (!Shown()) break;
    co_await Engine::Seconds(DisplayLoopWaitTime);
    // Checked after each wait, since the panel may have been hidden meanwhile.
    if (!Shown()) break;
    co_await Grow();
    if (!Shown()) break;
    co_await Engine::Seconds(DisplayLoopWaitTime);
  }
}

void FendrixWinDisplay::SetText(const std::string& text) {
  for (size_t i = 0; i < Credits.size(); ++i) {
    Engine::Image* place = Credits[i].Get();
    if (place == nullptr) continue;
    // Fills from the left: "250" uses places 0 to 2 and hides the rest.
    const bool shown = i < text.size();
    place->gameObject()->SetActive(shown);
    if (!shown) continue;
    const char c = text[i];
    const size_t digit = c >= '0' && c <= '9' ? static_cast<size_t>(c - '0') : 0;
    place->SetSprite(NumberImages[digit]);
  }
}

void FendrixWinDisplay::Hide(int) {
  if (frameAnimation_) {
    StopRoutine(frameAnimation_);
    // Cleared so that a second Hide doesn't stop the same routine again.
    frameAnimation_ = {};
  }
  if (Engine::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
}

void FendrixWinDisplay::Jam(bool) { jam = true; }

}  // namespace Poker::Sulvane
