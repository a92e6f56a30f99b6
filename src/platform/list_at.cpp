#include "platform/list_at.h"

#include <atomic>
#include <cstdio>

namespace platform {

namespace {
std::atomic<std::size_t> reports{0};
constexpr std::size_t kSaidReports = 10;  // then only counted, so a fault in a frame loop cannot flood the log
}  // namespace

void ReportBadIndex(long long index, std::size_t size) {
  const std::size_t n = ++reports;
  if (n <= kSaidReports) std::fprintf(stderr, "list read out of range: index %lld of %zu entries\n", index, size);
  if (n == kSaidReports) std::fprintf(stderr, "list read out of range: further reads are only counted\n");
}

std::size_t BadIndexReports() { return reports.load(); }

}  // namespace platform
