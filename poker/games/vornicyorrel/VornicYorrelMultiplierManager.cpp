/*
 * Keeps two multipliers for each line, the one that counts in the present hand and the one earned
 * for the next, together with their icons. Results fill the next row, and MoveNextToCurrent shifts
 * it into the current row, slides the icons across and lets the waiting deal go on. In tracked
 * play the next multipliers are also kept in the preferences. The same object draws the multiplier
 * table and plays the big win. Static calls reach it through instance and do nothing, or give a
 * neutral answer, when there is none.
 */
#include "poker/games/vornicyorrel/VornicYorrelMultiplierManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/StoredValue.h"
#include "engine/ui/UIBuild.h"
#include "foundation/Messenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/vornicyorrel/VornicYorrelAudioManager.h"
#include "poker/games/vornicyorrel/VornicYorrelDealingSystem.h"
#include "poker/games/vornicyorrel/VornicYorrelIcons.h"
#include "poker/games/vornicyorrel/VornicYorrelLineBettingSystem.h"

namespace Poker::VornicYorrel {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Frame = Common::Mother::Universal::Game::GameUIController;
using Manager = GameStateManagerBehaviour;

// Empties the reference as well, so that no slot goes on pointing at a destroyed object.
void Clear(Engine::Ref<Engine::GameObject>& slot) {
  if (Engine::GameObject* object = slot.Get()) Engine::Destroy(object);
  slot.Reset();
}
bool Tracking() { return RoundServices::Get().IsTrackingPlay(); }
}  // namespace

VornicYorrelMultiplierManager* VornicYorrelMultiplierManager::instance = nullptr;

void VornicYorrelMultiplierManager::Awake() {
  instance = this;
  // The placeholders and the big win path are read half a second later, not during Awake.
  StartRoutine(Delayed(0.5f, &VornicYorrelMultiplierManager::SetBigWinPath));
}

void VornicYorrelMultiplierManager::OnDestroy() {
  // Only the manager that is still registered clears the pointer; one that has been replaced must
  // not remove its successor.
  if (instance == this) instance = nullptr;
}

void VornicYorrelMultiplierManager::Start() {
  bettingSystem = dynamic_cast<VornicYorrelLineBettingSystem*>(BettingSystem::GetInstance());
  const int lines = bettingSystem ? bettingSystem->MaximumLinesPerHand : 9;
  // A paytable set before the start has sized them already.
  if (static_cast<int>(nextHandMultiplier.size()) != lines) {
    // The zeros mean nothing set yet. GetCurrentMultiplier raises them to 1, so they never wipe
    // out a win.
    nextHandMultiplier.assign(static_cast<size_t>(lines), 0);
    currentHandMultiplier.assign(static_cast<size_t>(lines), 0);
    nextHandMultiplierObjects.assign(static_cast<size_t>(lines), {});
    currentHandMultiplierObjects.assign(static_cast<size_t>(lines), {});
  }
  if (!gameStateController) gameStateController = dynamic_cast<VornicYorrelGameStateController*>(GameStateController::GetInstance());
}

void VornicYorrelMultiplierManager::OnEnable() { Listen(true); }
void VornicYorrelMultiplierManager::OnDisable() { Listen(false); }

// Adds or removes the same set of handlers, so OnEnable and OnDisable must stay paired. A handler
// added here needs its removal on the same path, or it would outlive the enabled time.
void VornicYorrelMultiplierManager::Listen(bool add) {
  Wire<M::UpdateBetPreviews>(add, {this, [this](const float&) { OnUpdateBetPreviews(); }});
  WirePublic<P::SpinTurboSet>(add, {this, [this](const bool& on) { OnTurboSet(on); }});
  Wire<M::JamRollup>(add, {this, [this](const bool&) { OnJamRollup(); }});
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { OnPaytableSet(p); }});
  // The lines' multipliers are written as they are earned; a finished round puts them on the disk, so a crash
  // neither loses nor rolls them back.
  roundEnd_.Wire(add, [] { Engine::Prefs::Save(); });
  if (add) {
    // The handle is kept because Remove needs it to find this very handler.
    playModeHandle_ = Frame::OnPlayModeChanged.Add([this](PlayMode mode) { OnPlayModeChanged(mode); });
  } else {
    Frame::OnPlayModeChanged.Remove(playModeHandle_);
  }
}

