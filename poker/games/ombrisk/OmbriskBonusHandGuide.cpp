/*
 * Switches one text between a prompt and a pay value as the bonus bet comes and goes, and blinks a
 * highlight when told that its category won. Messages drive the text through BonusActive and
 * OnPaytableSet, while the blinking is started and stopped by direct calls. isActive and
 * isFlashing keep the two apart.
 */
#include "poker/games/ombrisk/OmbriskBonusHandGuide.h"

#include <string>

#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/ombrisk/OmbriskGuideColours.h"

namespace Poker::Ombrisk {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

void OmbriskBonusHandGuide::Start() {
  if (!valueText) valueText = gameObject()->GetComponent<Engine::Text>();
  if (Engine::Text* text = valueText.Get()) text->color = kGuideYellow;
  BonusActive(false);
  highlightOnTextColor = BonusHighlightTextColour(result);
}

void OmbriskBonusHandGuide::Listen(bool add) {
  WirePublic<P::BonusBetChanges>(add, {this, [this](const bool& on) { BonusActive(on); }});
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& paytable) { OnPaytableSet(paytable); }});
}

void OmbriskBonusHandGuide::BonusActive(bool active) {
  isActive = active;
  if (active) {
    SetValue();
  } else if (Engine::Text* text = valueText.Get()) {
    text->text = kBetUp;
  }
}

void OmbriskBonusHandGuide::SetValue() {
  Engine::Text* text = valueText.Get();
  if (text == nullptr) return;
  text->text = std::to_string(GameStateManagerBehaviour::CollectWinnings(result, kValueStake, 0, true, true));
}

void OmbriskBonusHandGuide::OnPaytableSet(Paytable*) {
  // A new paytable may pay differently, so a value on show is worked out again; the prompt is left
  // alone.
  if (isActive) SetValue();
  StopFlashing();
}

void OmbriskBonusHandGuide::FlashHighlight() {
  // A second repeating call would toggle the highlight twice per period, so a guide already
  // flashing ignores the request.
  if (isFlashing) return;
  // Toggles at once because the repeating call waits one period first: a hidden highlight shows at
  // 0 s, hides at 0.5 s and shows again at 1 s.
  ToggleHighlight();
  InvokeRepeating(kToggleCall, [this] { ToggleHighlight(); }, kToggleSeconds, kToggleSeconds);
  isFlashing = true;
}

void OmbriskBonusHandGuide::ToggleHighlight() {
  Engine::GameObject* light = highlight.Get();
  if (light == nullptr) return;
  const bool shown = !light->activeSelf();
  light->SetActive(shown);
  if (Engine::Text* text = valueText.Get()) text->color = shown ? highlightOnTextColor : kGuideYellow;
}

void OmbriskBonusHandGuide::StopFlashing() {
  // The repeating call is cancelled before the highlight is hidden, and the colour is reset
  // because the blinking may stop while the highlight is showing. Calling this on a guide that is
  // not flashing does no harm.
  CancelInvoke(kToggleCall);
  if (Engine::GameObject* light = highlight.Get()) light->SetActive(false);
  isFlashing = false;
  if (Engine::Text* text = valueText.Get()) text->color = kGuideYellow;
}

}  // namespace Poker::Ombrisk
