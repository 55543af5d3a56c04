/*
 * Runs the profile photo panel from picture source to upload. The camera and the gallery both end
 * in ShowPicture, which keeps the full picture in photo_, while the layout objects hold only its
 * shown size and turn. CutFramedSquare combines the two to cut out the framed square, and two
 * routines then carry that square to the upload. webCamActive and imageSelected decide what
 * Confirm, Cancel and the per-frame update do, so a path that changes them must set the buttons to
 * match. Permission and file callbacks hold a weak reference to alive_, which OnDestroy drops.
 */
#include "hub/panels/ProfilePhotoPicker.h"

#include <algorithm>
#include <cmath>

#include "backend/Connection.h"
#include "backend/UserAPI.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/UIBuild.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/startup/PermissionManager.h"
#include "hub/accounts/MotherUserInfoHeading.h"
#include "hub/panels/PanelLook.h"

namespace Common::Mother::UserImage::CropManager {

namespace {

using Instances = Engine::InstanceSlot<ProfilePhotoPicker>;
using Common::Core::AppUI::Universal::UserAlert;
// Each refresh builds a new texture from the camera's pixels, so this count trades smoothness
// against work. At 60 frames a second the live picture changes 10 times a second.
constexpr int kCameraRefreshFrames = 6;

float Distance(Engine::Vector2 a, Engine::Vector2 b) {
  const Engine::Vector2 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y);
}

}  // namespace

ProfilePhotoPicker* ProfilePhotoPicker::Instance() { return Instances::Get(); }

// ---- lifecycle

void ProfilePhotoPicker::OnEnable() {
  AdditiveBase::OnEnable();
  Instances::Set(this);
  // Nothing may be pressed before Start has bound the handlers; ShowPanel(true) at the end of
  // Start enables the first set of buttons.
  ShowButtons(false, false, false, false);
  ShowGizmo(false);
}

void ProfilePhotoPicker::OnDisable() {
  Instances::Release(this);
  CancelInvoke("EnableCameraSwitch");
}

void ProfilePhotoPicker::Start() {
  // Every scene reference is optional: a button that is not set is skipped here, and the other
  // methods test their references in the same way.
  auto bind = [](Common::Theme::ThemeButton* button, std::function<void()> handler) {
    if (button) button->SetListener(std::move(handler));
  };
  bind(CaptureButton.Get(), [this] { OnCaptureClicked(); });
  bind(SelectButton.Get(), [this] { OnSelectClicked(); });
  bind(ConfirmButton.Get(), [this] { OnConfirmClicked(); });
  bind(CancelButton.Get(), [this] { OnCancelClicked(); });
  if (rotateLButton) rotateLButton->onClick.AddListener([this] { OnRotateClicked(true); });
  if (rotateRButton) rotateRButton->onClick.AddListener([this] { OnRotateClicked(false); });
  if (cameraConfirmButton) cameraConfirmButton->onClick.AddListener([this] { CaptureCameraFeed(); });
  if (cameraSwitchButton) cameraSwitchButton->gameObject()->SetActive(false);
  ShowPanel(true);
}

void ProfilePhotoPicker::OnDestroy() {
  // However the panel goes, the camera stops and the screen may turn again.
  if (webCamTexture_) webCamTexture_->Stop();
  RemoveListeners();
  // isActive_ is set only by ShowPanel(true), so a panel destroyed before it was ever shown leaves
  // the screen's rotation alone.
  if (isActive_) SetScreenOrientation(false);
  // alive_ is the only strong reference, so dropping it expires the copies held by a pending
  // permission request or file read, and their callbacks return without touching this object.
  alive_.reset();
}

void ProfilePhotoPicker::Update() {
  if (webCamActive && Engine::Time::frameCount() % kCameraRefreshFrames == 0) RefreshCameraImage();
  // Sizing the frame needs a photo and exactly two fingers; a third finger stops it.
  if (!imageSelected || Engine::Input::touchCount() != 2 || !gizmoController) return;
  Engine::RectTransform& frame = Engine::RectTransform::On(*gizmoController->gameObject());
  // photoRect is the extent for the photo's present turn, since OnRotateClicked swaps it, so the
  // limit follows what is on the screen.
  const float side = PinchedSide(frame.size(), gizmoController->photoRect, Engine::Input::GetTouch(0),
                                 Engine::Input::GetTouch(1));
  frame.sizeDelta = {side, side};
}

// ---- the panel

