#pragma once
// A test world for the backend client: a fresh engine (harness), the fake backend as the app's backend address,
// and the start-up scene (build index 0) holding the facade's object, as the app's first scene does. Nothing
// is built on the facade yet: call NetworkRequest::Build for the transport alone, or APIInterface::Initialise
// for the transport and the connection check.
#include "backend/APIInterface.h"
#include "engine/testing/Harness.h"
#include "foundation/startup/App.h"
#include "tests/support/FakeBackend.h"

namespace Common::Core::API::Testing {

class BackendWorld {
 public:
  static constexpr int kStartupScene = static_cast<int>(App::Scenes::Init);
  static constexpr int kHubScene = static_cast<int>(App::Scenes::Mother);
  static constexpr int kMemoryFlushScene = static_cast<int>(App::Scenes::MemoryFlush);

  BackendWorld();

  // Loads an empty scene of that build index in single mode (the facade's object stays).
  void LoadScene(const char* name, int buildIndex);
  // The wall-time bound only ends a run that is failing anyway; it is wide because on a loaded machine the frames
  // of a many-hand table alone can take longer than a few seconds to reach the answer.
  template <class Pred>
  bool StepUntilReal(Pred pred, double wallSeconds = 60) {
    return engine.StepUntilReal(pred, wallSeconds);
  }

  Engine::Testing::Harness engine;
  FakeBackend backend;
  APIInterface* facade = nullptr;
};

}  // namespace Common::Core::API::Testing
