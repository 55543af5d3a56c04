/*
 * Loads scenes, file assets, built assets and prefabs by address and checks the handles that come
 * back. A request returns an unfinished handle; Step completes it, and a handle that is done has
 * either succeeded or failed. The fixture points the assets folder at a scratch folder with one
 * text file, one valid picture and one broken picture. Scenes, prefabs and built assets are
 * registered by the tests that need them.
 */
#include "engine/io/Addressables.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"

namespace Engine {
namespace {

struct CardAtlas {
  std::vector<std::string> sprites;
};

class AddressablesTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the engine and the scratch folder both exist when
  // the files are written.
  AddressablesTest() {
    Paths::SetAssetsFolder(assets.path());
    Files::WriteAtomic(assets.path() / "Keno" / "SideGame.xml", std::string("<paytable/>"));
    Files::WriteAtomic(assets.path() / "cards.png", Texture2D(4, 2, Color::blue()).EncodePng());
    Files::WriteAtomic(assets.path() / "broken.png", std::string("not a png"));
  }
  // The body runs before the members are destroyed, so the setting stops naming the scratch folder
  // while that folder still exists.
  ~AddressablesTest() override { Paths::SetAssetsFolder({}); }

  Testing::Harness engine;
  ScopedDataFolder assets;  // a scratch folder standing in for assets/
};

TEST_F(AddressablesTest, ASceneLoadReportsProgressAndCompletesOverFrames) {
  Addressables::RegisterScene("Halvory_ROOT", [](Scene& s) { s.CreateRoot("Table"); });
  // Spreads the load over four frames, so there are intermediate progress values to look at.
  SceneManager::SetLoadFrames(4);
  SceneHandle handle = Addressables::LoadSceneAsync("Halvory_ROOT");
  std::vector<float> progress;
  int completions = 0;
  handle.OnCompleted([&](const SceneHandle& h) {
    ++completions;
    EXPECT_TRUE(h.succeeded());
  });
  // The cap of 20 samples turns a load that never completes into a failed assertion instead of an
  // endless loop.
  while (!handle.isDone() && progress.size() < 20) {
    // Sampled before the frame runs, so the first value is the 0 of an untouched request and the
    // final 1 is not in the list. Four load frames therefore give at least four samples.
    progress.push_back(handle.progress());
    engine.Step();
  }
  ASSERT_TRUE(handle.succeeded());
  EXPECT_EQ(completions, 1);
  ASSERT_GE(progress.size(), 4u);
  EXPECT_EQ(progress.front(), 0.0f);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_GT(progress.back(), 0.0f);
  EXPECT_EQ(handle.progress(), 1.0f);
  ASSERT_TRUE(handle.Result());
  EXPECT_EQ(handle.Result()->name(), "Halvory_ROOT");
  EXPECT_EQ(SceneManager::GetActiveScene(), handle.Result().Get());
  EXPECT_NE(engine.Find("Table"), nullptr);

  auto unload = Addressables::UnloadSceneAsync(handle);
  ASSERT_TRUE(unload);
  // The handle is given up by the unload call itself, before any frame has passed.
  EXPECT_FALSE(handle.IsValid());
}

TEST_F(AddressablesTest, AnUnknownAddressFailsOnALaterFrame) {
  SceneHandle scene = Addressables::LoadSceneAsync("Nowhere_ROOT");
  auto asset = Addressables::LoadAssetAsync<TextAsset>("missing.json");
  // This address climbs out of the assets folder and must fail in the same way as a missing file.
  auto escape = Addressables::LoadAssetAsync<TextAsset>("../outside.txt");
  InstanceHandle popup = Addressables::InstantiateAsync("NoSuchPopup");
  // Even a request that cannot succeed is still open when the call returns, so a caller has time
  // to add its completion handler.
  EXPECT_FALSE(scene.isDone());
  engine.Step();
  for (bool done : {scene.isDone(), asset.isDone(), escape.isDone(), popup.isDone()}) EXPECT_TRUE(done);
  for (bool ok : {scene.succeeded(), asset.succeeded(), escape.succeeded(), popup.succeeded()}) EXPECT_FALSE(ok);
  // A failed handle may still be asked for its result, which then reads as empty.
  EXPECT_FALSE(asset.Result());
  EXPECT_TRUE(engine.log().Contains(LogLevel::Error, "Nowhere_ROOT"));
}

TEST_F(AddressablesTest, FileAssetsLoadAsTextOrPictures) {
  auto xml = Addressables::LoadAssetAsync<TextAsset>("Keno/SideGame.xml");
  auto picture = Addressables::LoadAssetAsync<Texture2D>("cards.png");
  auto broken = Addressables::LoadAssetAsync<Texture2D>("broken.png");
  // Steps until all three loads are done rather than counting frames, because the test assumes no
  // fixed frame for file reads.
  ASSERT_TRUE(engine.StepUntilReal([&] { return xml.isDone() && picture.isDone() && broken.isDone(); }));
  ASSERT_TRUE(xml.succeeded());
  EXPECT_EQ(xml.Result()->text(), "<paytable/>");
  EXPECT_EQ(xml.Result()->address, "Keno/SideGame.xml");
  ASSERT_TRUE(picture.succeeded());
  // The test picture is 4 wide and 2 high, so a mix-up of width and height would show here.
  EXPECT_EQ(picture.Result()->width(), 4);
  // The file exists and can be read; it is the decoding as a picture that fails.
  EXPECT_FALSE(broken.succeeded());
}

TEST_F(AddressablesTest, BuiltAssetsAreSharedWhileHeldAndTypeChecked) {
  int built = 0;
  Addressables::RegisterAsset<CardAtlas>("MainCards", [&] {
    ++built;
    return std::make_shared<CardAtlas>(CardAtlas{{"AS", "KH"}});
  });
  auto first = Addressables::LoadAssetAsync<CardAtlas>("MainCards");
  auto second = Addressables::LoadAssetAsync<CardAtlas>("MainCards");
  // Same address but another type: the request fails, and as the count of 1 below shows, it does
  // not run the builder again.
  auto wrongType = Addressables::LoadAssetAsync<TextAsset>("MainCards");
  engine.Step();
  ASSERT_TRUE(first.succeeded() && second.succeeded());
  // Both handles hold the same object, not equal copies: two requests made before the asset was
  // built share one build.
  EXPECT_EQ(first.Result(), second.Result());
  EXPECT_EQ(built, 1);
  EXPECT_FALSE(wrongType.succeeded());

  // Both holders have to let go. While either handle remained, the asset would still be shared and
  // the next load would not build it again.
  first.Release();
  second.Release();
  EXPECT_FALSE(first.IsValid());
  EXPECT_FALSE(first.Result());
  auto again = Addressables::LoadAssetAsync<CardAtlas>("MainCards");
  engine.Step();
  EXPECT_EQ(built, 2);  // freed once nothing held it
  EXPECT_EQ(again.Result()->sprites.size(), 2u);
}

TEST_F(AddressablesTest, PrefabsInstantiateUnderTheirParentAndReleaseDestroysThem) {
  Addressables::RegisterPrefab("AlertPopup", Prefab{"AlertPopup", [](GameObject& root) { root.CreateChild("Text"); }});
  engine.LoadScene("Hub", [](Scene& s) { s.CreateRoot("Canvas"); });
  GameObject* canvas = engine.Find("Canvas");
  InstanceHandle handle = Addressables::InstantiateAsync("AlertPopup", canvas);
  // Nothing is created inside the call; the instance appears under its parent during the next
  // frame.
  EXPECT_EQ(canvas->childCount(), 0);
  engine.Step();
  ASSERT_TRUE(handle.succeeded());
  GameObject* popup = handle.Result().Get();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->parent(), canvas);
  EXPECT_NE(popup->Find("Text"), nullptr);