void ProfilePhotoPicker::ShowPanel(bool show) {
  // Hiding destroys the panel, and OnDestroy does the cleaning up. Unlike Close, this way does not
  // ask the heading to update the user's information.
  if (!show) {
    Engine::Destroy(gameObject());
    return;
  }
  // The pinch in Update needs two touches reported at once.
  Engine::Input::SetMultiTouchEnabled(true);
  isActive_ = true;
  SetScreenOrientation(true);
  AddListeners();
  ShowButtons(true, true, false, true);
  ShowPhoto(false);
  ShowGizmo(false);
  if (panelGroup) panelGroup->SetActive(true);
  imageSelected = false;
}

void ProfilePhotoPicker::Close() {
  Common::Mother::Redesign::MotherUserInfoHeading::CallUpdateUserInfo();
  Engine::Destroy(gameObject());
}

// Changes only whether the four buttons can be pressed; SetButtonsActive is the one that shows or
// hides them.
void ProfilePhotoPicker::ShowButtons(bool capture, bool select, bool confirm, bool cancel) {
  auto set = [](const Engine::Ref<Common::Theme::ThemeButton>& button, bool on) {
    if (button) button->SetInteractable(on);
  };
  set(CaptureButton, capture);
  set(SelectButton, select);
  set(ConfirmButton, confirm);
  set(CancelButton, cancel);
}

void ProfilePhotoPicker::SetButtonsActive(bool active) {
  for (const auto& button : {CaptureButton, SelectButton, ConfirmButton, CancelButton})
    if (button) button->gameObject()->SetActive(active);
}

// The hint text shows exactly when the photo does not. imageSelected is set here too, and it is
// what lets the pinch in Update and the upload in OnConfirmClicked go ahead.
void ProfilePhotoPicker::ShowPhoto(bool show) {
  if (photoGroup) photoGroup->alpha = show ? 1.0f : 0.0f;
  if (infoText) infoText->SetActive(!show);
  imageSelected = show;
}

// The frame and the turn buttons appear and disappear together. Alpha alone would leave an
// invisible frame taking touches, so raycasts and interaction are switched with it.
void ProfilePhotoPicker::ShowGizmo(bool show) {
  for (const auto& group : {rotateGroup, gizmoGroup}) {
    if (!group) continue;
    group->alpha = show ? 1.0f : 0.0f;
    group->blocksRaycasts = show;
    group->interactable = show;
  }
}

void ProfilePhotoPicker::SetScreenOrientation(bool open) {
  Engine::Screen::SetOrientation(open ? Engine::ScreenOrientation::LandscapeLeft : Engine::ScreenOrientation::AutoRotation);
}

void ProfilePhotoPicker::ShowWarning(const std::string& message) {
  UserAlert::Show(UserAlert::LabelType::Warning, message, true, true, {}, {}, "Confirm", "Cancel");
}

void ProfilePhotoPicker::AddListeners() {
  // ShowPanel(true) can run more than once, through Open or Initialise. Without this guard a
  // second run would add the handlers again and overwrite the handles that RemoveListeners needs.
  if (listenersActive) return;
  listenersActive = true;
  if (imagePicker) {
    picked_ = imagePicker->OnImagePicked.Add([this](const std::string& path) { OnGalleryPicked(path); });
    failed_ = imagePicker->OnImagePickFailed.Add([this](const std::string& message) { OnGalleryFailed(message); });
  }
  EnableCameraSwitch();
}

void ProfilePhotoPicker::RemoveListeners() {
  if (!listenersActive) return;
  listenersActive = false;
  if (imagePicker) {
    imagePicker->OnImagePicked.Remove(picked_);
    imagePicker->OnImagePickFailed.Remove(failed_);
  }
  // Clears every listener of this button, not only the one added by EnableCameraSwitch.
  if (cameraSwitchButton) cameraSwitchButton->onClick.RemoveAllListeners();
}

void ProfilePhotoPicker::EnableCameraSwitch() {
  if (!cameraSwitchButton) return;
  // With a single camera the button is visible but cannot be pressed.
  cameraSwitchButton->interactable = Engine::WebCamTexture::devices().size() > 1;
  cameraSwitchButton->gameObject()->SetActive(true);
  cameraSwitchButton->onClick.AddListener([this] { OnCameraSwitchClicked(); });
}

// ---- the camera

