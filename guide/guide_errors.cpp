/*
 * A count of reported guide errors shared by the whole program; tests read it and reset it.
 */
#include "guide/guide_errors.h"

#include <iostream>

namespace velmora {

namespace {

int64_t gGuideErrors = 0;

}  // namespace

void CountGuideError(std::string_view procedure, const std::exception& error) {
  ++gGuideErrors;
#ifndef NDEBUG
  std::cerr << procedure << ": " << error.what() << '\n';
#else
  (void)procedure;
  (void)error;
#endif
}

int64_t GuideErrorCount() {
  return gGuideErrors;
}

void ResetGuideErrorCount() {
  gGuideErrors = 0;
}

}  // namespace velmora
