// Counting forwarders of the C library's allocation functions (glibc's
// __libc_* entry points); a block's size is its usable size, as the
// allocator reports it, so a free counts exactly what its allocation did.
#include "tests/support/heap_peak.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstdint>

// A sanitizer brings its own allocator, which these forwarders would bypass:
// under one nothing is counted.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZEL_COUNT_HEAP 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define ZEL_COUNT_HEAP 0
#endif
#endif
#ifndef ZEL_COUNT_HEAP
#define ZEL_COUNT_HEAP 1
#endif

namespace {

std::atomic<std::size_t> inUse{0};
std::atomic<std::size_t> peak{0};

}  // namespace

namespace zel::testing_heap {

std::size_t InUse() { return inUse.load(std::memory_order_relaxed); }
std::size_t Peak() { return peak.load(std::memory_order_relaxed); }
void ResetPeak() { peak.store(InUse(), std::memory_order_relaxed); }

}  // namespace zel::testing_heap

#if ZEL_COUNT_HEAP

extern "C" {
void* __libc_malloc(size_t size);
void __libc_free(void* p);
void* __libc_calloc(size_t n, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void* __libc_valloc(size_t size);
void* __libc_pvalloc(size_t size);
}

namespace {

void Added(void* p) {
  if (p == nullptr) return;
  const std::size_t n = malloc_usable_size(p);
  const std::size_t now = inUse.fetch_add(n, std::memory_order_relaxed) + n;
  std::size_t high = peak.load(std::memory_order_relaxed);
  while (now > high && !peak.compare_exchange_weak(high, now, std::memory_order_relaxed)) {
  }
}

void Removed(void* p) {
  if (p != nullptr) inUse.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
}

}  // namespace

extern "C" {

void* malloc(size_t size) {
  void* p = __libc_malloc(size);
  Added(p);
  return p;
}

void free(void* p) {
  Removed(p);
  __libc_free(p);
}

void* calloc(size_t n, size_t size) {
  void* p = __libc_calloc(n, size);
  Added(p);
  return p;
}

void* realloc(void* p, size_t size) {
  const std::size_t old = p != nullptr ? malloc_usable_size(p) : 0;
  void* q = __libc_realloc(p, size);
  if (q != nullptr || size == 0) {
    // Moved, resized or (size 0) freed: the old block no longer counts.
    inUse.fetch_sub(old, std::memory_order_relaxed);
    Added(q);
  }
  return q;
}

void* memalign(size_t alignment, size_t size) {
  void* p = __libc_memalign(alignment, size);
  Added(p);
  return p;
}

void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }

int posix_memalign(void** out, size_t alignment, size_t size) {
  if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
  void* p = memalign(alignment, size);
  if (p == nullptr && size != 0) return ENOMEM;
  *out = p;
  return 0;
}

void* valloc(size_t size) {
  void* p = __libc_valloc(size);
  Added(p);
  return p;
}

void* pvalloc(size_t size) {
  void* p = __libc_pvalloc(size);
  Added(p);
  return p;
}

}  // extern "C"

#endif  // ZEL_COUNT_HEAP
