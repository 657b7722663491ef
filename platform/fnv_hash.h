// FNV-1a, 64 bits: a quick fingerprint of bytes, carried on piece by piece, for telling
// whether stored data is still what was written (not a defence against a forger).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr uint64_t kFnv1aStart = 14695981039346656037ULL;

// The hash of `bytes` following those that gave `hash`.
uint64_t Fnv1a(std::string_view bytes, uint64_t hash = kFnv1aStart);

// Sixteen lower-case hex digits, as the hash is stored.
std::string Fnv1aText(uint64_t hash);

}  // namespace velmora
