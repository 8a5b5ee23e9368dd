// The questions of a promotion: a new rank name and the promoted player's comment.
#include "PromotionDialogs.h"

#include "Dib.h"
#include "Latin1LineEdit.h"
#include "Skin.h"
#include "SkinnedButton.h"
#include "StringTable.h"
#include "TransparentStatic.h"
#include "WindowBackground.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// Character limits handed to each Latin1LineEdit: the rank name field takes at most
// kRankNameLength characters and the comment field at most kCommentLength.
constexpr int kRankNameLength = 30;
constexpr int kCommentLength = 100;
constexpr int kNewRankText = 57354;
constexpr int kPromotionBackground = 163;

// The shared frame of both dialogs: a caption, a fixed size and the menu font everywhere.
void SetUpDialog(QDialog& dialog, int id, const Skin& look) {
    // Object name and caption both come from the dialog id, so id 137 gives the object name
    // "dlg137" and the caption DialogText(137, 0).
    dialog.setObjectName(u"dlg%1"_s.arg(id));
    dialog.setWindowTitle(DialogText(id, 0));
    dialog.setFont(look.MenuFont());
}

// The skin builds the button with control id 1 and the dialog's text 1. Making it the default lets
// Enter in the line edit close the dialog through accept.
SkinnedButton* AddOkButton(QDialog& dialog, int id, const Skin& look, QBoxLayout* layout) {
    SkinnedButton* ok = look.MakeButton(&dialog, 1, DialogText(id, 1));
    ok->setDefault(true);
    ok->setMinimumSize(90, 24);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    return ok;
}

// A function-local static, so the resource is loaded once, on the first promotion dialog, and
// shared by every later one. A failed load is not retried.
const Dib& PromotionBackground() {
    static const Dib background = [] {
        Dib picture;
        picture.LoadResource(kPromotionBackground);
        return picture;
    }();
    return background;
}

} // namespace

RankNameDialog::RankNameDialog(const Skin& look, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    constexpr int kId = 137;
    SetUpDialog(*this, kId, look);
    // Parented to the dialog, so Qt deletes the background together with the dialog.
    new WindowBackground(this, &look.DialogBackground());
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new TransparentStatic(Str("D137.s1"), this);
    name_ = new Latin1LineEdit(kRankNameLength, this);
    name_->setObjectName(u"1202"_s);
    // The buddy lets the prompt's mnemonic move focus into the name field.
    prompt->setBuddy(name_);
    name_->setAccessibleName(prompt->text());
    layout->addWidget(prompt);
    layout->addWidget(name_);
    AddOkButton(*this, kId, look, layout);
    // Only the width is fixed; the height follows the layout.
    setFixedWidth(320);
    name_->setFocus();
}

std::string RankNameDialog::Answer() const {
    return name_->Latin1Text();
}

PromotionDialog::PromotionDialog(const QString& promotionText, const Skin& look, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    constexpr int kId = 146;
    SetUpDialog(*this, kId, look);
    const Dib& background = PromotionBackground();
    // Without a valid picture the skin's dialog background is used and the size stays free. With a
    // valid picture the dialog takes exactly the picture's size.
    new WindowBackground(this, background.IsValid() ? &background : &look.DialogBackground());
    if (background.IsValid())
        setFixedSize(background.Size());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    auto* text = new TransparentStatic(promotionText, this);
    text->setObjectName(u"1314"_s);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    // The label text is looked up by its control id 1313 within dialog 146.
    auto* label = new TransparentStatic(DialogText(kId, 1313), this);
    label->setObjectName(u"1313"_s);
    comment_ = new Latin1LineEdit(kCommentLength, this);
    comment_->setObjectName(u"1312"_s);
    label->setBuddy(comment_);
    // The label text is copied with its '&' mnemonic markers removed, so "&Comment" is announced
    // as "Comment".
    comment_->setAccessibleName(QString(label->text()).remove(u'&'));
    // Stretch factor 1 gives the congratulation text all spare height, keeping label, field and
    // button at the bottom.
    layout->addWidget(text, 1);
    layout->addWidget(label);
    layout->addWidget(comment_);
    AddOkButton(*this, kId, look, layout);
    comment_->setFocus();
}

std::string PromotionDialog::Comment() const {
    return comment_->Latin1Text();
}

std::string AskRankName(const Skin& look, QWidget* parent) {
    RankNameDialog dialog(look, parent);
    // The exec result is not checked, so the answer is read however the dialog was closed.
    dialog.exec();
    const std::string answer = dialog.Answer();
    // An empty answer is replaced by the table text kNewRankText, converted to Latin-1.
    return answer.empty() ? ToLatin1(Str(kNewRankText)) : answer;
}

std::string AskPromotionComment(const QString& promotionText, const Skin& look, QWidget* parent) {
    PromotionDialog dialog(promotionText, look, parent);
    dialog.exec();
    // Read however the dialog ended, so closing it keeps whatever was typed, possibly nothing.
    return dialog.Comment();
}

} // namespace brixo
