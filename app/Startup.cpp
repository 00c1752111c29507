#include "app/Startup.h"

#include "app/SplashWindow.h"
#include "assets/Assets.h"
#include "platform/runtime/Runtime.h"
#include "uikit/Kit.h"

namespace app {

int Run() {
  return RunWith(SplashWindowForm(), uikit::KitExit);
}

int RunWith(const runtime::FormSpec& firstWindow, void (*exitRoutine)()) {
  runtime::Initialise();
  runtime::SetProgramIcon(assets::ProgramIcon());
  // The host must exist before the splash is loaded, since the splash's created handler attaches
  // it, and GDI+ must be up before the first frame is decoded.
  uikit::CreateHost();
  runtime::SetExitRoutine(exitRoutine);
  uikit::KitStartup();
  return runtime::RunFirstWindow(firstWindow);
}

}  // namespace app
