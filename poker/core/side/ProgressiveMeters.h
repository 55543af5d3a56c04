#pragma once
// Progressive meters: prize values that grow and are paid out and reset when won. ProgressiveController<T> keeps
// one meter per value of the key enumeration T in two sets: the locally managed set, which the app raises at
// every deal (OnDeal) and by a timed routine (OnProgressiveIncrease) and resets after a win, and the
// server-managed set, which only changes when set from outside. OnProgressiveChanged reports every change of a
// meter of the set in use. A coordinator component builds the controller from its scene values and runs the
// timed increase; MajorMinorProgressiveCoordinator is the one with the keys Minor and Major.
//
// Order: both sets hold a meter for every key, first the keys of the initial-value list in list order, then the
// other keys ascending; every pass visits them in that order. The meters are not stored between scene loads.
// The key type must be an enumeration (checked when compiling); a game type other than the two and a
// coordinator without a key type are setup faults and throw.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/io/Invariant.h"
#include "foundation/Listenable.h"

namespace Poker {

enum class ProgressiveGameType { LocallyManaged = 0, ServerManaged = 1 };
enum class MajorMinorProgressive { Minor = 0, Major = 1 };

// The number of values of a key enumeration (0 .. count - 1); a key type specialises it.
template <class T>
struct ProgressiveKeys;
template <>
struct ProgressiveKeys<MajorMinorProgressive> {
  static constexpr int count = 2;
};

template <class T>
struct SerializableValueContainer {
  T _type{};
  int32_t _value = 0;
  T Type() const { return _type; }
  int32_t Value() const { return _value; }
};

template <class T>
class ProgressiveController {
  static_assert(std::is_enum_v<T>, "T must be an enumerated type");

 public:
  using Pairs = std::vector<SerializableValueContainer<T>>;
  struct ConstructorParams {
    ProgressiveGameType StartingType = ProgressiveGameType::LocallyManaged;
    Pairs InitialValues, LocallyManagedTimeIncrease, DealIncreases, ResetValues;
  };

  Engine::Event<T, int> OnProgressiveChanged;

  explicit ProgressiveController(const ConstructorParams& params) {
    for (const auto& pair : params.InitialValues) {
      Put(_locallyManagedValues, pair.Type(), pair.Value());
      Put(_serverManagedValues, pair.Type(), pair.Value());
      _initialValues[pair.Type()] = pair.Value();
    }
    for (int k = 0; k < ProgressiveKeys<T>::count; ++k) {
      const T key = static_cast<T>(k);
      if (Find(_locallyManagedValues, key) == nullptr) Put(_locallyManagedValues, key, 0);
      if (Find(_serverManagedValues, key) == nullptr) Put(_serverManagedValues, key, 0);
    }
    for (const auto& pair : params.LocallyManagedTimeIncrease) _timeIncreases[pair.Type()] = pair.Value();
    for (const auto& pair : params.DealIncreases) _dealIncreases[pair.Type()] = pair.Value();
    for (const auto& pair : params.ResetValues) _resetValues[pair.Type()] = pair.Value();
    SetGameType(params.StartingType);
    Bind(_locallyManagedValues, ProgressiveGameType::LocallyManaged);
    Bind(_serverManagedValues, ProgressiveGameType::ServerManaged);
  }
  ProgressiveController(const ProgressiveController&) = delete;
  ProgressiveController& operator=(const ProgressiveController&) = delete;

