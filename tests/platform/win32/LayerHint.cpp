// The GNOME layer hint beside the EWMH above state: how a window's band reaches a window manager,
// before the window is mapped and after, by a manager that reads layers and by one that does not.
#include "platform/win32/internal/LayerHint.h"

#include <gtest/gtest.h>

namespace win32test {
namespace {

using win32::internal::Band;
using win32::internal::kLayerNormal;
using win32::internal::kLayerOnTop;
using win32::internal::LayerRequest;
using win32::internal::LayerRequestFor;
using win32::internal::LayerRoute;
using win32::internal::Mapped;

TEST(Win32LayerHint, EachBandIsToldAsTheWindowManagerReadsIt) {
  // The hint's own values: 4 is the normal layer, 6 the layer kept on top.
  EXPECT_EQ(kLayerNormal, 4u);
  EXPECT_EQ(kLayerOnTop, 6u);
  struct Case {
    const char* what;
    Band band;
    Mapped mapped;
    bool managerReadsLayers;
    LayerRequest expected;
  };
  const Case cases[] = {
      // Read when the window is mapped: the property, whoever manages the window then.
      {"topmost, unmapped", Band::Topmost, Mapped::No, false, {LayerRoute::SetProperty, 6}},
      {"topmost, unmapped, layers read",
       Band::Topmost,
       Mapped::No,
       true,
       {LayerRoute::SetProperty, 6}},
      // The normal band is the manager's default: a layer left from before goes.
      {"normal, unmapped", Band::Normal, Mapped::No, true, {LayerRoute::DeleteProperty, 4}},
      // A mapped window's property is not read again: the manager is asked.
      {"topmost, mapped, layers read", Band::Topmost, Mapped::Yes, true, {LayerRoute::Message, 6}},
      {"normal, mapped, layers read", Band::Normal, Mapped::Yes, true, {LayerRoute::Message, 4}},
      // A manager without layers has EWMH's above state alone.
      {"topmost, mapped, no layers", Band::Topmost, Mapped::Yes, false, {LayerRoute::None, 6}},
      {"normal, mapped, no layers", Band::Normal, Mapped::Yes, false, {LayerRoute::None, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LayerRequest request = LayerRequestFor(c.band, c.mapped, c.managerReadsLayers);
    EXPECT_EQ(int(request.route), int(c.expected.route));
    EXPECT_EQ(request.layer, c.expected.layer);
  }
}

}  // namespace
}  // namespace win32test
