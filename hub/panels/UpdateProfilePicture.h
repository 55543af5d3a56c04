#pragma once
// UpdateProfilePicture: a button that opens the photo panel. When it wakes it takes the button on its own
// object and binds its click to UpdatePicture, which the base leaves empty.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Common::Mother::UserImage {

class UpdateProfilePicture : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Button> thisButton;

  // ---- virtual operations, in slot order
  virtual void UpdatePicture() {}

 protected:
  void Awake() override;
};

}  // namespace Common::Mother::UserImage