void ProfilePhotoPicker::OnCaptureClicked() {
  using Common::Core::Android::PermissionManager;
  // Without a permission manager the click does nothing, and the buttons stay as they are.
  PermissionManager* permissions = PermissionManager::Instance();
  if (!permissions) return;
  if (permissions->PermissionGranted(kCameraPermission)) {
    OpenCameraStream();
    return;
  }
  // The answer to the request may come after the panel has gone, so the callback tests this token
  // before it uses the captured pointer.
  std::weak_ptr<int> alive = alive_;
  permissions->RequestPermissions({kCameraPermission}, [this, alive] {
    if (!alive.expired()) OpenCameraStream();
  });
}

void ProfilePhotoPicker::OpenCameraStream() {
  const std::vector<Engine::WebCamDevice> devices = Engine::WebCamTexture::devices();
  std::unique_ptr<Engine::WebCamTexture> camera;
  if (!devices.empty()) {
    // The first front-facing camera is preferred. Where there is none, the texture is made without
    // a device name and activeDeviceIndex is not changed.
    const auto front = std::find_if(devices.begin(), devices.end(), [](const auto& d) { return d.isFrontFacing; });
    if (front != devices.end()) {
      activeDeviceIndex = static_cast<int>(front - devices.begin());
      selfieCam = true;
      camera = std::make_unique<Engine::WebCamTexture>(front->name, kCameraWidth, kCameraHeight);
    } else {
      camera = std::make_unique<Engine::WebCamTexture>(kCameraWidth, kCameraHeight);
    }
    camera->Play();
  }
  // Judged after Play, because isPlaying has no meaning before it. One side reaching its target is
  // enough: 1280 x 600 passes on width, 720 x 1280 passes on height, and 640 x 480 is refused.
  if (!camera || !(camera->width() >= kCameraWidth || camera->height() >= kCameraHeight) || !camera->isPlaying()) {
    // The camera is still a local object here, so a failed attempt leaves webCamTexture_, the view
    // and the buttons as they were.
    if (camera) camera->Stop();
    ShowWarning(kNoCameraText);
    return;
  }
  webCamTexture_ = std::move(camera);
  ShowCameraView(true);
  if (cameraSwitchButton) cameraSwitchButton->gameObject()->SetActive(true);
  if (cameraImage) {
    // Flips only the live view. CaptureCameraFeed reads the camera's own pixels, so the picture
    // taken is not mirrored by this scale.
    const bool mirror = appType == Common::Core::App::AppType::Varnello && selfieCam;
    cameraImage->gameObject()->transform.localScale = {mirror ? -1.0f : 1.0f, 1, 1};
  }
  // Fills the view at once instead of waiting for the next refresh frame in Update.
  RefreshCameraImage();
  ShowButtons(false, false, true, true);
  // From here Update refreshes the view, Confirm takes the picture, and Cancel goes back to the
  // panel instead of closing it.
  webCamActive = true;
}

// Each frame is registered under the same sprite name, so names do not pile up, and the sprite is
// set again so that the image takes the new picture.
void ProfilePhotoPicker::RefreshCameraImage() {
  if (!webCamTexture_ || !cameraImage) return;
  Engine::SpriteCatalog::RegisterPicture(kCameraSprite, std::make_shared<const Engine::Texture2D>(webCamTexture_->GetPixels()));
  cameraImage->SetSprite(kCameraSprite);
}

// The camera view fills the photo's box and lies above the crop frame. Hidden but still blocking
// raycasts, it would keep fingers from reaching the frame.
void ProfilePhotoPicker::ShowCameraView(bool show) {
  if (!cameraGroup) return;
  cameraGroup->alpha = show ? 1.0f : 0.0f;
  cameraGroup->blocksRaycasts = show;
  cameraGroup->interactable = show;
}

void ProfilePhotoPicker::OnCameraSwitchClicked() {
  const std::vector<Engine::WebCamDevice> devices = Engine::WebCamTexture::devices();
  if (!webCamTexture_ || devices.size() < 2) return;
  // Index 0 goes to 1 and any other value, the initial -1 included, goes to 0. The size test above
  // makes both indexes valid.
  const int next = activeDeviceIndex == 0 ? 1 : 0;
  // The same texture object is kept and its device is changed between Stop and Play, so
  // webCamActive and the view need no change.
  webCamTexture_->Stop();
  webCamTexture_->SetDeviceName(devices[static_cast<size_t>(next)].name);
  webCamTexture_->Play();
  selfieCam = devices[static_cast<size_t>(next)].isFrontFacing;
  activeDeviceIndex = next;
}

