// The place of a player's portrait: the picture stretched over the whole control, or nothing.
#pragma once

#include <QLabel>

namespace brixo {

class Dib;

class PortraitView : public QLabel {
    Q_OBJECT

public:
    explicit PortraitView(QWidget* parent = nullptr);

    // Shows `portrait`; a portrait that is not valid shows nothing.
    void SetPortrait(const Dib& portrait);
    void Clear();
    bool HasPortrait() const { return !pixmap().isNull(); }
};

} // namespace brixo
