// The confirmation dialog: a message of the string table with OK, an optional Cancel, and the
// check box "do not show this message again".
#include "ConfirmMessageDialog.h"

#include "Skin.h"
#include "SkinnedButton.h"
#include "StringTable.h"
#include "TransparentStatic.h"
#include "WindowBackground.h"

#include <QCheckBox>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// These are places in dialog coordinates, and they stay fitting because the dialog's size is fixed
// below.
constexpr QSize kDialogSize{360, 150};
constexpr QRect kIconPlace{12, 14, 32, 32};
constexpr QRect kTextPlace{56, 12, 292, 72};
constexpr QRect kCheckBoxPlace{56, 88, 292, 20};
constexpr QRect kOkPlace{80, 116, 90, 24};
constexpr QRect kCancelPlace{190, 116, 90, 24};
// The image of the large image list that marks a question or hint.
constexpr int kQuestionImage = 3;

} // namespace

ConfirmMessageDialog::ConfirmMessageDialog(int messageId, bool withCancel, bool festiveCaptions,
                                           const Skin& skin, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), skin_(skin) {
    setObjectName(u"dlg148"_s);
    setWindowTitle(Str("D148.0"));
    setFixedSize(kDialogSize);
    new WindowBackground(this, &skin.DialogBackground());

    auto* text = new TransparentStatic(Str(messageId), this);
    // A numeric object name like this one is what InstallContextHelp reads as a control's help
    // number.
    text->setObjectName(u"1317"_s);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text->setGeometry(kTextPlace);
    // This is an empty placeholder that only marks where paintEvent draws the question image;
    // hiding it also drops the image, since DrawImageOverControl checks its visibility.
    iconPlace_ = new QWidget(this);
    iconPlace_->setObjectName(u"1316"_s);
    iconPlace_->setGeometry(kIconPlace);
    dontShowBox_ = new QCheckBox(Str("D148.1315"), this);
    dontShowBox_->setObjectName(u"1315"_s);
    dontShowBox_->setGeometry(kCheckBoxPlace);

    SkinnedButton* ok = skin.MakeButton(this, 1, festiveCaptions ? Str(57499) : Str("D148.1"));
    // Cancel is always created and only hidden when not wanted, so the reject connection below
    // exists either way.
    SkinnedButton* cancel = skin.MakeButton(this, 2, festiveCaptions ? Str(57500) : Str("D148.2"));
    ok->setGeometry(kOkPlace);
    cancel->setGeometry(kCancelPlace);
    if (!withCancel) {
        cancel->hide();
        // With Cancel hidden, OK moves halfway towards Cancel's place: 80 + (190 - 80) / 2 = 135,
        // at the same top.
        ok->move(kOkPlace.left() + (kCancelPlace.left() - kOkPlace.left()) / 2, kOkPlace.top());
    }
    text->setFont(skin.MenuFont());
    dontShowBox_->setFont(skin.MenuFont());
    // As the default button, OK is what Enter presses.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Accept, reject and closing the window all end here, so the box's state is read for every way
// out, before the dialog closes.
void ConfirmMessageDialog::done(int result) {
    dontShowAgain_ = dontShowBox_->isChecked();
    QDialog::done(result);
}

// The base class paints first, and then the image goes on top at the placeholder's position; the
// painter paints on the dialog, which is the placeholder's parent.
void ConfirmMessageDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    DrawImageOverControl(skin_.LargeImages(), kQuestionImage, painter, iconPlace_);
}

} // namespace brixo
