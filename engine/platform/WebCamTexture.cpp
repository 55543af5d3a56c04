/*
 * Simulates cameras: a shared state holds the device list and an optional delivered size, while
 * each texture keeps its own name, size and playing flag. Play must succeed before GetPixels gives
 * a picture; it fixes the size, and GetPixels computes the pixels from the frame count on each
 * call.
 */
#include "engine/platform/WebCamTexture.h"

#include <algorithm>
#include <functional>

#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

struct State {
  std::optional<std::vector<WebCamDevice>> devices;
  std::optional<std::pair<int, int>> delivered;
};
State& S() {
  static State state;
  static const bool registered = Statics::Register([] { S() = State{}; });
  (void)registered;
  return state;
}

std::vector<WebCamDevice> DefaultDevices() { return {{"Front Camera", true}, {"Back Camera", false}}; }

}  // namespace

// An empty list is still a set value and means no cameras; only nullopt brings back the two
// defaults.
std::vector<WebCamDevice> WebCamTexture::devices() { return S().devices.value_or(DefaultDevices()); }
void WebCamTexture::SetDevices(std::optional<std::vector<WebCamDevice>> devices) { S().devices = std::move(devices); }
void WebCamTexture::SetDeliveredSize(std::optional<std::pair<int, int>> size) { S().delivered = size; }

WebCamTexture::WebCamTexture(int requestedWidth, int requestedHeight)
    : WebCamTexture(std::string(), requestedWidth, requestedHeight) {}

WebCamTexture::WebCamTexture(std::string deviceName, int requestedWidth, int requestedHeight)
    : deviceName_(std::move(deviceName)), requestedWidth_(requestedWidth), requestedHeight_(requestedHeight) {
  // With no cameras listed the name stays empty, and Play then normally finds no match.
  if (deviceName_.empty()) {
    const std::vector<WebCamDevice> all = devices();
    if (!all.empty()) deviceName_ = all.front().name;
  }
}

void WebCamTexture::Play() {
  const std::vector<WebCamDevice> all = devices();
  const bool exists = std::any_of(all.begin(), all.end(), [&](const WebCamDevice& d) { return d.name == deviceName_; });
  if (!exists) return;  // no such camera: nothing plays
  // Read only here, so a later SetDeliveredSize takes effect at the next Play.
  const std::pair<int, int> size = S().delivered.value_or(std::pair{requestedWidth_, requestedHeight_});
  width_ = std::max(0, size.first);
  height_ = std::max(0, size.second);
  playing_ = true;
}

void WebCamTexture::Stop() { playing_ = false; }

int WebCamTexture::width() const { return width_; }
int WebCamTexture::height() const { return height_; }

Texture2D WebCamTexture::GetPixels() const {
  if (!playing_) return {};
  Texture2D picture(width_, height_);
  // Derived from the name alone, so one camera keeps its tint for the whole run.
  const uint8_t tint = static_cast<uint8_t>(std::hash<std::string>{}(deviceName_) & 0xFF);
  const int drift = Time::frameCount();
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // The cast wraps past 255, which makes the red ramp roll sideways: at width 100 and x 0,
      // frame 50 gives 127 and frame 150 gives 382, stored as 126.
      const uint8_t r = static_cast<uint8_t>((x + drift) * 255 / std::max(1, width_));
      const uint8_t g = static_cast<uint8_t>(y * 255 / std::max(1, height_));
      picture.SetPixel(x, y, Color::FromBytes(r, g, tint));
    }
  }
  return picture;
}

}  // namespace Engine