// One routine serves both waits, for the big win path and for the deal; the member function to
// call is passed in.
Engine::Routine VornicYorrelMultiplierManager::Delayed(float seconds, void (VornicYorrelMultiplierManager::*call)()) {
  co_await Engine::Seconds(seconds);
  (this->*call)();
}

bool VornicYorrelMultiplierManager::BonusOn() const {
  const BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr && bets->bBonusBetActive;
}

// Gives 1 for a result the table does not list, and for a paytable without a multiplier table.
int VornicYorrelMultiplierManager::TableMultiplier(HandResultType result) const {
  const VornicYorrelPayTableMultiplier* table = paytableMultiplier.Get();
  if (table == nullptr) return 1;
  for (const VornicYorrelPayMultiplier& row : table->multiplierList) {
    if (row.result == result) return row.multiplier;
  }
  return 1;
}

bool VornicYorrelMultiplierManager::TableGives(int multiplier) const {
  const VornicYorrelPayTableMultiplier* table = paytableMultiplier.Get();
  if (table == nullptr) return false;
  return std::any_of(table->multiplierList.begin(), table->multiplierList.end(),
                     [multiplier](const VornicYorrelPayMultiplier& row) { return row.multiplier == multiplier; });
}

// Accepts a stored number only if it is 1 or appears in the present table. With a table of 2, 4
// and 12, a stored 4 comes back as 4, while a 7 is refused and a missing key also gives 1.
// paytableMultiplier must therefore be set before this is called.
int VornicYorrelMultiplierManager::Stored(const std::string& key) const {
  constexpr std::string_view kReader = "VornicYorrelMultiplierManager";
  const std::optional<int> value = Engine::StoredValue::Int(kReader, key, "no multiplier there");
  if (!value) return 1;
  if (*value == 1 || TableGives(*value)) return *value;
  Engine::StoredValue::Refuse(kReader, key, "not a multiplier of the table", "no multiplier there");
  return 1;
}

// An index out of range or an empty place gives the zero position, so an icon is still created.
Engine::Vector3 VornicYorrelMultiplierManager::PlaceOf(const std::vector<Engine::Ref<Engine::GameObject>>& places, int line) const {
  if (line < 0 || line >= static_cast<int>(places.size())) return {};
  const Engine::GameObject* place = places[static_cast<size_t>(line)].Get();
  return place != nullptr ? place->transform.localPosition : Engine::Vector3{};
}

// ---- the per-line multipliers ---------------------------------------------------------------------------------

void VornicYorrelMultiplierManager::SetNextHandMultiplier(int line, HandResultType result) {
  VornicYorrelMultiplierManager* self = instance;
  if (self == nullptr || line < 0 || line >= self->Lines()) return;
  const bool royal = result == HandResultType::RoyalFlush;
  int m = 1;
  bool found = false;
  if (const VornicYorrelPayTableMultiplier* table = self->paytableMultiplier.Get()) {
    for (const VornicYorrelPayMultiplier& row : table->multiplierList) {
      if (row.result != result) continue;
      m = row.multiplier;
      found = true;
      break;
    }
  }
  // An ordinary result touches its own line only, both in memory and in the preferences.
  if (!royal) {
    if (found && Tracking()) Engine::Prefs::SetInt(self->Key(line), m);
    self->nextHandMultiplier[static_cast<size_t>(line)] = m;
    self->CreateNextMultiplier(line, m);
    return;
  }
  // Every line takes the royal's value, and so does every line's stored copy: a restart then shows what the
  // player saw.
  for (int i = 0; i < self->Lines(); ++i) {
    if (found && Tracking()) Engine::Prefs::SetInt(self->Key(i), m);
    self->nextHandMultiplier[static_cast<size_t>(i)] = m;
    self->CreateNextMultiplier(i, m);
  }
}

