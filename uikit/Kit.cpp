/*
 * Brings the kit up and down. Startup starts GDI+, builds the frame-dimension GUID and registers
 * the load dialog class, in that order, and exit drops the host and the GUID block.
 */
#include "uikit/Kit.h"

#include "platform/gdiplus/Gdiplus.h"
#include "uikit/FrameDimension.h"
#include "uikit/KitState.h"
#include "uikit/LoadDialog.h"

namespace uikit {

LayeredImageHost* CreateHost() {
  KitState& kit = Kit();
  // Any earlier host is destroyed here.
  kit.host = std::make_unique<LayeredImageHost>();
  return kit.host.get();
}

LayeredImageHost* Host() {
  return Kit().host.get();
}

void KitStartup() {
  const gdiplus::GdiplusStartupInput input;  // version 1, no callback, GDI+'s own thread
  gdiplus::GdiplusStartup(&Kit().gdiplusToken, &input, nullptr);
  PrepareFrameDimension();
  RegisterLoadDialogClass();
}

void KitExit() {
  Kit().host.reset();
  FreeFrameDimension();
}

}  // namespace uikit