// Reached from the camera view's own button and from Confirm while the camera is open; both leave
// the photo on show with the camera stopped.
void ProfilePhotoPicker::CaptureCameraFeed() {
  if (!webCamTexture_) return;
  auto picture = std::make_shared<Engine::Texture2D>(webCamTexture_->GetPixels());
  // A turn left over from an earlier photo must not carry over to this one.
  if (photoGroup) photoGroup->gameObject()->transform.localEulerAngles = {};
  ShowPicture(picture);
  if (gizmoController)
    gizmoController->SetPhotoRect(0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height()));
  ShowPhoto(true);
  ShowGizmo(true);
  ShowCameraView(false);
  if (cameraSwitchButton) cameraSwitchButton->gameObject()->SetActive(false);
  ShowButtons(true, true, true, true);
  webCamTexture_->Stop();
  webCamActive = false;
}

// Cancel has two levels: with the camera open it only returns to the panel, otherwise it closes
// the panel.
void ProfilePhotoPicker::OnCancelClicked() {
  if (!webCamActive) {
    Close();
    return;
  }
  ShowCameraView(false);
  if (cameraSwitchButton) cameraSwitchButton->gameObject()->SetActive(false);
  if (webCamTexture_) webCamTexture_->Stop();
  ShowButtons(true, true, false, true);
  webCamActive = false;
}

// ---- the gallery

void ProfilePhotoPicker::OnSelectClicked() {
  if (!imagePicker) return;
  imagePicker->Show(kPickerTitle, kPickerOutputFile, kPickerMaxSize);
  // The picker now has the turn. OnGalleryPicked or OnGalleryFailed brings the buttons back, so
  // each outcome of a pick must reach one of them.
  ShowButtons(false, false, false, false);
}

void ProfilePhotoPicker::OnPhotographPicked(const std::string& filePath) {
  // These buttons hold only until the file has been read; the outcome in OnGalleryPicked then sets
  // all four again.
  ShowButtons(false, false, true, true);
  OnGalleryPicked(filePath);
}

void ProfilePhotoPicker::OnGalleryPicked(const std::string& path) {
  // The read finishes later, possibly after the panel was destroyed, so the callback tests this
  // token first.
  std::weak_ptr<int> alive = alive_;
  Engine::Files::ReadAsync(path, [this, alive](std::optional<Engine::Bytes> bytes) {
    if (alive.expired()) return;
    // A missing file and an undecodable one both end without a picture; whether bytes arrived
    // tells them apart and picks the warning.
    std::optional<Engine::Texture2D> picture = bytes ? Engine::Texture2D::Decode(*bytes) : std::nullopt;
    if (!picture || picture->empty()) {
      ShowWarning(bytes ? "The picture could not be read." : "The picture file could not be opened.");
      // The buttons come back as after a failed pick, so the player can try again or leave.
      ShowButtons(true, true, false, true);
      return;
    }
    FitGalleryPicture(std::make_shared<Engine::Texture2D>(std::move(*picture)));
    ShowButtons(true, true, true, true);
  });
}

void ProfilePhotoPicker::FitGalleryPicture(std::shared_ptr<Engine::Texture2D> picture) {
  if (!photoGroup) return;
  const float w = static_cast<float>(picture->width());
  const float h = static_cast<float>(picture->height());
  // One scale for both sides keeps the proportions, and the smaller ratio makes both fit. A 768 x
  // 1024 picture gives min(0.75, 1) = 0.75, so it is shown at 576 x 768. Neither side can be zero,
  // as empty pictures were turned away before.
  const float s = std::min(kFitWidth / w, kFitHeight / h);
  // A portrait picture is laid on its side: 576 x 768 covers 768 x 576 on the screen, inside the
  // 1024 x 576 box. A landscape or square one stays upright, so 1024 x 768 is shown at 576 x 432.
  photoGroup->gameObject()->transform.localEulerAngles = {0, 0, h > w ? 90.0f : 0.0f};
  // The size is that of the unturned picture; the angle above turns it. CutFramedSquare relies on
  // this when it maps shown units to picture pixels.
  Engine::RectTransform::On(*photoGroup->gameObject()).sizeDelta = {w * s, h * s};
  ShowPicture(std::move(picture));
  if (gizmoController) gizmoController->SetPhotoRect(0, 0, w * s, h * s);
  ShowPhoto(true);
  ShowGizmo(true);
}

