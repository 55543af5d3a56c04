#pragma once
// Small steps the older players-club pages share: a text, an object shown or hidden, a button made usable, each
// doing nothing when the scene left that part out.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/theme/ThemeButton.h"

namespace Common::Mother::Gamification::PageText {

inline void Set(const Engine::Ref<Engine::Text>& text, std::string value) {
  if (Engine::Text* t = text.Get()) t->text = std::move(value);
}

template <class T>
void Show(const Engine::Ref<T>& part, bool shown) {
  if (T* p = part.Get()) p->gameObject()->SetActive(shown);
}
using Engine::Show;

inline void Usable(const Engine::Ref<Engine::Button>& button, bool usable) {
  if (Engine::Button* b = button.Get()) b->interactable = usable;
}

inline void Usable(const Engine::Ref<Common::Theme::ThemeButton>& button, bool usable) {
  if (Common::Theme::ThemeButton* b = button.Get()) b->SetInteractable(usable);
}

// Makes the action the button's one click handler (the theme buttons' SetListener).
inline void SetListener(const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
  if (Engine::Button* b = button.Get()) {
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(std::move(action));
  }
}
inline void SetListener(const Engine::Ref<Common::Theme::ThemeButton>& button, std::function<void()> action) {
  if (Common::Theme::ThemeButton* b = button.Get()) b->SetListener(std::move(action));
}

}  // namespace Common::Mother::Gamification::PageText
