/*
 * Keeps a bounded queue of log lines and blanks out secrets before a line is stored. Add passes a
 * line through Scrub, which first cuts the registered texts, then shortens web addresses, then
 * replaces the values of secret-looking names. Forget registers a text for later lines and also
 * goes back over those already kept. The address and value scanners go from left to right once,
 * building a new string and copying what they do not recognise.
 */
#include "tools/ticket/DeviceLogRing.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Unfuddle {

namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool StartsWithNoCase(std::string_view text, size_t at, std::string_view prefix) {
  if (at + prefix.size() > text.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (Lower(text[at + i]) != Lower(prefix[i])) return false;
  return true;
}

// The hyphen and underscore belong to names, so "api-key" and "X-Auth-Token" are read as one word.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

// The end of a value: a blank, a quote or a separator of queries, lists and objects.
bool EndsValue(char c) {
  return std::isspace(static_cast<unsigned char>(c)) || c == '"' || c == '\'' || c == '&' || c == ',' || c == ';' ||
         c == '}' || c == ']' || c == ')' || c == '<' || c == '>';
}

// Unlike a value, an address runs on through &, comma and semicolon, so a query with several
// fields stays part of it.
bool EndsAddress(char c) {
  return std::isspace(static_cast<unsigned char>(c)) || c == '"' || c == '\'' || c == '<' || c == '>' || c == ')' ||
         c == ']';
}

size_t ValueEnd(std::string_view text, size_t from) {
  while (from < text.size() && !EndsValue(text[from])) ++from;
  return from;
}

bool IsSecretName(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(), Lower);
  // These must match the whole name: "key" as a fragment would also catch "keyboard" and "monkey".
  // The fragments below match anywhere, so "refresh_token" is caught.
  constexpr std::array<std::string_view, 10> kExact = {"key",   "vkey",   "qvid",     "signature", "apikey",
                                                         "api_key", "api-key", "passwd", "pwd",       "auth"};
  if (std::find(kExact.begin(), kExact.end(), name) != kExact.end()) return true;
  for (std::string_view part : {"token", "password", "secret"})
    if (name.find(part) != std::string::npos) return true;
  return false;
}

// Web addresses keep scheme and host.
std::string ScrubAddresses(std::string_view text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    size_t schemeEnd = std::string_view::npos;
    if (StartsWithNoCase(text, i, "https://")) schemeEnd = i + 8;
    else if (StartsWithNoCase(text, i, "http://")) schemeEnd = i + 7;
    else if (StartsWithNoCase(text, i, "wss://")) schemeEnd = i + 6;
    else if (StartsWithNoCase(text, i, "ws://")) schemeEnd = i + 5;
    if (schemeEnd == std::string_view::npos) {
      out += text[i++];
      continue;
    }
    size_t hostEnd = schemeEnd;
    while (hostEnd < text.size() && !EndsAddress(text[hostEnd]) && text[hostEnd] != '/' && text[hostEnd] != '?' &&
           text[hostEnd] != '#')
      ++hostEnd;
    size_t end = hostEnd;
    while (end < text.size() && !EndsAddress(text[end])) ++end;
    // After the scheme, "user:pw@host:8080/a?b=1" becomes "host:8080/[removed]". The last @ is the
    // one that counts, so an @ inside the password goes with it.
    std::string_view host = text.substr(schemeEnd, hostEnd - schemeEnd);
    // Credentials written into the address (user:password@host) go as well.
    if (const size_t at = host.rfind('@'); at != std::string_view::npos) host = host.substr(at + 1);
    out += text.substr(i, schemeEnd - i);
    out += host;
    // The slash is written even when a ? or # ended the host; a bare host gets no marker.
    if (end > hostEnd) out += std::string("/") + DeviceLogRing::kRemoved;
    i = end;
  }
  return out;
}

