// The web image cache against a picture server on loopback: a cached picture is served without a request, an
// HTTP error stores nothing, many requests keep their order, file names are one plain file each, and clearing;
// what is no picture is neither kept nor served, and a stored one that turns out bad is deleted.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Hash.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/io/Texture2D.h"
#include "engine/testing/Harness.h"
#include "foundation/utils/WebImageCache.h"
#include "tests/support/LoopbackServer.h"

namespace {

using Common::Utils::ImageRequestData;
using Common::Utils::WebImageCache;

class WebImageCacheTest : public ::testing::Test {
 protected:
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
  std::atomic<int> hits{0};
  Engine::Testing::LoopbackServer server{[this](httplib::Server& s) {
    s.Get(R"(/pics/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
      ++hits;
      if (request.matches[1] == "broken.png") {
        response.status = 404;
        response.set_content("gone", "text/plain");
        return;
      }
      if (request.matches[1] == "hostile.png") {
        // A 16-bit PNM served as a PNG: the avatar that crashed the old decoder at every start.
        response.set_content(std::string("P6\n300 300\n65535\n") + std::string(64, '\xff'), "image/png");
        return;
      }
      response.set_content(Served(request.matches[1]), "image/png");
    });
  }};

  std::string Url(const std::string& name) const { return server.Url("/pics/" + name); }
  // A picture of its own for every name: as wide as the name is long.
  static std::string Served(const std::string& name) {
    const Engine::Bytes png = Engine::Texture2D(static_cast<int>(name.size()), 2, Engine::Color::green()).EncodePng();
    return std::string(png.begin(), png.end());
  }
  std::vector<ImageRequestData> Fetch(const std::vector<std::string>& urls) {
    std::vector<ImageRequestData> results;
    bool done = false;
    WebImageCache::RequestMany(urls, [&](const std::vector<ImageRequestData>& r) {
      results = r;
      done = true;
    });
    EXPECT_TRUE(engine.StepUntilReal([&] { return done; }));
    return results;
  }
  static std::string Text(const ImageRequestData& d) { return std::string(d.ImageData.begin(), d.ImageData.end()); }
  // The background write lands a little after the answer.
  bool StepUntilStored(const std::string& url) {
    return engine.StepUntilReal([&] { return Engine::Files::Exists(WebImageCache::GetFilePathForUrl(url)); });
  }
};

TEST_F(WebImageCacheTest, APictureOnceDownloadedIsServedFromItsFileWithoutARequest) {
  const std::string url = Url("ace.png");
  std::vector<ImageRequestData> first = Fetch({url});
  ASSERT_EQ(first.size(), 1u);
  EXPECT_TRUE(first[0].Success);
  EXPECT_EQ(Text(first[0]), Served("ace.png"));
  ASSERT_TRUE(StepUntilStored(url));
  const std::filesystem::path file = WebImageCache::GetFilePathForUrl(url);
  EXPECT_EQ(file.parent_path().filename(), "WebImageCache");
  EXPECT_EQ(file.filename(), Engine::Hash::Sha256Hex(url));
  EXPECT_EQ(hits, 1);

  std::vector<ImageRequestData> second = Fetch({url});
  EXPECT_TRUE(second[0].Success);
  EXPECT_EQ(Text(second[0]), Served("ace.png"));
  EXPECT_EQ(hits, 1);  // no request

  // A file removed is downloaded again; removing an address never asked for logs nothing.
  WebImageCache::RemoveFromCache(url);
  EXPECT_FALSE(Engine::Files::Exists(file));
  WebImageCache::RemoveFromCache(Url("never.png"));
  EXPECT_EQ(engine.log().Count(Engine::LogLevel::Error), 0);
  Fetch({url});
  EXPECT_EQ(hits, 2);
}

TEST_F(WebImageCacheTest, AnAnsweredRequestLetsGoOfItsCallbackAndPictures) {
  // What the callback holds (here a token; in the app the caller's own state) is freed once it has answered.
  const auto token = std::make_shared<int>(0);
  bool done = false;
  WebImageCache::RequestMany({Url("nine.png")}, [token, &done](const std::vector<ImageRequestData>&) { done = true; });
  ASSERT_TRUE(engine.StepUntilReal([&] { return done; }));
  engine.Step(1);
  EXPECT_EQ(token.use_count(), 1);
}

