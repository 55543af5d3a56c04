/*
 * Pages through the children of a scroll rect's content, one page to a view. Start lays the pages
 * out and records for each the content position that centres it; buttons, swipes and the timed
 * advance then all go through LerpToPage, which only sets a target. Update glides the content
 * there frame by frame and keeps the selection icons in step. Dragging stops the glide, and the
 * release picks a new target.
 */
#include "foundation/ui/ScrollSnapRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace Common::Mother {

namespace {
float SquaredDistance(Engine::Vector2 a, Engine::Vector2 b) {
  const Engine::Vector2 d = a - b;
  return d.x * d.x + d.y * d.y;
}
// Whole-number halves, as the page arithmetic is done on integers.
int Half(int value) { return value / 2; }
}  // namespace

// ---- set-up

void ScrollSnapRect::Start() {
  _scrollRectComponent = GetComponent<Engine::ScrollRect>();
  _scrollRectRect = GetComponent<Engine::RectTransform>();
  if (!_scrollRectComponent || !_scrollRectRect) return;
  _container = _scrollRectComponent->content;
  _pageCount = _container ? _container->gameObject()->childCount() : 0;
  if (_pageCount == 0) return;

  // Exactly one enabled direction decides the axis; both or neither falls back to horizontal.
  if (_scrollRectComponent->horizontal != _scrollRectComponent->vertical) {
    _horizontal = _scrollRectComponent->horizontal;
  } else {
    Engine::Log::Warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    _horizontal = true;
  }
  _lerp = false;

  // The order matters: SetPage reads the positions computed here, and InitPageSelection must fill
  // the icon list before SetPageSelection marks one.
  SetPagePositions();
  SetPage(startingPage);
  InitPageSelection();
  SetPageSelection(startingPage);

  // The buttons are bound once: a set-up run again after the pages changed must not add a second binding, or
  // one press would turn as many pages as set-ups had run.
  if (!buttonsBound_) {
    buttonsBound_ = true;
    if (nextButton)
      if (auto* button = nextButton->GetComponent<Engine::Button>()) button->onClick.AddListener([this] { NextScreen(); });
    if (prevButton)
      if (auto* button = prevButton->GetComponent<Engine::Button>())
        button->onClick.AddListener([this] { PreviousScreen(); });
  }

  // Stops an advance left from an earlier set-up, so that two timers never turn the pages at once.
  if (loopCoroutine) StopRoutine(loopCoroutine);
  loopCoroutine = {};
  if (gameObject()->activeInHierarchy()) loopCoroutine = StartRoutine(AutoAdvance());
}

void ScrollSnapRect::SetPagePositions() {
  const Engine::Vector2 viewSize = _scrollRectRect->size();
  const int pageSize = static_cast<int>(_horizontal ? viewSize.x : viewSize.y);
  // A swipe as long as a whole page or longer no longer counts as a fast swipe in OnEndDrag.
  _fastSwipeThresholdMaxLimit = pageSize;
  const int containerSize = pageSize * _pageCount;
  _container->sizeDelta = _horizontal ? Engine::Vector2{static_cast<float>(containerSize), 0}
                                      : Engine::Vector2{0, static_cast<float>(containerSize)};
  _container->SetAnchoredPosition(_horizontal ? Engine::Vector2{static_cast<float>(Half(containerSize)), 0}
                                              : Engine::Vector2{0, static_cast<float>(Half(containerSize))});
  _pagePositions.clear();
  for (int i = 0; i < _pageCount; ++i) {
    Engine::Vector2 position;
    if (_horizontal) {
      // Positions are measured from the content's middle: 3 pages of 300 make 900, so the pages
      // sit at 150 - 450 = -300, then 0 and 300.
      position = {static_cast<float>(Half(pageSize) - Half(containerSize) + i * pageSize), 0};
    } else {
      // The sign is reversed for the vertical axis, so the first page is at the top.
      position = {0, static_cast<float>(Half(containerSize) - Half(pageSize) - i * pageSize)};
    }
    Engine::RectTransform::On(*_container->gameObject()->GetChild(i)).SetAnchoredPosition(position);
    // To centre a page the content moves the opposite way: a page at -300 needs the content at
    // 300.
    _pagePositions.push_back(-position);
  }
}

void ScrollSnapRect::SetPage(int page) {
  page = std::clamp(page, 0, _pageCount - 1);
  _container->SetAnchoredPosition(_pagePositions[static_cast<size_t>(page)]);
  _currentPage = page;
}

void ScrollSnapRect::InitPageSelection() {
  _showPageSelection = unselectedPage && selectedPage;
  _pageSelectionImages.clear();
  if (!_showPageSelection) return;
  // Icons are matched to pages by index, so a differing count turns the marking off altogether.
  if (!pageSelectionIcons || pageSelectionIcons->childCount() != _pageCount) {
    Engine::Log::Warning("Different count of pages and selection icons - will not show page selection");
    _showPageSelection = false;
    return;
  }
  // No icon is marked yet; with -1 the first SetPageSelection has no previous icon to reset and is
  // not taken for a repeat.
  _previousPageSelectionIndex = -1;
  for (int i = 0; i < pageSelectionIcons->childCount(); ++i) {
    auto* image = pageSelectionIcons->GetChild(i)->GetComponent<Engine::Image>();
    if (!image) Engine::Log::Warning("Page selection icon at position ", i, " is missing Image component");
    // A missing image is stored as an empty entry too, so that later icons keep the index of their
    // page.
    _pageSelectionImages.emplace_back(image);
  }
}

