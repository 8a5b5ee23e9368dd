// Registration of the game's file types as the desktop's MIME types.
#include "FileTypes.h"

#include "MimePackage.h"

using namespace Qt::StringLiterals;

namespace brixo {

QString MimeTypeName(const FileType& type) {
    const QString typeName = QString::fromLatin1(type.typeName);
    // "Brixo4.Scenario" has its dot at 6, so mid(7) gives "Scenario", lowered to "scenario".
    // Without a dot, indexOf gives -1 and the whole name is used.
    const QString kind = typeName.mid(typeName.indexOf(u'.') + 1).toLower();
    return u"application/x-brixo4-"_s + kind;
}

QString IconResource(const FileType& type) {
    return u":/icons/brixo4-"_s + QString::fromLatin1(type.extension) + u".png"_s;
}

bool RegisterFileTypes() {
    QList<MimeTypeInfo> types;
    for (const FileType& type : kFileTypes)
        types.append({MimeTypeName(type), QString::fromLatin1(type.description),
                      u"*."_s + QString::fromLatin1(type.extension), IconResource(type)});
    // All nine types go into the one package "brixo4"; its result is not checked.
    InstallMimePackage(u"brixo4"_s, types);
    return true;
}

} // namespace brixo
