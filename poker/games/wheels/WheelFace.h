#pragma once
// WheelFace: the painted face of a segmented prize wheel, for the wheel games' scene builders. The disc is a
// picture made at run time (one coloured wedge per segment, dark lines between them and a gold rim) registered
// under the face's sprite name, with one text per segment laid over it, turned so it reads from the rim.
//
// Layout, as the turning wheels expect it: segment k is centred k segments clockwise from the top, so it stands
// under a pointer at the top when the face is turned k / n of a turn counter-clockwise. The face is the returned
// object (its rect `diameter` square, centred in its parent); the texts are its children "Segment<k>", across
// their wedge with their top toward the rim, or along it reading from the hub out.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIBuild.h"

namespace Poker::Wheels {

struct WheelSegment {
  std::string label;
  Engine::Color color;
  Engine::Color labelColor = Engine::Color::white();
};

struct WheelFaceLook {
  std::string sprite;  // the name the face's picture is registered under
  float diameter = 300;
  int labelSize = 18;
  float labelRadius = 0.7f;  // of the radius
  bool radialLabels = false;  // along the radius, reading outward (long labels), instead of across it
  Engine::Color rim = Engine::Color::FromBytes(240, 196, 70);
};

Engine::GameObject* BuildWheelFace(Engine::GameObject* parent, const std::string& name,
                                   const std::vector<WheelSegment>& segments, const WheelFaceLook& look);

}  // namespace Poker::Wheels
