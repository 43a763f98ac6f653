// The peak of heap memory in use while a piece of code runs, for the
// benchmarks. malloc and its kin are replaced by forwarders to the C
// library that count the bytes of every block, so Qt's allocations count as
// well as those of operator new. In a build with a sanitizer, which has an
// allocator of its own, nothing is counted (0).
#pragma once

#include <cstddef>

namespace zel::testing_heap {

// Bytes of heap in use now.
std::size_t InUse();
// The highest InUse since the last ResetPeak.
std::size_t Peak();
// Starts a new measurement from the bytes in use now.
void ResetPeak();

// The peak of a measurement over what was in use when it began:
//   PeakScope scope;  ...  double mb = scope.PeakMegabytes();
class PeakScope {
 public:
  PeakScope() : base_(InUse()) { ResetPeak(); }
  double PeakMegabytes() const { return static_cast<double>(Peak() - base_) / (1024.0 * 1024.0); }

 private:
  std::size_t base_;
};

}  // namespace zel::testing_heap
