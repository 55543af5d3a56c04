#pragma once
// UpdateProfilePicture_QVMobile: the phone hub's profile-picture button. Its panel may sit switched off in the
// scene: then the press switches it on and initialises it one frame later, once the panel has woken; otherwise
// it initialises the panel at once.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "hub/panels/UpdateProfilePicture.h"

namespace Common::Mobile::Mother::UserImage {

class UpdateProfilePicture_QVMobile : public Common::Mother::UserImage::UpdateProfilePicture {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> cropManagerObject;

  void UpdatePicture() override;

 private:
  Engine::Routine InitialiseNextFrame();
};

}  // namespace Common::Mobile::Mother::UserImage
