/*
 * Moves the game camera between an unzoomed and a zoomed framing. Bus messages wired in Listen
 * start the ZoomIn and ZoomOut routines, while overlay messages go to the two Check methods. The
 * original fields hold one end of the blend and the zoom fields the other, and each change of
 * camera size or position goes through Place. Awake and Start fill both ends, so a framing
 * supplied from outside has to come after them.
 */
#include "shell/layout/CameraZoom.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "foundation/startup/App.h"
#include "poker/core/round/BusWiring.h"
#include "shell/frame/GameUIController.h"
#include "shell/menu/GameMenu.h"
#include "shell/options/MobileGameUIOptions.h"

namespace Common::Core::UI {

using M = MessengerMessageType;
using P = PublicMessengerMessageType;
using Frame = Common::Mother::Universal::Game::GameUIController;
using Options = Common::Mother::Universal::Game::MobileGameUIOptions;

bool CameraZoom::isZoomed = false;

namespace {

const bool registered = Engine::Statics::Register([] { CameraZoom::isZoomed = false; });

struct ZoomRow {
  Game game;
  float size;
  float x, y;
};

// Layout: one row per game with its own zoom: the orthographic size and the camera's x and y when zoomed in.
constexpr std::array kZoomTable = {
    ZoomRow{Game::Nesbro, 278, 0, -17},       ZoomRow{Game::Yorrel, 305, 0, -12},
    ZoomRow{Game::YorrelDeluxe, 300, 0, -39}, ZoomRow{Game::Morkesh, 296, 0, -36},
    ZoomRow{Game::BlackJack, 289, 0, -37},    ZoomRow{Game::Quoravel, 293, 0, -37},
    ZoomRow{Game::Ardemon, 298, 0, -39},      ZoomRow{Game::Crandish, 290, 0, -36},
    ZoomRow{Game::Erivast, 288, 0, -36},      ZoomRow{Game::Ombrisk, 286, 0, -39},
    ZoomRow{Game::VornicWheel, 286, 0, -39},  ZoomRow{Game::VornicYorrel, 277, 0, -35},
    ZoomRow{Game::Grevasse, 278, 0, -34},     ZoomRow{Game::Astravel, 278, 0, -34},
    ZoomRow{Game::SuperGastrel, 276, 0, -35}, ZoomRow{Game::Quibben, 277, 0, -33},
    ZoomRow{Game::Corlissa, 276, 0, -34},     ZoomRow{Game::Brunkeel, 296, 0, -37},
    ZoomRow{Game::MorvaneWheel, 298, -266, 332}, ZoomRow{Game::Melquade, 313, -34, -39},
    ZoomRow{Game::Tavernix, 311, -34, -39},   ZoomRow{Game::Ruddeval, 400, 0, -39},
    ZoomRow{Game::Skarnet, 320, -38, -24},
};
constexpr float kOrvixSize = 273;
constexpr Engine::Vector2 kOrvixPosition{0, 24};

// Does nothing when the options panel or its button is absent, so the zoom routines also run in
// scenes without them.
void SetFullScreenButton(bool interactable) {
  if (Options* options = Options::Instance(); options != nullptr && options->fullScreenBtn)
    options->fullScreenBtn->interactable = interactable;
}

void ShowFrameHeader(bool show) {
  if (Frame* frame = Frame::Instance(); frame != nullptr && frame->header) frame->header->gameObject()->SetActive(show);
}

void NormalFullScreenColour() {
  if (Options* options = Options::Instance()) options->SetFullscreenColour(false);
}

}  // namespace

// The first matching row wins. Ruddeval gives size 400 at (0, -39); Null has no row and gets the
// default 296 at (0, -39).
CameraZoom::ZoomParameters CameraZoom::ZoomFor(Game game) {
  for (const ZoomRow& row : kZoomTable)
    if (row.game == game) return {row.size, {row.x, row.y}};
  return {kDefaultSize, kDefaultPosition};
}

void CameraZoom::SetQVMobileZoomParameters() {
  const GameMenu* menu = GameMenu::GetInstance();
  const ZoomParameters zoom = ZoomFor(menu != nullptr ? menu->gameType : Game::Null);
  zoomOrthoSize = zoom.size;
  zoomPosition = zoom.position;
}

void CameraZoom::SetOrvixZoomParameters() {
  zoomOrthoSize = kOrvixSize;
  zoomPosition = kOrvixPosition;
}

// Sets only the target; the camera itself moves at the next zoom. In the apps that Start
// recognises, Start overwrites these values, so an earlier call does not last.
void CameraZoom::FrameGame(float size, Engine::Vector2 centre) {
  zoomOrthoSize = size;
  zoomPosition = centre;
}

void CameraZoom::FrameFittedGame(const Engine::Rect& game) {
  Engine::Camera* cam = camera();
  const float W = static_cast<float>(Engine::Screen::width());
  const float H = static_cast<float>(Engine::Screen::height());
  // Also keeps the divisions below away from a zero screen size.
  if (cam == nullptr || game.width <= 0 || game.height <= 0 || W <= 0 || H <= 0) return;
  // The orthographic size is half the visible height, hence the factor 2: size 360 on a
  // 720-pixel-high screen makes one unit per pixel.
  const float unit = 2 * cam->orthographicSize / H;  // world units per pixel
  const Engine::Vector3 eye = gameObject()->position();
  // The larger ratio is taken so that the whole rectangle fits. On a 1280 by 720 screen with size
  // 360, a 960 by 540 game at (100, 90) gives 360 * 0.75 = 270, and its centre, 60 pixels left of
  // the middle, moves the target 60 units left.
  FrameGame(cam->orthographicSize * std::max(game.height / H, game.width / W),
            {eye.x + (game.x + game.width * 0.5f - W * 0.5f) * unit, eye.y + (game.y + game.height * 0.5f - H * 0.5f) * unit});
}

void CameraZoom::TakeUnzoomedFromCamera() {
  if (Engine::Camera* cam = camera()) originalOthoSize = cam->orthographicSize;
  originalPosition = gameObject()->transform.localPosition;
}

// Changes x and y only; z is kept so that the camera's depth in the scene stays the same.
void CameraZoom::Place(float size, Engine::Vector2 position) {
  if (Engine::Camera* cam = camera()) cam->orthographicSize = size;
  Engine::Vector3& p = gameObject()->transform.localPosition;
  p = Engine::Vector3(position.x, position.y, p.z);
}

void CameraZoom::Awake() {
  isZoomed = false;
  TakeUnzoomedFromCamera();
  if (App::IsQuendral() || App::IsVarnello()) SetQVMobileZoomParameters();
  if (Engine::Camera* cam = camera()) cam->backgroundColor = Engine::Color(0, 0, 0, 1);
  // The override is required: with startZoomedIn set, SetPermanentZoom(false) returns without
  // doing anything.
  if (startZoomedIn) SetPermanentZoom(true);
}

void CameraZoom::Start() {
  if (App::IsQuendral() || App::IsVarnello()) {
    SetQVMobileZoomParameters();
  } else if (App::IsOrvix()) {
    SetOrvixZoomParameters();
  } else {
    // Other apps keep the zoom values set in the scene and the unzoomed camera taken in Awake.
    return;
  }
  TakeUnzoomedFromCamera();
}

void CameraZoom::OnEnable() { Listen(true); }
void CameraZoom::OnDisable() { Listen(false); }

void CameraZoom::Listen(bool add) {
  auto zoomIn = [this](const bool&) { StartRoutine(ZoomIn(kZoomSeconds)); };
  auto zoomOut = [this](const bool&) { StartRoutine(ZoomOut(kZoomSeconds)); };
  Poker::Wire<M::SollarinCameraZoomIn>(add, {this, zoomIn});
  Poker::Wire<M::AltSollarinCameraZoomIn>(add, {this, [this](const bool&) { StartRoutine(ZoomIn(kZoomSeconds)); }});
  Poker::Wire<M::SollarinCameraZoomOut>(add, {this, zoomOut});
  Poker::Wire<M::AltSollarinCameraZoomOut>(add, {this, [this](const bool&) { StartRoutine(ZoomOut(kZoomSeconds)); }});
  Poker::Wire<M::OpenPickScreen>(add, {this, [this](const float&) { CheckZoomOnOpen(); }});
  Poker::Wire<M::OpenSeePayTableInterface>(add, {this, [this](const float&) { CheckZoomOnOpen(); }});
  Poker::Wire<M::OpenHelpInterface>(add, {this, [this](const float&) { CheckZoomOnOpen(); }});
  Poker::Wire<M::OpenInGameMenu>(add, {this, [this](const float&) { CheckZoomOnOpen(); }});
  Poker::Wire<M::PickScreenClosed>(add, {this, [this](const float&) { CheckZoomOnClose(); }});
  Poker::Wire<M::CloseSeePayTableInterface>(add, {this, [this](const float&) { CheckZoomOnClose(); }});
  Poker::Wire<M::CloseHelpInterface>(add, {this, [this](const float&) { OnCloseHelp(); }});
  Poker::WirePublic<P::InGameMenuClosed>(add, {this, [this](const float&) { CheckZoomOnClose(); }});
}

void CameraZoom::OnCloseHelp() {
  // Logged first, because the call below can change isZoomed.
  Engine::Log::Info("Close help ", isZoomed ? "True" : "False");
  CheckZoomOnClose();
}

void CameraZoom::SetPermanentZoom(bool overrideCheck) {
  if (startZoomedIn && !overrideCheck) return;
  Place(zoomOrthoSize, zoomPosition);
  isZoomed = true;
}

Engine::Routine CameraZoom::ZoomIn(float duration, bool) {
  ShowFrameHeader(false);
  // isZoomed turns true only when a zoom-in ends, so the count is what reveals one still under
  // way. This check must stay ahead of the counter below, which would otherwise count this routine
  // itself and make the condition false every time.
  if (Engine::Camera* cam = camera(); cam != nullptr && zoomingIn_ == 0 && !isZoomed) originalOthoSize = cam->orthographicSize;
  // Counted while the routine lives, however it ends (finished, stopped, or its object gone).
  struct Running {
    int& count;
    explicit Running(int& c) : count(c) { ++count; }
    ~Running() { --count; }
  } running(zoomingIn_);
  // The button stays disabled during the blend and comes back after the loop, just before isZoomed
  // changes.
  SetFullScreenButton(false);
  const Engine::Vector2 from(originalPosition.x, originalPosition.y);
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += Engine::Time::deltaTime();
    // The clamp makes the last step land exactly on the target: 0.21 s of 0.2 s would otherwise
    // give 1.05 and overshoot.
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    // Blends from the stored unzoomed framing, not from where the camera is now. From size 360 to
    // 296, t = 0.25 gives 360 - 16 = 344.
    Place(originalOthoSize + t * (zoomOrthoSize - originalOthoSize), from + (zoomPosition - from) * t);
    co_await Engine::NextFrame();
  }
  SetFullScreenButton(true);
  isZoomed = true;
}