void ProfilePhotoPicker::OnGalleryFailed(const std::string& message) {
  ShowWarning(message);
  ShowButtons(true, true, false, true);
}

void ProfilePhotoPicker::ShowPicture(std::shared_ptr<Engine::Texture2D> picture) {
  // The picture is kept even when there is no image to show it on, since the cut reads photo_ and
  // not the sprite.
  photo_ = std::move(picture);
  if (!photoImage) return;
  Engine::SpriteCatalog::RegisterPicture(kPhotoSprite, photo_);
  photoImage->SetSprite(kPhotoSprite);
}

// ---- turning, pinching, cutting

float ProfilePhotoPicker::PhotoAngle() const {
  return photoGroup ? photoGroup->gameObject()->transform.localEulerAngles.z : 0.0f;
}

void ProfilePhotoPicker::OnRotateClicked(bool rotateLeft) {
  if (!photoGroup) return;
  // Steps by a quarter turn and wraps into 0 up to 360: 270 + 90 gives 360 and becomes 0, while 0
  // - 90 gives -90 and becomes 270 on the next line, as fmod keeps the sign.
  float angle = std::fmod(PhotoAngle() + (rotateLeft ? 90.0f : -90.0f), 360.0f);
  if (angle < 0) angle += 360.0f;
  photoGroup->gameObject()->transform.localEulerAngles = {0, 0, angle};
  if (!gizmoController) return;
  // The half-degree margin absorbs rounding in the stored angle. At 90 and 270 the photo's width
  // and height trade places on the screen, so the frame needs the rotated extent.
  const bool quarter = std::fabs(angle - 90.0f) < 0.5f || std::fabs(angle - 270.0f) < 0.5f;
  gizmoController->photoRect = quarter ? gizmoController->rotatedPhotoRect : gizmoController->unRotatedPhotoRect;
  // Runs after the extent is swapped, so that the frame is placed by the new one.
  gizmoController->ResetPosition();
}

float ProfilePhotoPicker::PinchedSide(Engine::Vector2 frameSize, const Engine::Rect& photoExtent, const Engine::Touch& a,
                                      const Engine::Touch& b) {
  // Taking this frame's movement off each touch gives where the fingers were one frame ago.
  const float before = Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
  const float now = Distance(a.position, b.position);
  // Half the change in finger distance goes to the side. Fingers moving from 200 to 300 apart give
  // -50, so a frame of 240 grows to 290; moving from 300 to 200 gives 50, and the 190 that results
  // is raised to 192.
  const float change = (before - now) * 0.5f;
  // Never below the smallest frame, and never past the photo (which wins when the photo itself is smaller).
  const float width = std::min(std::max(frameSize.x - change, kMinimumFrame), photoExtent.width);
  const float height = std::min(std::max(frameSize.y - change, kMinimumFrame), photoExtent.height);
  // The smaller result keeps the frame square. Over a photo 576 x 324 the side therefore stops at
  // 324.
  return std::min(width, height);
}

