// The components of the round being edited: the entries of its working copy as the page
// "Komponenten" lists and changes them. Adding takes any file under its own name, except the
// files of object definitions; deleting removes one entry.
#pragma once

#include <QString>
#include <QStringList>

namespace brixo {

// The entry names of the working copy in the group's order; none when it cannot be opened.
QStringList ListComponents(const QString& workingCopy);

// Why a file named `fileName` cannot be a component, in words: it belongs to the object
// definitions (whatever its case), or its name cannot be stored in a group (Latin-1). Empty when
// it can be one.
QString ComponentRefusal(const QString& fileName);

// Adds the file at `path` under its own name (one that ComponentRefusal takes), replacing an
// entry of that name, or deletes the entry `name`. The working copy is rewritten completely or
// not at all; on a failure `error` receives the group's reason.
bool AddComponent(const QString& workingCopy, const QString& path, QString& error);
bool DeleteComponent(const QString& workingCopy, const QString& name, QString& error);

} // namespace brixo
