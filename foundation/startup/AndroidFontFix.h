#pragma once
// AndroidFontFix: after every scene load (while enabled), gives every text label of the live scenes, active or
// not, one of the app's own fonts in place of a font the device may lack: a label without a font gets arialFont;
// "Arial" gets arialBoldFont when bold, else arialFont; "Trebuchet MS" gets trebuchetBoldFont when bold and
// trebuchetItalicFont when italic, any other style keeping its font; any other font stays. Kept alive from its
// wake. The four fonts are set in the scene.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Engine {
class Text;
}

namespace Common::Init {

class AndroidFontFix : public Engine::Behaviour {
 public:
  std::string arialFont;
  std::string arialBoldFont;
  std::string trebuchetBoldFont;
  std::string trebuchetItalicFont;

  void Fix(Engine::Text& label) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FixAll() const;
  Engine::EventHandle sceneLoadedListener_;
};

}  // namespace Common::Init
