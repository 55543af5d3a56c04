#pragma once
// CameraZoom: the full-screen mode of phones, on the game scene's camera. It zooms the orthographic camera in on
// the game by a per-game size and offset (the zoom table below, by the chooser's game) and out again over 0.2 s,
// and drops out of full screen at once while an overlay (pick screen, see-pays table, help, game chooser) opens.
// isZoomed is read by the phone options panel and the alert panel.
//
// A zoom message while a zoom runs starts a second routine; both blend the camera every frame until each ends.
// Mend: a zoom-in takes the unzoomed size from the camera only when the camera is neither zoomed nor zooming in;
// a second zoom-in (the frame re-enters full screen when the game chooser closes) once took a size half-way in,
// and leaving full screen then left the game too big.
// The engine has no aspect-fitting camera component (the canvas scaler fits the screen), so the camera is left
// without one.
//
// Lifecycle: wakes -> isZoomed false, the unzoomed camera, the zoom table, a black background, the permanent
// zoom when startZoomedIn; enabled -> the zoom and overlay listeners; starts -> the table again and the unzoomed
// camera again; disabled -> listeners removed.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Rect.h"
#include "engine/core/Vector.h"
#include "engine/ui/Camera.h"
#include "foundation/catalogue/Game.h"

namespace Common::Core::UI {

class CameraZoom : public Engine::Behaviour {
 public:
  static constexpr float kZoomSeconds = 0.2f;
  static constexpr float kDefaultSize = 296;
  static constexpr Engine::Vector2 kDefaultPosition{0, -39};

  struct ZoomParameters {
    float size;
    Engine::Vector2 position;
  };
  // The zoom of a game in the poker and keno apps; the default for a game not in the table.
  static ZoomParameters ZoomFor(Game game);

  // The camera is zoomed in; reset whenever a camera zoom wakes and by a statics reset.
  static bool isZoomed;

  // ---- set in the scene
  float zoomOrthoSize = kDefaultSize;
  Engine::Vector2 zoomPosition = kDefaultPosition;
  bool startZoomedIn = false;

  float originalOthoSize = 0;
  Engine::Vector3 originalPosition;

  Engine::Routine ZoomIn(float duration, bool pause = false);
  Engine::Routine ZoomOut(float duration, bool pause = false);
  void CheckZoomOnOpen();
  void CheckZoomOnClose();
  void SetPermanentZoom(bool overrideCheck);
  void SetQVMobileZoomParameters();
  void SetOrvixZoomParameters();
  // The zoom that frames the game whole, from the phone frame's fit: our tables take the screen's shape, so the
  // zoom table's sizes (made for pictures of a fixed shape) would cut off their sides on a wide phone; full
  // screen there is the game filling the screen, centred.
  void FrameGame(float size, Engine::Vector2 centre);
  // The same from the game's rectangle on the screen (pixels, origin bottom left) as a phone fit left it: the
  // camera's size at which that rectangle fills the screen, on its centre. Nothing for an empty rectangle.
  void FrameFittedGame(const Engine::Rect& game);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  Engine::Camera* camera() const { return gameObject()->GetComponent<Engine::Camera>(); }
  void TakeUnzoomedFromCamera();
  void Place(float size, Engine::Vector2 position);
  void Listen(bool add);
  void OnCloseHelp();

  int zoomingIn_ = 0;  // zoom-in routines running
};

}  // namespace Common::Core::UI
