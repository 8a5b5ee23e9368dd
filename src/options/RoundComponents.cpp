// Listing, refusing, adding and deleting the entries of the round's working copy.
#include "RoundComponents.h"

#include "Q7Group.h"
#include "StringTable.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// Files that belong to object definitions, never to a round.
const QStringList kRefusedNames{u"Q7DefCore.q7b"_s, u"Graphics.bmp"_s};

// Whether `name` survives the way to Latin-1, as the group stores entry names.
bool IsLatin1Name(const QString& name) {
    return QString::fromLatin1(ToLatin1(name)) == name;
}

} // namespace

QStringList ListComponents(const QString& workingCopy) {
    QStringList names;
    Q7Group group;
    if (!group.Open(workingCopy.toStdString()))
        return names;
    group.ResetSearch();
    while (const Q7GroupEntry* entry = group.FindNextEntry("*.*"))
        names.append(QString::fromLatin1(entry->FileName));
    return names;
}

QString ComponentRefusal(const QString& fileName) {
    for (const QString& refused : kRefusedNames)
        if (fileName.compare(refused, Qt::CaseInsensitive) == 0)
            return FormatText(Str("X.ComponentRefused"), {fileName});
    if (!IsLatin1Name(fileName))
        return FormatText(Str("X.ComponentNameNotLatin1"), {fileName});
    return {};
}

bool AddComponent(const QString& workingCopy, const QString& path, QString& error) {
    Q7Group group;
    if (!group.Open(workingCopy.toStdString()) ||
        !group.Add(path.toStdString(), ToLatin1(QFileInfo(path).fileName())) || !group.Close()) {
        error = QString::fromStdString(group.GetError());
        return false;
    }
    return true;
}

bool DeleteComponent(const QString& workingCopy, const QString& name, QString& error) {
    Q7Group group;
    if (!group.Open(workingCopy.toStdString()) || !group.DeleteEntry(ToLatin1(name)) ||
        !group.Close()) {
        error = QString::fromStdString(group.GetError());
        return false;
    }
    return true;
}

} // namespace brixo
