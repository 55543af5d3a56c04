#pragma once
// EnabledComponents<T>: the components of one class that are enabled now, in the order they were enabled, for the
// system that steps them each frame (animators, audio sources) or a class-wide lookup (the main camera). A
// component adds itself in OnEnable and removes itself in OnDisable; one destroyed without either reads as gone.
// Emptied at a statics reset.
//
//   void OnEnable() override { EnabledComponents<Animator>::Add(this); }
//   void OnDisable() override { EnabledComponents<Animator>::Remove(this); }
//   for (Animator* a : EnabledComponents<Animator>::Live()) a->Step(dt);
#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Statics.h"

namespace Engine {

template <class T>
class EnabledComponents {
 public:
  static void Add(T* component) { List().emplace_back(component); }
  // Also drops the entries of components destroyed meanwhile.
  static void Remove(const T* component) {
    std::erase_if(List(), [component](const Ref<T>& r) { return !r || r.Get() == component; });
  }
  // The live ones, copied: a walk over them is safe against components enabled or disabled during it.
  static std::vector<T*> Live() {
    std::vector<T*> out;
    Live(out);
    return out;
  }
  // The same into `out` (emptied first), for a system that steps them every frame and keeps the buffer.
  static void Live(std::vector<T*>& out) {
    out.clear();
    for (const Ref<T>& r : List())
      if (T* component = r.Get()) out.push_back(component);
  }
  // Visits the live ones in place: only for a walk whose steps enable, disable and destroy nothing.
  template <class F>
  static void ForEachLive(F&& visit) {
    ForEachLive(visit, [](const T&) {});
  }
  // The same, with `ahead` called on a component a few steps before its visit, to ask for what the visit will
  // read of other objects (the components lie apart in memory, and a frame walks hundreds of them).
  template <class F, class A>
  static void ForEachLive(F&& visit, A&& ahead) {
    const std::vector<Ref<T>>& list = List();
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
      if (i + 8 < n) ObjectRegistry::PrefetchSlot(list[i + 8].id());
      if (i + 4 < n) ObjectRegistry::PrefetchObject(list[i + 4].id());
      if (i + 2 < n)
        if (const T* next = list[i + 2].Get()) ahead(*next);
      if (T* component = list[i].Get()) visit(component);
    }
  }
  // Whether it is enabled still (a walk asks before each step: an earlier step may have disabled it).
  static bool Contains(const T* component) {
    return std::any_of(List().begin(), List().end(), [component](const Ref<T>& r) { return r.Get() == component; });
  }

 private:
  static std::vector<Ref<T>>& List() {
    static std::vector<Ref<T>> list;
    static const bool registered = Engine::Statics::Register([] { list.clear(); });
    (void)registered;
    return list;
  }
};

}  // namespace Engine
