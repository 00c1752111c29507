#pragma once
// The Qt application the runtime starts on the GUI thread. Qt gets the program's name alone, so
// the process's own arguments never reach it; where a session offers an X server and nobody chose
// a Qt platform, the xcb platform is asked for, since only there can a client place its windows
// and keep one on top. Qt's own texts (dialog labels, standard buttons) follow the user's locale.

#include <memory>
#include <string>
#include <vector>

class QApplication;

namespace runtime::internal {

// The arguments Qt is started with: `program`, then "-platform xcb" when `display` (the X
// display's name) is set and `chosenPlatform` (the user's choice of a Qt platform) is not.
// Either may be null, which counts as not set; so does the empty text.
std::vector<std::string> QtArguments(const std::string& program, const char* display,
                                     const char* chosenPlatform);

// A new Qt application with QtArguments for this process and its session. It owns the argument
// texts it was given. Fatal (Qt's own message) when no platform can be started.
std::unique_ptr<QApplication> MakeApplication();

// Replaces the Qt translations installed by an earlier call with Qt's own for the default locale
// (the user's unless a default was set), from Qt's translations folder. True when there is one;
// without one Qt's texts stay English. The application's layout stays left to right whatever
// the translation says, since the forms place their controls themselves.
bool InstallQtTranslations();

}  // namespace runtime::internal
