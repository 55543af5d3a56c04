#pragma once
// ScrollSnapRect: turns a scroll view whose content holds one child per page into a carousel. Start lays the
// pages edge to edge at the view's size, jumps to startingPage and starts the automatic advance (4 s, then a
// page every 8 s, wrapping from the last page to the first). A drag snaps to the nearest page, or, when it was
// quick (under fastSwipeThresholdTime of unscaled time) and longer than fastSwipeThresholdDistance but shorter
// than a page, one page on in the drag's direction. The snap eases there at decelerationRate per second.
//
// Start may run again after the pages change (the promotion tiles do): it lays the pages out anew, and the
// buttons are bound only once for the life of the component, so one press always turns exactly one page.
//
// Lifecycle: the engine's Start runs the set-up; the per-frame step moves the content while a snap runs.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"

namespace Common::Mother {

class ScrollSnapRect : public Engine::Behaviour,
                       public Engine::IBeginDragHandler,
                       public Engine::IEndDragHandler,
                       public Engine::IDragHandler {
 public:
  static constexpr float kFirstAdvanceDelay = 4;
  static constexpr float kAdvanceInterval = 8;

  // ---- set in the scene
  int startingPage = 0;
  float fastSwipeThresholdTime = 0.3f;
  int fastSwipeThresholdDistance = 100;
  float decelerationRate = 10;
  Engine::Ref<Engine::GameObject> prevButton, nextButton;
  Engine::Sprite unselectedPage, selectedPage;
  Engine::Ref<Engine::GameObject> pageSelectionIcons;

  void Start() override;
  void SetPageSelection(int page);
  void NextScreen();
  void PreviousScreen();

  // ---- virtual operations, in slot order
  void OnBeginDrag(Engine::PointerEventData& data) override;
  void OnEndDrag(Engine::PointerEventData& data) override;
  void OnDrag(Engine::PointerEventData& data) override;

  int currentPage() const { return _currentPage; }
  int pageCount() const { return _pageCount; }
  bool isSnapping() const { return _lerp; }
  const std::vector<Engine::Vector2>& pagePositions() const { return _pagePositions; }
  int GetNearestPage() const;

 protected:
  void Update() override;

 private:
  void SetPagePositions();
  void SetPage(int page);
  void InitPageSelection();
  void LerpToPage(int page);
  void RestartAdvance();
  Engine::Routine AutoAdvance();
  Engine::Vector2 ContentPosition() const;

  int _fastSwipeThresholdMaxLimit = 0;
  Engine::Ref<Engine::ScrollRect> _scrollRectComponent;
  Engine::Ref<Engine::RectTransform> _scrollRectRect;
  Engine::Ref<Engine::RectTransform> _container;
  bool _horizontal = true;
  int _pageCount = 0;
  int _currentPage = 0;
  bool _lerp = false;
  Engine::Vector2 _lerpTo;
  std::vector<Engine::Vector2> _pagePositions;
  bool _dragging = false;
  float _timeStamp = 0;
  Engine::Vector2 _startPosition;
  bool _showPageSelection = false;
  int _previousPageSelectionIndex = -1;
  std::vector<Engine::Ref<Engine::Image>> _pageSelectionImages;
  Engine::RoutineHandle loopCoroutine;
  bool buttonsBound_ = false;
};

}  // namespace Common::Mother
