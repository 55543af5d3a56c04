/*
 * Builds the desktop chooser out of engine objects: a hidden full-screen sheet, and beside it an
 * object that carries the CustomPaysInterface. The two template functions are not run here but
 * handed on as prefabs, so the chooser clones a family button for each shown family, and a family
 * clones its own paytable buttons. Texts that depend on a family or paytable start empty and are
 * filled by the components that hold them.
 */
#include "shell/paytables/CustomPaysBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "shell/ShellLook.h"
#include "shell/paytables/CustomPaysFamilyButton.h"
#include "shell/paytables/CustomPaysInterface.h"
#include "shell/paytables/CustomPaysPaytableButton.h"

namespace Common::Core::UI {

namespace {

using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
namespace ShellLook = Common::Mother::Universal::Game::ShellLook;
using ShellLook::kGold;
using ShellLook::kSheet;
using ShellLook::ShadowedStyle;

void BuildPaytableButton(GameObject& root) {
  // Paytable places lie 260 apart across and 100 down, so 240 by 84 leaves gaps of 20 and 16.
  Engine::RectTransform::On(root).sizeDelta = {240, 84};
  Engine::Image* image = root.AddComponent<Engine::Image>();
  image->SetSprite("ui_button_blue");
  root.AddComponent<Engine::Button>()->targetGraphic = image;
  auto* button = root.AddComponent<CustomPaysPaytableButton>();
  button->headerText = Engine::UI::NewText(&root, "Header", "", At(Anchor::StretchTop, 0, -6, -16, 40), ShadowedStyle(20));
  button->percentageText =
      Engine::UI::NewText(&root, "Percentage", "", At(Anchor::StretchBottom, 0, 6, -16, 32), ShadowedStyle(18, kGold));
}

// The root has no size and only marks the origin. The panel's offset of (-260, 330) brings the
// first place, (0, -200), to (-260, 130) and the last, (520, -500), to (260, -170).
void BuildFamilyButton(GameObject& root) {
  Engine::RectTransform::On(root).sizeDelta = {0, 0};
  auto* family = root.AddComponent<CustomPaysFamilyButton>();
  family->paytableButtonPrefab = {"Paytable", BuildPaytableButton};
  family->button = Engine::UI::NewButton(&root, "Button", "ui_button_teal", "", At(0, 0, 230, 76));
  family->familyNameText =
      Engine::UI::NewText(family->button->gameObject(), "Name", "", At(Anchor::StretchTop, 0, -6, -16, 38), ShadowedStyle(20));
  family->numPaysText = Engine::UI::NewText(family->button->gameObject(), "Count", "",
                                            At(Anchor::StretchBottom, 0, 6, -16, 28), ShadowedStyle(18, kGold));
  // The twelve paytable places run from (0, -200) to (520, -500) from here: three columns centred on the sheet.
  family->panel = Engine::UI::NewRect(&root, "Panel", At(-260, 330, 0, 0))->gameObject();
}

}  // namespace

CustomPaysInterface* BuildCustomPaysInterface(GameObject* parent) {
  Engine::Image* sheet =
      Engine::UI::NewImage(parent, "CustomPays", "ui_white", Engine::UI::Fill(), kSheet);
  GameObject* p = sheet->gameObject();
  p->SetActive(false);
  Engine::UI::NewText(p, "Title", "CHOOSE A PAYTABLE", At(Anchor::Top, 0, -24, 700, 48), ShadowedStyle(32, kGold));
  // The chooser lives beside the sheet, not on it, so hiding the sheet leaves the component
  // enabled and listening.
  GameObject* holder = parent->CreateChild("CustomPaysChooser");
  holder->SetActive(false);
  auto* chooser = holder->AddComponent<CustomPaysInterface>();
  chooser->panel = p;
  chooser->familyButtonPrefab = {"Family", BuildFamilyButton};
  chooser->currentPaytableDescription =
      Engine::UI::NewText(p, "Description", "", At(Anchor::Top, 0, -76, 1000, 32), ShadowedStyle(20));
  // Switched on only now, so that Awake finds panel set when it hides the sheet.
  holder->SetActive(true);
  return chooser;
}

}  // namespace Common::Core::UI
