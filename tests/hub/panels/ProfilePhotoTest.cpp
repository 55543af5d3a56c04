// The profile photo panel: gallery pictures fitted and turned, the camera stand-in (front camera, switching,
// mirroring, a camera that can't deliver), the crop frame's pinch limits, the failure paths, the screen turning
// back when the panel goes, and the two uploaded sizes as the fake backend receives them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "backend/ServerPing.h"
#include "backend/UserAPI.h"
#include "engine/io/Base64.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/UrlEncoding.h"
#include "engine/platform/Device.h"
#include "engine/platform/ImagePicker.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WebCamTexture.h"
#include "engine/ui/UIBuild.h"
#include "foundation/AppHooks.h"
#include "hub/panels/ProfilePhotoPicker.h"
#include "tests/hub/HubWorld.h"
#include "tests/support/AccountWorld.h"

namespace {

using Common::Mother::UserImage::CropManager::ProfilePhotoPicker;
using Engine::Vector2;

// Where the panel sits when the hub opens it as a pop-up. The upload test puts the prefab on a
// canvas of its own and spells out a different path.
constexpr const char* kPanel = "PopupLoader/Content/ProfilePicture/Backdrop/Panel";

// A picture file of that size for the gallery to hand over: left half red, right half blue.
std::filesystem::path WritePicture(const std::string& name, int width, int height) {
  Engine::Texture2D picture(width, height, Engine::Color::FromBytes(220, 30, 30));
  // The picture starts out all red and only the columns from width / 2 on are painted over, so a
  // pixel's colour tells which half it was cut from.
  for (int y = 0; y < height; ++y)
    for (int x = width / 2; x < width; ++x) picture.SetPixel(x, y, Engine::Color::FromBytes(30, 30, 220));
  const std::filesystem::path file = Engine::Paths::DataFolder() / name;
  EXPECT_TRUE(Engine::Files::WriteAtomic(file, picture.EncodePng()));
  return file;
}

// Runs the picker inside a booted hub with a signed-in player. Tests open it through the hub's
// hook, press its real buttons by path and read the result from the picker, the scene or the alert
// shown. The picker is reached through its Instance(), which is null once the panel has gone.
class ProfilePhotoTest : public ::testing::Test {
 protected:
  ProfilePhotoTest() {
    world.Boot();
    world.SignIn();
  }

  ProfilePhotoPicker& Open() {
    Common::Core::AppHooks::Call(Common::Core::AppHooks::hub.OpenProfilePhotoPicker);
    // The panel doesn't exist yet when the hook returns, so frames run until its instance appears;
    // two more let it settle before anything is clicked. The reference returned is good only while
    // that panel lives.
    world.engine.StepUntil([] { return ProfilePhotoPicker::Instance() != nullptr; }, 30);
    world.engine.Step(2);
    return *ProfilePhotoPicker::Instance();
  }
  std::string Path(const std::string& below) const { return std::string(kPanel) + "/" + below; }
  // The four main buttons' usability, in the order Capture, Select, Confirm, Cancel.
  std::string Usable() {
    // One digit per button, 1 for usable: "1101" means that everything but Confirm can be pressed,
    // the state before a picture is chosen.
    std::string out;
    for (const char* name : {"CaptureBtn", "SelectBtn", "ConfirmBtn", "CancelBtn"})
      out += world.engine.Find(Path(name))->GetComponent<Engine::Button>()->IsInteractable() ? '1' : '0';
    return out;
  }
  bool PickFromGallery(const std::filesystem::path& file) {
    // The file must be in place before the click, since the click is what asks the picker for it.
    Engine::ImagePicker::SetChosenFile(file);
    if (!world.engine.Click(Path("SelectBtn"))) return false;
    // The picture isn't ready when the click returns, so this waits for imageSelected and gives
    // false if it doesn't come in time.
    return world.engine.StepUntilReal([] { return ProfilePhotoPicker::Instance()->imageSelected; }, 5);
  }
  Vector2 PhotoSize() {
    // The size before turning: a picture turned by 90 degrees still reads 576 by 1024 here, though
    // it covers 1024 by 576 on the screen. The frame's photoRect has the turned extent.
    return Engine::RectTransform::On(*world.engine.Find(Path("Bounds/Photo"))).sizeDelta;
  }

