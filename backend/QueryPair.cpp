/*
 * Builds the encoded pair once, at construction, with its leading "&", so pairs can be appended
 * one after another.
 */
#include "backend/QueryPair.h"

#include "engine/io/UrlEncoding.h"

namespace Common::Core::API {

QueryPair::QueryPair(std::string_view key, std::string_view text)
    : text_("&" + Engine::UrlEncoding::Encode(key) + "=" + Engine::UrlEncoding::Encode(text)) {}

QueryPair::QueryPair(std::string_view key, int64_t number)
    : text_("&" + Engine::UrlEncoding::Encode(key) + "=" + std::to_string(number)) {}

}  // namespace Common::Core::API