Engine::Texture2D ProfilePhotoPicker::CutFramedSquare() const {
  // An empty texture is the answer when there is nothing to cut or no frame to cut with.
  if (!photo_ || photo_->empty() || !photoGroup || !gizmoController) return {};
  const Engine::RectTransform& photoRect = Engine::RectTransform::On(*photoGroup->gameObject());
  const Engine::RectTransform& frameRect = Engine::RectTransform::On(*gizmoController->gameObject());
  const Engine::Rect shown = photoRect.rect();
  const Engine::Rect frame = frameRect.rect();
  // These extents are divisors below, or set the size of the cut, so none may be zero.
  if (shown.width <= 0 || shown.height <= 0 || frame.width <= 0) return {};
  // Frame point -> screen -> the photo's own (unturned) rect -> picture pixel: whatever turn the photo has, the cut
  // is what the player saw inside the frame.
  const Engine::Affine2 frameToPhoto = photoRect.LocalToScreen().Inverse() * frameRect.LocalToScreen();
  const float pixelsPerUnit = static_cast<float>(photo_->width()) / shown.width;
  // The cut keeps the photo's own resolution. A 768 pixel wide picture shown 576 wide has 1.333
  // pixels a unit, so a frame of 240 gives a square of 320 pixels. At least one pixel is kept.
  const int side = std::max(1, static_cast<int>(std::lround(frame.width * pixelsPerUnit)));
  Engine::Texture2D cut(side, side, Engine::Color::black());
  for (int j = 0; j < side; ++j) {
    for (int i = 0; i < side; ++i) {
      // Samples the centre of each output pixel, hence the 0.5. Rows are counted down from the
      // frame's top edge while y grows upwards, so j = 0 starts at yMax.
      const Engine::Vector2 inFrame{frame.x + (static_cast<float>(i) + 0.5f) / static_cast<float>(side) * frame.width,
                                    frame.yMax() - (static_cast<float>(j) + 0.5f) / static_cast<float>(side) * frame.height};
      const Engine::Vector2 inPhoto = frameToPhoto.Apply(inFrame);
      // Turns a place in the photo's rect into a picture column. With shown.x at -288, a width of
      // 576 and 768 pixels, x = 0 gives 288 / 576 * 768 = 384. Floor, unlike a plain cast, keeps
      // points just left of the photo at -1 instead of pulling them into column 0.
      const int u = static_cast<int>(std::floor((inPhoto.x - shown.x) / shown.width * static_cast<float>(photo_->width())));
      // Measured from the top edge, because picture rows run downwards.
      const int v = static_cast<int>(std::floor((shown.yMax() - inPhoto.y) / shown.height * static_cast<float>(photo_->height())));
      Engine::Color pixel = photo_->GetPixel(u, v);
      pixel.a = 1;  // outside the picture reads clear: a cut is opaque (JPEG keeps no alpha anyway)
      cut.SetPixel(i, j, pixel);
    }
  }
  return cut;
}

// ---- confirming

void ProfilePhotoPicker::OnConfirmClicked() {
  // While the camera is open, Confirm is the shutter; a second press, with the photo on show,
  // starts the upload.
  if (webCamActive) {
    CaptureCameraFeed();
    return;
  }
  if (imageSelected) StartRoutine(SetImageFromGizmo());
}

Engine::Routine ProfilePhotoPicker::SetImageFromGizmo() {
  // The layout of this frame (a pinch, a turn) settles before the cut.
  co_await Engine::EndOfFrame();
  // The cut must come before the panel closes, as it reads the live positions of the photo and the
  // frame.
  Engine::Texture2D picture = CutFramedSquare();
  StartRoutine(UploadImage(std::move(picture)));
}

// The picture is taken by value so that the routine owns it across the wait; a reference to the
// caller's local could dangle by then.
Engine::Routine ProfilePhotoPicker::UploadImage(Engine::Texture2D picture) {
  co_await Engine::EndOfFrame();
  // Both sizes are scaled from the full cut, so the small one does not go through the large one's
  // loss of detail.
  const Engine::Texture2D large = picture.Resized(kLargeSize, kLargeSize);
  const Engine::Texture2D small = picture.Resized(kSmallSize, kSmallSize);
  if (Common::Core::API::Connection::IsConnected()) {
    Common::Core::API::UserAPI::PostUserImageUpdate(large, small);
  } else {
    ShowWarning(kOfflineText);
  }
  // The panel closes with or without a connection, so an offline player has to open it again to
  // retry.
  Close();
}

// ---- the look

