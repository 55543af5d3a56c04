/*
 * Runs the help pages of a game scene, from the opening message to the closing one. Open picks
 * paged help or the single in-game page by the round's state, the page buttons move iPage, and
 * ExitHelp hides everything and lifts the pause. Update only flashes the exit button, found by
 * using iPage as its index, so the exit buttons must be listed in page order.
 */
#include "shell/help/HelpScreen.h"

#include "engine/core/InstanceSlot.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"

namespace Common::Core::UI {

using M = MessengerMessageType;
using P = PublicMessengerMessageType;
using Audio::AudioManagerBehaviour;
using Manager = Poker::GameStateManagerBehaviour;

HelpScreen* HelpScreen::Instance() { return Engine::InstanceSlot<HelpScreen>::Get(); }

void HelpScreen::Awake() {
  Engine::InstanceSlot<HelpScreen>::Set(this);
  // The engine has no sorting layers: "MiscScreens" is the pop-ups' sorting order above the table.
  if (auto* canvas = gameObject()->GetComponent<Engine::Canvas>()) {
    canvas->overrideSorting = true;
    canvas->sortingOrder = Poker::PickScreenInterfaceBehaviour::kMiscScreensSortingOrder;
  }
  if (buttonsBlankExit.empty()) bFlashExitButton = false;
}

void HelpScreen::OnDestroy() { Engine::InstanceSlot<HelpScreen>::Release(this); }
void HelpScreen::OnEnable() { OnEnableHook(); }
void HelpScreen::OnDisable() { OnDisableHook(); }
void HelpScreen::OnEnableHook() { Listen(true); }
void HelpScreen::OnDisableHook() { Listen(false); }

void HelpScreen::Listen(bool add) {
  Poker::Wire<M::OpenHelpInterface>(add, {this, [this](const float& unused) { Open(unused); }});
}

void HelpScreen::Start() {
  bIsOpen = false;
  // Click listeners are added here and not in OnEnable because nothing in this class removes them;
  // adding them at each enable would make one click turn several pages.
  for (const auto& b : buttonsNext)
    if (b) b->onClick.AddListener([this] { NextPage(); });
  for (const auto& b : buttonsPrev)
    if (b) b->onClick.AddListener([this] { PreviousPage(); });
  for (const auto& b : buttonsExitHelp)
    if (b) b->onClick.AddListener([this] { ExitHelp(); });
  for (const auto& b : buttonsPaytable)
    if (b) b->onClick.AddListener([this] { Paytable(); });
  if (inGameHelpPage)
    if (auto* close = inGameHelpPage->GetComponentInChildren<Engine::Button>(true))
      close->onClick.AddListener([this] { ExitHelp(); });
  HideAllPages();
}

void HelpScreen::Open(float) {
  bFlashState = true;
  bIsOpen = true;
  // With the default 0.8 s, help opened at time 10 first changes the button at 10.8. bFlashState
  // starts true, so that change paints it white and the one at 11.6 makes it transparent.
  fNextFlashInterval = Engine::Time::time() + fHelpFlashInterval;
  if (Manager::GetState() == Poker::GameStateType::WaitingForDeal) {
    iPage = 0;
    ShowPage(0);
    PublicMessengerMessage<P::SollarinHideAds>::Broadcast(0);
    if (bPauseOnOpening) Manager::Pause();
  } else if (inGameHelpPage) {
    inGameHelpPage->SetActive(true);
    PublicMessengerMessage<P::SollarinHideAds>::Broadcast(0);
  }
}

void HelpScreen::NextPage() {
  AudioManagerBehaviour::PlayButtonClick();
  // PageCount is signed, so with no pages this compares 0 with -1 and fails. With three pages,
  // page 2 is the last: the next press wraps to page 0 under loopPages and otherwise only clicks.
  if (iPage < PageCount() - 1) {
    HidePage(iPage);
    ShowPage(++iPage);
  } else if (loopPages && PageCount() > 0) {
    HidePage(iPage);
    iPage = 0;
    ShowPage(iPage);
  }
}

void HelpScreen::PreviousPage() {
  AudioManagerBehaviour::PlayButtonClick();
  if (iPage > 0) {
    HidePage(iPage);
    ShowPage(--iPage);
  } else if (loopPages && PageCount() > 0) {
    // The page count check matters here: without it an empty list would set iPage to -1.
    HidePage(iPage);
    iPage = PageCount() - 1;
    ShowPage(iPage);
  }
}

void HelpScreen::ExitHelp() {
  // Sent before bIsOpen is cleared and the pages are hidden, so a listener called during the
  // broadcast still sees help as open.
  MessengerMessage<M::CloseHelpInterface>::Broadcast(0.0f);
  bIsOpen = false;
  PublicMessengerMessage<P::SollarinShowAds>::Broadcast(0);
  AudioManagerBehaviour::PlayButtonClick();
  HideAllPages();
  if (bPauseOnOpening || bResumeOnClosing) Manager::Unpause();
  if (exitToSeePays) MessengerMessage<M::OpenSeePayTableInterface>::Broadcast(0.0f);
}

void HelpScreen::Paytable() {
  ExitHelp();
  MessengerMessage<M::OpenSeePayTableInterface>::Broadcast(0.0f);
}

// An index out of range or an empty entry is ignored, so callers need not check first.
void HelpScreen::ShowPage(int index) {
  if (index >= 0 && index < PageCount() && helpPages[static_cast<size_t>(index)])
    helpPages[static_cast<size_t>(index)]->SetActive(true);
}

void HelpScreen::HidePage(int index) {
  if (index >= 0 && index < PageCount() && helpPages[static_cast<size_t>(index)])
    helpPages[static_cast<size_t>(index)]->SetActive(false);
}

void HelpScreen::HideAllPages() {
  for (int i = 0; i < PageCount(); ++i) HidePage(i);
  if (inGameHelpPage) inGameHelpPage->SetActive(false);
}

void HelpScreen::Update() {
  if (!bIsOpen || !bFlashExitButton || Engine::Time::time() < fNextFlashInterval) return;
  if (iPage >= 0 && iPage < static_cast<int>(buttonsExitHelp.size()) && buttonsExitHelp[static_cast<size_t>(iPage)]) {
    if (Engine::Image* image = buttonsExitHelp[static_cast<size_t>(iPage)]->image()) {
      image->color = bFlashState ? Engine::Color(1, 1, 1, 1) : Engine::Color(0, 0, 0, 0);
      bFlashState = !bFlashState;
    }
  }
  // Counted from now, not from the missed deadline, so a long frame causes one change and no burst
  // of them. The timer restarts even when the page has no exit button.
  fNextFlashInterval = Engine::Time::time() + fHelpFlashInterval;
}

// Hides the flagged pages and cuts the way to them by removing the next button of the page before
// the first one. With flags false, false, true, true on four pages, pages 2 and 3 are hidden,
// first is 2 and buttonsNext[1] goes. If page 0 is flagged there is no earlier page, so no button
// is touched.
void HelpScreen::DisableStoplightPages() {
  int first = -1;
  for (int i = 0; i < PageCount() && i < static_cast<int>(stoplightPages.size()); ++i) {
    if (!stoplightPages[static_cast<size_t>(i)]) continue;
    HidePage(i);
    if (first < 0) first = i;
  }
  if (first > 0 && first - 1 < static_cast<int>(buttonsNext.size()) && buttonsNext[static_cast<size_t>(first - 1)])
    buttonsNext[static_cast<size_t>(first - 1)]->gameObject()->SetActive(false);
}

}  // namespace Common::Core::UI