  HubTesting::HubWorld world;
};

TEST_F(ProfilePhotoTest, GalleryPicturesAreShownInLandscapeFittedIntoTheirBox) {
  struct Case {
    const char* why;
    int width, height;
    float angle;
    Vector2 shown;
    Vector2 extent;  // where the frame may move
  };
  // Both pictures are scaled to fit 576 by 1024 before any turn. For 1080 by 1920 the scale is
  // 1024 / 1920, giving 576 by 1024, and the quarter turn swaps the extent to 1024 by 576. For
  // 1920 by 1080 the width decides: 576 / 1920 = 0.3, giving 576 by 324.
  const Case cases[] = {
      {"a portrait picture is turned a quarter", 1080, 1920, 90, {576, 1024}, {1024, 576}},
      {"a landscape picture stays as it is", 1920, 1080, 0, {576, 324}, {576, 324}},
  };
  for (const Case& c : cases) {
    ProfilePhotoPicker& picker = Open();
    // Confirm is off at the start of each pass, so a picture chosen in the pass before doesn't
    // carry over to the new one.
    EXPECT_EQ(Usable(), "1101") << c.why;
    ASSERT_TRUE(PickFromGallery(WritePicture("pick.png", c.width, c.height))) << c.why;
    EXPECT_EQ(Engine::ImagePicker::LastTitle(), "Select Image");
    EXPECT_EQ(Engine::ImagePicker::LastMaxSize(), 1024);
    EXPECT_FLOAT_EQ(picker.PhotoAngle(), c.angle) << c.why;
    EXPECT_NEAR(PhotoSize().x, c.shown.x, 0.5f) << c.why;
    EXPECT_NEAR(PhotoSize().y, c.shown.y, 0.5f) << c.why;
    EXPECT_NEAR(picker.gizmoController->photoRect.width, c.extent.x, 0.5f) << c.why;
    EXPECT_NEAR(picker.gizmoController->photoRect.height, c.extent.y, 0.5f) << c.why;
    EXPECT_EQ(Usable(), "1111") << c.why;
    ASSERT_TRUE(world.engine.Click(Path("CancelBtn")));
    world.engine.Step(2);
  }
}

// A portrait picture starts at 90 because it is turned on arrival. Left adds a quarter and right
// takes one away: 90 to 180, back through 90 to 0, and then on to 270, as the angle wraps instead
// of going negative. The extent is upright at 180 and lies on its side again at 270.
TEST_F(ProfilePhotoTest, TurningSwapsTheFramesExtentAtTheQuarters) {
  ProfilePhotoPicker& picker = Open();
  ASSERT_TRUE(PickFromGallery(WritePicture("portrait.png", 1080, 1920)));
  ASSERT_TRUE(world.engine.Click(Path("Rotate/RotateLBtn")));
  EXPECT_FLOAT_EQ(picker.PhotoAngle(), 180);
  EXPECT_NEAR(picker.gizmoController->photoRect.width, 576, 0.5f);
  EXPECT_NEAR(picker.gizmoController->photoRect.height, 1024, 0.5f);
  ASSERT_TRUE(world.engine.Click(Path("Rotate/RotateRBtn")));
  ASSERT_TRUE(world.engine.Click(Path("Rotate/RotateRBtn")));
  EXPECT_FLOAT_EQ(picker.PhotoAngle(), 0);
  ASSERT_TRUE(world.engine.Click(Path("Rotate/RotateRBtn")));
  EXPECT_FLOAT_EQ(picker.PhotoAngle(), 270);
  EXPECT_NEAR(picker.gizmoController->photoRect.width, 1024, 0.5f);
}

// The side changes by half of the change in the fingers' distance and is then held between 192 and
// the photo's shorter extent. From 240, the cases come to 240 + 20 = 260, 240 - 150 = 90 raised to
// 192, and 240 + 400 = 640 cut to 324. PinchedSide is static, so no panel is needed.
TEST(ProfilePhotoPinch, TheFrameStaysSquareBetweenTheSmallestSideAndThePhoto) {
  auto touch = [](Vector2 at, Vector2 moved) {
    Engine::Touch t;
    t.position = at;
    t.deltaPosition = moved;
    return t;
  };
  const Engine::Rect photo{0, 0, 576, 324};
  struct Case {
    const char* why;
    float apartBefore, apartNow;  // the fingers' distance one frame ago and now
    float side;
  };
  const Case cases[] = {
      {"spreading by 40 grows the frame by 20", 200, 240, 260},
      {"pinching far below the smallest side stops at 192", 400, 100, 192},
      {"spreading past the photo stops at its shorter extent", 100, 900, 324},
  };
  for (const Case& c : cases) {
    const float grown = c.apartNow - c.apartBefore;
    const Engine::Touch a = touch({0, 0}, {0, 0});
    // A touch carries its place now and its move since the last frame, so the earlier distance
    // follows from the two: at 240 with a move of 40, this finger was at 200. The other one rests
    // at the origin, which leaves the whole change to this one.
    const Engine::Touch b = touch({c.apartNow, 0}, {grown, 0});
    EXPECT_FLOAT_EQ(ProfilePhotoPicker::PinchedSide({240, 240}, photo, a, b), c.side) << c.why;
  }
}

TEST_F(ProfilePhotoTest, FailedPicksLeaveThePanelUsable) {
  ProfilePhotoPicker& picker = Open();
  // No file at all stands for a player who leaves the gallery without choosing.
  Engine::ImagePicker::SetChosenFile(std::nullopt);
  ASSERT_TRUE(world.engine.Click(Path("SelectBtn")));
  EXPECT_EQ(Usable(), "0000");  // waiting for the picker
  const auto* alert = world.Alert();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->heading, "Warning");
  EXPECT_EQ(alert->message, Engine::ImagePicker::kNothingChosen);
  // The buttons are back while the alert is still up; Confirm stays off because no picture came.
  EXPECT_EQ(Usable(), "1101");
  Common::Core::AppUI::Universal::UserAlert::ForceClose();