Engine::Prefab ProfilePhotoPicker::Prefab() {
  return {"ProfilePicture", [](Engine::GameObject& root) {
            using namespace Engine::UI;
            using namespace Common::Mother::PanelLook;
            PopupRoot(root);
            auto* picker = root.AddComponent<ProfilePhotoPicker>();
            picker->imagePicker = root.AddComponent<NativeImagePicker>();
            // Over the whole of the hub's header (its top border passed through the buttons there) and short of the
            // screen's foot, where the hub's version label stands: 14 to 694 from the top. The heading keeps right
            // of the photo's box.
            Engine::GameObject* panel = Panel(&root, {1260, 680});
            Engine::RectTransform::On(*panel).SetAnchoredPosition({0, 6});
            picker->panelGroup = panel;
            NewText(panel, "Heading", "PROFILE PHOTO", At(Anchor::TopRight, -20, -14, 200, 44),
                    {.size = 28, .color = kGold, .style = Engine::FontStyle::Bold, .bestFit = true});

            // The box reaches from -622 to 402 across a panel whose right edge is at 630. The
            // button column, 200 wide and 20 in from that edge, starts at 410, which leaves a gap
            // of 8.
            Engine::GameObject* bounds = NewImage(panel, "Bounds", "ui_white", At(-110, 0, 1024, 576),
                                                  Engine::Color::FromBytes(10, 16, 30))->gameObject();
            picker->infoText = NewText(bounds, "Info", "Take a photo or choose one from your gallery.", Fill(40),
                                       {.size = 26, .color = kSoft})->gameObject();
            Engine::Image* photo = NewImage(bounds, "Photo", "", At(0, 0, 576, 324));
            // The photo takes no touches itself; dragging belongs to the frame.
            photo->raycastTarget = false;
            picker->photoImage = photo;
            picker->photoGroup = photo->gameObject()->AddComponent<Engine::CanvasGroup>();

            // A faint face that takes the finger, and a gold border: the photo shows through the frame.
            Engine::Image* frame = NewImage(bounds, "Gizmo", "ui_white", At(0, 0, 240, 240), {1, 1, 1, 0.08f});
            for (const Place& edge : {At(Anchor::StretchTop, 0, 0, 0, 4), At(Anchor::StretchBottom, 0, 0, 0, 4),
                                      At(Anchor::StretchLeft, 0, 0, 4, 0), At(Anchor::StretchRight, 0, 0, 4, 0)})
              NewImage(frame->gameObject(), "Edge", "ui_white", edge, kGold)->raycastTarget = false;
            picker->gizmoGroup = frame->gameObject()->AddComponent<Engine::CanvasGroup>();
            auto* gizmo = frame->gameObject()->AddComponent<GizmoController>();
            // Gives the frame's controller the photo's box as its bounds.
            gizmo->rectBounds = &Engine::RectTransform::On(*bounds);
            picker->gizmoController = gizmo;

            // Added after the photo and the frame so that it is drawn over them; a child added
            // later to the same box would cover the camera view.
            Engine::GameObject* camera = NewImage(bounds, "Camera", "ui_white", Fill(), Engine::Color::black())->gameObject();
            picker->cameraGroup = camera->AddComponent<Engine::CanvasGroup>();
            picker->cameraGroup->alpha = 0;  // the camera view opens with the camera
            picker->cameraGroup->blocksRaycasts = false;
            picker->cameraGroup->interactable = false;
            picker->cameraImage = NewImage(camera, "Live", "", Fill());
            picker->cameraConfirmButton = Entry(camera, "CameraConfirmBtn", "TAKE PHOTO", At(Anchor::Bottom, 0, 24, 260, 64),
                                                "ui_button_green");
            picker->cameraSwitchButton = Entry(camera, "CameraSwitchBtn", "SWITCH", At(Anchor::BottomRight, -20, 24, 160, 64),
                                               "ui_button_gray");

            // Places one button in the right-hand column by its height from the centre. Neighbours
            // at 210 and 136 are 74 apart and 62 high, leaving 12 between them; the turn buttons
            // take the middle, at 0.
            auto themed = [&](const char* name, const char* label, float y, const char* sprite) {
              Engine::Button* button = Entry(panel, name, label, At(Anchor::Right, -20, y, 200, 62), sprite);
              return button->gameObject()->AddComponent<Common::Theme::ThemeButton>();
            };
            picker->CaptureButton = themed("CaptureBtn", "CAMERA", 210, "ui_button_blue");
            picker->SelectButton = themed("SelectBtn", "GALLERY", 136, "ui_button_blue");
            picker->ConfirmButton = themed("ConfirmBtn", "CONFIRM", -136, "ui_button_green");
            picker->CancelButton = themed("CancelBtn", "CANCEL", -210, "ui_button_gray");
            // The two turn buttons share the width of one column button: 96 + 96 out of 200 leaves
            // 8 between them. They sit under one group so that ShowGizmo can switch both at once.
            Engine::GameObject* rotate = NewRect(panel, "Rotate", At(Anchor::Right, -20, 0, 200, 62))->gameObject();
            picker->rotateGroup = rotate->AddComponent<Engine::CanvasGroup>();
            const TextStyle turn{.size = 34, .style = Engine::FontStyle::Bold};
            picker->rotateLButton = NewButton(rotate, "RotateLBtn", "ui_button_teal", "\u21BA", At(Anchor::Left, 0, 0, 96, 62), {}, turn);
            picker->rotateRButton = NewButton(rotate, "RotateRBtn", "ui_button_teal", "\u21BB", At(Anchor::Right, 0, 0, 96, 62), {}, turn);
          }};
}

}  // namespace Common::Mother::UserImage::CropManager