Engine::Routine CameraZoom::ZoomOut(float duration, bool) {
  ShowFrameHeader(true);
  SetFullScreenButton(false);
  const Engine::Vector2 to(originalPosition.x, originalPosition.y);
  float elapsed = 0;
  // A duration of 0 skips the loop, so there is no division by zero and the camera is not moved;
  // only the header, the button and isZoomed change.
  while (elapsed < duration) {
    elapsed += Engine::Time::deltaTime();
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    // Starts from the full zoom target, so a zoom-out begun halfway through a zoom-in first jumps
    // to the zoomed framing.
    Place(zoomOrthoSize + t * (originalOthoSize - zoomOrthoSize), zoomPosition + (to - zoomPosition) * t);
    co_await Engine::NextFrame();
  }
  SetFullScreenButton(true);
  isZoomed = false;
}

void CameraZoom::CheckZoomOnOpen() {
  if (!isZoomed) return;
  StartRoutine(ZoomOut(0));
  NormalFullScreenColour();
  // ZoomOut(0) leaves the camera where it is, so the unzoomed framing has to be placed here for
  // the overlay to open over the normal view.
  Place(originalOthoSize, {originalPosition.x, originalPosition.y});
}

void CameraZoom::CheckZoomOnClose() {
  if (!isZoomed) return;
  StartRoutine(ZoomOut(0));
  NormalFullScreenColour();
  Place(zoomOrthoSize, zoomPosition);
}

}  // namespace Common::Core::UI
