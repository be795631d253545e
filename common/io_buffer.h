// The buffer every copy streams through. It starts on a page boundary: the
// host's copy between its cache and a buffer runs much slower on some CPUs
// when the buffer is not 64-byte aligned, and a plain heap block starts 16
// bytes past one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <span>

namespace ostrovan {

inline constexpr std::size_t IoBufferSize = 128 * 1024;
inline constexpr std::size_t PageSize = 4096;

struct PageAlignedDelete {
  void operator()(std::uint8_t* p) const { ::operator delete[](p, std::align_val_t(PageSize)); }
};
using IoBuffer = std::unique_ptr<std::uint8_t[], PageAlignedDelete>;

inline IoBuffer MakeIoBuffer(std::size_t size = IoBufferSize) {
  return IoBuffer(static_cast<std::uint8_t*>(::operator new[](size, std::align_val_t(PageSize))));
}

// Appends `bytes` to a buffer of `capacity` bytes that holds `len`, handing
// it to `flush` (which empties it and gives 0 or a DOS error number) each
// time it is full. Gives 0, or the first error, which ends the append.
template <class Flush>
int AppendBuffered(std::uint8_t* buf, std::size_t capacity, std::size_t& len,
                   std::span<const std::uint8_t> bytes, Flush&& flush) {
  while (!bytes.empty()) {
    if (len == capacity)
      if (int error = flush()) return error;
    std::size_t take = std::min(bytes.size(), capacity - len);
    std::memcpy(buf + len, bytes.data(), take);
    len += take;
    bytes = bytes.subspan(take);
  }
  return 0;
}

}  // namespace ostrovan
