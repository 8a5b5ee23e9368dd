// Qt's own dialog texts follow the interface's language: the translations Debian installs beside
// Qt are loaded by language code and removed again.
#include "ToolkitTranslation.h"

#include "QtTestApplication.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// The caption Qt gives a new button box's Cancel button.
QString CancelCaption() {
    const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    return buttons.button(QDialogButtonBox::Cancel)->text().remove(u'&');
}

TEST(ToolkitTranslation, CancelSpeaksTheChosenLanguage) {
    struct Case {
        const char* code;
        bool installed;
        const char* cancel;
    };
    // English is Qt's own language: its translation file holds nothing to install.
    const Case cases[] = {
        {"DE", true, "Abbrechen"}, {"de", true, "Abbrechen"}, {"FR", true, "Annuler"},
        {"EN", false, "Cancel"},   {"XY", false, "Cancel"},   {"D", false, "Cancel"},
        {"..", false, "Cancel"},
    };
    for (const Case& c : cases) {
        ToolkitTranslation translation;
        EXPECT_EQ(translation.Apply(QString::fromLatin1(c.code)), c.installed) << c.code;
        EXPECT_EQ(CancelCaption(), QString::fromUtf8(c.cancel)) << c.code;
    }
    // Each translation is gone with its owner.
    EXPECT_EQ(CancelCaption(), u"Cancel"_s);
}

TEST(ToolkitTranslation, AnotherLanguageReplacesTheFormerOne) {
    ToolkitTranslation translation;
    ASSERT_TRUE(translation.Apply(u"DE"_s));
    ASSERT_EQ(CancelCaption(), u"Abbrechen"_s);
    EXPECT_FALSE(translation.Apply(u"XY"_s));
    EXPECT_FALSE(translation.IsInstalled());
    EXPECT_EQ(CancelCaption(), u"Cancel"_s);
    ASSERT_TRUE(translation.Apply(u"FR"_s));
    ASSERT_TRUE(translation.Apply(u"DE"_s));
    EXPECT_EQ(CancelCaption(), u"Abbrechen"_s);
    translation.Remove();
    EXPECT_EQ(CancelCaption(), u"Cancel"_s);
}

} // namespace
} // namespace brixo::test