int VornicYorrelMultiplierManager::GetCurrentMultiplier(int line) {
  const VornicYorrelMultiplierManager* self = instance;
  if (self == nullptr || line < 0 || line >= self->Lines()) return 1;
  // The floor of 1 lets callers multiply without a check of their own.
  return std::max(1, self->currentHandMultiplier[static_cast<size_t>(line)]);
}

// Replaces the line's icon. The multiplier itself is the index into the prefabs, so 4 takes
// nextHandPrefab[4]; a value without a buildable prefab leaves the line with no icon.
void VornicYorrelMultiplierManager::CreateNextMultiplier(int line, int multiplier) {
  if (line < 0 || line >= static_cast<int>(nextHandMultiplierObjects.size())) return;
  if (VornicYorrelGreyToggle* old = nextHandMultiplierObjects[static_cast<size_t>(line)].Get()) Engine::Destroy(old->gameObject());
  nextHandMultiplierObjects[static_cast<size_t>(line)].Reset();
  if (multiplier < 0 || multiplier >= static_cast<int>(nextHandPrefab.size())) return;
  const Engine::Prefab& prefab = nextHandPrefab[static_cast<size_t>(multiplier)];
  if (!prefab.build) return;
  Engine::GameObject* icon = Engine::Instantiate(prefab, gameObject());
  icon->transform.localPosition = PlaceOf(nextHandPlaceholder, line);
  auto* toggle = icon->GetComponent<VornicYorrelGreyToggle>();
  if (toggle == nullptr) toggle = icon->AddComponent<VornicYorrelGreyToggle>();
  // Set at once, because the other refresh comes only with the next bet preview.
  toggle->SetSprite(BonusOn());
  nextHandMultiplierObjects[static_cast<size_t>(line)] = toggle;
}

// Removes the pictures only; the numbers in currentHandMultiplier stay.
void VornicYorrelMultiplierManager::DestroyCurrentIcons() {
  for (Engine::Ref<Engine::GameObject>& icon : currentHandMultiplierObjects) Clear(icon);
}

void VornicYorrelMultiplierManager::DestroyNextIcons() {
  for (Engine::Ref<VornicYorrelGreyToggle>& icon : nextHandMultiplierObjects) {
    if (VornicYorrelGreyToggle* toggle = icon.Get()) Engine::Destroy(toggle->gameObject());
    icon.Reset();
  }
}

// Hands each line's earned multiplier to the present hand. A line with a next value of 4 ends with
// current 4 and next 1. The numbers change at once, while the icons need kMoveSeconds to arrive.
void VornicYorrelMultiplierManager::MoveNextToCurrent() {
  VornicYorrelMultiplierManager* self = instance;
  if (self == nullptr) return;
  self->DestroyCurrentIcons();
  int moved = 0;
  for (int i = 0; i < self->Lines(); ++i) {
    const auto line = static_cast<size_t>(i);
    self->currentHandMultiplier[line] = self->nextHandMultiplier[line];
    self->nextHandMultiplier[line] = 1;
    // The multiplier is now being spent, so its stored copy goes too; otherwise a restart could
    // give it a second time.
    if (Tracking()) Engine::Prefs::DeleteKey(self->Key(i));
    VornicYorrelGreyToggle* icon = self->nextHandMultiplierObjects[line].Get();
    // The number has already moved; without an icon there is just nothing to slide.
    if (icon == nullptr) continue;
    Engine::GameObject* object = icon->gameObject();
    // One full turn, so the icon arrives upright as it left.
    Engine::Tweens::Rotate(object, object->transform.localEulerAngles + Engine::Vector3{0, 0, -360}, kMoveSeconds);
    // Each moving icon makes one call when it arrives, and each call turns one icon into a current
    // one. The callback goes through instance because the manager may be gone by then.
    Engine::Tweens::LocalMove(object, self->PlaceOf(self->currentHandPlaceholder, i), kMoveSeconds).OnComplete([] {
      if (instance != nullptr) instance->CreateCurrentMultiplier();
    });
    ++moved;
  }
  self->moving_ = moved;
  if (moved > 0) VornicYorrelAudioManager::PlayMultiplyShift(moved);
  // Started outside the loop, so the deal goes on after the same wait even when no icon moved.
  self->StartRoutine(self->Delayed(kMoveSeconds, &VornicYorrelMultiplierManager::ContinueDealHere));
}

