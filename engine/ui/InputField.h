#pragma once
// InputField: a one-line (or multi-line) text entry. Pressing it focuses it (the event system selects it);
// pressing elsewhere ends the edit. While focused it takes the frame's typed text, Backspace, Ctrl+A
// (selects the whole text: what is typed next replaces it, Backspace or Delete clears it), and Return, which
// submits a single-line field. Tab and Shift+Tab move to the next or previous field of the field's form, and
// Return then presses the form's main button (InputForm). Every change is checked against the content type and the
// character limit (counted in characters, not bytes); what does not fit is dropped, never an error.
//
// The shown text goes into textComponent (masked for passwords and PINs: the typed text is never shown, nor
// handed to anything but the field's own events); the placeholder shows while the field is empty. The renderer
// draws the caret of the focused field, or the mark over its text while the whole text is selected.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IUpdateSelectedHandler {
 public:
  enum class ContentType { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };
  enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

  ContentType contentType = ContentType::Standard;
  LineType lineType = LineType::SingleLine;
  int characterLimit = 0;            // 0: no limit
  char asteriskChar = '*';
  bool readOnly = false;
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;
  UIEvent<const std::string&> onSubmit;

  const std::string& text() const { return text_; }
  // Sets the text (checked like typing, character by character).
  void SetText(std::string_view text) { Set(text, true); }
  void SetTextWithoutNotify(std::string_view text) { Set(text, false); }
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  // Typing, as the focused field receives it.
  void Type(std::string_view utf8);
  void Backspace();
  void Submit();
  // The whole text selected (Ctrl+A): the next typing replaces it. Ends with any change, or the edit.
  void SelectAll();
  bool allSelected() const { return allSelected_; }
  // What textComponent shows (masked for passwords).
  std::string DisplayText() const;

  void OnPointerClick(PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnUpdateSelected() override;
  void OnCloned(const CloneMap& map) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(std::string_view text, bool notify);
  // The text as the field takes it: each character checked in turn, up to the limit.
  std::string Checked(std::string_view text) const;
  bool Accepts(std::string_view current, std::string_view ch) const;
  void Refresh();
  bool multiLine() const { return lineType != LineType::SingleLine; }

  std::string text_;
  bool focused_ = false;
  bool allSelected_ = false;
};

}  // namespace Engine
