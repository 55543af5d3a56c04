#pragma once
// PaytableSelectionItem: one row of the paytable list: the paytable's heading and return, marked when it is the
// current one (a white row with black labels; other rows black with white labels). A click on its load button or
// on the row itself asks the list to make its paytable active.
//
// Lifecycle: enabled -> the two clicks wired; disabled -> unwired.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonBindings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "poker/core/paytables/Paytable.h"

namespace Common::Core::UI {

class PaytableSelectionItem : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Text> headerLabel;
  Engine::Ref<Engine::Text> percentageLabel;
  Engine::Ref<Engine::Button> loadBtn;
  Engine::Ref<Engine::Image> rowImg;

  Engine::Ref<Poker::Paytable> Paytable;

  void Initialise(Poker::Paytable* paytable);
  void SetCurrentActive(bool current);
  void LoadPayTable();
  bool IsCurrent() const { return current_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const Engine::CloneMap& map) override;

 private:
  bool current_ = false;
  Engine::ButtonBindings bindings_;
};

}  // namespace Common::Core::UI
