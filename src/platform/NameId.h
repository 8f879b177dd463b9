#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace platform {

// A name turned into a number once, so code that runs every frame compares numbers, not text.
// Written as a literal, the compiler makes the number; made from text at run time, it is made
// where the text is read (a tag set on an object, a name typed at the console). Equal names give
// equal ids, and different ones different ids: the ids are 64-bit digests, which the few hundred
// short names of a game never share.
class NameId {
  public:
    constexpr NameId() = default;
    template <size_t N>
    consteval NameId(const char (&name)[N])  // NOLINT: a literal converts, like the text it names
        : value_(Digest({name, N - 1})), literal_(name) {}
    constexpr explicit NameId(std::string_view name) : value_(Digest(name)) {}

    constexpr uint64_t value() const { return value_; }
    // The text of an id written as a literal; null for one made at run time.
    constexpr const char* literal() const { return literal_; }

    friend constexpr bool operator==(NameId a, NameId b) { return a.value_ == b.value_; }

  private:
    static constexpr uint64_t Digest(std::string_view s) {
        uint64_t h = 14695981039346656037ull;  // FNV-1a
        for (char c : s) {
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ull;
        }
        return h;
    }

    uint64_t value_ = Digest({});
    const char* literal_ = nullptr;
};

// Text known only at run time (a pointer, a string, a view), which an operation taking a name
// turns into an id when called; a literal is not one of these, it becomes an id when compiled.
template <class T>
concept NameText = std::convertible_to<const T&, std::string_view> && !std::is_array_v<T>;

}  // namespace platform
