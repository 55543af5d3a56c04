/*
 * Keeps three values behind three buttons and hands them to ViltaroBonus as one set. Each press
 * changes a field, redraws its label and calls Push, which sends the set only for staff. OnLogin
 * decides who is staff; Awake calls it directly, and between OnEnable and OnDisable it also
 * answers login events.
 */
#include "poker/games/viltaro/ViltaroPickScreenInterfaceBehaviour.h"

#include <utility>

#include "backend/UserAPI.h"
#include "poker/games/viltaro/ViltaroBonus.h"

namespace Poker::Viltaro {

namespace {
using Common::Core::API::UserAPI;

Engine::Ref<Engine::Text> LabelOf(const Engine::Ref<Engine::Button>& button) {
  return button ? button->gameObject()->GetComponentInChildren<Engine::Text>(true) : nullptr;
}
void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}
void Wire(const Engine::Ref<Engine::Button>& button, std::function<void()> pressed) {
  if (button) button->onClick.AddListener(std::move(pressed));
}
}  // namespace

void ViltaroPickScreenInterfaceBehaviour::Awake() {
  UpdatedPickScreenInterfaceBehaviour::Awake();
  Wire(useViltaroButton, [this] { UseViltaroButtonPressed(); });
  Wire(viltaroValueButton, [this] { ViltaroValueButtonPressed(); });
  Wire(viltaroIndexButton, [this] { ViltaroIndexButtonPressed(); });
  // The labels are looked up before the Display calls, which skip a missing label and would
  // otherwise write nothing.
  useViltaroText = LabelOf(useViltaroButton);
  viltaroValueText = LabelOf(viltaroValueButton);
  viltaroIndexText = LabelOf(viltaroIndexButton);
  DisplayUseViltaro();
  DisplayViltaroValue();
  DisplayViltaroIndex();
  // A login that came before this screen raises no event here, so the account is tested once by
  // hand.
  OnLogin();
}

void ViltaroPickScreenInterfaceBehaviour::OnEnable() {
  UpdatedPickScreenInterfaceBehaviour::OnEnable();
  login_ = UserAPI::onLogin.Add([this] { OnLogin(); });
}

void ViltaroPickScreenInterfaceBehaviour::OnDisable() {
  UpdatedPickScreenInterfaceBehaviour::OnDisable();
  // Emptying login_ in the same step keeps a handle already removed from being used again.
  UserAPI::onLogin.Remove(std::exchange(login_, {}));
}

void ViltaroPickScreenInterfaceBehaviour::OnLogin() {
  const std::optional<Common::Core::API::UserDetailsResponse>& user = UserAPI::ServerUserRecord();
  // No user record counts as not staff, so the buttons stay hidden until a login shows otherwise.
  staff_ = user && user->IsOrvix();
  for (const Engine::Ref<Engine::Button>* button : {&useViltaroButton, &viltaroValueButton, &viltaroIndexButton}) {
    if (*button) (*button)->gameObject()->SetActive(staff_);
  }
  if (placementArea) placementArea->transform.localPosition = {0, staff_ ? 0.0f : kOtherUsersDrop, 0};
}

// ---- the labels ------------------------------------------------------------------------------------------------

void ViltaroPickScreenInterfaceBehaviour::DisplayUseViltaro() {
  SetText(useViltaroText, std::string("Use Viltaro: ") + (useViltaro ? "True" : "False"));
}

void ViltaroPickScreenInterfaceBehaviour::DisplayViltaroValue() {
  SetText(viltaroValueText, "Viltaro Offset: " + std::to_string(viltaroValue));
}

void ViltaroPickScreenInterfaceBehaviour::DisplayViltaroIndex() {
  SetText(viltaroIndexText, "Viltaro: " + std::to_string(viltaroIndex + 1));
}

// ---- the buttons -----------------------------------------------------------------------------------------------

int ViltaroPickScreenInterfaceBehaviour::SlotCount() const {
  // An empty card list falls back to kHandCards, so the position button still has a range to cycle
  // through.
  return handCards.empty() ? kHandCards : static_cast<int>(handCards.size());
}

void ViltaroPickScreenInterfaceBehaviour::UseViltaroButtonPressed() {
  useViltaro = !useViltaro;
  DisplayUseViltaro();
  Push();
}

void ViltaroPickScreenInterfaceBehaviour::ViltaroValueButtonPressed() {
  // Presses cycle from 0 to 1, then -1, then back to 0.
  viltaroValue = viltaroValue >= 1 ? -1 : viltaroValue + 1;
  DisplayViltaroValue();
  Push();
}

void ViltaroPickScreenInterfaceBehaviour::ViltaroIndexButtonPressed() {
  // The index wraps after the last slot: with five slots 4 goes to 0, and the label goes from 5 to
  // 1.
  viltaroIndex = viltaroIndex + 1 >= SlotCount() ? 0 : viltaroIndex + 1;
  DisplayViltaroIndex();
  Push();
}

void ViltaroPickScreenInterfaceBehaviour::Push() {
  // The buttons are the staff's: a press that reaches a hidden button (or a stale screen) forces nothing.
  if (!staff_) return;
  if (ViltaroBonus* bonus = ViltaroBonus::GetInstance()) bonus->SetViltaroGaff(useViltaro, viltaroValue, viltaroIndex);
}

void ViltaroPickScreenInterfaceBehaviour::Reset(float ignored) {
  UpdatedPickScreenInterfaceBehaviour::Reset(ignored);
  useViltaro = false;
  viltaroIndex = 0;
  viltaroValue = 0;
  // Redrawn by hand, since changing a field does not touch its label.
  DisplayUseViltaro();
  DisplayViltaroValue();
  DisplayViltaroIndex();
}

}  // namespace Poker::Viltaro
