/*
 * Wires the press through a virtual call, so a subclass's UpdatePicture override is what runs.
 */
#include "hub/panels/UpdateProfilePicture.h"

namespace Common::Mother::UserImage {

void UpdateProfilePicture::Awake() {
  thisButton = GetComponent<Engine::Button>();
  if (thisButton) thisButton->onClick.AddListener([this] { UpdatePicture(); });
}

}  // namespace Common::Mother::UserImage
