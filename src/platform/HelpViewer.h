// The help window: the HTML help file in a text browser, its topics by keyword and the context
// texts of controls.
#pragma once

#include <QDialog>
#include <QString>

class QTextBrowser;

namespace brixo {

// The help file for a language: game path + "Brixo4" + code + ".html" when it exists (case
// ignored, as for the language bundles), else the program's own help file, game path +
// "brixo4.html".
QString ChooseHelpFile(const QString& gamePath, const QString& languageCode);

// Topics are anchors named after their keyword; the context text of control N is the paragraph
// that holds the anchor (or element id) "ctxN".
class HelpViewer : public QDialog {
    Q_OBJECT

public:
    explicit HelpViewer(const QString& helpFile, QWidget* parent = nullptr);

    // Show the window at the start of the file. False (and nothing shown) when the file cannot
    // be read.
    bool ShowContents();
    // Show the window scrolled to the topic `keyword`; at the start of the file when the file
    // has no such topic (then false).
    bool ShowKeyword(const QString& keyword);
    // The plain text of the paragraph of "ctx<id>"; empty when the file has none.
    QString ContextText(int id) const;

    const QString& HelpFile() const { return helpFile_; }

private:
    bool Load();
    void Present();

    QString helpFile_;
    QTextBrowser* browser_;
    bool loaded_ = false;
};

} // namespace brixo
