// The frontend's texts by number or key: parsing of table files and the process's table.
#include "StringTable.h"

#include <QFile>

namespace brixo {
namespace {

// The German texts compiled into the program.
const QString kBuiltInTable = QStringLiteral(":/strings/de.txt");

// Only "\n" and "\\" are escapes; any other backslash, including a last one, is kept. In "\\n" the
// pair "\\" is consumed first, giving a backslash followed by a plain "n".
QString Unescape(QStringView text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size()) {
            if (text[i + 1] == u'n') {
                result += u'\n';
                ++i;
                continue;
            }
            if (text[i + 1] == u'\\') {
                result += u'\\';
                ++i;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

} // namespace

bool StringTable::AddFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // An empty file still counts as read and adds nothing.
    AddText(QString::fromUtf8(file.readAll()));
    return true;
}

void StringTable::AddText(const QString& content) {
    // Dropping a trailing '\r' lets files with either line ending parse the same way.
    for (QStringView line : QStringView(content).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype separator = line.indexOf(u'=');
        // A line without '=' (-1) or with an empty key (0) is skipped. Everything after the first
        // '=' is the text, so a text may contain '='.
        if (separator <= 0)
            continue;
        // insert replaces an existing key, which is how a later file overlays the built-in texts.
        texts_.insert(line.left(separator).toString(), Unescape(line.mid(separator + 1)));
    }
}

QString StringTable::Text(const QString& key) const {
    return texts_.value(key);
}

StringTable& Strings() {
    // The table is built once, on the first call, with the built-in texts.
    static StringTable table = [] {
        StringTable builtIn;
        builtIn.AddFile(kBuiltInTable);
        return builtIn;
    }();
    return table;
}

// If the built-in file cannot be read, the table stays empty.
void ResetStrings() {
    Strings().Clear();
    Strings().AddFile(kBuiltInTable);
}

QString Str(int id) {
    return Strings().Text(QString::number(id));
}

QString Str(const char* key) {
    return Strings().Text(QString::fromLatin1(key));
}

QString NumberedText(const char* prefix, int number) {
    return Strings().Text(QString::fromLatin1(prefix) + QString::number(number));
}

// DialogText(136, 1196) looks up "D136.1196".
QString DialogText(int dialogId, int controlId) {
    return Strings().Text(QStringLiteral("D%1.%2").arg(dialogId).arg(controlId));
}

QString DialogLabel(int dialogId, int number) {
    return Strings().Text(QStringLiteral("D%1.s%2").arg(dialogId).arg(number));
}

// Characters outside Latin-1 become '?' in the bytes.
std::string ToLatin1(const QString& text) {
    return text.toLatin1().toStdString();
}

// Tracing "%s of %d%%" with {"3", "5"} gives "3 of 5%". A '%' at the very end, or one before an
// unknown letter such as "%x", is copied unchanged.
QString FormatText(const QString& format, const QStringList& args) {
    QString text;
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c != u'%' || i + 1 == format.size()) {
            text += c;
            continue;
        }
        // The pre-increment consumes the character after '%', so the loop resumes past both.
        const QChar kind = format[++i];
        if (kind == u'%')
            text += u'%';
        else if (kind == u's' || kind == u'd' || kind == u'i' || kind == u'u')
            text += next < args.size() ? args[next++] : QString();
        else
            text += c, text += kind;
    }
    return text;
}

} // namespace brixo