  // A file that went missing before it could be read: the buttons come back all the same.
  picker.OnPhotographPicked((Engine::Paths::DataFolder() / "gone.png").string());
  EXPECT_TRUE(world.engine.StepUntilReal([&] { return Usable() == "1101"; }, 5));
  // A path handed over is not yet a picture: the selection counts only once the file has been
  // read.
  EXPECT_FALSE(picker.imageSelected);
}

TEST_F(ProfilePhotoTest, TheCameraOpensTheFrontCameraSwitchesAndCaptures) {
  // The front camera is last in the list, so opening it shows that it was picked for facing the
  // player and not for coming first.
  Engine::WebCamTexture::SetDevices(std::vector<Engine::WebCamDevice>{{"Back", false}, {"Side", false}, {"Front", true}});
  ProfilePhotoPicker& picker = Open();
  ASSERT_TRUE(world.engine.Click(Path("CaptureBtn")));
  ASSERT_TRUE(picker.webCamActive);
  EXPECT_EQ(picker.Camera()->deviceName(), "Front");
  EXPECT_EQ(picker.activeDeviceIndex, 2);
  // With the camera running, Capture and Select are off, and Confirm and Cancel are on.
  EXPECT_EQ(Usable(), "0011");
  EXPECT_TRUE(world.engine.IsInteractable(Path("Bounds/Camera/CameraSwitchBtn")));
  // A plain round through three cameras would come to "Front" after "Side"; the third name shows
  // that switching goes back to the first instead.
  const char* names[] = {"Back", "Side", "Back"};  // from the third, to the first, then between the first two
  for (const char* name : names) {
    ASSERT_TRUE(world.engine.Click(Path("Bounds/Camera/CameraSwitchBtn")));
    EXPECT_EQ(picker.Camera()->deviceName(), name);
  }
  ASSERT_TRUE(world.engine.Click(Path("CancelBtn")));  // the camera closes; the panel stays
  EXPECT_FALSE(picker.webCamActive);
  EXPECT_EQ(Usable(), "1101");
  ASSERT_TRUE(world.engine.Click(Path("CaptureBtn")));  // and opens again
  ASSERT_TRUE(picker.webCamActive);
  ASSERT_TRUE(world.engine.Click(Path("Bounds/Camera/CameraConfirmBtn")));
  ASSERT_NE(picker.Photo(), nullptr);
  // The captured photo keeps the camera's width of 1280, and the frame may move over all of it; it
  // is not scaled down to 576 or 1024 like a gallery picture.
  EXPECT_EQ(picker.Photo()->width(), 1280);
  EXPECT_NEAR(picker.gizmoController->photoRect.width, 1280, 0.5f);
  EXPECT_EQ(Usable(), "1111");
  // Taking the photo stops the camera, yet the picker still holds its texture, so Camera() can be
  // asked here.
  EXPECT_FALSE(picker.Camera()->isPlaying());
}

