#pragma once
// SearchBar: the hub's search field. While enabled, every change of the field's text raises onUpdate with the
// field's current text; while disabled it raises nothing.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

namespace Common::Mother::Redesign::App {

class SearchBar : public Engine::Behaviour {
 public:
  using UpdateHandler = Engine::Event<const std::string&>;

  UpdateHandler onUpdate;

  // ---- set in the scene
  Engine::Ref<Engine::InputField> searchField;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle changed_;
};

}  // namespace Common::Mother::Redesign::App
