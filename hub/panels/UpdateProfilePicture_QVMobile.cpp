/*
 * Turns a press into an initialised photo panel: UpdatePicture goes there directly or through a
 * coroutine, and both ways end in InitialisePanel, which does nothing while no picker instance
 * exists.
 */
#include "hub/panels/UpdateProfilePicture_QVMobile.h"

#include "hub/panels/ProfilePhotoPicker.h"

namespace Common::Mobile::Mother::UserImage {

namespace {
void InitialisePanel() {
  using Common::Mother::UserImage::CropManager::ProfilePhotoPicker;
  if (ProfilePhotoPicker* picker = ProfilePhotoPicker::Instance()) picker->Initialise();
}
}  // namespace

void UpdateProfilePicture_QVMobile::UpdatePicture() {
  // An unset container counts as already showing, so the picker is initialised directly.
  if (cropManagerObject && !cropManagerObject->activeInHierarchy()) {
    cropManagerObject->SetActive(true);
    StartRoutine(InitialiseNextFrame());
    return;
  }
  InitialisePanel();
}

Engine::Routine UpdateProfilePicture_QVMobile::InitialiseNextFrame() {
  co_await Engine::NextFrame();
  InitialisePanel();
}

}  // namespace Common::Mobile::Mother::UserImage
