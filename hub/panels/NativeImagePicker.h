#pragma once
// NativeImagePicker: the photo panel's door to the platform's image picker (the gallery). Show asks the picker
// for one picture; the answer comes back on a later frame through OnImagePicked (the picked file's path) or
// OnImagePickFailed (the picker's error text).
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Common::Mother::UserImage {

class NativeImagePicker : public Engine::Behaviour {
 public:
  Engine::Event<std::string> OnImagePicked;
  Engine::Event<std::string> OnImagePickFailed;

  void Show(const std::string& title, const std::string& outputFileName, int maxSize);

 protected:
  void OnDestroy() override { alive_.reset(); }

 private:
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Common::Mother::UserImage
