#pragma once
// The dependency check whose outcome a test chooses: outcome (nullopt: the task fails without a status).
#include <optional>

#include "engine/platform/FakeService.h"
#include "engine/platform/VendorDependencies.h"

namespace Engine {

class FakeVendorDependencies final : public VendorDependencies, public FakeService {
 public:
  static FakeVendorDependencies& Use();

  std::optional<DependencyStatus> outcome = DependencyStatus::Available;
  int checks = 0;

  void CheckAndFixDependenciesAsync(std::function<void(std::optional<DependencyStatus>)> done) override;
};

}  // namespace Engine
