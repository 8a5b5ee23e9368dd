// The about box: the picture with an OK button; a double click tells the program versions.
#include "AboutBox.h"

#include "FileVersion.h"
#include "FrontendApp.h"
#include "Skin.h"
#include "SkinnedButton.h"
#include "StringTable.h"
#include "UserQuestions.h"
#include "WindowBackground.h"

#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// The OK button's top edge in window pixels, the same with or without the picture.
constexpr int kButtonTop = 190;
constexpr QSize kButtonSize{75, 23};
// The window's size when picture 159 is not valid; wide and high enough for the button at its
// fixed top.
constexpr QSize kSizeWithoutPicture{400, 250};

} // namespace

AboutBox::AboutBox(FrontendApp& app, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), app_(app) {
    setObjectName(u"dlg125"_s);
    background_.LoadResource(159);
    new WindowBackground(this, &background_);
    setFixedSize(background_.IsValid() ? background_.Size() : kSizeWithoutPicture);
    SkinnedButton* ok = app.Look().MakeButton(this, 1, Str("D125.1"));
    // Centred across the window: at 400 pixels wide, x = (400 - 75) / 2 = 162, so the button spans
    // 162 to 237 at y 190.
    ok->setGeometry(QRect(QPoint((width() - kButtonSize.width()) / 2, kButtonTop), kButtonSize));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Without a parent the dialog is not moved here.
    if (parent)
        move(parent->geometry().center() - rect().center());
}

QString AboutBox::VersionText() const {
    return Str(57524) + u": "_s + ReadFileVersion(app_.Paths().game + u"brixo4"_s) + u'\n' +
           Str(57525) + u": "_s + ReadFileVersion(app_.Paths().game + u"Brixo.q7x"_s);
}

// The whole window counts as its caption: it can be dragged by any point.
void AboutBox::mousePressEvent(QMouseEvent* event) {
    // Keeps the press point's offset from the frame's corner, so a drag holds that point under the
    // cursor.
    if (event->button() == Qt::LeftButton)
        dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void AboutBox::mouseMoveEvent(QMouseEvent* event) {
    // Uses the offset stored by the last left press.
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPosition().toPoint() - dragOffset_);
}

void AboutBox::mouseDoubleClickEvent(QMouseEvent*) {
    // Any button's double click shows the versions.
    app_.Questions().ShowMessage(this, VersionText(), MessageIcon::Information);
}

} // namespace brixo
