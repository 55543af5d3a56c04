/*
 * Builds the three account forms as object trees under the given canvas and returns their layers.
 * Layer makes the shell they share, a shaded full-screen image holding a titled card, while Field
 * and Status add the repeated parts to that card. Each Build function then puts its form component
 * on the layer, stores the widgets it creates in that component and finishes with MakeForm, which
 * takes the finished fields and main button and so has to come last.
 */
#include "hub/accounts/AccountFormsLayout.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIBuild.h"
#include "hub/accounts/UserLoginInterface.h"
#include "hub/accounts/UserSignUpInterface.h"
#include "hub/accounts/UserUpdateEmailInterface.h"
#include "hub/panels/PanelLook.h"
#include "hub/panels/SideBarLayout.h"

namespace Common::Mother::Rewrite::Login {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using Engine::UI::Fill;
using Type = Engine::InputField::ContentType;

// The hub's gold and soft text colours are its panels' (PanelLook), so every screen reads as one app.
using PanelLook::kGold;

// ---- designer values
constexpr Color kShade = {0, 0, 0, 0.65f};
constexpr Color kStatus = Color::FromBytes(255, 190, 120);
constexpr float kFieldWidth = 400;
constexpr float kFieldHeight = 52;
// From the top of one row to the top of the next: 66 less the field height of 52 leaves a gap of
// 14.
constexpr float kRowStep = 66;

// The layer and its card; the card is what the fields hang from.
// A form covers the whole hub, the side bar's menu button included (the side bar is kept on a canvas of its own over
// the hub), so its layer sorts just over the side bar and under the pop-ups and alerts.
constexpr int kFormSortingOrder = Common::Mother::SideBarLayout::kSortingOrder + 50;

// Returns the layer and hands the card back through the reference, since callers need both: the
// form component goes on the layer, the widgets on the card. The layer comes back switched off, so
// the rest of the form is built while it is hidden.
GameObject* Layer(GameObject* canvas, std::string name, std::string title, float cardWidth, float cardHeight,
                  GameObject*& card) {
  GameObject* layer = Engine::UI::NewImage(canvas, std::move(name), "ui_white", Fill(), kShade)->gameObject();
  auto* sorting = layer->AddComponent<Engine::Canvas>();
  // A nested canvas follows its parent's order unless it overrides it, so the order below depends
  // on this flag.
  sorting->overrideSorting = true;
  sorting->sortingOrder = kFormSortingOrder;
  // A canvas with its own sorting needs its own raycaster, or the form's fields and buttons get no
  // clicks.
  layer->AddComponent<Engine::GraphicRaycaster>();
  card = Engine::UI::NewImage(layer, "Card", "ui_panel", At(0, 0, cardWidth, cardHeight))->gameObject();
  // The width leaves 30 free on either side, for example 460 on the sign-in card of 520.
  Engine::UI::NewText(card, "Title", "<b>" + title + "</b>", At(Anchor::Top, 0, -20, cardWidth - 60, 50),
                      {.size = 34, .color = kGold});
  layer->SetActive(false);
  return layer;
}

// The name is used twice, as the object's name and as the field's text, so rewording one changes
// the other. x is measured from the card's centre line and y from its top edge, negative going
// down.
Engine::Ref<Engine::InputField> Field(GameObject* card, const char* name, float x, float y, Type type) {
  return Engine::UI::NewInputField(card, name, At(Anchor::Top, x, y, kFieldWidth, kFieldHeight), name, type);
}

// Starts empty, and y counts up from the card's bottom edge. Best fit shrinks a long message to
// keep it within the 30 high line.
Engine::Ref<Engine::Text> Status(GameObject* card, float y, float width) {
  return Engine::UI::NewText(card, "Status", "", At(Anchor::Bottom, 0, y, width, 30),
                             {.size = 18, .color = kStatus, .bestFit = true});
}

GameObject* BuildLogin(GameObject* canvas) {
  GameObject* card = nullptr;
  GameObject* layer = Layer(canvas, "LoginInterface", "SIGN IN", 520, 460, card);
  auto* form = layer->AddComponent<UserLoginInterface>();
  form->emailField = Field(card, "E-mail", 0, -92, Type::EmailAddress);
  form->passwordField = Field(card, "Password", 0, -92 - kRowStep, Type::Password);
  form->loginBtn = Engine::UI::NewButton(card, "LoginBtn", "ui_button_green", "SIGN IN", At(Anchor::Bottom, 0, 130, 400, 64));
  // Covers 96 to 126 from the bottom, between the lower buttons (28 to 88) and the sign-in button,
  // which starts at 130.
  form->userMessage = Status(card, 96, 460);
  // The two lower buttons differ in width, hence the uneven offsets: this one spans -104 ± 115 and
  // CLOSE 124 ± 85, which leaves 28 between them.
  form->signUpBtn = Engine::UI::NewButton(card, "SignUpBtn", "ui_button_gold", "CREATE ACCOUNT",
                                          At(Anchor::Bottom, -104, 28, 230, 60), {}, {.size = 20, .style = Engine::FontStyle::Bold});
  form->cancelBtn = Engine::UI::NewButton(card, "CancelBtn", "ui_button_gray", "CLOSE", At(Anchor::Bottom, 124, 28, 170, 60),
                                          {}, {.size = 20, .style = Engine::FontStyle::Bold});
  Engine::UI::MakeForm(layer, {form->emailField, form->passwordField}, form->loginBtn);
  return layer;
}

GameObject* BuildSignUp(GameObject* canvas) {
  GameObject* card = nullptr;
  GameObject* layer = Layer(canvas, "SignUpInterface", "CREATE ACCOUNT", 900, 560, card);
  auto* form = layer->AddComponent<UserSignUpInterface>();
  // Column centres: fields 400 wide at ±215 leave 30 between the columns and 35 to each edge of
  // the 900 card.
  const float left = -215, right = 215, top = -88;
  form->firstNameField = Field(card, "First name", left, top, Type::Name);
  form->lastNameField = Field(card, "Last name", right, top, Type::Name);
  form->emailField = Field(card, "E-mail", left, top - kRowStep, Type::EmailAddress);
  form->usernameField = Field(card, "Nickname", right, top - kRowStep, Type::Standard);
  form->passwordField = Field(card, "Password", left, top - 2 * kRowStep, Type::Password);
  form->confirmPasswordField = Field(card, "Confirm password", right, top - 2 * kRowStep, Type::Password);
  // Integer input, matching the int referral that PostRegistrationRequest takes.
  form->referralField = Field(card, "Referral code (optional)", left, top - 3 * kRowStep, Type::IntegerNumber);
  // The group is the field's own object, so switching it off leaves the Facebook button in the
  // same row alone.
  form->referralGrp = form->referralField->gameObject();
  // Fills the free right-hand cell of the fourth row, at -88 - 3 * 66 = -286, with the size of a
  // field.
  form->facebookSignInBtn = Engine::UI::NewButton(card, "FacebookBtn", "ui_button_blue", "JOIN WITH FACEBOOK",
                                                  At(Anchor::Top, right, top - 3 * kRowStep, kFieldWidth, kFieldHeight), {},
                                                  {.size = 20, .style = Engine::FontStyle::Bold});
  // The toggle ends at -90 + 240 = 150, exactly where the terms button begins (250 - 100);
  // widening either makes them overlap.
  form->termsToggle = Engine::UI::NewToggle(card, "TermsToggle", "I accept the terms and conditions",
                                            At(Anchor::Top, -90, top - 4 * kRowStep, 480, 40));
  form->termsBtn = Engine::UI::NewButton(card, "TermsBtn", "ui_button_gray", "READ THE TERMS",
                                         At(Anchor::Top, 250, top - 4 * kRowStep, 200, 40), {}, {.size = 16, .shadow = true});
  form->userMessageText = Status(card, 120, 820);
  form->signUpBtn = Engine::UI::NewButton(card, "SignUpBtn", "ui_button_green", "JOIN FREE", At(Anchor::Bottom, -130, 36, 240, 64));
  form->cancelBtn = Engine::UI::NewButton(card, "CancelBtn", "ui_button_gray", "CLOSE", At(Anchor::Bottom, 130, 36, 240, 64));
  // Listed row by row, left before right, as the card reads; a new field belongs at its place in
  // this order.
  Engine::UI::MakeForm(layer,
       {form->firstNameField, form->lastNameField, form->emailField, form->usernameField, form->passwordField,
        form->confirmPasswordField, form->referralField},
       form->signUpBtn);
  return layer;
}

GameObject* BuildUpdateEmail(GameObject* canvas) {
  GameObject* card = nullptr;
  GameObject* layer = Layer(canvas, "UpdateEmailInterface", "UPDATE E-MAIL", 560, 400, card);
  auto* form = layer->AddComponent<UserUpdateEmailInterface>();
  form->currentEmailLabel = Engine::UI::NewText(card, "CurrentEmail", "", At(Anchor::Top, 0, -84, 480, 30), {.size = 20});
  form->updatedEmailField = Field(card, "New e-mail", 0, -136, Type::EmailAddress);
  form->statusLabel = Status(card, 116, 500);
  form->confirmBtn = Engine::UI::NewButton(card, "ConfirmBtn", "ui_button_green", "UPDATE", At(Anchor::Bottom, -110, 36, 200, 64));
  form->cancelBtn = Engine::UI::NewButton(card, "CancelBtn", "ui_button_gray", "CANCEL", At(Anchor::Bottom, 110, 36, 200, 64));
  Engine::UI::MakeForm(layer, {form->updatedEmailField}, form->confirmBtn);
  return layer;
}

}  // namespace

// The initialisers follow the member order of AccountForms. All three are plain GameObject
// pointers, so a swapped pair would still compile and open the wrong form.
AccountForms BuildAccountForms(GameObject* canvas) {
  return {BuildLogin(canvas), BuildSignUp(canvas), BuildUpdateEmail(canvas)};
}

}  // namespace Common::Mother::Rewrite::Login
