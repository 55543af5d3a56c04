#pragma once
// Scenes by name and build index, and their loads.
//
// - A single load, at the end of the frame that finishes it: destroys the objects of every loaded scene except
//   the kept scene's, unloads those scenes (sceneUnloaded), builds the new scene, makes it active, wakes and
//   enables its objects, raises sceneLoaded(scene, Single) and completes the operation. Its components start on
//   the next frame.
// - An additive load builds the scene beside the others (sceneLoaded(scene, Additive)); the active scene stays.
// - Loads run over loadFrames frames (progress rising in even steps to 0.9), one after another in request order.
// - LoadScene is LoadSceneAsync that finishes at the end of the current frame.
// - Unloading destroys the scene's objects at the end of a frame; if it was active, the first loaded scene that
//   remains becomes active.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

namespace Engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void(Scene& scene)>;

class SceneManager {
 public:
  // Registers a builder; buildIndex −1 for a scene reached only by name (an addressable scene).
  static void Register(std::string name, int buildIndex, SceneBuilder builder);
  static bool IsRegistered(std::string_view name);
  static std::string NameOfBuildIndex(int buildIndex);
  // The names of every registered scene, sorted.
  static std::vector<std::string> RegisteredNames();

  static AsyncOperationPtr LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static AsyncOperationPtr LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static AsyncOperationPtr LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static AsyncOperationPtr LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static AsyncOperationPtr UnloadSceneAsync(Scene* scene);
  static AsyncOperationPtr UnloadSceneAsync(std::string_view name);

  // An empty scene made at once (live, additive), e.g. for objects made at run time before any load.
  static Scene* CreateScene(std::string name);

  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  static Scene* GetSceneByName(std::string_view name);
  static Scene* GetSceneByBuildIndex(int buildIndex);
  static int sceneCount();
  static Scene* GetSceneAt(int index);
  // The scene that keeps DontDestroyOnLoad objects across single loads.
  static Scene* KeptScene();
  // Loaded scenes and the kept scene, in load order (the kept scene last).
  static std::vector<Scene*> LiveScenes();
  // The same into `out` (emptied first), for a caller that asks every frame.
  static void LiveScenes(std::vector<Scene*>& out);

  // Frames a load takes before it activates (default 2; at least 1).
  static void SetLoadFrames(int frames);

  static Event<Scene*, LoadSceneMode>& sceneLoaded();
  static Event<Scene*>& sceneUnloaded();
  static Event<Scene*, Scene*>& activeSceneChanged();

  // Frame loop: advances and finishes pending loads and unloads.
  static void ProcessLoads();
  // Destroys every scene, the kept one too, with their callbacks (world shutdown).
  static void Shutdown();

 private:
  // Builds and wakes a scene whose load has finished (the last step of ProcessLoads).
  static void Activate(const std::string& name, LoadSceneMode mode, AsyncOperation& operation);
};

}  // namespace Engine
