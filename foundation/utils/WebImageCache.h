#pragma once
// WebImageCache: pictures by web address, kept on the device once downloaded, so that the next request for the
// same address is served from its file without the network. It hands back the picture file's bytes as served;
// decoding them is the caller's business.
//
// The cache is the folder "WebImageCache" in the data folder, one file per address named by the SHA-256 hex of the
// address (a name that is always one plain, short file name, whatever the address holds). A file holds exactly the
// response body. Files are written through a temporary file and a rename, so an interrupted write never leaves a
// half picture that would be served later. There is no index, size limit or expiry.
//
// Requests: a stored file is read (off the main thread); a missing or unreadable one is downloaded (GET); a
// download that fails (network or HTTP error) answers Success false and stores nothing; a good one answers at
// once and is stored behind the answer.
//
// Only pictures are kept and served: a download or a stored file that Engine::Texture2D refuses (not PNG or
// JPEG, too large, damaged) answers Success false with one log line; a refused stored file is deleted (and the
// address downloaded again), so a picture that once slipped in is never met again at the next start. The
// check decodes off the main thread; the caller still decodes what it is handed. Many requests answer in the order of their addresses. Results reach the
// caller on the main thread. Two requests for one address at once both download; the later write wins.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Bytes.h"

namespace Common::Utils {

struct ImageRequestData {
  bool Success = false;
  Engine::Bytes ImageData;
};

class WebImageCache {
 public:
  using RequestCompleteDelegate = std::function<void(const ImageRequestData&)>;
  using RequestManyCompleteDelegate = std::function<void(const std::vector<ImageRequestData>&)>;

  static constexpr const char* CacheDirectory = "WebImageCache";

  // A request in flight: a routine waits with co_await Engine::Until([&] { return request.isDone(); }).
  class Pending {
   public:
    bool isDone() const;
    const std::vector<ImageRequestData>& Results() const;
    // The first result (the one of a single request).
    const ImageRequestData& Result() const;

   private:
    friend class WebImageCache;
    struct State;
    std::shared_ptr<State> state_;
  };

  static Pending RequestAsync(const std::string& url);
  static Pending RequestManyAsync(const std::vector<std::string>& urls);
  // The callback runs on the main thread, through the dispatcher, once the request has finished.
  static void Request(const std::string& url, RequestCompleteDelegate callback);
  static void RequestMany(const std::vector<std::string>& urls, RequestManyCompleteDelegate callback);

  static void RemoveFromCache(const std::string& url);
  // Deletes the cache folder with every picture in it.
  static void ClearCache();

  static std::string GetFilePathForUrl(const std::string& url);
  // The SHA-256 of the address's UTF-8 bytes as 64 lower-case hex digits.
  static std::string MakeValidFileName(const std::string& url);
  static void EnsureCacheDirectoryExists();
  static std::string CacheFolder();
};

}  // namespace Common::Utils
