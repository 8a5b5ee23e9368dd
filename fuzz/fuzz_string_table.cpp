// Fuzzes the string-table reader on arbitrary file bytes: looks up keys, and writes the table
// back in the file format, which must read back to the same table.
#include "Invariant.h"
#include "StringTable.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>

namespace brixo::fuzz {
namespace {

// The text as the file writes it: line breaks and backslashes escaped.
QString Escaped(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\')
            escaped += QStringLiteral("\\\\");
        else if (c == u'\n')
            escaped += QStringLiteral("\\n");
        else
            escaped += c;
    }
    return escaped;
}

// Every entry as one "key=text" line. Lines end in CR LF: the reader drops one CR at a line's
// end, so a text that itself ends in CR survives.
QString Written(const StringTable& table) {
    QString file;
    for (const QString& key : table.Keys()) {
        file += key;
        file += u'=';
        file += Escaped(table.Text(key));
        file += QStringLiteral("\r\n");
    }
    return file;
}

std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

void CheckKeys(const StringTable& table) {
    const QList<QString> keys = table.Keys();
    if (keys.size() != table.Size())
        Abort("the table's size and its keys disagree");
    for (const QString& key : keys) {
        if (key.isEmpty() || key.startsWith(u'#') || key.contains(u'=') || key.contains(u'\n'))
            Abort("the table has a key that no line can hold: " + Utf8(key));
        if (!table.Contains(key))
            Abort("a listed key is not found: " + Utf8(key));
    }
    for (const QString& unknown : {QString(), QStringLiteral("#"), QStringLiteral("a=b")}) {
        if (table.Contains(unknown) || !table.Text(unknown).isEmpty())
            Abort("the table has a text for a key that no line can hold");
    }
}

void CheckSameTable(const StringTable& read, const StringTable& original, const char* what) {
    if (read.Size() != original.Size())
        Abort(std::string(what) + " has another number of entries");
    for (const QString& key : original.Keys()) {
        if (!read.Contains(key) || read.Text(key) != original.Text(key))
            Abort(std::string(what) + " has another text for " + Utf8(key));
    }
}

} // namespace
} // namespace brixo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace brixo;
    using namespace brixo::fuzz;
    const QString content =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    StringTable table;
    table.AddText(content);
    CheckKeys(table);
    // The keys the frontend asks for most: a string id and a dialog text.
    for (const QString& key : {QStringLiteral("57344"), QStringLiteral("D136.1196")}) {
        if (!table.Contains(key) && !table.Text(key).isEmpty())
            Abort("an unknown key has a text: " + Utf8(key));
    }

    const QString written = Written(table);
    StringTable reread;
    reread.AddText(written);
    CheckSameTable(reread, table, "the written table");
    // Adding the same entries again replaces every text by itself.
    table.AddText(written);
    CheckSameTable(table, reread, "the table with its own entries added again");
    return 0;
}
