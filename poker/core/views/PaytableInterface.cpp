/*
 * Places a scene's selectable paytables, makes one of them the choice a frame after enabling, and
 * switches between them on request. Enabling subscribes to the messages and starts Initialise,
 * which ends in either a waiting custom request or the default choice. Later changes come in by
 * button or by index; the button path looks up its index and joins the other. Each completed
 * choice raises OnPaytableChanged, while currentPaytableIndex lets a repeated selection be
 * recognised. The end of the code sizes and places the two labels of a paytable's button.
 */
#include "poker/core/views/PaytableInterface.h"

#include <charconv>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/ui/RectTransform.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/paytables/CustomPaytableRequest.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/PaytableButtonInterface.h"
#include "poker/core/round/RoundServices.h"

namespace Poker {

namespace {
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

// The event is static and so outlives the scene objects that listen to it; this callback drops its
// listeners when Engine::Statics runs it.
const bool registered = Engine::Statics::Register([] { PaytableInterface::OnPaytableChanged.Clear(); });

// A return text as a number; text that is not a number counts as 0.
double ReturnOf(const std::string& text) {
  double value = 0;
  // from_chars neither throws nor depends on the locale, and the end check demands that the whole
  // text was used: "99.54" gives 99.54, while "99.54%" and an empty text give 0.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}
}  // namespace

Engine::Event<GameFamily> PaytableInterface::OnPaytableChanged;

PaytableInterface* PaytableInterface::GetInstance() { return Engine::InstanceSlot<PaytableInterface>::Get(); }

// Answers None for an empty list and for an empty first entry, so callers need no check of their
// own.
GameType PaytableInterface::Family() const {
  const Paytable* first = paytables.empty() ? nullptr : paytables[0].Get();
  return first != nullptr ? first->GetGameType(Paytable::PaytableType::Standard) : GameType::None;
}

// Initialise runs again each time the object is enabled; defaultPaytableSet is what keeps a later
// run from choosing a default a second time.
void PaytableInterface::OnEnable() {
  Listen(true);
  StartRoutine(Initialise());
}

void PaytableInterface::OnDisable() { Listen(false); }

// One table serves both directions, so a message added here is covered for OnEnable and OnDisable
// alike.
void PaytableInterface::Listen(bool add) {
  WirePublic<P::SollarinPaytableOpen>(add, {this, [this](const float&) { ShowPaytablePanel(); }});
  WirePublic<P::SollarinPaytableClose>(add, {this, [this](const float&) {
                                               if (paytableHeader) paytableHeader->SetActive(false);
                                               HidePaytablePanel();
                                             }});
  Wire<M::SetDefaultPaytable>(add, {this, [this](const int& index) { SetPaytable(index); }});
}

void PaytableInterface::HidePaytablePanel() {}

void PaytableInterface::SetPaytablePositions() {
  paytablePositions = kPositions;
  if (paytableHeader) paytableHeader->transform.localPosition = kHeaderPosition;
}

// Too many paytables is logged but does not stop the start: the grid is filled and a choice is
// still made.
Engine::Routine PaytableInterface::Initialise() {
  if (static_cast<int>(paytables.size()) > maxPaytables) {
    Engine::Log::Error("You need to set more default positions for this number of paytables");
  }
  SetPaytablePositions();
  // Only the twelve places of the grid exist: a thirteenth paytable keeps where the scene put it.
  for (size_t i = 0; i < paytables.size() && i < paytablePositions.size(); ++i) {
    if (Paytable* paytable = paytables[i].Get()) {
      paytable->gameObject()->transform.localPosition = {paytablePositions[i].x, paytablePositions[i].y, 0};
    }
  }
  // Set before the wait, so GetInstance can already answer during the frame in which no paytable
  // has been chosen yet.
  Engine::InstanceSlot<PaytableInterface>::Set(this);
  if (paytableHeader) paytableHeader->SetActive(false);
  // The choice waits a frame so that objects which subscribe to OnPaytableChanged later in this
  // frame still hear it.
  co_await Engine::NextFrame();
  LoadInitialPaytable();
}

bool PaytableInterface::IsCustomPaytableRequestWaiting() { return CustomPaytableRequest::instance() != nullptr; }

void PaytableInterface::LoadInitialPaytable() {
  if (IsCustomPaytableRequestWaiting()) {
    LoadCustomPaytableRequest();
  } else {
    CheckForDefaultPaytable();
  }
}

void PaytableInterface::LoadCustomPaytableRequest() {
  // Taken as a copy, because the request is completed on the next line while its values are needed
  // for the whole search.
  const CustomPaytableInfo info = CustomPaytableRequest::instance()->paytableInfo;
  CustomPaytableRequest::CompleteRequest();
  Engine::Log::Info("Load Custom Paytable Request ", info.header, " ", info.percentage);
  for (const Engine::Ref<Paytable>& ref : paytables) {
    Paytable* paytable = ref.Get();
    // The return is compared as text, not as a number: a request for "99.5" does not match a
    // paytable marked "99.50". The first match ends the search.
    if (paytable == nullptr || paytable->family != info.family || paytable->percentage != info.percentage) continue;
    paytable->SetAsActivePaytable();
    OnPaytableChanged.Raise(paytable->family);
    return;
  }
  Engine::Log::Warning("No matching paytable found for ", ToString(info.family));
  // An unmatched request falls back to the default choice, unless a default was already set; then
  // the current paytable stays.
  if (!defaultPaytableSet) {
    Engine::Log::Error("Load Default PT");
    CheckForDefaultPaytable();
  }
}

int PaytableInterface::HighestReturnIndex(const std::vector<std::string>& percentages) {
  int best = 0;
  double highest = 0;
  for (size_t i = 0; i < percentages.size(); ++i) {
    const double value = ReturnOf(percentages[i]);
    // Strictly greater keeps the first of equal returns: "98.5", "99.54", "99.54" gives index 1.
    // With nothing above 0 the answer stays 0, also for an empty list, so the caller must rule
    // that out before indexing.
    if (value > highest) {
      highest = value;
      best = static_cast<int>(i);
    }
  }
  return best;
}

void PaytableInterface::CheckForDefaultPaytable() {
  if (defaultPaytableSet || paytables.empty()) return;
  std::vector<std::string> returns;
  // An empty entry still adds a text, which keeps the positions in returns equal to those in
  // paytables.
  for (const Engine::Ref<Paytable>& paytable : paytables) returns.push_back(paytable ? paytable->percentage : "");
  Paytable* chosen = paytables[static_cast<size_t>(HighestReturnIndex(returns))].Get();
  if (chosen == nullptr) return;
  chosen->ForceSetDefault();
  OnPaytableChanged.Raise(chosen->family);
}

// State 1 marks the chosen button and 0 the others; an index outside the list clears every mark.
void PaytableInterface::MarkButtons(int chosen) {
  for (size_t i = 0; i < paytables.size(); ++i) {
    if (Paytable* paytable = paytables[i].Get(); paytable != nullptr && paytable->button) {
      paytable->button->SetState(static_cast<int>(i) == chosen ? 1 : 0);
    }
  }
}

void PaytableInterface::SetPaytable(CoreButtonState* paytableButton) {
  for (size_t i = 0; i < paytables.size(); ++i) {
    Paytable* paytable = paytables[i].Get();
    // The null test on paytableButton matters: without it a null argument would match the first
    // paytable that has no button.
    if (paytable == nullptr || paytable->button.Get() != paytableButton || paytableButton == nullptr) continue;
    // A change mid-round would reprice hands already dealt: the marks stay on the current paytable.
    if (GameStateManagerBehaviour::GetState() != GameStateType::WaitingForDeal) {
      // The press may already have changed the button's own picture, so the marks are set again
      // from the index in force.
      MarkButtons(currentPaytableIndex);
      return;
    }
    SetPaytable(static_cast<int>(i));
    RoundServices::Get().PlayButtonClick();
    return;
  }
}

void PaytableInterface::SetPaytable(int i) {
  if (i < 0 || i >= static_cast<int>(paytables.size()) || !paytables[static_cast<size_t>(i)]) return;
  Paytable* paytable = paytables[static_cast<size_t>(i)].Get();
  // Choosing the current paytable again renews its mark and stops there: no event is raised and
  // the winnings stay on show.
  if (i == currentPaytableIndex) {
    if (paytable->button) paytable->button->SetState(1);
    return;
  }
  GameStateManagerBehaviour::SetActivePaytable(paytable);
  MarkButtons(i);
  // The play screen answers this message by hiding its win display, win digits and game-over text.
  if (hideWinningsOnPaytableSelect) MessengerMessage<M::HideWinnings>::Broadcast(0);
  OnPaytableChanged.Raise(paytable->family);
  // Updated last, so a listener that reads currentPaytableIndex during the event still sees the
  // previous choice.
  currentPaytableIndex = i;
}

// ---- PaytableButtonInterface -----------------------------------------------------------------------------------

void PaytableButtonInterface::Start() {
  Engine::GameObject* object = gameObject();
  // Labels set in the scene take precedence; the child count is tested first, so a button with
  // fewer children simply goes without that label.
  if (!headerText && object->childCount() > 0) headerText = object->GetChild(0)->GetComponent<Engine::Text>();
  if (!percentageText && object->childCount() > 1) percentageText = object->GetChild(1)->GetComponent<Engine::Text>();
  Engine::RectTransform& rect = Engine::RectTransform::On(*object);
  rect.sizeDelta = {kWidth, kHeight};
  object->transform.localScale = {1, 1, 0};
  // The list holds copies of the two references, but the changes reach the label objects
  // themselves.
  for (const Engine::Ref<Engine::Text>& label : {headerText, percentageText}) {
    if (!label) continue;
    label->gameObject()->transform.localScale = {1, 1, 0};
    Engine::RectTransform::On(*label->gameObject()).sizeDelta = {kWidth, kHeight};
    label->fontSize = kFontSize;
  }
  if (headerText) Engine::RectTransform::On(*headerText->gameObject()).SetAnchoredPosition({0, 17});
  if (percentageText) Engine::RectTransform::On(*percentageText->gameObject()).SetAnchoredPosition({0, -9});
}

}  // namespace Poker
