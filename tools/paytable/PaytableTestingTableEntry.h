#pragma once
// PaytableTestingTableEntry: one cell of the paytable tester's grid: a text on a coloured background with an
// outline. The label, the outline and the background are taken from the cell's own object when it wakes.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace Common::Testing {

class PaytableTestingTableEntry : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Text> label;

  Engine::Ref<Engine::Outline> outline;
  Engine::Ref<Engine::Image> img;

  void SetText(const std::string& text);
  void SetColor(Engine::Color color);
  // The outline's offset is (thickness, -thickness).
  void SetOutline(int thickness, Engine::Color color);

  void OnCloned(const Engine::CloneMap& map) override;

 protected:
  void Awake() override;
};

}  // namespace Common::Testing
