// A one-line text field for texts that end up in the game's records: it takes only characters
// that Latin-1 can hold and no more than the record field's capacity.
#pragma once

#include <QLineEdit>
#include <string>

namespace brixo {

class Latin1LineEdit : public QLineEdit {
    Q_OBJECT

public:
    Latin1LineEdit(int maxLength, QWidget* parent = nullptr);

    // The text as the records keep it.
    std::string Latin1Text() const;
};

} // namespace brixo
