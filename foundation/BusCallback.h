#pragma once
// BusCallback<T, Bus>: a listener of one bus for messages of argument type T (Callback<T> on the in-game bus,
// PublicCallback<T> on the app-wide one).
//
// A callback has an identity, so that the pair that added a listener can remove it again:
// - a method on a target, BusCallback(this, &PlayScreen::OnDeal): equal to every callback of the same method on
//   the same target, also one made anew at removal time;
// - a free function (or static method), BusCallback(&OnDeal): equal for the same function;
// - any other callable kept for an owner, BusCallback(this, [this](int credits) { ... }): equal for the same
//   owner and the same callable type, so the lambda written at one place in the code plays the part of a method.
//   Two lambdas written apart are two types: one that adds a listener and another that removes it never meet,
//   and the listener outlives its owner. Add and remove through one place (a method, or one Listen(bool add)).
// A default-made callback is empty: it equals only another empty one and is never called.
//
// The listener receives the argument as const T&: a method, function or lambda takes exactly T or const T& (a
// listener of another parameter type does not compile, so no argument is converted on its way). A record that
// listeners must change travels as a pointer type T. Calling a callback never allocates; copying one never
// allocates either (a callable kept for an owner is shared between the copies).
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Str.h"
#include "foundation/TypeName.h"

namespace Common::Core {

namespace detail {

// The one parameter of a listener and, for a method, the class that declares it. A generic lambda has no known
// parameter and is only asked to accept a const T&.
template <class F>
struct ListenerSignature {
  static constexpr bool known = false;
};
template <class F>
  requires requires { &F::operator(); }
struct ListenerSignature<F> : ListenerSignature<decltype(&F::operator())> {};
template <class R, class A>
struct ListenerSignature<R (*)(A)> {
  static constexpr bool known = true;
  using parameter = A;
};
template <class R, class A>
struct ListenerSignature<R (*)(A) noexcept> : ListenerSignature<R (*)(A)> {};
template <class R, class C, class A>
struct ListenerSignature<R (C::*)(A)> : ListenerSignature<R (*)(A)> {
  using owner = C;
};
template <class R, class C, class A>
struct ListenerSignature<R (C::*)(A) const> : ListenerSignature<R (C::*)(A)> {};
template <class R, class C, class A>
struct ListenerSignature<R (C::*)(A) noexcept> : ListenerSignature<R (C::*)(A)> {};
template <class R, class C, class A>
struct ListenerSignature<R (C::*)(A) const noexcept> : ListenerSignature<R (C::*)(A)> {};

template <class F, class T>
constexpr bool TakesExactly() {
  if constexpr (ListenerSignature<F>::known) {
    return std::is_same_v<std::remove_cvref_t<typename ListenerSignature<F>::parameter>, T>;
  } else {
    return true;
  }
}

// A method's target is kept as a pointer to the class that declares the method, so that it reads the same
// whether the listener was added through a derived or a base pointer.
template <class Method>
using MethodOwner = typename ListenerSignature<Method>::owner;

}  // namespace detail

// The listener type of a bus entry, as the error texts name it ("Callback<int>"). One object per bus and T, so
// listener types compare by address.
struct BusListenerType {
  std::string name;
};

template <class T, class Bus>
class BusCallback {
  static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "a bus argument type is a plain value type");

 public:
  BusCallback() = default;

  template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method> && std::is_invocable_v<Method, Target*, const T&> &&
             std::is_void_v<std::invoke_result_t<Method, Target*, const T&>> &&
             requires { typename detail::MethodOwner<Method>; } && (detail::TakesExactly<Method, T>())
  BusCallback(Target* target, Method method)
      : target_(Erase(static_cast<const detail::MethodOwner<Method>*>(target))), kind_(&kMethodKind<Method>) {
    static_assert(sizeof(Method) <= sizeof(Storage), "a method pointer fits the callback's storage");
    std::memcpy(storage_.bytes, &method, sizeof(Method));
  }

  template <class Arg>
    requires std::is_same_v<std::remove_cvref_t<Arg>, T> && std::is_invocable_v<void (*)(Arg), const T&>
  BusCallback(void (*function)(Arg)) : kind_(function != nullptr ? &kFunctionKind<Arg> : nullptr) {
    std::memcpy(storage_.bytes, &function, sizeof function);
  }

  template <class Owner, class Function>
    requires(!std::is_member_function_pointer_v<std::decay_t<Function>>) &&
            std::is_invocable_v<std::decay_t<Function>&, const T&> &&
            std::is_void_v<std::invoke_result_t<std::decay_t<Function>&, const T&>> &&
            (detail::TakesExactly<std::decay_t<Function>, T>())
  BusCallback(Owner* owner, Function&& function)
      : target_(Erase(owner)),
        kind_(&kCallableKind<std::decay_t<Function>>),
        callable_(std::make_shared<std::decay_t<Function>>(std::forward<Function>(function))) {}

  void operator()(const T& argument) const {
    if (kind_ != nullptr) kind_->invoke(*this, argument);
  }
  explicit operator bool() const { return kind_ != nullptr; }

  friend bool operator==(const BusCallback& a, const BusCallback& b) {
    return a.kind_ == b.kind_ && a.target_ == b.target_ && (a.kind_ == nullptr || a.kind_->same(a, b));
  }

  static const BusListenerType& ListenerType() {
    static const BusListenerType type{Engine::Str(Bus::callbackName, "<", TypeName<T>(), ">")};
    return type;
  }

 private:
  // Room for a method pointer (two words on the ABIs we build for) or a function pointer.
  struct Storage {
    alignas(void*) unsigned char bytes[2 * sizeof(void*)] = {};
  };
  // What a callback is, per kind of callable: one object per type, so equal kinds compare by address.
  struct Kind {
    void (*invoke)(const BusCallback&, const T&);
    bool (*same)(const BusCallback&, const BusCallback&);
  };

  template <class Target>
  static void* Erase(Target* target) {
    return const_cast<void*>(static_cast<const void*>(target));
  }

  template <class Pointer>
  Pointer Stored() const {
    Pointer pointer;
    std::memcpy(&pointer, storage_.bytes, sizeof pointer);
    return pointer;
  }

  template <class Method>
  static constexpr Kind kMethodKind{
      [](const BusCallback& self, const T& argument) {
        std::invoke(self.Stored<Method>(), static_cast<detail::MethodOwner<Method>*>(self.target_), argument);
      },
      [](const BusCallback& a, const BusCallback& b) { return a.Stored<Method>() == b.Stored<Method>(); }};

  template <class Arg>
  static constexpr Kind kFunctionKind{
      [](const BusCallback& self, const T& argument) { self.Stored<void (*)(Arg)>()(argument); },
      [](const BusCallback& a, const BusCallback& b) {
        return a.Stored<void (*)(Arg)>() == b.Stored<void (*)(Arg)>();
      }};

  template <class Function>
  static constexpr Kind kCallableKind{
      [](const BusCallback& self, const T& argument) { (*static_cast<Function*>(self.callable_.get()))(argument); },
      [](const BusCallback&, const BusCallback&) { return true; }};

  void* target_ = nullptr;
  const Kind* kind_ = nullptr;
  Storage storage_;
  std::shared_ptr<void> callable_;
};

}  // namespace Common::Core
