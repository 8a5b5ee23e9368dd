// The frontend's texts by number or key: the built-in German table, overlaid by a language bundle.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <string>

namespace brixo {

// One table of texts. Keys are string numbers ("57344") or dialog keys ("D136.1196"); the file
// format is "key=text" per line with "\n" and "\\" escapes and "#" comment lines.
class StringTable {
public:
    // Reads a table file and adds its entries, replacing texts of keys already present.
    // Returns false when the file cannot be read.
    bool AddFile(const QString& path);
    void AddText(const QString& content);

    // The text of a key; empty when the key is unknown.
    QString Text(const QString& key) const;
    bool Contains(const QString& key) const { return texts_.contains(key); }
    qsizetype Size() const { return texts_.size(); }
    QList<QString> Keys() const { return texts_.keys(); }

    void Clear() { texts_.clear(); }

private:
    QHash<QString, QString> texts_;
};

// The process's table: the built-in German texts, then those of the active language bundle.
StringTable& Strings();
// Drops the texts of a language bundle: the process's table holds the built-in texts again.
void ResetStrings();

// Shorthands for the process's table.
QString Str(int id);
QString Str(const char* key);
// Fills the placeholders of a table text in order with `args`: "%s", "%d", "%i" and "%u" each
// take the next argument, "%%" is one "%". Arguments are never read as formats themselves, and
// a placeholder without an argument is left out.
QString FormatText(const QString& format, const QStringList& args);
// The text of control `controlId` of dialog `dialogId` ("D<dialog>.<control>").
QString DialogText(int dialogId, int controlId);
// The text of the numbered key `prefix`<number> ("X.Key32", "X.Color3").
QString NumberedText(const char* prefix, int number);
// The label `number` of dialog `dialogId` ("D<dialog>.s<number>"), which has no control number.
QString DialogLabel(int dialogId, int number);
// `text` as the Latin-1 bytes the game's records and file names hold.
std::string ToLatin1(const QString& text);

// A text field of a record: Latin-1, ending at its first NUL or at the field's end.
template <size_t N> QString FromLatin1Field(const std::array<char, N>& field) {
    size_t length = 0;
    while (length < N && field[length] != '\0')
        ++length;
    return QString::fromLatin1(field.data(), static_cast<qsizetype>(length));
}

} // namespace brixo
