// The object pool: the same object handed back with its start step run again, an object pooled twice kept once,
// objects from outside destroyed with the warning, the delayed destroy, and the pool counter.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "foundation/pool/ObjectPool.h"

namespace {

using Common::Public::ObjectPool::ObjectPoolManager;
using Common::Public::ObjectPool::PooledBehaviour;

// These tests drive the pool through its static calls, CreatePooled and DestroyPooled, and then
// look at the objects and the manager's counter lines. The fixture loads a scene with one
// ObjectPoolManager on a root called Pools, and the last test leaves the manager out. Chip counts
// its Start calls, which is how a second start of a recycled object shows. Start runs on a frame,
// so a test steps the engine before it reads the count.
class Chip : public PooledBehaviour {
 public:
  int starts = 0;

 protected:
  void Start() override { ++starts; }
};

// The template's name labels its pool: kChip gives the parent "Chip Pool" and the counter line
// "Chip: 1".
const Engine::Prefab kChip{"Chip", [](Engine::GameObject& root) { root.AddComponent<Chip>(); }};
const Engine::Prefab kSprite{"Multiplier", [](Engine::GameObject&) {}};

class ObjectPoolTest : public ::testing::Test {
 protected:
  Engine::Testing::Harness engine;
  ObjectPoolManager* manager = nullptr;
  void SetUp() override {
    engine.LoadScene("Game", [this](Engine::Scene& scene) {
      manager = scene.CreateRoot("Pools")->AddComponent<ObjectPoolManager>();
    });
  }
};

TEST_F(ObjectPoolTest, ARecycledObjectComesBackOnAtItsNewPlaceAndStartsAgain) {
  Engine::GameObject* chip = ObjectPoolManager::CreatePooled(kChip, {1, 2, 0});
  engine.Step();
  EXPECT_EQ(chip->GetComponent<Chip>()->starts, 1);
  ObjectPoolManager::DestroyPooled(chip);
  EXPECT_FALSE(chip->activeSelf());
  EXPECT_EQ(chip->parent()->name(), "Chip Pool");
  ObjectPoolManager::DestroyPooled(chip);  // already waiting: still one copy in the queue
  // The first line counts the templates, and each further line counts the copies of one template
  // that wait for reuse.
  EXPECT_EQ(manager->DebugLines(), (std::vector<std::string>{"Pools: 1", "Chip: 1"}));

  Engine::GameObject* again = ObjectPoolManager::CreatePooled(kChip, {5, 6, 0}, {0, 0, 90});
  EXPECT_EQ(again, chip);
  EXPECT_TRUE(again->activeInHierarchy());
  EXPECT_EQ(again->parent(), nullptr);
  EXPECT_EQ(again->transform.localPosition.x, 5);
  EXPECT_EQ(again->transform.localEulerAngles.z, 90);
  engine.Step();
  EXPECT_EQ(again->GetComponent<Chip>()->starts, 2);
  // The queue held it once: the next creation makes a new copy.
  EXPECT_NE(ObjectPoolManager::CreatePooled(kChip, {}), chip);
}

TEST_F(ObjectPoolTest, AnObjectFromOutsideThePoolIsDestroyedWithAWarning) {
  Engine::Ref<Engine::GameObject> stray(Engine::GameObject::Create("Stray"));
  ObjectPoolManager::DestroyPooled(stray.Get());
  engine.Step();
  EXPECT_FALSE(stray);
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Warning, "Destroying non-pooled object Stray"));
}

TEST_F(ObjectPoolTest, ADelayedDestroyRecyclesHalfASecondLaterAndTheCounterCountsEachTemplate) {
  Engine::GameObject* chip = ObjectPoolManager::CreatePooled(kChip, {});
  ObjectPoolManager::CreatePooled(kSprite, {});
  ObjectPoolManager::DestroyPooled(chip, 0.5f);
  // After 0.4 of the 0.5 seconds the chip is still on; 0.2 more makes 0.6, past the delay.
  engine.Advance(0.4);
  EXPECT_TRUE(chip->activeSelf());
  engine.Advance(0.2);
  EXPECT_FALSE(chip->activeSelf());
  // The Multiplier object was created and not given back, so its template is counted but has 0
  // copies waiting.
  EXPECT_EQ(manager->DebugLines(), (std::vector<std::string>{"Pools: 2", "Chip: 1", "Multiplier: 0"}));
}

TEST(ObjectPoolWithoutAManagerTest, NothingIsRecycled) {
  Engine::Testing::Harness engine;
  engine.LoadScene("Bare", [](Engine::Scene&) {});
  Engine::GameObject* chip = ObjectPoolManager::CreatePooled(kChip, {});
  ASSERT_NE(chip, nullptr);
  ObjectPoolManager::DestroyPooled(chip);
  // With no manager in the scene the call leaves the object active, neither pooled nor destroyed.
  EXPECT_TRUE(chip->activeSelf());
}

}  // namespace