  // The meter's value in the set in use; 0 for a key it lacks.
  int GetValue(T key) const {
    const Common::Core::Listenable<int>* meter = Find(*_currentValues, key);
    return meter != nullptr ? meter->Value() : 0;
  }
  // The meter in money: value x credit value, en-US currency with two decimals ("$308.50").
  std::string GetCreditValue(T key, double creditValue) const {
    return Engine::Invariant::Currency(GetValue(key) * creditValue);
  }
  void SetGameType(ProgressiveGameType type) {
    if (type == ProgressiveGameType::LocallyManaged) {
      _currentValues = &_locallyManagedValues;
    } else if (type == ProgressiveGameType::ServerManaged) {
      _currentValues = &_serverManagedValues;
    } else {
      throw std::out_of_range("type");
    }
    _currentGameType = type;
    for (auto& [key, meter] : *_currentValues) OnProgressiveChanged.Raise(key, meter->Value());
  }
  ProgressiveGameType GetGameType() const { return _currentGameType; }
  // Each locally managed meter, in order, grows by a draw of 0 .. its time increase; the first meter without one
  // ends the pass.
  void OnProgressiveIncrease() {
    if (_currentGameType != ProgressiveGameType::LocallyManaged) return;
    for (auto& [key, meter] : _locallyManagedValues) {
      const auto step = _timeIncreases.find(key);
      if (step == _timeIncreases.end()) return;
      meter->SetValue(meter->Value() + Engine::Random::Range(0, step->second + 1));
    }
  }
  // Each locally managed meter, in order, grows by its deal increase; the first meter without one ends the pass.
  void OnDeal() {
    if (_currentGameType != ProgressiveGameType::LocallyManaged) return;
    for (auto& [key, meter] : _locallyManagedValues) {
      const auto step = _dealIncreases.find(key);
      if (step == _dealIncreases.end()) return;
      meter->SetValue(meter->Value() + step->second);
    }
  }
  // After a win: the locally managed meter returns to its reset value (0 without one).
  void ResetProgressive(T key) {
    if (_currentGameType != ProgressiveGameType::LocallyManaged) return;
    if (Common::Core::Listenable<int>* meter = Find(_locallyManagedValues, key)) {
      const auto reset = _resetValues.find(key);
      meter->SetValue(reset != _resetValues.end() ? reset->second : 0);
    }
  }
  // The meter of a set, for whatever supplies the server's values.
  Common::Core::Listenable<int>* Meter(ProgressiveGameType set, T key) {
    return Find(set == ProgressiveGameType::ServerManaged ? _serverManagedValues : _locallyManagedValues, key);
  }

 private:
  using Container = std::vector<std::pair<T, std::unique_ptr<Common::Core::Listenable<int>>>>;

  static Common::Core::Listenable<int>* Find(const Container& set, T key) {
    const auto it = std::find_if(set.begin(), set.end(), [key](const auto& entry) { return entry.first == key; });
    return it != set.end() ? it->second.get() : nullptr;
  }
  static void Put(Container& set, T key, int value) {
    auto meter = std::make_unique<Common::Core::Listenable<int>>(value);
    const auto it = std::find_if(set.begin(), set.end(), [key](const auto& entry) { return entry.first == key; });
    if (it != set.end()) {
      it->second = std::move(meter);  // a later pair with the same key replaces the earlier one
    } else {
      set.emplace_back(key, std::move(meter));
    }
  }
  void Bind(Container& set, ProgressiveGameType boundFor) {
    for (auto& [key, meter] : set) {
      const T k = key;
      meter->OnChange.Add([this, k, boundFor](const int& value) {
        if (_currentGameType == boundFor) OnProgressiveChanged.Raise(k, value);
      });
    }
  }

  Container _serverManagedValues;
  Container _locallyManagedValues;
  Container* _currentValues = &_locallyManagedValues;
  ProgressiveGameType _currentGameType = ProgressiveGameType::LocallyManaged;
  std::map<T, int> _timeIncreases, _dealIncreases, _initialValues, _resetValues;
};

// The component that builds a controller from its scene values and raises its meters every GaffedIncreaseTime
// seconds. A second coordinator of the same key type replaces the first (the older component is destroyed).
class ProgressiveCoordinator : public Engine::Behaviour {
 public:
  float GaffedIncreaseTime = 10;
  ProgressiveGameType StartingType = ProgressiveGameType::LocallyManaged;

  static std::map<std::type_index, Engine::Ref<ProgressiveCoordinator>>& Instances();

  // ---- virtual operations, in slot order
  // The creation handler (Awake): see the top of this file.
  virtual void OnCreated();
  virtual void CreateController() = 0;
  // The meter-key type of the coordinator; nullopt for one that names none (a setup fault).
  virtual std::optional<std::type_index> KeyType() const = 0;
  // The controller's timed increase; false when it has no controller.
  virtual bool IncreaseController() = 0;

 protected:
  void Awake() override { OnCreated(); }
  virtual void SetAsInstance() = 0;

 private:
  Engine::Routine StartGaffedTimeIncrease();
  bool _gaffedTimeIncreaseStarted = false;
};

class MajorMinorProgressiveCoordinator : public ProgressiveCoordinator {
 public:
  using Pairs = ProgressiveController<MajorMinorProgressive>::Pairs;
  Pairs InitialValues, LocallyManagedTimeIncrease, DealIncreases, ResetValues;
  std::unique_ptr<ProgressiveController<MajorMinorProgressive>> Controller;

  static MajorMinorProgressiveCoordinator* Instance();

  void CreateController() override;
  std::optional<std::type_index> KeyType() const override { return std::type_index(typeid(MajorMinorProgressive)); }
  bool IncreaseController() override;

 protected:
  void SetAsInstance() override;
  void OnDestroy() override;
};

}  // namespace Poker
