#include "platform/fnv_hash.h"

#include <cstdio>

namespace velmora {

// Each byte is XORed in and then multiplied by the prime, wrapping modulo 2^64; passing an earlier
// result continues the same hash.
uint64_t Fnv1a(std::string_view bytes, uint64_t hash) {
  for (const unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ULL;
  return hash;
}

std::string Fnv1aText(uint64_t hash) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace velmora
