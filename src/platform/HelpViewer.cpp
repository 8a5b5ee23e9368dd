// The help window over the HTML help file.
#include "HelpViewer.h"

#include "PathUtil.h"
#include "StringTable.h"

#include <QFileInfo>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <optional>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// String id passed to Str for the window title when the loaded help file has no title of its own.
constexpr int kTitleId = 57344;

// The anchor's spelling from the file is kept because scrollToAnchor needs that exact name, while
// FindAnchor matches without case.
struct AnchorPlace {
    QString name; // as written in the file
    QTextBlock block;
};

// The block holding the anchor `name` (compared without case).
std::optional<AnchorPlace> FindAnchor(const QTextDocument& document, const QString& name) {
    // Blocks and fragments are walked in document order, so the first match wins; asking for
    // "ctx5" finds an anchor written "Ctx5".
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QStringList names = fragment.fragment().charFormat().anchorNames();
            for (const QString& anchor : names)
                if (anchor.compare(name, Qt::CaseInsensitive) == 0)
                    return AnchorPlace{anchor, block};
        }
    }
    return std::nullopt;
}

} // namespace

QString ChooseHelpFile(const QString& gamePath, const QString& languageCode) {
    // gamePath is joined to the name with no separator added, so it must already end with one.
    const std::string name = FindNameNoCase(
        gamePath.toStdString(), (u"Brixo4"_s + languageCode + u".html"_s).toStdString());
    const QString candidate = gamePath + QString::fromStdString(name);
    return !name.empty() && QFileInfo(candidate).isFile() ? candidate : gamePath + u"brixo4.html"_s;
}

HelpViewer::HelpViewer(const QString& helpFile, QWidget* parent)
    : QDialog(parent), helpFile_(helpFile), browser_(new QTextBrowser(this)) {
    setObjectName(u"HelpViewer"_s);
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 480);
    // Load must run before the title is read, since documentTitle comes from the loaded source;
    // loaded_ then gates every Show and ContextText call.
    loaded_ = Load();
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? Str(kTitleId) : title);
}

bool HelpViewer::Load() {
    const QFileInfo file(helpFile_);
    if (!file.isFile() || !file.isReadable())
        return false;
    browser_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()), QTextDocument::HtmlResource);
    // A file that opens but yields an empty document also counts as not loaded.
    return !browser_->document()->isEmpty();
}

void HelpViewer::Present() {
    show();
    raise();
    activateWindow();
}

bool HelpViewer::ShowContents() {
    if (!loaded_)
        return false;
    Present();
    // The dialog is reused, so a position left by an earlier ShowKeyword is reset to the top.
    browser_->verticalScrollBar()->setValue(0);
    return true;
}

bool HelpViewer::ShowKeyword(const QString& keyword) {
    if (!loaded_)
        return false;
    const std::optional<AnchorPlace> place = FindAnchor(*browser_->document(), keyword);
    if (!place) {
        // An unknown keyword still opens the window at the start, but the caller gets false.
        ShowContents();
        return false;
    }
    Present();
    browser_->scrollToAnchor(place->name);
    return true;
}

QString HelpViewer::ContextText(int id) const {
    if (!loaded_)
        return {};
    const std::optional<AnchorPlace> place =
        FindAnchor(*browser_->document(), u"ctx"_s + QString::number(id));
    // simplified turns the paragraph's line breaks and runs of spaces into single spaces.
    return place ? place->block.text().simplified() : QString();
}

} // namespace brixo
