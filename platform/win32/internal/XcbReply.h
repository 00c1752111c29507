#pragma once
// Inside the stand-in only: an X server's reply to a request, owned and freed as the xcb library
// asks (with free()).

#include <cstdlib>
#include <memory>

namespace win32::internal {

struct FreeXcbReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, FreeXcbReply>;

}  // namespace win32::internal
