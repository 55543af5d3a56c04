#pragma once
// HookList: how a seam names its hooks, so that the app's wiring can be checked hook by hook.
//
// A seam (a struct of std::function slots that an upper area fills) lists each slot once, beside their
// declarations, in a member template:
//
//   template <class Visit> void VisitHooks(Visit&& visit) {
//     Engine::HookList::Visit<Backend>(visit, "Initialise", Initialise, "PollNetwork", PollNetwork);
//   }
//
// Visit calls visit(name, hook) for each pair, in the order given, with the slot itself (so a caller can test it,
// or empty it). Why a count check: the list is the one place that names the hooks, and a slot added to the struct
// but not to its list would escape every check. Visit compares the number of slots listed with the struct's size
// (every std::function has the same size), so a forgotten slot fails to compile wherever the list is used.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class HookList {
 public:
  static constexpr size_t kSlotSize = sizeof(std::function<void()>);

  template <class Seam, class Visitor, class... Pairs>
  static void Visit(Visitor& visit, Pairs&&... pairs) {
    static_assert(sizeof...(Pairs) % 2 == 0, "name each hook once, followed by the hook");
    static_assert(sizeof(Seam) == sizeof...(Pairs) / 2 * kSlotSize,
                  "a hook of this seam is missing from its VisitHooks list (or the seam holds more than hooks)");
    VisitPairs(visit, pairs...);
  }

  // A seam of static slots keeps the same list; a class of statics has no size to measure, so the list also
  // serves its statics reset, and a slot left off it is never emptied either.
  template <class Visitor, class... Pairs>
  static void VisitStatics(Visitor& visit, Pairs&&... pairs) {
    static_assert(sizeof...(Pairs) % 2 == 0, "name each hook once, followed by the hook");
    VisitPairs(visit, pairs...);
  }

  // A seam of several groups (AppHooks::backend, AppHooks::shell ...) names each hook "group.Hook".
  template <class Group, class Visitor>
  static void VisitGroup(std::string_view group, Group& hooks, Visitor& visit) {
    hooks.VisitHooks([&](std::string_view name, auto& hook) {
      visit(std::string(group).append(".").append(name), hook);
    });
  }

 private:
  template <class Visitor>
  static void VisitPairs(Visitor&) {}

  template <class Visitor, class Hook, class... Rest>
  static void VisitPairs(Visitor& visit, std::string_view name, Hook& hook, Rest&... rest) {
    static_assert(sizeof(Hook) == kSlotSize, "a seam lists std::function slots only");
    visit(name, hook);
    VisitPairs(visit, rest...);
  }
};

}  // namespace Engine
