// The about box: the picture with an OK button; a double click tells the program versions.
#pragma once

#include "Dib.h"

#include <QDialog>

namespace brixo {

class FrontendApp;

class AboutBox : public QDialog {
    Q_OBJECT

public:
    AboutBox(FrontendApp& app, QWidget* parent);

    // "Menüsystem Version: <frontend>" and "Engine Version: <engine>", from the markers in
    // the two programs of the game folder (empty for a missing program).
    QString VersionText() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    FrontendApp& app_;
    Dib background_;
    QPoint dragOffset_;
};

} // namespace brixo
