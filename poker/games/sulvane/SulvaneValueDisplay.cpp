/*
 * Writes the two progressive meters into text labels and holds them still while a class-wide lock
 * is set. Changes arrive by two events, the controller's and the lock's, and both end in the text
 * overload of UpdateProgressive. That is the one place that tests the lock and touches a label.
 */
#include "poker/games/sulvane/SulvaneValueDisplay.h"

#include "engine/core/Statics.h"

namespace Poker::Sulvane {

namespace {
struct ClassWide {
  bool _isLocked = false;
  SulvaneValueDisplay::OnLockChangeHandler _onLockChange;
};
ClassWide& State() {
  static ClassWide state;
  static const bool registered = Engine::Statics::Register([] { state = {}; });
  (void)registered;
  return state;
}

ProgressiveController<MajorMinorProgressive>* Meters() {
  MajorMinorProgressiveCoordinator* coordinator = MajorMinorProgressiveCoordinator::Instance();
  return coordinator != nullptr ? coordinator->Controller.get() : nullptr;
}
}  // namespace

void SulvaneValueDisplay::SetLock(bool locked) {
  // The flag is written before the event is raised, because the handlers read it: on release in
  // the other order they would still see the lock and keep the old text.
  State()._isLocked = locked;
  State()._onLockChange.Raise();
}

bool SulvaneValueDisplay::IsLocked() { return State()._isLocked; }

// A jackpot left unpaid by a scene that went away locks no display of the next one.
void SulvaneValueDisplay::Awake() { State()._isLocked = false; }

void SulvaneValueDisplay::Start() {
  if (auto* meters = Meters()) {
    // Both handlers capture this, so OnDestroy has to remove them before the display goes.
    meterChange_ = meters->OnProgressiveChanged.Add([this](MajorMinorProgressive key, int value) { UpdateProgressive(key, value); });
  }
  lockChange_ = State()._onLockChange.Add([this] { UpdateProgressives(); });
  UpdateProgressives();
}

void SulvaneValueDisplay::OnDestroy() {
  if (auto* meters = Meters()) meters->OnProgressiveChanged.Remove(meterChange_);
  State()._onLockChange.Remove(lockChange_);
}

std::string SulvaneValueDisplay::Money(MajorMinorProgressive key) const {
  const auto* meters = Meters();
  // Without a controller the text is empty, and the label goes blank.
  return meters != nullptr ? meters->GetCreditValue(key, DenomValue) : std::string();
}

void SulvaneValueDisplay::UpdateProgressives() {
  UpdateProgressive(MajorMinorProgressive::Minor, Money(MajorMinorProgressive::Minor));
  UpdateProgressive(MajorMinorProgressive::Major, Money(MajorMinorProgressive::Major));
}

// Passing text selects the string overload, so this does not call itself.
void SulvaneValueDisplay::UpdateProgressive(MajorMinorProgressive key, int) { UpdateProgressive(key, Money(key)); }

void SulvaneValueDisplay::UpdateProgressive(MajorMinorProgressive key, const std::string& text) {
  if (IsLocked()) return;
  Engine::Ref<Engine::Text>& label = key == MajorMinorProgressive::Major ? MajorText : MinorText;
  if (label) label->text = text;
}

}  // namespace Poker::Sulvane
