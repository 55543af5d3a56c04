/*
 * Start takes the first readings and launches a measurement; Update launches another when the
 * screen no longer matches them. Both rely on the routine to renew the recorded readings.
 */
#include "hub/panels/BurgerMenuScreenSafeAreaHandler.h"

void BurgerMenuScreenSafeAreaHandler::Start() {
  panelSafeArea = GetComponent<Engine::RectTransform>();
  currentOrientation = Engine::Screen::orientation();
  currentSafeArea = Engine::Screen::safeArea();
  burgerMenuController = GetComponent<Common::Mother::Universal::App::BurgerMenuController>();
  StartRoutine(ApplySafeArea());
}

void BurgerMenuScreenSafeAreaHandler::Update() {
  if (Engine::Screen::orientation() != currentOrientation || !(Engine::Screen::safeArea() == currentSafeArea))
    StartRoutine(ApplySafeArea());
}

Engine::Routine BurgerMenuScreenSafeAreaHandler::ApplySafeArea() {
  // Leaving here also leaves the readings as they were.
  if (!panelSafeArea) co_return;
  // Recorded before the wait, so the frame's own Update does not start a second measurement.
  const Engine::ScreenRect safeArea = Engine::Screen::safeArea();
  currentOrientation = Engine::Screen::orientation();
  currentSafeArea = safeArea;
  co_await Engine::EndOfFrame();
  // Without a canvas the screen's own width stands in; the check below keeps a zero width out of
  // the division.
  const float canvasWidth = canvas && canvas->rectTransform() ? canvas->rectTransform()->ScreenRect().width
                                                              : static_cast<float>(Engine::Screen::width());
  if (canvasWidth <= 0) co_return;
  // A safe area at x 100, 2200 wide, on a canvas and screen of 2400 gives 2300 / 2400, hence a
  // padding of 100.
  const float rightEdge = (safeArea.x + safeArea.width) / canvasWidth;
  if (burgerMenuController)
    burgerMenuController->SetSafeAreaPadding((1 - rightEdge) * static_cast<float>(Engine::Screen::width()));
}
