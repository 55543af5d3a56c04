#pragma once
// CaptureScreenshot: the big-hit picture. One per scene (GetInstance); its own rectangle is the area captured.
// CaptureScreen waits for the end of the frame (so the whole picture is drawn), reads the screen pixels under the
// rectangle, scales them to 640 x 480 for a standard game (640 x 400 for a wide one) and keeps the picture and its
// JPEG as Base64 text without line breaks. GetScreenDimensionsOfRect also serves the game layouts' sizing.
//
// The screen's pixels come through ReadScreenPixels, which the window layer fills; without it (headless runs) the
// picture is the rectangle's size in black, so the post still carries a picture of the right shape.
//
// Which frame decides the shape: the newer frame's Size, else the older frame's game size (its widescreen games are
// wide). Without either frame the capture is cancelled ("No UIManager found - cancelling screenshot"); the picture
// and text keep their earlier values and the callback still runs, so a pop-up waiting for it never hangs.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/io/Texture2D.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace Common::Mother::Universal::Game {

class CaptureScreenshot : public Engine::Behaviour {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kStandardHeight = 480;
  static constexpr int kWideHeight = 400;
  static constexpr int kJpegQuality = 75;

  // The screen's pixels of a rectangle (pixels from the lower left, whole numbers); filled by the window layer.
  static std::function<Engine::Texture2D(int x, int y, int width, int height)> ReadScreenPixels;

  static CaptureScreenshot* GetInstance();

  // ---- set in the scene
  Engine::Ref<Engine::Image> rawImage;

  Engine::Texture2D Screenshot;

  // The done callback runs once the capture ended (or was cancelled) with the picture and its Base64 JPEG.
  Engine::Routine CaptureScreen(std::function<void(const Engine::Texture2D&, const std::string&)> done = {});
  Engine::Rect GetScreenDimensionsOfRect(bool allowNegativeCoordinates) const;
  static std::string GetBase64FromTexture(const Engine::Texture2D& texture);
  const std::string& GetBase64Screenshot() const { return capturedBase64String_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Standard (true) or wide (false); nullopt without a game frame.
  static std::optional<bool> StandardShape();

  Engine::Ref<Engine::RectTransform> currentRect_;
  Engine::Ref<Engine::Camera> cam_;
  std::string capturedBase64String_;
};

}  // namespace Common::Mother::Universal::Game
