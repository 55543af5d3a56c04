#pragma once
// ShowPart: shows or hides the object of a part the keno displays hold by reference; nothing for a part that is
// not there (the scene leaves it out, or it has gone).
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Poker::GlendorKeno {

template <class T>
void ShowPart(const Engine::Ref<T>& part, bool shown) {
  if (T* p = part.Get()) p->gameObject()->SetActive(shown);
}

inline void ShowPart(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace Poker::GlendorKeno
