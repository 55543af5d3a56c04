/*
 * Fills and runs the account pop-up, from its texts to the prefab that builds it in code. Prefab
 * creates the labels empty and stores them, with the buttons, in the component's fields; Start
 * wires those buttons and Initialise writes the texts. Heading and Message are static and depend
 * on their arguments alone, while Initialise supplies the running edition and the game count. Both
 * account buttons go through OpenOnHub and then dismiss the prompt.
 */
#include "hub/accounts/SignUpPrompt.h"

#include <algorithm>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Str.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/loading/Loader.h"
#include "foundation/loading/PopupClose.h"
#include "hub/universal/Mother.h"

using Common::Core::App;
using Common::Core::Loading::New::Loader;
using Universal = Common::Mother::Universal::App::Mother;

namespace {

struct EditionWords {
  std::string site, gameWord, unit;
};

EditionWords WordsOf(App::AppType appType) {
  switch (appType) {
    case App::AppType::Quendral: return {"Quendral", "video poker", "hands"};
    case App::AppType::Varnello: return {"Varnello", "keno", "games"};
    // An edition without its own words gets three empty strings.
    default: return {};
  }
}

// Changes only the 26 ASCII lower-case letters, whatever the locale; other bytes pass through. For
// 's': 115 - 97 + 65 = 83, which is 'S'.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); });
  return text;
}

void OpenOnHub(Universal::UserLoginInterfaceType type) {
  // Only the form type is captured, by value, so the callback stays valid after the prompt has
  // closed.
  Loader::LoadMotherSceneWithCallback(App::Scenes::Mother, [type] {
    if (Universal* root = Universal::Instance()) root->OpenLoginInterface(type);
  });
}

}  // namespace

SignUpPrompt* SignUpPrompt::Instance() { return Engine::InstanceSlot<SignUpPrompt>::Get(); }

void SignUpPrompt::OnEnable() {
  AdditiveBase::OnEnable();
  Engine::InstanceSlot<SignUpPrompt>::Set(this);
}

void SignUpPrompt::OnDisable() { Engine::InstanceSlot<SignUpPrompt>::Release(this); }

void SignUpPrompt::Start() {
  if (signInBtn) signInBtn->onClick.AddListener([this] { SignInPressed(); });
  if (signUpBtn) signUpBtn->onClick.AddListener([this] { SignUpPressed(); });
  if (closeBtn) closeBtn->onClick.AddListener([this] { Close(); });
}

std::string SignUpPrompt::Heading(bool maxAnonHandsReached) {
  return Upper(maxAnonHandsReached ? "Please sign up" : "Sign up required");
}

// With the limit not reached, a count of 40 in the poker edition reads "40 official video poker
// games with unlimited credits and hands"; with it reached, the shorter text says "unlimited
// credits for 40 games".
std::string SignUpPrompt::Message(bool maxAnonHandsReached, App::AppType appType, int gameCount) {
  const EditionWords words = WordsOf(appType);
  if (!maxAnonHandsReached) {
    return Engine::Str("Please sign up for a free ", words.site, " account to play this game.\nSigning up gets you access to ",
                       gameCount, " official ", words.gameWord, " games with unlimited credits and ", words.unit,
                       " at no cost.");
  }
  std::string games;
  if (appType == App::AppType::Quendral) games = Engine::Str(gameCount, " games");
  if (appType == App::AppType::Varnello) games = Engine::Str(gameCount, " different keno games");
  return "Please sign up for a free " + words.site + " account.\nSigning up gives you access to unlimited credits for " +
         games + " at no cost.";
}

void SignUpPrompt::Initialise(bool maxAnonHandsReached) {
  if (headingLabel) headingLabel->text = Heading(maxAnonHandsReached);
  if (messageLabel)
    messageLabel->text = Message(maxAnonHandsReached, App::CurrentAppType, Common::Core::GameData::CountGames());
}

void SignUpPrompt::SignInPressed() {
  OpenOnHub(Universal::UserLoginInterfaceType::Login);
  SetActive(false, true);
}

void SignUpPrompt::SignUpPressed() {
  OpenOnHub(Universal::UserLoginInterfaceType::SignUp);
  SetActive(false, true);
}

void SignUpPrompt::Close() { SetActive(false, true); }

Engine::Prefab SignUpPrompt::Prefab() {
  return {"SignUpPrompt", [](Engine::GameObject& root) {
            using namespace Engine::UI;
            Fill().ApplyTo(Engine::RectTransform::On(root));
            // Added before the prompt component, because the prompt's base looks for the canvas
            // group on enabling.
            root.AddComponent<Engine::CanvasGroup>();
            root.AddComponent<Common::Core::Loading::New::PopupClose>();
            auto* prompt = root.AddComponent<SignUpPrompt>();
            Engine::Image* shade = NewImage(&root, "Backdrop", "ui_white", Fill(), {0, 0, 0, 0.6f});
            // An opaque backing under the framed panel: the hub must not show through the prompt's text.
            Engine::GameObject* panel = NewImage(shade->gameObject(), "Panel", "ui_round", At(0, 0, 700, 420),
                                                 Engine::Color::FromBytes(20, 32, 60))->gameObject();
            // Decoration only, so it is kept out of pointer hits.
            NewImage(panel, "Frame", "ui_panel", Fill())->raycastTarget = false;
            prompt->headingLabel = NewText(panel, "Heading", "", At(Anchor::Top, 0, -30, 620, 56),
                                           {.size = 36, .color = Engine::Color::FromBytes(255, 215, 90),
                                            .style = Engine::FontStyle::Bold, .bestFit = true});
            prompt->messageLabel = NewText(panel, "Message", "", At(0, 20, 620, 170), {.size = 22, .bestFit = true});
            // The three buttons are 200 wide at -220, 0 and 220, which leaves gaps of 20 between
            // them and a margin of 30 at each side of the 700 wide panel.
            prompt->signInBtn = NewButton(panel, "SignInBtn", "ui_button_blue", "SIGN IN", At(Anchor::Bottom, -220, 36, 200, 70));
            prompt->signUpBtn = NewButton(panel, "SignUpBtn", "ui_button_gold", "SIGN UP", At(Anchor::Bottom, 0, 36, 200, 70));
            prompt->closeBtn = NewButton(panel, "CloseBtn", "ui_button_gray", "CLOSE", At(Anchor::Bottom, 220, 36, 200, 70));
          }};
}
