// The button strip beside an id list box: plus, minus and add stacked from top to bottom (the
// pictures of bitmap 124), each doing to its list what the key would do.
#pragma once

#include <QWidget>

namespace brixo {

class IdListBox;

class IdListButtons : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kSize{23, 52};

    IdListButtons(IdListBox* list, QWidget* parent = nullptr);

    QSize sizeHint() const override { return kSize; }

private:
    IdListBox* list_;
};

} // namespace brixo
