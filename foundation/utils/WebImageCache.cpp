#include "foundation/utils/WebImageCache.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/io/BackgroundQueue.h"
#include "engine/io/Files.h"
#include "engine/io/Hash.h"
#include "engine/io/Http.h"
#include "engine/io/Paths.h"
#include "engine/io/Texture2D.h"
#include "engine/io/WorldEpoch.h"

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

// A download that is no picture the app may show is said once in the log, never stored and never served.
void Download(const std::string& url, const std::string& path, std::function<void(ImageRequestData)> done) {
  // Decoded on the transfer's worker thread: only a picture that decodes whole is stored or handed on.
  Engine::HttpRequest request = Engine::HttpRequest::GetTexture(url);
  request.SetHeader("Content-Type", "application/json");
  Engine::Http::Send(std::move(request), [url, path, done = std::move(done)](const Engine::HttpResponse& response) {
    if (!response.succeeded()) {
      if (response.answered())
        Engine::Log::Warning("WebImageCache: ", response.error, "; not kept: ", Engine::Log::Quote(url));
      done({false, {}});
      return;
    }
    // The answer does not wait for the file; a write that fails only costs a download next time.
    Engine::Files::WriteAsync(path, response.body);
    done({true, response.body});
  });
}

// Reads a stored file and checks it decodes, off the main thread. A stored file that does not (a picture that
// crashed an older decoder, a file cut short) is deleted there and then, so no later start meets it again.
struct StoredRead {
  std::optional<Engine::Bytes> bytes;
  std::string refusal;  // set when the file was read but is no picture
};

void ReadStored(const std::string& path, std::function<void(StoredRead)> done) {
  const uint64_t epoch = Engine::WorldEpoch::Current();
  Engine::BackgroundQueue::Run([path, epoch, done = std::move(done)]() mutable {
    StoredRead read;
    read.bytes = Engine::Files::ReadAll(path);
    if (read.bytes && !Engine::Texture2D::Decode(*read.bytes, &read.refusal)) {
      Engine::Files::Delete(path);
      read.bytes.reset();
    } else {
      read.refusal.clear();
    }
    Engine::WorldEpoch::PostToMain(epoch, [done = std::move(done), read = std::move(read)]() mutable {
      done(std::move(read));
    });
  });
}

void RequestOne(const std::string& url, std::function<void(ImageRequestData)> done) {
  WebImageCache::EnsureCacheDirectoryExists();
  const std::string path = WebImageCache::GetFilePathForUrl(url);
  if (!Engine::Files::Exists(path)) {
    Download(url, path, std::move(done));
    return;
  }
  ReadStored(path, [url, path, done = std::move(done)](StoredRead read) {
    if (read.bytes) {
      done({true, std::move(*read.bytes)});
      return;
    }
    if (!read.refusal.empty()) {
      Engine::Log::Warning("WebImageCache: stored picture refused (", read.refusal, ") and deleted: ",
                           Engine::Log::Quote(url));
    } else {
      Engine::Log::Error("Error Loading image from cache.\nurl: ", Engine::Log::Quote(url), "\npath: ", path);
    }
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