void VornicYorrelMultiplierManager::CreateCurrentMultiplier() {
  for (int i = 0; i < Lines(); ++i) {
    const auto line = static_cast<size_t>(i);
    VornicYorrelGreyToggle* next = nextHandMultiplierObjects[line].Get();
    if (next == nullptr) continue;
    Engine::Destroy(next->gameObject());
    nextHandMultiplierObjects[line].Reset();
    Clear(currentHandMultiplierObjects[line]);
    const int m = currentHandMultiplier[line];
    if (m >= 0 && m < static_cast<int>(currentHandPrefab.size()) && currentHandPrefab[static_cast<size_t>(m)].build) {
      Engine::GameObject* parent = i < static_cast<int>(orderedPlaceholders.size()) ? orderedPlaceholders[line].Get() : nullptr;
      // Under an ordered placeholder the icon sits at the parent's origin. Without one it hangs on
      // the manager, at the place the next icon slid to.
      Engine::GameObject* icon = Engine::Instantiate(currentHandPrefab[static_cast<size_t>(m)], parent != nullptr ? parent : gameObject());
      icon->transform.localPosition = parent != nullptr ? Engine::Vector3{} : PlaceOf(currentHandPlaceholder, i);
      icon->transform.localScale = {1.4f, 1.4f, 1};
      currentHandMultiplierObjects[line] = icon;
    }
    return;
  }
}

void VornicYorrelMultiplierManager::ContinueDeal() {
  if (instance == nullptr) return;
  if (VornicYorrelGameStateController* controller = instance->gameStateController.Get()) {
    // Lowered before Continue, so that the controller no longer finds the deal held.
    controller->isDelayingDeal = false;
    controller->Continue();
  }
}

// Does nothing for a line whose current icon is absent or has no flames, so callers need not
// check.
void VornicYorrelMultiplierManager::ShowFlame(int line, bool on) {
  VornicYorrelMultiplierManager* self = instance;
  if (self == nullptr || line < 0 || line >= static_cast<int>(self->currentHandMultiplierObjects.size())) return;
  Engine::GameObject* icon = self->currentHandMultiplierObjects[static_cast<size_t>(line)].Get();
  auto* current = icon != nullptr ? icon->GetComponent<VornicYorrelCurrentMultiplier>() : nullptr;
  if (current != nullptr && current->flames) current->flames->SetActive(on);
}

bool VornicYorrelMultiplierManager::IsTurboMode() { return instance != nullptr && instance->turboMode; }

void VornicYorrelMultiplierManager::ActivateBonusActiveIndicator() {
  if (instance == nullptr) return;
  if (Engine::GameObject* indicator = instance->bonusActiveIndicator.Get()) {
    // Switched off first so that an indicator already showing is enabled anew and starts again.
    indicator->SetActive(false);
    indicator->SetActive(true);
  }
}

// Clears the values in memory and the icons; the stored copies are not touched.
void VornicYorrelMultiplierManager::ResetMultipliers() {
  for (int& m : nextHandMultiplier) m = 1;
  for (int& m : currentHandMultiplier) m = 1;
  DestroyNextIcons();
  DestroyCurrentIcons();
}

