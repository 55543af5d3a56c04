/*
 * Turns clicks, key presses and calls from code into edits of one UTF-8 string. Typing, Backspace
 * and the setters all end in Set, which filters the text through Checked and Accepts, stores it,
 * updates the display and then tells the listeners. Focus lives in focused_ beside the event
 * system's own selection, so the methods that end an edit clear the flag before they run listeners
 * or change the selection.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputForm.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace Engine {

namespace {

bool Held(KeyCode left, KeyCode right) { return Input::GetKey(left) || Input::GetKey(right); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Reads ch[0], so ch must not be empty; Accepts turns an empty view away first.
bool IsLetter(std::string_view ch) { return ch.size() > 1 || IsAsciiLetter(ch[0]); }   // any non-ASCII letter counts

constexpr std::string_view kEmailSpecials = "!#$%&'*+-/=?^_`{|}~.";

}  // namespace

void InputField::OnEnable() {
  Selectable::OnEnable();
  Refresh();
}

void InputField::OnDisable() {
  // Ended here so that disabling a field in mid-edit still sends onEndEdit.
  if (focused_) DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  map.Remap(textComponent);
  map.Remap(placeholder);
  focused_ = false;
}

bool InputField::Accepts(std::string_view current, std::string_view ch) const {
  if (ch.empty()) return false;
  const char c = ch[0];
  if (c == '\n' || c == '\r') return multiLine() && lineType == LineType::MultiLineNewline;
  // Without the cast, a signed char would make the bytes of non-ASCII characters negative, and
  // they would be refused as control characters.
  if (static_cast<unsigned char>(c) < 0x20) return false;
  switch (contentType) {
    case ContentType::Standard:
    case ContentType::Autocorrected:
    case ContentType::Password: return true;
    case ContentType::Pin: return ch.size() == 1 && IsDigit(c);
    case ContentType::IntegerNumber: return ch.size() == 1 && (IsDigit(c) || (c == '-' && current.empty()));
    case ContentType::DecimalNumber:
      // The sign is taken only at the start and the point only once: "-1.5-.2" becomes "-1.52".
      return ch.size() == 1 && (IsDigit(c) || (c == '-' && current.empty()) ||
                                (c == '.' && current.find('.') == std::string_view::npos));
    case ContentType::Alphanumeric: return ch.size() == 1 && (IsDigit(c) || IsAsciiLetter(c));
    case ContentType::Name:
      // Drops leading and doubled spaces: "  Ann  Lee" becomes "Ann Lee".
      if (c == ' ') return !current.empty() && current.back() != ' ';
      if (c == '\'' || c == '-') return !current.empty() && current.back() != c;
      return IsLetter(ch);
    case ContentType::EmailAddress:
      if (ch.size() > 1) return false;
      if (c == '@') return !current.empty() && current.find('@') == std::string_view::npos;
      // No dot at the start, after another dot or right after the '@': "a..b@.c" becomes "a.b@c".
      if (c == '.') return !current.empty() && current.back() != '.' && current.back() != '@';
      return IsDigit(c) || IsAsciiLetter(c) || kEmailSpecials.find(c) != std::string_view::npos;
  }
  return false;
}

std::string InputField::Checked(std::string_view text) const {
  std::string next;
  size_t count = 0;
  for (size_t i = 0; i < text.size();) {
    // The length is cut to the bytes left, so a sequence broken off at the end of the text is not
    // read past it.
    const size_t len = std::min(Utf8::CodePointLength(static_cast<unsigned char>(text[i])), text.size() - i);
    const std::string_view ch = text.substr(i, len);
    i += len;
    // Only accepted characters count towards the limit. An IntegerNumber field with limit 3 given
    // "1a-234" drops 'a' and '-', takes 1, 2 and 3, and stops before 4.
    if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
    if (!Accepts(next, ch)) continue;
    next += ch;
    ++count;
  }
  return next;
}

void InputField::Set(std::string_view text, bool notify) {
  // Built apart from text_, because Backspace passes a view into text_ itself.
  std::string next = Checked(text);
  allSelected_ = false;
  // Input that was refused whole ends here, with no event sent.
  if (next == text_) return;
  text_ = std::move(next);
  Refresh();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::Type(std::string_view utf8) {
  if (readOnly || utf8.empty()) return;
  if (!allSelected_) {
    // The whole text is checked again, not just the addition, since rules such as the single point
    // depend on what stands before.
    Set(text_ + std::string(utf8), true);
    return;
  }
  // What the field refuses leaves the selection as it stands, as a refused key leaves the text.
  if (const std::string typed = Checked(utf8); !typed.empty()) Set(typed, true);
}

void InputField::Backspace() {
  if (readOnly || text_.empty()) return;
  if (allSelected_) {
    Set({}, true);
    return;
  }
  // Steps back over continuation bytes to the last character's lead byte. "aé" has 3 bytes: cut
  // goes from 2 to 1, and "a" remains.
  size_t cut = text_.size() - 1;
  while (cut > 0 && Utf8::IsContinuation(static_cast<unsigned char>(text_[cut]))) --cut;
  Set(std::string_view(text_).substr(0, cut), true);
}

void InputField::SelectAll() {
  if (focused_ && !text_.empty()) allSelected_ = true;
}

void InputField::Submit() {
  // Unfocused first: the deselect below must not end the edit a second time.
  focused_ = false;
  allSelected_ = false;
  onEndEdit.Invoke(text_);
  onSubmit.Invoke(text_);
  if (EventSystem::currentSelectedGameObject() == gameObject()) EventSystem::SetSelectedGameObject(nullptr);
}

std::string InputField::DisplayText() const {
  // One mask character for each code point, not each byte, so "é1" shows two.
  if (contentType == ContentType::Password || contentType == ContentType::Pin)
    return std::string(Utf8::CodePoints(text_), asteriskChar);
  return text_;
}

void InputField::Refresh() {
  if (Text* t = textComponent.Get()) {
    t->supportRichText = false;   // what the player types is shown as typed
    t->text = DisplayText();
  }
  if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!IsActive() || !IsInteractable()) return;
  if (EventSystem::currentSelectedGameObject() != gameObject()) EventSystem::SetSelectedGameObject(gameObject());
  // Set here as well as in OnSelect: an object that is already selected is not selected again
  // above.
  focused_ = true;
  allSelected_ = false;   // a click into the field puts the caret back
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the listeners and the deselect, so a nested call through OnDeselect returns at
  // the check above and onEndEdit is sent once.
  focused_ = false;
  allSelected_ = false;
  onEndEdit.Invoke(text_);
  if (EventSystem::currentSelectedGameObject() == gameObject()) EventSystem::SetSelectedGameObject(nullptr);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnSelect() {
  if (IsActive() && IsInteractable()) focused_ = true;
}

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnUpdateSelected() {
  if (!focused_) return;
  const bool control = Held(KeyCode::LeftControl, KeyCode::RightControl);
  // With Ctrl held the keys are commands, not text (a platform may still report the letter as typed).
  if (!control && !Input::inputString().empty()) Type(Input::inputString());
  if (control && Input::GetKeyDown(KeyCode::A)) SelectAll();
  // The caret stands at the end: Delete takes nothing after it, only a selection.
  if (Input::GetKeyDown(KeyCode::Backspace) || (allSelected_ && Input::GetKeyDown(KeyCode::Delete))) Backspace();
  if (Input::GetKeyDown(KeyCode::Return)) {
    if (lineType == LineType::MultiLineNewline) {
      Type("\n");
    } else {
      // The form is looked up before the submit: a submit's listener may hide the field.
      InputForm* form = InputForm::Of(*this);
      Submit();
      if (form != nullptr) form->PressSubmit();
    }
    return;
  }
  if (Input::GetKeyDown(KeyCode::Tab)) {
    if (InputForm* form = InputForm::Of(*this))
      form->MoveFocus(*this, Held(KeyCode::LeftShift, KeyCode::RightShift) ? -1 : 1);
    return;
  }
  // The text stays as typed; Escape does not restore the earlier one.
  if (Input::GetKeyDown(KeyCode::Escape)) DeactivateInputField();
}

}  // namespace Engine
