// The kinds of control a form row can name, each to its backend's maker; built into both backends.
#include "platform/runtime/internal/ControlMakers.h"

namespace runtime::internal {

ControlMaker MakerOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::GroupBox:
      return MakeGroupBox;
    case ControlKind::Label:
      return MakeLabel;
    case ControlKind::EditBox:
      return MakeEditBox;
    case ControlKind::PushButton:
      return MakePushButton;
    case ControlKind::CheckBox:
      return MakeCheckBox;
    case ControlKind::RichEdit:
      return MakeRichEdit;
    case ControlKind::ListView:
      return MakeListView;
    case ControlKind::StatusBar:
      return MakeStatusBar;
    case ControlKind::FileDialog:
      return MakeFileDialog;
    case ControlKind::Timer:
      return MakeTimer;
  }
  return nullptr;
}

}  // namespace runtime::internal
