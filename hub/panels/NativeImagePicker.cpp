#include "hub/panels/NativeImagePicker.h"

#include "engine/platform/ImagePicker.h"

namespace Common::Mother::UserImage {

void NativeImagePicker::Show(const std::string& title, const std::string& outputFileName, int maxSize) {
  // The answer may come after the panel has gone: it is dropped then.
  std::weak_ptr<int> alive = alive_;
  Engine::ImagePicker::Show(
      title, outputFileName, maxSize,
      [this, alive](const std::string& path) {
        if (!alive.expired()) OnImagePicked.Raise(path);
      },
      [this, alive](const std::string& error) {
        if (!alive.expired()) OnImagePickFailed.Raise(error);
      });
}

}  // namespace Common::Mother::UserImage
