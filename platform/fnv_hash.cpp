#include "platform/fnv_hash.h"

#include <charconv>
#include <cstdio>

namespace velmora {

uint64_t Fnv1a(std::string_view bytes, uint64_t hash) {
  for (const unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ULL;
  return hash;
}

std::string Fnv1aText(uint64_t hash) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::optional<uint64_t> Fnv1aFromText(const std::string& text) {
  uint64_t hash = 0;
  const char* end = text.data() + text.size();
  if (text.size() != 16) return std::nullopt;
  const auto [stop, error] = std::from_chars(text.data(), end, hash, 16);
  if (error != std::errc() || stop != end) return std::nullopt;
  return hash;
}

}  // namespace velmora
