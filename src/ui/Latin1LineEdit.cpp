// A one-line text field limited to Latin-1 characters and a record field's capacity.
#include "Latin1LineEdit.h"

#include "StringTable.h"

#include <QValidator>

namespace brixo {
namespace {

// Refuses any input with a character beyond Latin-1 or a control character.
class Latin1Validator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        for (const QChar c : input)
            if (c.unicode() > 0xFF || c.unicode() < 0x20)
                return Invalid;
        return Acceptable;
    }
};

} // namespace

Latin1LineEdit::Latin1LineEdit(int maxLength, QWidget* parent) : QLineEdit(parent) {
    setMaxLength(maxLength);
    setValidator(new Latin1Validator(this));
    setTextMargins(3, 0, 3, 0);
}

std::string Latin1LineEdit::Latin1Text() const {
    return ToLatin1(text());
}

} // namespace brixo