// Authorization values and the values of secret-named keys.
std::string ScrubValues(std::string_view text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    if (StartsWithNoCase(text, i, "basic ") || StartsWithNoCase(text, i, "bearer ")) {
      const bool wordStart = i == 0 || !IsWordChar(text[i - 1]);
      // Both words begin with b, so the second letter tells them apart: 6 characters with the
      // blank for basic, 7 for bearer.
      const size_t valueStart = i + (Lower(text[i]) == 'b' && Lower(text[i + 1]) == 'a' ? 6 : 7);
      if (wordStart && valueStart < text.size() && !EndsValue(text[valueStart])) {
        out += text.substr(i, valueStart - i);
        out += DeviceLogRing::kRemoved;
        i = ValueEnd(text, valueStart);
        continue;
      }
    }
    if (!IsWordChar(text[i]) || (i > 0 && IsWordChar(text[i - 1]))) {
      out += text[i++];
      continue;
    }
    size_t nameEnd = i;
    while (nameEnd < text.size() && IsWordChar(text[nameEnd])) ++nameEnd;
    const std::string name(text.substr(i, nameEnd - i));
    out += name;
    // StartsWithNoCase compares a prefix, so the length of 13 makes it a whole match.
    const bool authorization = StartsWithNoCase(name, 0, "authorization") && name.size() == 13;
    if (!authorization && !IsSecretName(name)) {
      i = nameEnd;
      continue;
    }
    // name, an optional closing quote, blanks, "=" or ":", blanks, an optional opening quote, then the value.
    size_t j = nameEnd;
    if (j < text.size() && (text[j] == '"' || text[j] == '\'')) ++j;
    while (j < text.size() && text[j] == ' ') ++j;
    // A secret name with no = or : after it is ordinary text: "password wrong" is copied
    // unchanged.
    if (j >= text.size() || (text[j] != '=' && text[j] != ':')) {
      i = nameEnd;
      continue;
    }
    ++j;
    while (j < text.size() && text[j] == ' ') ++j;
    if (j < text.size() && (text[j] == '"' || text[j] == '\'')) ++j;
    // The quotes and the separator are kept, so {"token": "abc"} becomes {"token": "[removed]"}.
    out += text.substr(nameEnd, j - nameEnd);
    size_t valueEnd = ValueEnd(text, j);
    // "Authorization: Basic abc" is two words: both go.
    if (authorization && (StartsWithNoCase(text, j, "basic ") || StartsWithNoCase(text, j, "bearer ")))
      valueEnd = ValueEnd(text, text.find(' ', j) + 1);  // found: the scheme word ends in a blank
    out += DeviceLogRing::kRemoved;
    i = valueEnd;
  }
  return out;
}

std::string RemoveAll(std::string text, std::string_view secret) {
  // An empty text is found at every position, so the loop would not end.
  if (secret.empty()) return text;
  for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at)) {
    text.replace(at, secret.size(), DeviceLogRing::kRemoved);
    // Steps over the marker; otherwise a secret such as "move" would be found inside it again
    // without end.
    at += std::string_view(DeviceLogRing::kRemoved).size();
  }
  return text;
}

}  // namespace

std::string DeviceLogRing::Scrub(std::string_view line) const {
  std::string text(line);
  // Registered texts are matched exactly, so they are cut while the line is still as it was given;
  // the later steps could break one apart.
  for (const std::string& secret : secrets_) text = RemoveAll(std::move(text), secret);
  return ScrubValues(ScrubAddresses(text));
}

void DeviceLogRing::Add(std::string_view line) {
  // The new line is stored before the oldest is dropped, and the constructor makes the capacity at
  // least 1, so the newest line stays.
  lines_.push_back(Scrub(line));
  while (lines_.size() > capacity_) lines_.pop_front();
}

void DeviceLogRing::Forget(std::string_view secret) {
  if (secret.empty()) return;
  if (std::find(secrets_.begin(), secrets_.end(), secret) == secrets_.end()) secrets_.emplace_back(secret);
  for (std::string& line : lines_) line = RemoveAll(std::move(line), secret);
}

}  // namespace Unfuddle
