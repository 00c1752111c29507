// Compile-time check that the published values Com.h declares are the system's: each named
// constant of ours equals the system's macro or enumerator of the same name. It makes no code.
// Our values are read before the system's headers come in, while their names are not yet macros.
#include <string_view>

#include "platform/com/Com.h"

namespace {

// clang-format off
#define PLATFORM_COM_CONSTANTS(X) \
  X(S_OK) X(S_FALSE) X(E_NOTIMPL) X(E_NOINTERFACE) X(E_POINTER) X(E_FAIL) X(E_OUTOFMEMORY) \
  X(E_INVALIDARG) X(E_HANDLE) X(CO_E_CLASSSTRING) X(STG_E_INVALIDFUNCTION) \
  X(STG_E_INVALIDPOINTER) X(STG_E_MEDIUMFULL) X(STREAM_SEEK_SET) X(STREAM_SEEK_CUR) \
  X(STREAM_SEEK_END) X(STATFLAG_DEFAULT) X(STATFLAG_NONAME) X(STGTY_STREAM)
// clang-format on

struct Value {
  std::string_view name;
  long long value;
};

#define PLATFORM_OUR_VALUE(name) Value{#name, static_cast<long long>(com::name)},
constexpr Value kOurs[] = {PLATFORM_COM_CONSTANTS(PLATFORM_OUR_VALUE)};
#undef PLATFORM_OUR_VALUE

constexpr long long Ours(std::string_view name) {
  for (const Value& v : kOurs) {
    if (v.name == name) return v.value;
  }
  return -1;  // never: every name is in the table
}

}  // namespace

#include "platform/com/windows/Native.h"

#define PLATFORM_SAME_VALUE(name) static_assert(Ours(#name) == static_cast<long long>(name), #name);
PLATFORM_COM_CONSTANTS(PLATFORM_SAME_VALUE)
#undef PLATFORM_SAME_VALUE
#undef PLATFORM_COM_CONSTANTS