// ---- paytable, bet and play mode ---------------------------------------------------------------------------------

void VornicYorrelMultiplierManager::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  // The paytable may arrive before Start, and the vectors must have their size by then. The
  // regular Start later finds the size right and leaves the values alone.
  if (nextHandMultiplier.empty()) Start();
  paytableMultiplier = paytable->gameObject()->GetComponent<VornicYorrelPayTableMultiplier>();
  DestroyCurrentIcons();
  // Needs paytableMultiplier from above, since stored values are checked against it.
  SetupLastMultipliers(paytable);
  if (!paytableMultiplier) Engine::Log::Warning("No multiplier tables found");
  const GameType type = paytable->GetGameType(Paytable::PaytableType::Standard);
  if (type == GameType::DoubleDoubleBonus || type == GameType::TripleDoubleBonus || type == GameType::Deuces ||
      type == GameType::DeucesWildBonus) {
    // Must come before BuildTable, which creates the texts at this size.
    fontSize = longNamesFontSize;
  }
  BuildTable();
}

void VornicYorrelMultiplierManager::SetupLastMultipliers(Paytable* paytable) {
  // Multipliers are kept by game family, so the prefix must change before the keys are used below.
  prefsPrefix = prefsOrigPrefix + ToString(paytable->family);
  // Only the first paytable clears the icons here; afterwards CreateNextMultiplier replaces them
  // line by line.
  if (!multiplierSetup) DestroyNextIcons();
  for (int i = 0; i < Lines(); ++i) {
    const auto line = static_cast<size_t>(i);
    currentHandMultiplier[line] = 1;
    // Training play starts clear and never reads the tracked copy.
    nextHandMultiplier[line] = Tracking() ? Stored(Key(i)) : 1;
    CreateNextMultiplier(i, nextHandMultiplier[line]);
  }
  multiplierSetup = true;
}

// Builds two columns, result names and multipliers, with one row for each table entry. The old
// texts are destroyed first, so a change of paytable does not pile them up, and without a
// multiplier table both columns stay empty.
void VornicYorrelMultiplierManager::BuildTable() {
  for (auto* list : {&textTableResult, &textTableMultiplier}) {
    for (Engine::Ref<Engine::Text>& text : *list) {
      if (Engine::Text* t = text.Get()) Engine::Destroy(t->gameObject());
    }
    list->clear();
  }
  const VornicYorrelPayTableMultiplier* table = paytableMultiplier.Get();
  if (table == nullptr) return;
  const Engine::Color color = BonusOn() ? activeColor : kGrey;
  const Paytable* paytable = Manager::GetActivePaytable();
  for (size_t row = 0; row < table->multiplierList.size(); ++row) {
    const VornicYorrelPayMultiplier& entry = table->multiplierList[row];
    using Engine::UI::At;
    const auto rowY = [&](Engine::GameObject& group) {
      // Centres a row in its band, counted from the top edge. With a group 200 high and rows of
      // 20, row 0 lies at 90 and row 1 at 70.
      return Engine::RectTransform::On(group).sizeDelta.y / 2 - rowHeight * (static_cast<float>(row) + 0.5f);
    };
    if (Engine::GameObject* group = resultGroup.Get()) {
      Engine::Text* name = Engine::UI::NewText(group, "Result" + std::to_string(row),
                                               std::string(EvalManagerBehaviour::GetHandName(entry.result, paytable)),
                                               At(0, rowY(*group), Engine::RectTransform::On(*group).sizeDelta.x, rowHeight),
                                               {.size = fontSize, .color = color, .align = Engine::TextAnchor::MiddleLeft,
                                                .style = Engine::FontStyle::Bold});
      // The text is for display only and must not catch presses meant for what lies beneath it.
      name->raycastTarget = false;
      textTableResult.emplace_back(name);
    }
    if (Engine::GameObject* group = multiplyGroup.Get()) {
      Engine::Text* value = Engine::UI::NewText(group, "Multiply" + std::to_string(row), std::to_string(entry.multiplier) + "X",
                                                At(0, rowY(*group), Engine::RectTransform::On(*group).sizeDelta.x, rowHeight),
                                                {.size = fontSize, .color = color, .align = Engine::TextAnchor::MiddleRight,
                                                 .style = Engine::FontStyle::Bold});
      value->raycastTarget = false;
      textTableMultiplier.emplace_back(value);
    }
  }
}