TEST_F(WebImageCacheTest, AnHttpErrorAnswersNoSuccessAndWritesNoFile) {
  const std::string url = Url("broken.png");
  std::vector<ImageRequestData> results = Fetch({url});
  EXPECT_FALSE(results[0].Success);
  EXPECT_TRUE(results[0].ImageData.empty());
  engine.Step(5);
  EXPECT_FALSE(Engine::Files::Exists(WebImageCache::GetFilePathForUrl(url)));
  Fetch({url});
  EXPECT_EQ(hits, 2);  // nothing was kept
}

TEST_F(WebImageCacheTest, ManyRequestsAnswerInTheOrderOfTheirAddresses) {
  // One is cached already, one fails, the others download.
  Fetch({Url("king.png")});
  ASSERT_TRUE(StepUntilStored(Url("king.png")));
  std::vector<ImageRequestData> results =
      Fetch({Url("queen.png"), Url("broken.png"), Url("king.png"), Url("jack.png")});
  ASSERT_EQ(results.size(), 4u);
  EXPECT_EQ(Text(results[0]), Served("queen.png"));
  EXPECT_FALSE(results[1].Success);
  EXPECT_EQ(Text(results[2]), Served("king.png"));
  EXPECT_EQ(Text(results[3]), Served("jack.png"));
  EXPECT_TRUE(Fetch({}).empty());
}

TEST_F(WebImageCacheTest, AddressesWhoseBase64WouldHoldASlashOrRunTooLongAreCachedToo) {
  // "???" turns into Base64 "Pz8/": the old naming made a folder of it; a long address made a name too long.
  const std::vector<std::string> urls = {Url("a???b.png"), Url(std::string(600, 'x') + ".png")};
  for (const std::string& url : urls) {
    EXPECT_TRUE(Fetch({url})[0].Success);
    ASSERT_TRUE(StepUntilStored(url)) << url.size();
    EXPECT_EQ(std::filesystem::path(WebImageCache::GetFilePathForUrl(url)).filename().string().size(), 64u);
  }
  const int before = hits;
  for (const std::string& url : urls) Fetch({url});
  EXPECT_EQ(hits, before);
}

TEST_F(WebImageCacheTest, ClearingDeletesTheFolderWithItsPictures) {
  Fetch({Url("ten.png")});
  ASSERT_TRUE(StepUntilStored(Url("ten.png")));
  WebImageCache::ClearCache();
  EXPECT_FALSE(Engine::Files::DirectoryExists(WebImageCache::CacheFolder()));
  EXPECT_EQ(engine.log().Count(Engine::LogLevel::Error), 0);
  WebImageCache::ClearCache();  // nothing there: nothing to do
  // The awaitable form.
  WebImageCache::Pending pending = WebImageCache::RequestAsync(Url("ten.png"));
  ASSERT_TRUE(engine.StepUntilReal([&] { return pending.isDone(); }));
  EXPECT_EQ(Text(pending.Result()), Served("ten.png"));
}

TEST_F(WebImageCacheTest, WhatIsNoPictureIsNeitherKeptNorServed) {
  const std::string url = Url("hostile.png");
  std::vector<ImageRequestData> results = Fetch({url, Url("ace.png")});
  EXPECT_FALSE(results[0].Success);
  EXPECT_TRUE(results[0].ImageData.empty());
  EXPECT_TRUE(results[1].Success);
  ASSERT_TRUE(StepUntilStored(Url("ace.png")));
  EXPECT_FALSE(Engine::Files::Exists(WebImageCache::GetFilePathForUrl(url)));
  EXPECT_EQ(engine.log().Count(Engine::LogLevel::Warning), 1);
  EXPECT_TRUE(engine.log().Contains("not a PNG or JPEG picture"));
}

TEST_F(WebImageCacheTest, AStoredFileThatIsNoPictureIsDeletedAndDownloadedAgain) {
  // Left by an older build, or cut short: refused once, deleted, and the address fetched anew.
  const std::string url = Url("queen.png");
  WebImageCache::EnsureCacheDirectoryExists();
  const std::string file = WebImageCache::GetFilePathForUrl(url);
  Engine::Bytes cut = Engine::ToBytes(Served("queen.png"));
  cut.resize(cut.size() / 2);
  ASSERT_TRUE(Engine::Files::WriteAtomic(file, cut));
  std::vector<ImageRequestData> results = Fetch({url});
  EXPECT_TRUE(results[0].Success);
  EXPECT_EQ(Text(results[0]), Served("queen.png"));
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(engine.log().Count(Engine::LogLevel::Warning), 1);
  EXPECT_TRUE(engine.log().Contains("stored picture refused"));
  ASSERT_TRUE(engine.StepUntilReal([&] { return Engine::Files::ReadAll(file) == Engine::ToBytes(Served("queen.png")); }));
}

}  // namespace
