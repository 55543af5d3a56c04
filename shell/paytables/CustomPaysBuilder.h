#pragma once
// CustomPaysBuilder: the scene data of the custom paytable chooser (desktop form) for the frame that carries it:
// a full-screen sheet with the active paytable's description, the family button template (its button with the
// family's name and count, and its panel of paytable buttons) and the paytable button template.
//
//   <parent>/CustomPays                          the chooser's panel (hidden until the paytables mode opens it)
//   <parent>/CustomPays/<family>/Button           a family's button
//   <parent>/CustomPays/<family>/Panel/Paytable<i> its paytable buttons
#include "engine/core/GameObject.h"

namespace Common::Core::UI {

class CustomPaysInterface;

CustomPaysInterface* BuildCustomPaysInterface(Engine::GameObject* parent);

}  // namespace Common::Core::UI
