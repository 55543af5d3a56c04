#pragma once
// GDPROption: one accept/reject row of the consent pop-up. It wakes Unset and loads its stored setting on its
// first frame. The accept button is usable unless the row is Accepted, the reject button unless it is Rejected;
// the chosen button keeps its colour while the other turns grey. Pressing one sets the row and tells the pop-up.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonBindings.h"

namespace Common::Core::Privacy::GDPR {

class GDPROption : public Engine::Behaviour {
 public:
  enum class OptionType : int { PersonalisedAds = 0, Analytics = 1 };
  enum class Consent : int { Unset = 0, Rejected = 1, Accepted = 2 };

  // ---- set in the scene
  OptionType option = OptionType::PersonalisedAds;
  Engine::Ref<Engine::Button> acceptBtn;
  Engine::Ref<Engine::Button> rejectBtn;

  Consent userConsent = Consent::Unset;

  void AcceptPressed();
  void RejectPressed();
  void LoadConsent();
  void UpdateState(Consent consent);
  void UpdateButtonColours();
  void NotifyController();
  // The stored setting has been loaded (the row's first frame has run).
  bool IsLoaded() const { return loaded_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::ButtonBindings bindings_;
  bool loaded_ = false;
};

}  // namespace Common::Core::Privacy::GDPR
