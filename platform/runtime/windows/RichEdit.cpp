// The hidden rich-text box: a text buffer that is never shown, so it keeps its text as values and
// makes no window (a rich edit control would only copy and convert a file's whole text on every
// load). Its text is kept byte for byte (a lone CR or LF stays as it is), with no length limit.
#include "platform/runtime/windows/internal/Controls.h"

namespace runtime::internal {

namespace {

class RichEdit final : public DataControl<Control> {
 public:
  explicit RichEdit(const ControlSpec& spec) : DataControl(spec) {}
};

}  // namespace

std::unique_ptr<ControlParts> MakeRichEdit(const ControlContext& context) {
  return std::make_unique<RichEdit>(context.spec);
}

}  // namespace runtime::internal
