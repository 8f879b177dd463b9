#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

// Where the world's sequences keep their coroutine frames: slabs carved into a few sizes, so
// frames started together sit together in memory and a finished frame's place is reused.
class FramePool {
  public:
    FramePool() = default;
    FramePool(const FramePool&) = delete;
    FramePool& operator=(const FramePool&) = delete;

    void* Allocate(std::size_t bytes);
    // A frame outside any pool, freed by the same Free.
    static void* AllocateOnHeap(std::size_t bytes);
    static void Free(void* p) noexcept;

  private:
    struct Header {
        FramePool* pool;
        std::size_t sizeClass;  // index into free_, or kHeap
    };
    static constexpr std::size_t kHeap = ~std::size_t(0);
    static constexpr std::size_t kGranule = 64;
    static constexpr std::size_t kClasses = 16;  // up to 1 KiB frames; larger ones go to the heap
    static constexpr std::size_t kSlab = std::size_t(64) * 1024;

    void* Carve(std::size_t cls);

    std::vector<void*> free_[kClasses];
    std::vector<std::unique_ptr<std::byte[]>> slabs_;
    std::size_t slabUsed_ = kSlab;
};

}  // namespace platform
