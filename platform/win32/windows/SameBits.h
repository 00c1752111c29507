#pragma once
// The forwarders' one conversion between our types and the system's: a handle, structure or
// procedure pointer of ours handed to the system as the type its function takes, and the system's
// result handed back as ours. Both sides hold the same bits (our handles are the system's values,
// our structures have the published layouts, which the forwarder files assert), so the conversion
// is a reinterpret_cast to whatever pointer type the other side names. It owns nothing and cannot
// fail; it refuses to drop a const.

#include <cstddef>
#include <type_traits>

namespace win32::native {

template <typename T>
concept Pointer = std::is_pointer_v<T>;

template <Pointer From>
class SameBits {
 public:
  explicit SameBits(From value) : value_(value) {}

  template <Pointer To>
  operator To() const {
    if constexpr (std::is_function_v<std::remove_pointer_t<From>>) {
      // A procedure goes through void (*)(), the type GCC treats as matching every other one.
      return reinterpret_cast<To>(reinterpret_cast<void (*)()>(value_));
    } else {
      return reinterpret_cast<To>(value_);
    }
  }

 private:
  From value_;
};

// H(x): `x` as the pointer type the receiving side expects.
template <Pointer From>
SameBits<From> H(From value) {
  return SameBits<From>(value);
}

}  // namespace win32::native

// Layout checks for the forwarder files: our structure `ours` and the system's `theirs` have the
// same size and alignment, and `field` sits at the same offset in both.
#define PLATFORM_SAME_SHAPE(ours, theirs) \
  static_assert(sizeof(ours) == sizeof(theirs) && alignof(ours) == alignof(theirs), #ours)
#define PLATFORM_SAME_FIELD(ours, theirs, field) \
  static_assert(offsetof(ours, field) == offsetof(theirs, field), #ours "::" #field)
