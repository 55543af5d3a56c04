#pragma once
// ProfilePhotoPicker: the photo panel (additive kind ProfilePicture). The player takes a picture with the
// camera (shown live) or picks one from the gallery; the panel shows it in landscape (a portrait picture turned
// a quarter), fitted into 576 x 1024, and the player turns it by quarter turns, drags the square crop frame with
// one finger and sizes it with two (a side of 192 up to the photo's extent). Confirm cuts the framed square out,
// scales it to 120 x 120 and 48 x 48 and uploads both (or, offline, says that nothing was uploaded), then closes.
//
// States: no photo (Capture, Select, Cancel usable) -> camera open (Confirm, Cancel) -> photo with the frame (all
// four) -> confirmed (uploaded, closed). A gallery pick disables every button until the picture has arrived or
// failed; any failure shows a warning and leaves Capture, Select and Cancel usable.
//
// The screen is held in landscape left while the panel is open and given back to automatic rotation when it
// goes, whichever way it goes (Close, or the panel's object destroyed by the side bar or a scene load).
//
// The framed square is cut from the photo itself, turned as it is shown, rather than read back from the screen:
// the same picture, at the photo's own resolution, with nothing of the panel drawn into it.
//
// Lifecycle: enabled -> Instance, buttons disabled and frame hidden; disabled -> Instance cleared; starts ->
// buttons bound, the panel shown; destroyed -> the camera stopped, the screen's rotation given back.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/io/Texture2D.h"
#include "engine/platform/WebCamTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "foundation/loading/AdditiveBase.h"
#include "foundation/startup/App.h"
#include "foundation/theme/ThemeButton.h"
#include "hub/panels/GizmoController.h"
#include "hub/panels/NativeImagePicker.h"

namespace Common::Mother::UserImage::CropManager {

class ProfilePhotoPicker : public Common::Core::AdditiveBase {
 public:
  static constexpr const char* kPrefabAddress = "Popups/ProfilePicture";
  static constexpr const char* kPickerTitle = "Select Image";
  static constexpr const char* kPickerOutputFile = "profile_photo_pick.png";
  static constexpr int kPickerMaxSize = 1024;
  static constexpr int kCameraWidth = 1280;
  static constexpr int kCameraHeight = 720;
  static constexpr float kFitWidth = 576;
  static constexpr float kFitHeight = 1024;
  static constexpr float kMinimumFrame = 192;
  static constexpr int kLargeSize = 120;
  static constexpr int kSmallSize = 48;
  static constexpr const char* kCameraPermission = "CAMERA";
  static constexpr const char* kNoCameraText =
      "It doesn't look like we're able to access the camera(s) on this device, please take a photo outside of the "
      "app and use the photo picker.";
  static constexpr const char* kOfflineText =
      "It appears your network connection could be causing a problem. Your photo has not been updated.";
  static constexpr const char* kPhotoSprite = "profile_photo:picked";
  static constexpr const char* kCameraSprite = "profile_photo:camera";

  // ---- set in the scene
  Engine::Ref<Common::Theme::ThemeButton> CaptureButton, SelectButton, ConfirmButton, CancelButton;
  Engine::Ref<NativeImagePicker> imagePicker;
  Engine::Ref<Engine::CanvasGroup> photoGroup;
  Engine::Ref<Engine::GameObject> panelGroup;
  Engine::Ref<Engine::Image> photoImage;
  Engine::Ref<Engine::CanvasGroup> gizmoGroup;
  Engine::Ref<GizmoController> gizmoController;
  Engine::Ref<Engine::CanvasGroup> rotateGroup;
  Engine::Ref<Engine::Button> rotateLButton, rotateRButton;
  Engine::Ref<Engine::CanvasGroup> cameraGroup;
  Engine::Ref<Engine::Image> cameraImage;
  Engine::Ref<Engine::Button> cameraConfirmButton, cameraSwitchButton;
  Engine::Ref<Engine::GameObject> infoText;
  // The edition, read when the camera opens (the keno app mirrors a selfie camera).
  Common::Core::App::AppType appType = Common::Core::App::CurrentAppType;

  bool imageSelected = false;
  bool webCamActive = false;
  int activeDeviceIndex = -1;
  bool selfieCam = false;
  bool listenersActive = false;

  static ProfilePhotoPicker* Instance();
  static Engine::Prefab Prefab();
  AdditiveSceneType GetSceneType() const override { return AdditiveSceneType::ProfilePicture; }
  bool IsActive() const { return isActive_; }

  void Open() { ShowPanel(true); }
  void Initialise() { ShowPanel(true); }
  void ShowPanel(bool show);
  void Close();
  void ShowButtons(bool capture, bool select, bool confirm, bool cancel);
  void SetButtonsActive(bool active);
  void ShowPhoto(bool show);
  void ShowGizmo(bool show);
  static void SetScreenOrientation(bool open);
  void OnPhotographPicked(const std::string& filePath);
  void OnPhotographFailed() { ShowButtons(true, true, false, true); }
  void AddListeners();
  void RemoveListeners();

  void OnCaptureClicked();
  void OpenCameraStream();
  void OnCameraSwitchClicked();
  void CaptureCameraFeed();
  void OnCancelClicked();
  void OnSelectClicked();
  void OnGalleryPicked(const std::string& path);
  void OnGalleryFailed(const std::string& message);
  void OnRotateClicked(bool rotateLeft);
  void OnConfirmClicked();

  // The photo as shown (nullptr: none) and the picture being filmed (nullptr: the camera is off).
  const Engine::Texture2D* Photo() const { return photo_.get(); }
  const Engine::WebCamTexture* Camera() const { return webCamTexture_.get(); }
  float PhotoAngle() const;

  // The frame's new square side after a pinch from the two touches (positions now, movements this frame).
  static float PinchedSide(Engine::Vector2 frameSize, const Engine::Rect& photoExtent, const Engine::Touch& a,
                           const Engine::Touch& b);
  // The framed square of the photo as the player sees it: cut from the picture and turned with the photo.
  Engine::Texture2D CutFramedSquare() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void EnableCameraSwitch();
  void ShowCameraView(bool show);
  void ShowPicture(std::shared_ptr<Engine::Texture2D> picture);
  void RefreshCameraImage();
  void FitGalleryPicture(std::shared_ptr<Engine::Texture2D> picture);
  static void ShowWarning(const std::string& message);
  Engine::Routine SetImageFromGizmo();
  Engine::Routine UploadImage(Engine::Texture2D picture);

  bool isActive_ = false;
  std::unique_ptr<Engine::WebCamTexture> webCamTexture_;
  std::shared_ptr<Engine::Texture2D> photo_;
  Engine::EventHandle picked_, failed_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Common::Mother::UserImage::CropManager
