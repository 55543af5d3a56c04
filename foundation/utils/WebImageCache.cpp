#include "foundation/utils/WebImageCache.h"

#include <filesystem>

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Hash.h"
#include "engine/io/Http.h"
#include "engine/io/Paths.h"

namespace Common::Utils {

struct WebImageCache::Pending::State {
  std::vector<ImageRequestData> results;
  size_t waiting = 0;
  std::function<void()> onDone;

  void Finish(size_t index, ImageRequestData data) {
    results[index] = std::move(data);
    if (--waiting == 0 && onDone) onDone();
  }
};

namespace {


void Download(const std::string& url, const std::string& path, std::function<void(ImageRequestData)> done) {
  Engine::HttpRequest request = Engine::HttpRequest::Get(url);
  request.SetHeader("Content-Type", "application/json");
  Engine::Http::Send(std::move(request), [path, done = std::move(done)](const Engine::HttpResponse& response) {
    if (!response.succeeded()) {
      done({false, {}});
      return;
    }
    // The answer does not wait for the file; a write that fails only costs a download next time.
    Engine::Files::WriteAsync(path, response.body);
    done({true, response.body});
  });
}

void RequestOne(const std::string& url, std::function<void(ImageRequestData)> done) {
  WebImageCache::EnsureCacheDirectoryExists();
  const std::string path = WebImageCache::GetFilePathForUrl(url);
  if (!Engine::Files::Exists(path)) {
    Download(url, path, std::move(done));
    return;
  }
  Engine::Files::ReadAsync(path, [url, path, done = std::move(done)](std::optional<Engine::Bytes> bytes) {
    if (bytes) {
      done({true, std::move(*bytes)});
      return;
    }
    Engine::Log::Error("Error Loading image from cache.\nurl: ", url, "\npath: ", path);
    Download(url, path, done);
  });
}

}  // namespace

bool WebImageCache::Pending::isDone() const { return !state_ || state_->waiting == 0; }

const std::vector<ImageRequestData>& WebImageCache::Pending::Results() const {
  static const std::vector<ImageRequestData> none;
  return state_ ? state_->results : none;
}

const ImageRequestData& WebImageCache::Pending::Result() const {
  static const ImageRequestData none;
  return Results().empty() ? none : Results().front();
}

WebImageCache::Pending WebImageCache::RequestManyAsync(const std::vector<std::string>& urls) {
  Pending pending;
  pending.state_ = std::make_shared<Pending::State>();
  pending.state_->results.resize(urls.size());
  pending.state_->waiting = urls.size();
  for (size_t i = 0; i < urls.size(); ++i) {
    RequestOne(urls[i], [state = pending.state_, i](ImageRequestData data) { state->Finish(i, std::move(data)); });
  }
  return pending;
}

WebImageCache::Pending WebImageCache::RequestAsync(const std::string& url) { return RequestManyAsync({url}); }

void WebImageCache::RequestMany(const std::vector<std::string>& urls, RequestManyCompleteDelegate callback) {
  Pending pending = RequestManyAsync(urls);
  // The state keeps this step until its last answer, so the step holds the state weakly: a strong hold would keep
  // the two (with every picture's bytes) alive for good. The request that just answered still holds the state.
  auto deliver = [weak = std::weak_ptr<Pending::State>(pending.state_), callback = std::move(callback)] {
    const std::shared_ptr<Pending::State> state = weak.lock();
    if (!state) return;
    Engine::Dispatcher::Post([state, callback] {
      if (callback) callback(state->results);
    });
  };
  if (pending.isDone()) {
    deliver();
  } else {
    pending.state_->onDone = std::move(deliver);
  }
}

void WebImageCache::Request(const std::string& url, RequestCompleteDelegate callback) {
  RequestMany({url}, [callback = std::move(callback)](const std::vector<ImageRequestData>& results) {
    if (callback) callback(results.front());
  });
}

void WebImageCache::RemoveFromCache(const std::string& url) {
  const std::string path = GetFilePathForUrl(url);
  if (!Engine::Files::Exists(path)) return;
  if (!Engine::Files::Delete(path)) Engine::Log::Error("Error deleting file from WebImageCache\npath ", path);
}

void WebImageCache::ClearCache() {
  const std::string folder = CacheFolder();
  if (!Engine::Files::DirectoryExists(folder)) return;
  // The whole folder: a plain delete would refuse every folder that holds a picture, so nothing would clear.
  if (!Engine::Files::DeleteDirectoryTree(folder)) Engine::Log::Error("Error deleting WebImageCache\npath ", folder);
}

std::string WebImageCache::CacheFolder() { return (Engine::Paths::DataFolder() / CacheDirectory).string(); }

std::string WebImageCache::GetFilePathForUrl(const std::string& url) {
  return (std::filesystem::path(CacheFolder()) / MakeValidFileName(url)).string();
}

std::string WebImageCache::MakeValidFileName(const std::string& url) { return Engine::Hash::Sha256Hex(url); }

void WebImageCache::EnsureCacheDirectoryExists() {
  const std::string folder = CacheFolder();
  if (Engine::Files::DirectoryExists(folder)) return;
  if (!Engine::Files::CreateDirectory(folder))
    Engine::Log::Error("Error creating WebImageCache directory\npath: ", folder);
}

}  // namespace Common::Utils
