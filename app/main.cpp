#include "app/Startup.h"

// The tool reads no command line: whatever arguments it is started with change nothing.
int main() {
  return app::Run();
}
