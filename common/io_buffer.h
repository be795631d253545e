// The buffer every copy streams through. It starts on a page boundary: the
// host's copy between its cache and a buffer runs much slower on some CPUs
// when the buffer is not 64-byte aligned, and a plain heap block starts 16
// bytes past one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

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

}  // namespace ostrovan