  // The step that follows gives the destruction its frame before the children are counted.
  handle.Release();
  engine.Step();
  EXPECT_EQ(canvas->childCount(), 0);
  EXPECT_FALSE(Addressables::ReleaseInstance(canvas));  // not made by the catalogue

  InstanceHandle orphan = Addressables::InstantiateAsync("AlertPopup", canvas);
  // The parent goes while the request is still open. The request must notice this and finish as
  // failed, instead of using the stale pointer or making a popup with no parent.
  DestroyImmediate(canvas);
  engine.Step();
  EXPECT_TRUE(orphan.isDone());
  EXPECT_FALSE(orphan.succeeded());
}

TEST_F(AddressablesTest, InitialisationAndDownloadQueriesComplete) {
  Addressables::RegisterScene("Skarnet_ROOT", [](Scene&) {});
  // All five requests are made before initialisation has finished; they are accepted and complete
  // in the same single frame.
  auto init = Addressables::InitializeAsync();
  auto size = Addressables::GetDownloadSizeAsync("Skarnet_ROOT");
  auto fileSize = Addressables::GetDownloadSizeAsync("cards.png");
  auto unknown = Addressables::GetDownloadSizeAsync("Unknown_ROOT");
  auto download = Addressables::DownloadDependenciesAsync("Skarnet_ROOT");
  EXPECT_FALSE(Addressables::IsInitialized());
  engine.Step();
  EXPECT_TRUE(init.succeeded());
  EXPECT_TRUE(Addressables::IsInitialized());
  ASSERT_TRUE(size.succeeded());
  // A registered scene is built by code, so there is nothing to download. An address that is not
  // registered fails instead of reporting 0.
  EXPECT_EQ(size.Result(), 0);
  EXPECT_TRUE(fileSize.succeeded());
  EXPECT_FALSE(unknown.succeeded());
  EXPECT_TRUE(download.succeeded());
  EXPECT_TRUE(Addressables::ClearCache());
}

}  // namespace
}  // namespace Engine
