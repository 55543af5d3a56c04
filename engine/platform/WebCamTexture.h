#pragma once
// The device's cameras and a live picture from one of them, as the photo panel uses them: list the cameras
// (with whether each faces the user), run a camera at a requested size, ask its size and whether it plays, and
// take its current pixels.
//
// No camera exists on this machine: the stand-in lists the cameras a test (or the desktop app) sets, two by
// default (one facing the user, one facing away), and "films" a generated picture: a gradient that drifts from
// frame to frame, tinted per camera, so a captured photo shows which camera took it. SetDeliveredSize makes the
// cameras deliver less than asked for (a device whose camera can't give the size), SetDevices({}) a device
// without any camera. A statics reset puts the defaults back.
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Texture2D.h"

namespace Engine {

struct WebCamDevice {
  std::string name;
  bool isFrontFacing = false;
};

class WebCamTexture {
 public:
  // The default camera (the first listed), or the named one.
  WebCamTexture(int requestedWidth, int requestedHeight);
  WebCamTexture(std::string deviceName, int requestedWidth, int requestedHeight);

  static std::vector<WebCamDevice> devices();
  static void SetDevices(std::optional<std::vector<WebCamDevice>> devices);
  // The size every camera delivers instead of the requested one; nullopt: the requested size.
  static void SetDeliveredSize(std::optional<std::pair<int, int>> size);

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // 16 x 16 until the camera plays, as a device reports before its first frame.
  int width() const;
  int height() const;
  const std::string& deviceName() const { return deviceName_; }
  void SetDeviceName(std::string name) { deviceName_ = std::move(name); }
  // The current picture (empty unless playing).
  Texture2D GetPixels() const;

 private:
  std::string deviceName_;
  int requestedWidth_, requestedHeight_;
  int width_ = 16, height_ = 16;
  bool playing_ = false;
};

}  // namespace Engine