void VornicYorrelMultiplierManager::TintTable(Engine::Color color) {
  for (auto* list : {&textTableResult, &textTableMultiplier}) {
    for (Engine::Ref<Engine::Text>& text : *list) {
      if (Engine::Text* t = text.Get()) t->color = color;
    }
  }
}

// Follows the bonus flag after a bet change: icons, table colour, the two table captions and the
// bar switch together.
void VornicYorrelMultiplierManager::OnUpdateBetPreviews() {
  const bool on = BonusOn();
  for (Engine::Ref<VornicYorrelGreyToggle>& icon : nextHandMultiplierObjects) {
    if (VornicYorrelGreyToggle* toggle = icon.Get()) toggle->SetSprite(on);
  }
  if (Engine::Text* text = textTableBonusActive.Get()) text->gameObject()->SetActive(on);
  if (Engine::Text* text = textTableBonusInActive.Get()) text->gameObject()->SetActive(!on);
  TintTable(on ? activeColor : kGrey);
  if (Engine::GameObject* bar = betMaxBar.Get()) bar->SetActive(on);
  // With the bonus off, wins are not multiplied, so no current multiplier may stay in view. The
  // next icons remain, in grey.
  if (!on) DestroyCurrentIcons();
}

// Entering tracked play brings back the stashed multipliers with fresh icons. Any other mode
// stashes the present ones and starts clear at 1, so training can neither use nor spend what was
// earned in tracked play.
void VornicYorrelMultiplierManager::OnPlayModeChanged(PlayMode mode) {
  if (mode == PlayMode::Tracking) {
    DestroyNextIcons();
    for (int i = 0; i < Lines(); ++i) {
      nextHandMultiplier[static_cast<size_t>(i)] = Stored(StashKey(i));
      CreateNextMultiplier(i, nextHandMultiplier[static_cast<size_t>(i)]);
    }
  } else {
    for (int i = 0; i < Lines(); ++i) {
      // Raises an unset 0 to 1, since Stored would refuse a 0 that the table does not list.
      Engine::Prefs::SetInt(StashKey(i), std::max(1, nextHandMultiplier[static_cast<size_t>(i)]));
      nextHandMultiplier[static_cast<size_t>(i)] = 1;
    }
    DestroyNextIcons();
  }
}

// ---- the big win ---------------------------------------------------------------------------------------------------

void VornicYorrelMultiplierManager::SetBigWinPath() {
  // The placeholders only mark positions. They are hidden here, yet PlaceOf can still read their
  // positions.
  for (auto* list : {&nextHandPlaceholder, &currentHandPlaceholder}) {
    for (Engine::Ref<Engine::GameObject>& place : *list) {
      if (Engine::GameObject* p = place.Get()) p->SetActive(false);
    }
  }
  bigWinVectorPath.clear();
  // Takes the positions in list order. The first entry is both the moving picture and the start of
  // the path, so its place and scale are noted before anything moves it.
  for (Engine::Ref<Engine::GameObject>& entry : bigWinPath) {
    if (Engine::GameObject* e = entry.Get()) bigWinVectorPath.push_back(e->transform.localPosition);
  }
  bigWinVectorReversePath.assign(bigWinVectorPath.rbegin(), bigWinVectorPath.rend());
  for (Engine::Ref<Engine::GameObject>& entry : bigWinPath) {
    if (Engine::GameObject* e = entry.Get()) e->SetActive(false);
  }
  if (!bigWinPath.empty() && bigWinPath[0]) bigWinInitialScale = bigWinPath[0]->transform.localScale;
  if (Engine::GameObject* bar = betMaxBar.Get()) bar->SetActive(BonusOn());
  // Runs last because it needs the path and the initial scale collected above.
  ResetBigWin();
}

