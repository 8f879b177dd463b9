#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace platform::window {

// A running hash of everything a frame shows. Two frames with the same signature look the same,
// so the second need not be drawn: a menu that stands still costs almost nothing.
class FrameSignature {
  public:
    template <class T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) Mix(b);
    }
    void Add(std::string_view text) {
        for (char c : text) Mix(static_cast<unsigned char>(c));
        Mix(0);
    }
    uint64_t value() const { return hash_; }

  private:
    void Mix(unsigned char b) {
        hash_ ^= b;
        hash_ *= 0x100000001b3ull;
    }
    uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace platform::window
