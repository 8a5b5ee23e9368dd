// Where the program finds itself and the system's folders; tests put everything into temporary
// folders instead.
#pragma once

#include <QString>

namespace brixo {

struct AppEnvironment {
    QString gamePath;         // the folder of the program, ending with '/'
    QString startPath;        // the current folder at start, ending with '/'
    QString systemTempPath;   // the system's temporary folder, may be empty
    QString fallbackTempPath; // used when the system's temporary folder is not writable
    QString lockFolder;       // where the single-instance lock lives; empty: the usual place
    int screenDepth = 0;      // bits per pixel of the screen; 0 asks the screen

    // The environment of the running program.
    static AppEnvironment FromSystem();
};

// `path` with a final '/' (unless empty).
QString WithSlash(const QString& path);

} // namespace brixo
