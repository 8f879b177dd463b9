/*
 * Hands out blocks with a Header in front, from which Free learns the size class and owning pool.
 * Blocks up to 1 KiB, header included, come from a free list or the newest slab, larger ones from
 * malloc. Slabs go only with the pool, so their blocks must not outlive it.
 */
#include "platform/FramePool.h"

#include <cstdlib>
#include <new>

namespace platform {

void* FramePool::Allocate(std::size_t bytes) {
    std::size_t total = bytes + sizeof(Header);
    // Rounds up to 64-byte granules, less one for the index: a total of 116 takes two granules,
    // class 1.
    std::size_t cls = (total + kGranule - 1) / kGranule - 1;
    Header* h;
    if (cls >= kClasses) {
        h = static_cast<Header*>(std::malloc(total));
        if (!h) throw std::bad_alloc();
        cls = kHeap;
    } else if (!free_[cls].empty()) {
        h = static_cast<Header*>(free_[cls].back());
        free_[cls].pop_back();
    } else {
        h = static_cast<Header*>(Carve(cls));
    }
    h->pool = this;
    h->sizeClass = cls;
    return h + 1;
}

void* FramePool::Carve(std::size_t cls) {
    std::size_t bytes = (cls + 1) * kGranule;
    // slabUsed_ starts at kSlab, so the first call makes a slab.
    if (slabUsed_ + bytes > kSlab) {
        slabs_.push_back(std::make_unique<std::byte[]>(kSlab));
        slabUsed_ = 0;
    }
    void* p = slabs_.back().get() + slabUsed_;
    slabUsed_ += bytes;
    return p;
}

void* FramePool::AllocateOnHeap(std::size_t bytes) {
    Header* h = static_cast<Header*>(std::malloc(bytes + sizeof(Header)));
    if (!h) throw std::bad_alloc();
    h->pool = nullptr;
    h->sizeClass = kHeap;
    return h + 1;
}

void FramePool::Free(void* p) noexcept {
    Header* h = static_cast<Header*>(p) - 1;
    if (h->sizeClass == kHeap) {
        std::free(h);
        return;
    }
    h->pool->free_[h->sizeClass].push_back(h);
}

}  // namespace platform
