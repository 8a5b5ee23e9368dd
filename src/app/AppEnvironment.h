// Where the program finds itself and the system's folders; tests put everything into temporary
// folders instead.
#pragma once

#include <QString>

namespace brixo {

struct AppEnvironment {
    QString gamePath;  // the folder of the program, ending with '/'
    QString startPath; // the current folder at start, ending with '/'
    // The user's own temporary folder inside the system's one (made owner-only at start), may
    // be empty.
    QString systemTempPath;
    // Used when that folder cannot be made the user's own or is not writable.
    QString fallbackTempPath;
    QString lockFolder;  // where the single-instance lock lives; empty: the usual place
    int screenDepth = 0; // bits per pixel of the screen; 0 asks the screen

    // The environment of the running program.
    static AppEnvironment FromSystem();
};

// `path` with a final '/' (unless empty).
QString WithSlash(const QString& path);

} // namespace brixo
