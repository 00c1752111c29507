/*
 * Shows the status box that matches the given state and hides the other two, which share the same
 * place.
 */
#include "editor/OperationStatus.h"

#include "editor/MainWindowNames.h"

namespace editor {

void SetOperationStatus(runtime::Window& window, OperationStatus status) {
  window.Get(kWaitingStatus).SetVisible(status == OperationStatus::Waiting);
  window.Get(kBusyStatus).SetVisible(status == OperationStatus::Busy);
  window.Get(kSuccessStatus).SetVisible(status == OperationStatus::Success);
}

}  // namespace editor
