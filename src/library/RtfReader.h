// Our own small reader of the Rich Text Format that round and folder descriptions are written in.
#pragma once

#include <QByteArray>
#include <QString>

class QObject;
class QTextDocument;

namespace brixo {

// Reads the description bytes `rtf` into a new document owned by `parent`, with `fontFamily` as
// the face of all its text. It understands paragraphs and line breaks, bold, italic, underline,
// hidden text, font sizes, colours from the colour table, paragraph alignment, `\'xx` bytes
// (Windows-1252) and `\uN` characters with their `\ucN` replacement counts; font tables, style
// sheets, document information, pictures and every `\*` destination are skipped, and unknown
// control words are ignored. Bytes that do not start with "{\rtf" are shown as plain text.
// Any input gives a document: time and memory grow linearly with its size, and groups nested
// deeper than a fixed limit are dropped. A long stretch without blanks gets invisible break
// opportunities (zero width spaces), so that laying the text out in lines stays fast too.
QTextDocument* ReadRtf(const QByteArray& rtf, const QString& fontFamily, QObject* parent);

} // namespace brixo
