// Measuring a form's texts ahead: the system lays out a control's text when it paints it, with
// fonts it has ready, so there is nothing to prepare.
#include "platform/runtime/Runtime.h"

namespace runtime {

void PrepareFormTexts(const FormSpec&) {}

}  // namespace runtime
