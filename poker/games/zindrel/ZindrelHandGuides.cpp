/*
 * Shows each category's pay and, on a bonus deal, its multiplier. UpdatePaytable works out a row's
 * pay and keeps it in equalWinnings, from which SetMultiplier later writes the plain or multiplied
 * text, so the pay has to be set first. SpawnTabs clears the previous round's tabs, then goes
 * through the rows, copying a tab template for each multiplied one and starting its slide.
 * ClearTabs undoes this on a new paytable, on the clear message and before each spawn.
 */
#include "poker/games/zindrel/ZindrelHandGuides.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/games/zindrel/ZindrelAudioManagerBehaviour.h"
#include "poker/games/zindrel/ZindrelPaytableMultiplier.h"

namespace Poker::Zindrel {

namespace {
using P = Common::Core::PublicMessengerMessageType;
using Type = Paytable::PaytableType;

Engine::Vector3 Lerp(const Engine::Vector3& a, const Engine::Vector3& b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// Where the object has a RectTransform, the anchored position is written last and so settles x and
// y. LocalOf reads from the same place, which lets a stored position be put back exactly.
void SetLocal(Engine::GameObject& object, const Engine::Vector3& at) {
  object.transform.localPosition = at;
  if (auto* rect = object.GetComponent<Engine::RectTransform>()) rect->SetAnchoredPosition({at.x, at.y});
}

Engine::Vector3 LocalOf(const Engine::GameObject& object) {
  if (const auto* rect = object.GetComponent<Engine::RectTransform>()) {
    const Engine::Vector2 at = rect->anchoredPosition();
    return {at.x, at.y, object.transform.localPosition.z};
  }
  return object.transform.localPosition;
}
}  // namespace

// ================================================================ the tab

void ZindrelMultiplierTab::SetResetPosition() {
  if (Engine::GameObject* object = multiplier.Get()) resetPosition = LocalOf(*object);
}

// Stopping the routine comes first; a slide still running would move the part away again on its
// next frame.
void ZindrelMultiplierTab::Reset() {
  StopAllRoutines();
  if (Engine::GameObject* object = multiplier.Get()) SetLocal(*object, resetPosition);
  moving = false;
}

void ZindrelMultiplierTab::ShowMultiplier(bool onLeft) {
  Reset();
  // The target is worked out from the stored rest position, not from where the part is now, so
  // repeated calls do not drift further out.
  moveToPosition = resetPosition;
  moveToPosition.x += onLeft ? kTravel : -kTravel;
  if (!moving) PopOut();
}

void ZindrelMultiplierTab::PopOut() {
  if (moving) return;
  moving = true;
  StartRoutine(Slide());
}

// Runs out, waits and runs back, about 1.4 seconds in all. It moves between the two stored
// positions, so both must be set before it starts.
Engine::Routine ZindrelMultiplierTab::Slide() {
  const auto move = [this](const Engine::Vector3& from, const Engine::Vector3& to, float t) {
    if (Engine::GameObject* object = multiplier.Get()) SetLocal(*object, Lerp(from, to, std::clamp(t, 0.0f, 1.0f)));
  };
  for (float t = 0; t < kOutSeconds; t += Engine::Time::deltaTime()) {
    move(resetPosition, moveToPosition, t / kOutSeconds);
    co_await Engine::NextFrame();
  }
  // The loop ends without reaching the target: at 0.15 seconds a frame its last step is 0.3 / 0.4
  // = 0.75 of the way. This call lands the part exactly, as the one after the return loop does.
  move(resetPosition, moveToPosition, 1);
  co_await Engine::Seconds(kStaySeconds);
  for (float t = 0; t < kBackSeconds; t += Engine::Time::deltaTime()) {
    move(moveToPosition, resetPosition, t / kBackSeconds);
    co_await Engine::NextFrame();
  }
  move(moveToPosition, resetPosition, 1);
  moving = false;
}

// ================================================================ a guide row

void ZindrelHandGuideBehaviour::UpdatePaytable(const std::vector<int>& bets, Paytable* paytable,
                                               const std::vector<int>& calculateBets, bool) {
  if (paytable == nullptr || bets.empty()) return;
  // The bets decide which panel shows, while the pay comes from calculateBets; a missing entry
  // there counts as a bet of 0.
  const auto payAt = [&](size_t i) {
    return paytable->CalculateWinnings(Hand, i < calculateBets.size() ? calculateBets[i] : 0, Type::Standard);
  };
  if (bets.size() == 1) {
    HideDoublePanel();
    ShowSinglePanel();
    equalWinnings = payAt(0);
    if (equalLabel) equalLabel->text = std::to_string(equalWinnings);
  } else if (bets[0] > 0) {
    Engine::Log::Info("Bets 0:", bets[0]);
    HideSinglePanel();
    ShowDoublePanel();
    if (highBetLabel) highBetLabel->text = std::to_string(payAt(1));
    if (lowBetLabel) {
      lowBetLabel->text = std::to_string(payAt(0));
    } else {
      Engine::Log::Info("Low Bet Label is null!");
    }
  } else {
    HideDoublePanel();
    ShowSinglePanel();
    equalWinnings = payAt(1);
    if (equalLabel) equalLabel->text = std::to_string(equalWinnings);
  }
}

// Below 2 the row returns to its plain ink, height and text, which is how ClearTabs resets it with
// a 1. A pay of 800 at 4 reads "800 x 4".
void ZindrelHandGuideBehaviour::SetMultiplier(int m) {
  Engine::Text* label = equalLabel.Get();
  if (label == nullptr) return;
  const bool multiplied = m >= 2;
  label->color = multiplied ? multipliedInk : plainInk;
  label->text = multiplied ? Engine::Str(equalWinnings, " x ", m) : std::to_string(equalWinnings);
  SetLocal(*label->gameObject(), {0, multiplied ? multipliedY : plainY, 0});
}

// ================================================================ the guides

void ZindrelHandGuidesBehaviour::OnEnable() {
  HandGuidesInterfaceBehaviour::OnEnable();
  ListenForClear(true);
}

void ZindrelHandGuidesBehaviour::OnDisable() {
  ListenForClear(false);
  HandGuidesInterfaceBehaviour::OnDisable();
}

void ZindrelHandGuidesBehaviour::ListenForClear(bool add) {
  WirePublic<P::ZindrelClearMultiplierTabs>(add, {this, [this](const float&) { ClearTabs(); }});
}

void ZindrelHandGuidesBehaviour::OnPaytableSet(Paytable* paytable) {
  HandGuidesInterfaceBehaviour::OnPaytableSet(paytable);
  ClearTabs();
}

void ZindrelHandGuidesBehaviour::ClearTabs() {
  for (const Engine::Ref<Engine::GameObject>& tab : activeTabs) {
    // A tab may already have gone with the row it hung under, so each reference is checked before
    // it is destroyed.
    if (Engine::GameObject* object = tab.Get()) Engine::Destroy(object);
  }
  activeTabs.clear();
  for (const Engine::Ref<HandGuideBehaviour>& guide : HandGuides) {
    if (auto* row = dynamic_cast<ZindrelHandGuideBehaviour*>(guide.Get())) row->SetMultiplier(1);
  }
}

// Rows are handled in list order, which is also the order in which their multipliers are offered
// to the rising sound.
void ZindrelHandGuidesBehaviour::SpawnTabs(const ZindrelPaytableMultiplier& table, int column) {
  ClearTabs();
  for (const Engine::Ref<HandGuideBehaviour>& guide : HandGuides) {
    auto* row = dynamic_cast<ZindrelHandGuideBehaviour*>(guide.Get());
    if (row == nullptr) continue;
    const int m = table.GetMultiplier(row->Hand, column);
    Engine::Log::Warning("Multiplier for ", ToString(row->Hand), " is ", m);
    Engine::GameObject* background = row->equalBG.Get();
    if (m > 1 && background != nullptr) {
      const auto& templates = row->onLeft ? LeftTabs : RightTabs;
      // Templates are looked up by the multiplier itself, so times 4 needs a list of at least five
      // entries; a short list or an empty entry gives the warning instead of a tab.
      Engine::GameObject* source = m < static_cast<int>(templates.size()) ? templates[static_cast<size_t>(m)].Get() : nullptr;
      if (source == nullptr) {
        Engine::Log::Warning("No tab template for times ", m);
      } else {
        Engine::GameObject* tab = Engine::Instantiate(*source, background->parent());
        tab->SetActive(true);
        tab->transform.localScale = {1, 1, 1};
        SetLocal(*tab, {0, 0, 0});
        // Under the background as its first child: the tab slides out from behind the row's panel.
        tab->SetParent(background, true);
        tab->SetSiblingIndex(0);
        // Remembered here so that ClearTabs can find it; a tab left out of this list would stay on
        // screen into the next round.
        activeTabs.emplace_back(tab);
        if (auto* slider = tab->GetComponent<ZindrelMultiplierTab>()) {
          // The copy moves its own part, not the template's.
          if (Engine::GameObject* part = tab->Find("Multiplier")) slider->multiplier = part;
          // Must come before ShowMultiplier, which first moves the part to resetPosition and would
          // otherwise send it to whatever position the template carried.
          slider->SetResetPosition();
          slider->ShowMultiplier(row->onLeft);
        }
        ZindrelAudioManagerBehaviour::PlayHighestMultiplier(m);
      }
    }
    // Runs for a row without a tab too, so a missing template or background costs the tab and its
    // sound but not the multiplied text.
    row->SetMultiplier(m);
  }
}

}  // namespace Poker::Zindrel