void ScrollSnapRect::SetPageSelection(int page) {
  if (!_showPageSelection || page == _previousPageSelectionIndex) return;
  auto imageAt = [this](int index) -> Engine::Image* {
    if (index < 0 || index >= static_cast<int>(_pageSelectionImages.size())) return nullptr;
    return _pageSelectionImages[static_cast<size_t>(index)].Get();
  };
  if (Engine::Image* previous = imageAt(_previousPageSelectionIndex)) {
    previous->sprite = unselectedPage;
    previous->SetNativeSize();
  }
  if (Engine::Image* now = imageAt(page)) {
    now->sprite = selectedPage;
    now->SetNativeSize();
  }
  _previousPageSelectionIndex = page;
}

// ---- moving between pages

void ScrollSnapRect::NextScreen() {
  // The timer starts afresh with its first delay, so an automatic turn does not follow right on
  // the press.
  RestartAdvance();
  LerpToPage(_currentPage + 1);
}

void ScrollSnapRect::PreviousScreen() {
  RestartAdvance();
  LerpToPage(_currentPage - 1);
}

void ScrollSnapRect::RestartAdvance() {
  if (loopCoroutine) StopRoutine(loopCoroutine);
  loopCoroutine = {};
  if (gameObject()->activeInHierarchy()) loopCoroutine = StartRoutine(AutoAdvance());
}

Engine::Routine ScrollSnapRect::AutoAdvance() {
  co_await Engine::Seconds(kFirstAdvanceDelay);
  while (true) {
    // Wraps from the last page to the first. The buttons do not, because LerpToPage clamps their
    // target to the last or first page.
    LerpToPage(_currentPage + 1 >= _pageCount ? 0 : _currentPage + 1);
    co_await Engine::Seconds(kAdvanceInterval);
  }
}

void ScrollSnapRect::LerpToPage(int page) {
  if (_pageCount == 0) return;
  page = std::clamp(page, 0, _pageCount - 1);
  _lerpTo = _pagePositions[static_cast<size_t>(page)];
  _lerp = true;
  // Changed at once, not on arrival, so a second press during the glide goes one page further.
  _currentPage = page;
}

Engine::Vector2 ScrollSnapRect::ContentPosition() const {
  return _container ? _container->anchoredPosition() : Engine::Vector2{};
}

int ScrollSnapRect::GetNearestPage() const {
  if (_pagePositions.empty()) return _currentPage;
  const Engine::Vector2 at = ContentPosition();
  int nearest = 0;
  float best = SquaredDistance(at, _pagePositions[0]);
  for (size_t i = 1; i < _pagePositions.size(); ++i) {
    const float distance = SquaredDistance(at, _pagePositions[i]);
    if (distance < best) {  // on equal distance the earlier page wins
      best = distance;
      nearest = static_cast<int>(i);
    }
  }
  return nearest;
}

void ScrollSnapRect::Update() {
  if (!_lerp || !_container) return;
  // Each frame covers a share of the distance left, which slows the glide towards its end: a rate
  // of 10 and a 0.02 second frame cover a fifth. The cap at 1 keeps a long frame from
  // overshooting.
  const float t = std::min(decelerationRate * Engine::Time::deltaTime(), 1.0f);
  _container->SetAnchoredPosition(Engine::Vector2::Lerp(ContentPosition(), _lerpTo, t));
  // The distance is squared, so 0.25 means within half a unit; without this snap the shrinking
  // steps would only creep nearer.
  if (SquaredDistance(ContentPosition(), _lerpTo) < 0.25f) {
    _container->SetAnchoredPosition(_lerpTo);
    _lerp = false;
    if (_scrollRectComponent) _scrollRectComponent->StopMovement();
  }
  // Follows the nearest page rather than the target, so the icon changes about halfway through a
  // glide.
  if (_showPageSelection) SetPageSelection(GetNearestPage());
}

// ---- dragging

void ScrollSnapRect::OnBeginDrag(Engine::PointerEventData&) {
  // Otherwise Update would go on pulling the content towards the old target against the finger.
  _lerp = false;
  _dragging = false;
}

void ScrollSnapRect::OnDrag(Engine::PointerEventData&) {
  if (!_dragging) {
    _dragging = true;
    // The swipe's time and start position are taken at the first drag event after OnBeginDrag.
    _timeStamp = Engine::Time::unscaledTime();
    _startPosition = ContentPosition();
  } else if (_showPageSelection) {
    SetPageSelection(GetNearestPage());
  }
}

void ScrollSnapRect::OnEndDrag(Engine::PointerEventData&) {
  const Engine::Vector2 now = ContentPosition();
  // Positive means towards the next page on both axes: the content moves left for later pages when
  // horizontal and up when vertical.
  const float difference = _horizontal ? _startPosition.x - now.x : now.y - _startPosition.y;
  const float lasted = Engine::Time::unscaledTime() - _timeStamp;
  // A slow, very short or page-long drag settles on whichever page is nearest; only a quick one in
  // between turns exactly one page from the current one, however little the content moved.
  if (lasted >= fastSwipeThresholdTime || std::fabs(difference) <= static_cast<float>(fastSwipeThresholdDistance) ||
      std::fabs(difference) >= static_cast<float>(_fastSwipeThresholdMaxLimit)) {
    LerpToPage(GetNearestPage());
  } else if (difference > 0) {
    LerpToPage(_currentPage + 1);
  } else {
    LerpToPage(_currentPage - 1);
  }
  _dragging = false;
}

}  // namespace Common::Mother
