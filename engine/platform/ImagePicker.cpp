#include "engine/platform/ImagePicker.h"

#include <algorithm>

#include "engine/core/Dispatcher.h"
#include "engine/core/Statics.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Texture2D.h"

namespace Engine {

namespace {

struct State {
  std::optional<std::filesystem::path> chosen;
  std::string lastTitle;
  int lastMaxSize = 0;
};
State& S() {
  static State state;
  static const bool registered = Statics::Register([] { S() = State{}; });
  (void)registered;
  return state;
}

// The picture at most maxSize on its longer side, written as PNG under the output name in the data folder.
std::optional<std::string> Deliver(const std::filesystem::path& chosen, const std::string& outputFileName, int maxSize) {
  const std::optional<Bytes> bytes = Files::ReadAll(chosen);
  if (!bytes) return std::nullopt;
  std::optional<Texture2D> picture = Texture2D::Decode(*bytes);
  if (!picture || picture->empty()) return std::nullopt;
  const int longer = std::max(picture->width(), picture->height());
  if (maxSize > 0 && longer > maxSize) {
    const double scale = static_cast<double>(maxSize) / longer;
    picture = picture->Resized(std::max(1, static_cast<int>(picture->width() * scale)),
                               std::max(1, static_cast<int>(picture->height() * scale)));
  }
  // The output name is the app's own, but it still may not leave the data folder.
  const std::optional<std::filesystem::path> target = Paths::Inside(Paths::DataFolder(), outputFileName);
  if (!target) return std::nullopt;
  const Bytes png = picture->EncodePng();
  if (!Files::WriteAtomic(*target, png)) return std::nullopt;
  return target->string();
}

}  // namespace

void ImagePicker::Show(const std::string& title, const std::string& outputFileName, int maxSize,
                       std::function<void(const std::string&)> onPicked, std::function<void(const std::string&)> onFailed) {
  S().lastTitle = title;
  S().lastMaxSize = maxSize;
  const std::optional<std::filesystem::path> chosen = S().chosen;
  // The chooser answers after it was shown, on a later frame, as the native one does.
  Dispatcher::Post([chosen, outputFileName, maxSize, onPicked = std::move(onPicked), onFailed = std::move(onFailed)] {
    if (!chosen) {
      if (onFailed) onFailed(kNothingChosen);
      return;
    }
    const std::optional<std::string> path = Deliver(*chosen, outputFileName, maxSize);
    if (!path) {
      if (onFailed) onFailed(kUnreadable);
      return;
    }
    if (onPicked) onPicked(*path);
  });
}

void ImagePicker::SetChosenFile(std::optional<std::filesystem::path> file) { S().chosen = std::move(file); }
const std::string& ImagePicker::LastTitle() { return S().lastTitle; }
int ImagePicker::LastMaxSize() { return S().lastMaxSize; }

}  // namespace Engine
