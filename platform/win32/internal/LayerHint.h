#pragma once
// Inside the stand-in only: the older GNOME layer hint (_WIN_LAYER) of a top-level window, beside
// the EWMH above state that Qt sends for the stay-on-top flag. Some window managers (icewm) keep
// a window's band by its layer: a window mapped with the above state and no layer hint is kept
// on top whatever EWMH asks later, so the band is told in both words. Owns nothing; off X, or
// before the native window exists, nothing is sent, and an X error is the server's to ignore.

#include <cstdint>

class QWindow;

namespace win32::internal {

enum class Band { Normal, Topmost };
enum class Mapped { No, Yes };

// The hint's layers of the two bands.
inline constexpr std::uint32_t kLayerNormal = 4;
inline constexpr std::uint32_t kLayerOnTop = 6;

// How a band reaches the window manager. An unmapped window carries the layer as a property,
// which the window manager reads when the window is mapped (none for the normal band, the
// manager's default). A mapped window's layer is asked for with a client message to the root
// window, only of a manager that lists the hint among those it reads (_WIN_PROTOCOLS).
enum class LayerRoute { None, SetProperty, DeleteProperty, Message };
struct LayerRequest {
  LayerRoute route{LayerRoute::None};
  std::uint32_t layer{kLayerNormal};
};
LayerRequest LayerRequestFor(Band band, Mapped mapped, bool managerReadsLayers);

// Tells the window manager the band of `window`'s native window by the request above.
void TellLayer(QWindow* window, Band band, Mapped mapped);

}  // namespace win32::internal