// Puts the picture back at its starting place and size and allows the next trigger.
void VornicYorrelMultiplierManager::ResetBigWin() {
  VornicYorrelMultiplierManager* self = instance;
  if (self == nullptr || self->bigWinVectorPath.empty() || self->bigWinPath.empty() || !self->bigWinPath[0]) return;
  self->bigWinTriggered = false;
  Engine::GameObject* picture = self->bigWinPath[0].Get();
  picture->transform.localScale = self->bigWinInitialScale;
  picture->transform.localPosition = self->bigWinVectorPath.front();
}

void VornicYorrelMultiplierManager::TriggerBigWin() {
  VornicYorrelMultiplierManager* self = instance;
  // One big win until the next reset; further triggers are ignored.
  if (self == nullptr || self->bigWinTriggered) return;
  Engine::Log::Warning("Big Win Triggered");
  self->bigWinTriggered = true;
  // The flight needs at least three points, and entry 2 also supplies the scale at the peak. With
  // fewer, the win counts as triggered but nothing is shown.
  if (self->bigWinPath.size() < 3 || !self->bigWinPath[0] || self->bigWinVectorPath.size() < 3) return;
  Engine::GameObject* picture = self->bigWinPath[0].Get();
  picture->SetActive(true);
  const Engine::GameObject* peak = self->bigWinPath[2].Get();
  const Engine::Vector3 peakScale = peak != nullptr ? peak->transform.localScale : self->bigWinInitialScale;
  // Both paths leave out the point where the picture already is. For points A, B and C it flies
  // out over B to C, and back over B to A.
  std::vector<Engine::Vector3> out(self->bigWinVectorPath.begin() + 1, self->bigWinVectorPath.end());
  std::vector<Engine::Vector3> back(self->bigWinVectorReversePath.begin() + 1, self->bigWinVectorReversePath.end());
  Engine::SequenceHandle sequence = Engine::Tweens::NewSequence();
  // Half a second out while growing, the win display and a hold of 0.8 s, then half a second back
  // while shrinking: 1.8 s in all.
  sequence.Append(Engine::Tweens::Path(picture, out, 0.5f))
      .Join(Engine::Tweens::Scale(picture, peakScale, 0.5f))
      .AppendCallback([picture] {
        if (auto* win = picture->GetComponent<VornicYorrelBigWin>()) win->DisplayBigWin();
      })
      .AppendInterval(0.8f)
      .Append(Engine::Tweens::Path(picture, back, 0.5f))
      .Join(Engine::Tweens::Scale(picture, self->bigWinInitialScale, 0.5f))
      .AppendCallback([] {
        if (instance != nullptr) instance->OnBigWinAnimationComplete();
      });
  // Kept so that OnJamRollup can end the flight early.
  self->bigWinSequence = sequence;
}

void VornicYorrelMultiplierManager::OnBigWinAnimationComplete() {
  // Hides the picture and then empties the handle. It can run twice for one win, as the second run
  // finds both already done.
  if (!bigWinPath.empty() && bigWinPath[0]) bigWinPath[0]->SetActive(false);
  bigWinSequence = {};
}

void VornicYorrelMultiplierManager::OnJamRollup() {
  if (!bigWinSequence.IsActive()) return;
  // To its end at once, the end's call included.
  bigWinSequence.Complete(true);
  if (bigWinSequence.IsActive()) bigWinSequence.Kill();
  // Called here as well because a killed sequence may not have run its own end callback; after a
  // normal completion it changes nothing.
  OnBigWinAnimationComplete();
}

}  // namespace Poker::VornicYorrel