TEST_F(ProfilePhotoTest, CamerasThatCannotServeShowTheWarningAndOneCameraCannotSwitch) {
  Engine::WebCamTexture::SetDevices(std::vector<Engine::WebCamDevice>{{"Only", false}});
  ProfilePhotoPicker& picker = Open();
  // With a single camera the switch button stays visible and is only made unusable.
  EXPECT_TRUE(world.engine.Find(Path("Bounds/Camera/CameraSwitchBtn"))->activeSelf());
  EXPECT_FALSE(world.engine.IsInteractable(Path("Bounds/Camera/CameraSwitchBtn")));
  // No camera faces the player: the default one opens, and in the keno app it is not mirrored.
  picker.appType = Common::Core::App::AppType::Varnello;
  ASSERT_TRUE(world.engine.Click(Path("CaptureBtn")));
  ASSERT_TRUE(picker.webCamActive);
  EXPECT_EQ(picker.Camera()->deviceName(), "Only");
  EXPECT_FALSE(picker.selfieCam);
  // Mirroring is done through the sign of the live picture's horizontal scale, so 1 means that it
  // is shown as the camera sees it.
  EXPECT_EQ(world.engine.Find(Path("Bounds/Camera/Live"))->transform.localScale.x, 1);
  ASSERT_TRUE(world.engine.Click(Path("CancelBtn")));

  // The camera is still listed but now delivers pictures of 640 by 480. The picker refuses it with
  // the same text as for a missing camera and leaves the camera mode.
  Engine::WebCamTexture::SetDeliveredSize(std::pair{640, 480});
  ASSERT_TRUE(world.engine.Click(Path("CaptureBtn")));
  const auto* alert = world.Alert();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->message, ProfilePhotoPicker::kNoCameraText);
  EXPECT_TRUE(alert->showConfirm && alert->showCancel);
  EXPECT_FALSE(picker.webCamActive);
}

// The open panel holds the screen in landscape left and must release it whichever way it goes. The
// first half leaves through Confirm without a connection, the second by hiding the panel's object.
TEST_F(ProfilePhotoTest, TheScreenTurnsFreelyAgainWhenThePanelGoesAndOfflineNothingIsSent) {
  Open();
  EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::LandscapeLeft);
  ASSERT_TRUE(PickFromGallery(WritePicture("pick.png", 800, 600)));
  // The connection is cut only after the picture is chosen, so that Confirm is usable and the
  // missing connection is what stops the upload.
  world.SetConnected(false);
  ASSERT_TRUE(world.engine.Click(Path("ConfirmBtn")));
  const auto* alert = world.Alert();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->message, ProfilePhotoPicker::kOfflineText);
  world.engine.Step(2);
  EXPECT_EQ(ProfilePhotoPicker::Instance(), nullptr);
  EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::AutoRotation);

  // A new panel is opened first, which takes the screen again, so the last check can't pass on the
  // release from the first half.
  Open().ShowPanel(false);  // and when the panel's object is taken away without Close
  world.engine.Step(2);
  EXPECT_EQ(ProfilePhotoPicker::Instance(), nullptr);
  EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::AutoRotation);
}

// ---- the upload, as the backend receives it

std::map<std::string, std::string> FormFields(const std::string& body) {
  std::map<std::string, std::string> fields;
  size_t start = 0;
  while (start <= body.size()) {
    // The last pair has no '&' after it, so the end falls back to the body's length; start then
    // lands one past it and ends the loop. For "a=1&b=2" the ends are 3 and 7, and start goes 0,
    // 4, 8.
    const size_t end = std::min(body.find('&', start), body.size());
    const std::string pair = body.substr(start, end - start);
    const size_t eq = pair.find('=');
    // Split at the first '=', so a later one stays in the value. A piece without '=' is skipped, a
    // value that can't be decoded becomes empty, and a repeated name keeps its last value.
    if (eq != std::string::npos) fields[pair.substr(0, eq)] = Engine::UrlEncoding::Decode(pair.substr(eq + 1)).value_or("");
    start = end + 1;
  }
  return fields;
}

