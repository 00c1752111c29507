// The GNOME layer hint of a top-level window, through Qt's own connection to the X server.
#include "platform/win32/internal/LayerHint.h"

#include <xcb/xcb.h>

#include <QWindow>
#include <string_view>

#include "platform/win32/internal/Desktop.h"
#include "platform/win32/internal/XcbReply.h"

namespace win32::internal {

namespace {

// Shorthand for the reply holder used below; ReplyPtr and XcbReply name the same template.
template <typename Reply>
using ReplyPtr = XcbReply<Reply>;

// A manager that reads the GNOME hints lists them on the root window; the list goes when it does.
bool ManagerReadsLayers(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t layer) {
  // The request reads up to 64 32-bit units of the root window's _WIN_PROTOCOLS property, asking
  // for atoms. The atom is made if the server lacks it, so the lookup itself does not fail for
  // want of a name.
  ReplyPtr<xcb_get_property_reply_t> protocols(xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, root, DesktopAtom("_WIN_PROTOCOLS", AtomLookup::MakeIt),
                       XCB_ATOM_ATOM, 0, 64),
      nullptr));
  // No property, or one whose items are not 32 bits wide, counts as a manager that does not read
  // layers.
  if (!protocols || protocols->format != 32) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(protocols.get()));
  // The value length is in bytes; with 4-byte atoms a 12-byte list holds 3 entries to scan.
  const int count = xcb_get_property_value_length(protocols.get()) / int(sizeof(xcb_atom_t));
  for (int i = 0; i < count; ++i) {
    if (atoms[i] == layer) return true;
  }
  return false;
}

}  // namespace

// Route table: an unmapped topmost window gets the property set to the on-top layer, and an
// unmapped normal one has it deleted. A mapped window gets a client message only when the manager
// lists _WIN_LAYER; otherwise nothing is sent. For example, Normal, Mapped::Yes and a silent
// manager give None.
LayerRequest LayerRequestFor(Band band, Mapped mapped, bool managerReadsLayers) {
  const std::uint32_t layer = band == Band::Topmost ? kLayerOnTop : kLayerNormal;
  if (mapped == Mapped::No) {
    return {band == Band::Topmost ? LayerRoute::SetProperty : LayerRoute::DeleteProperty, layer};
  }
  return {managerReadsLayers ? LayerRoute::Message : LayerRoute::None, layer};
}

void TellLayer(QWindow* window, Band band, Mapped mapped) {
  xcb_connection_t* connection = DesktopConnection();
  const xcb_window_t native = NativeWindowOf(window);
  const xcb_window_t root = DesktopRoot();
  // Without an X connection, a native window or a root there is nothing to tell, and the call does
  // nothing.
  if (connection == nullptr || native == XCB_NONE || root == XCB_NONE) return;
  const xcb_atom_t layerAtom = DesktopAtom("_WIN_LAYER", AtomLookup::MakeIt);
  if (layerAtom == XCB_ATOM_NONE) return;
  // The protocol list is fetched only for mapped windows, because the unmapped routes never look
  // at it.
  const bool reads = mapped == Mapped::Yes && ManagerReadsLayers(connection, root, layerAtom);
  const LayerRequest request = LayerRequestFor(band, mapped, reads);
  switch (request.route) {
    case LayerRoute::None:
      return;
    case LayerRoute::SetProperty:
      xcb_change_property(connection, XCB_PROP_MODE_REPLACE, native, layerAtom, XCB_ATOM_CARDINAL,
                          32, 1, &request.layer);
      break;
    case LayerRoute::DeleteProperty:
      xcb_delete_property(connection, native, layerAtom);
      break;
    case LayerRoute::Message: {
      // The layer, then the time of the request (none: now).
      xcb_client_message_event_t message{};
      message.response_type = XCB_CLIENT_MESSAGE;
      message.format = 32;
      message.window = native;
      message.type = layerAtom;
      message.data.data32[0] = request.layer;
      // Sent to the root with the substructure masks so that the window manager, not the window,
      // receives it.
      xcb_send_event(connection, 0, root,
                     XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                     reinterpret_cast<const char*>(&message));
      break;
    }
  }
  // Every route that sends something needs this flush, because xcb buffers requests and nothing
  // here waits for a reply.
  xcb_flush(connection);
}

}  // namespace win32::internal
