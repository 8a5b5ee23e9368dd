// Language bundles: which are listed, which are used, and what an active bundle replaces.
#include "LanguageBundle.h"

#include "QtTestApplication.h"
#include "StringTable.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// Tests how LanguageBundle lists and loads language bundles, using bundles compiled during the
// test into a temporary folder. MakeBundle writes the given files into a source folder for each
// code and lists them in a generated .qrc file. It then runs rcc in binary mode to produce
// Q7Lng<code>.rcc beside the other bundles. Each test calls Enumerate or Load on that folder and
// checks the result through Str and ResourcePath. These return the built-in German texts and
// resources whenever no bundle is loaded.
class LanguageBundleTest : public ::testing::Test {
protected:
    QString Folder() const { return QString::fromStdString(dir.root()); }

    // Compiles a bundle Q7Lng<code>.rcc from the given files (path inside -> content).
    void MakeBundle(const QString& code, const QList<QPair<QString, QByteArray>>& files) {
        // Each code gets its own source folder, e.g. "source-EN/", so two bundles built in one
        // test do not mix their files.
        const QString source = Folder() + u"source-"_s + code + u'/';
        QString qrc = u"<RCC><qresource prefix=\"/\">"_s;
        for (const auto& [name, content] : files) {
            // A path such as "bitmaps/103.bmp" needs its subfolder before the file can be created.
            QDir().mkpath(QFileInfo(source + name).path());
            QFile file(source + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
            // With prefix "/", each file keeps its relative path inside the bundle, e.g.
            // "info.txt" or "bitmaps/103.bmp".
            qrc += u"<file>"_s + name + u"</file>"_s;
        }
        qrc += u"</qresource></RCC>"_s;
        QFile qrcFile(source + u"bundle.qrc"_s);
        ASSERT_TRUE(qrcFile.open(QIODevice::WriteOnly));
        qrcFile.write(qrc.toUtf8());
        // The .qrc file is closed so its contents are flushed before rcc reads it.
        qrcFile.close();
        QProcess rcc;
        // --binary writes a standalone resource file that can be registered at run time, instead
        // of C++ source.
        rcc.start(QStringLiteral(RCC_PATH),
                  {u"--binary"_s, u"-o"_s, Folder() + u"Q7Lng"_s + code + u".rcc"_s,
                   source + u"bundle.qrc"_s});
        // A failed ASSERT in this helper only returns from MakeBundle; the calling test keeps
        // running.
        ASSERT_TRUE(rcc.waitForFinished());
        ASSERT_EQ(rcc.exitCode(), 0) << rcc.readAllStandardError().toStdString();
    }
    static QPair<QString, QByteArray> Info(const char* name, const char* version) {
        // For example, Info("English", "4,1,0") gives "Name=English\nVersion=4,1,0\n".
        return {u"info.txt"_s, QByteArray("Name=") + name + "\nVersion=" + version + "\n"};
    }
    // Joining code and name, as in "EN=English", lets one list comparison check codes, names and
    // order together.
    static QStringList Codes(const std::vector<Language>& languages) {
        QStringList codes;
        for (const Language& language : languages)
            codes.append(language.code + u'=' + language.name);
        return codes;
    }

    TempDir dir;
    LanguageBundle bundle;
};

TEST_F(LanguageBundleTest, WithoutBundlesOnlyTheBuiltInLanguage) {
    EXPECT_EQ(Codes(LanguageBundle::Enumerate(Folder())), QStringList{u"DE=Deutsch"_s});
    EXPECT_FALSE(bundle.Load(Folder(), u"EN"_s));
    EXPECT_EQ(Str(57359), u"Tiere"_s);
}

TEST_F(LanguageBundleTest, OnlyNamedBundlesOfTheRightVersionAreListed) {
    // Only EN should be listed: FR has version 4,1,1, IT has an empty name, NL has no info.txt and
    // XX is no resource file.
    MakeBundle(u"EN"_s, {Info("English", "4,1,0")});
    MakeBundle(u"FR"_s, {Info("Français", "4,1,1")});
    MakeBundle(u"IT"_s, {Info("", "4,1,0")});
    MakeBundle(u"NL"_s, {{u"strings.txt"_s, "57359=Dieren\n"}});
    QFile broken(Folder() + u"Q7LngXX.rcc"_s);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no bundle at all");
    broken.close();
    EXPECT_EQ(Codes(LanguageBundle::Enumerate(Folder())),
              (QStringList{u"DE=Deutsch"_s, u"EN=English"_s}));
}

TEST_F(LanguageBundleTest, BundleOfALanguageListedAlreadyIsListedOnce) {
    // The built-in German entry keeps its name "Deutsch", and bundles whose code is "DE" in either
    // case are not listed again.
    MakeBundle(u"DE"_s, {Info("Deutsch (Paket)", "4,1,0")});
    MakeBundle(u"de"_s, {Info("deutsch", "4,1,0")});
    MakeBundle(u"EN"_s, {Info("English", "4,1,0")});
    EXPECT_EQ(Codes(LanguageBundle::Enumerate(Folder())),
              (QStringList{u"DE=Deutsch"_s, u"EN=English"_s}));
}

TEST_F(LanguageBundleTest, CodeThatIsNoTwoCharacterNameIsRefused) {
    QDir().mkpath(Folder() + u"sub"_s);
    MakeBundle(u"EN"_s, {Info("English", "4,1,0"), {u"strings.txt"_s, "57359=Animals\n"}});
    // The file now has the name an empty code would give, so the empty code fails because it is
    // refused, not because the file is missing.
    ASSERT_TRUE(QFile::rename(Folder() + u"Q7LngEN.rcc"_s, Folder() + u"sub/Q7Lng.rcc"_s));
    for (const QString& code : {u"../sub/Q7Lng"_s, u"/x"_s, u"ENG"_s, QString()})
        EXPECT_FALSE(bundle.Load(Folder() + u"sub/"_s, code)) << code.toStdString();
    EXPECT_EQ(Str(57359), u"Tiere"_s);
}

TEST_F(LanguageBundleTest, CodeInOtherCaseLoadsTheListedBundle) {
    MakeBundle(u"EN"_s, {Info("English", "4,1,0"), {u"strings.txt"_s, "57359=Animals\n"}});
    EXPECT_EQ(Codes(LanguageBundle::Enumerate(Folder())),
              (QStringList{u"DE=Deutsch"_s, u"EN=English"_s}));
    // Each case variant loads the "EN" bundle, and Unload returns to German before the next round.
    for (const QString& code : {u"en"_s, u"En"_s, u"eN"_s}) {
        ASSERT_TRUE(bundle.Load(Folder(), code)) << code.toStdString();
        EXPECT_EQ(Str(57359), u"Animals"_s);
        bundle.Unload();
        EXPECT_EQ(Str(57359), u"Tiere"_s);
    }
}

TEST_F(LanguageBundleTest, BundleOfAnotherVersionIsNotUsed) {
    // Load fails on the version alone, even though the bundle carries a strings.txt.
    MakeBundle(u"EN"_s, {Info("English", "4,1,1"), {u"strings.txt"_s, "57359=Animals\n"}});
    EXPECT_FALSE(bundle.Load(Folder(), u"EN"_s));
    EXPECT_EQ(Str(57359), u"Tiere"_s);
}

TEST_F(LanguageBundleTest, ActiveBundleReplacesTextsAndPicturesUntilUnloaded) {
    MakeBundle(u"EN"_s, {Info("English", "4,1,0"),
                         {u"strings.txt"_s, "57359=Animals\n"},
                         {u"bitmaps/103.bmp"_s, "BM"}});
    ASSERT_TRUE(bundle.Load(Folder(), u"EN"_s));
    EXPECT_EQ(Str(57359), u"Animals"_s);
    // Texts the bundle does not carry stay German.
    EXPECT_EQ(Str(57358), u"Katastrophen"_s);
    // Resources the bundle carries resolve under ":/lng/"; all others keep their built-in path.
    EXPECT_EQ(ResourcePath(u"bitmaps/103.bmp"_s), u":/lng/bitmaps/103.bmp"_s);
    EXPECT_EQ(ResourcePath(u"bitmaps/100.bmp"_s), u":/bitmaps/100.bmp"_s);
    bundle.Unload();
    EXPECT_EQ(Str(57359), u"Tiere"_s);
    EXPECT_EQ(ResourcePath(u"bitmaps/103.bmp"_s), u":/bitmaps/103.bmp"_s);
}

} // namespace
} // namespace brixo::test
