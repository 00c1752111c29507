/*
 * Runs on the window's created event: it applies theming, sets on-top from the check box and
 * disables modify until a row is picked or loaded. It then empties the table and input boxes and
 * shows the waiting status.
 */
#include "editor/InitialSetUp.h"

#include <string_view>

#include "editor/AlwaysOnTop.h"
#include "editor/MainWindowNames.h"
#include "editor/OperationStatus.h"
#include "editor/WeaponBoxes.h"
#include "platform/runtime/Runtime.h"

namespace editor {

namespace {
constexpr int kSilverScheme = 3;
}  // namespace

void InitialSetUp(runtime::Window& window) {
  runtime::EnableTheming(kSilverScheme);
  FollowOnTopBox(window);
  window.Get(kModifyButton).SetDisabled(true);
  window.List(kWeaponTable).DeleteAllRows();
  for (std::string_view box : WeaponBoxNames()) window.Get(box).SetText({});
  SetOperationStatus(window, OperationStatus::Waiting);
}

}  // namespace editor