Engine::Texture2D JpegOf(const std::string& field) {
  const std::string prefix = "data:image/jpeg;base64,";
  EXPECT_EQ(field.rfind(prefix, 0), 0u);
  const auto bytes = Engine::Base64::Decode(field.substr(prefix.size()));
  EXPECT_TRUE(bytes.has_value());
  // Anything that can't be decoded gives an empty texture, so the caller's size check fails as
  // well instead of the test stopping here.
  return bytes ? Engine::Texture2D::Decode(*bytes).value_or(Engine::Texture2D{}) : Engine::Texture2D{};
}

// Uses the account world with its scripted backend instead of the hub, because the request's body
// itself is read. The picture goes the whole way: chosen, framed by a drag, cut, sent and decoded
// again from the form fields.
TEST(ProfilePhotoUpload, TheFramedSquareGoesUpAt120And48) {
  using namespace Common::Core::API;
  using namespace Common::Core::API::Testing;
  AccountWorld world;
  // The answers are set before the login, so that they are ready for the requests it starts.
  world.backend.Reply(Endpoint::Login, ScriptedReply::Json(AccountWorld::LoginReply(7)));
  world.backend.Reply(Endpoint::UserDetails, ScriptedReply::Json(AccountWorld::UserReply(7)));
  world.backend.Reply(Endpoint::PlayerPointsUpdate, ScriptedReply::Json(R"({"success":true,"balance":0,"max":900})"));
  world.backend.Reply(Endpoint::UserImage, ScriptedReply::Json(R"({"success":true})"));
  UserAPI::PostNewLogin("ann@example.com", "s3cret-Pass");
  world.Settle();
  // The device's reachability and the last ping are both set to connected, so that Confirm goes on
  // to the upload and not to the offline alert.
  Engine::Device::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  ServerPing::lastPingState = true;

  world.engine.LoadScene("Photo", [](Engine::Scene& scene) {
    // The prefab stands directly on a canvas without the pop-up loader, which is why the paths
    // below begin with "Canvas/ProfilePicture".
    Engine::Instantiate(ProfilePhotoPicker::Prefab(), Engine::UI::NewCanvas(scene, "Canvas"));
  });
  world.engine.Step(2);
  ProfilePhotoPicker& picker = *ProfilePhotoPicker::Instance();
  Engine::ImagePicker::SetChosenFile(WritePicture("wide.png", 1920, 1080));
  ASSERT_TRUE(world.engine.Click("Canvas/ProfilePicture/Backdrop/Panel/SelectBtn"));
  ASSERT_TRUE(world.engine.StepUntilReal([&] { return picker.imageSelected; }, 5));
  // The frame moved onto the right (blue) half of the picture.
  ASSERT_TRUE(world.engine.Drag("Canvas/ProfilePicture/Backdrop/Panel/Bounds/Gizmo", {200, 0}, 8));
  const Engine::Texture2D cut = picker.CutFramedSquare();
  ASSERT_FALSE(cut.empty());
  EXPECT_EQ(cut.width(), cut.height());
  // The blue half has a blue value of 220 / 255, about 0.86, and the red half 30 / 255, about
  // 0.12, so 0.6 tells them apart and leaves room for scaling and, further down, for the JPEG's
  // losses.
  EXPECT_GT(cut.GetPixel(cut.width() / 2, cut.height() / 2).b, 0.6f);

  ASSERT_TRUE(world.engine.Click("Canvas/ProfilePicture/Backdrop/Panel/ConfirmBtn"));
  ASSERT_TRUE(world.WaitForRequests(Endpoint::UserImage, 1));
  const auto sent = world.backend.RequestsTo(Endpoint::UserImage);
  // Both sizes travel as two fields of a single request, not as one request each.
  ASSERT_EQ(sent.size(), 1u);
  const auto fields = FormFields(sent[0].body);
  const Engine::Texture2D large = JpegOf(fields.at("img"));
  const Engine::Texture2D small = JpegOf(fields.at("img_small"));
  EXPECT_EQ(std::pair(large.width(), large.height()), std::pair(120, 120));
  EXPECT_EQ(std::pair(small.width(), small.height()), std::pair(48, 48));
  // The middle of the 120 by 120 picture is blue like the middle of the cut, so what was sent is
  // the framed part and not the whole photo scaled down.
  EXPECT_GT(large.GetPixel(60, 60).b, 0.6f);
  EXPECT_EQ(ProfilePhotoPicker::Instance(), nullptr);  // closed after the upload
}

}  // namespace
