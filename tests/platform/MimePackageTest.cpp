// Installing a shared MIME package with icons into a temporary user data directory.
#include "MimePackage.h"

#include "QtTestSupport.h"
#include "TempDir.h"

#include <QColor>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <ostream>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

using test::Q;
using test::ReadAll;
using test::TempDir;

// Tests InstallMimePackage, which writes a shared MIME package file and one icon per type under
// the user data directory. When update-mime-database is installed, the MIME database is updated
// too. SetUp points XDG_DATA_HOME at a fresh temporary folder and TearDown unsets it again. The
// tests use two types: one with a real 48x48 PNG icon and one whose icon file does not exist.
// PackageTypes reads the written XML back as sorted fields per type, so comparisons ignore element
// order and formatting. Database files are checked only when findExecutable finds the update
// program.
bool HaveUpdateProgram() {
    return !QStandardPaths::findExecutable(u"update-mime-database"_s).isEmpty();
}

// Per type in the package file: its comment, glob and icon name as "comment=..." etc., sorted.
std::map<QString, QStringList> PackageTypes(const QByteArray& xml) {
    std::map<QString, QStringList> types;
    QXmlStreamReader reader(xml);
    QString current;
    // readNext visits every token, and only start elements are used.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = reader.name();
        // Each mime-type element sets the current type, and the comment, glob and icon elements
        // after it are filed under that type; any element before the first mime-type is filed
        // under an empty type.
        if (name == u"mime-type"_s)
            current = reader.attributes().value(u"type"_s).toString();
        else if (name == u"comment"_s)
            types[current].append(u"comment="_s + reader.readElementText());
        else if (name == u"glob"_s)
            types[current].append(u"glob="_s + reader.attributes().value(u"pattern"_s).toString());
        else if (name == u"icon"_s)
            types[current].append(u"icon="_s + reader.attributes().value(u"name"_s).toString());
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    // Sorting makes the order of a type's child elements irrelevant.
    for (auto& [type, fields] : types)
        fields.sort();
    return types;
}

class MimePackageTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("XDG_DATA_HOME", dir_.path("data").c_str(), 1);
        QImage icon(48, 48, QImage::Format_ARGB32);
        icon.fill(QColor(200, 40, 40));
        ASSERT_TRUE(icon.save(iconSource_, "PNG"));
        // The player type names an icon file that does not exist, and the tests expect no icon to
        // be copied for it.
        types_ = {
            {u"application/x-test-round"_s, u"Test Round & Co"_s, u"*.tqr"_s, iconSource_},
            {u"application/x-test-player"_s, u"Test Player"_s, u"*.tqp"_s,
             Q(dir_.path("no-such-icon.png"))},
        };
    }
    void TearDown() override { unsetenv("XDG_DATA_HOME"); }

    QString Data(const QString& relative) const { return Q(dir_.path("data/")) + relative; }
    QString Package() const { return Data(u"mime/packages/test.xml"_s); }
    QString Icon(const QString& name) const {
        return Data(u"icons/hicolor/48x48/mimetypes/"_s + name + u".png"_s);
    }

    TempDir dir_;
    QString iconSource_ = Q(dir_.path("round.png"));
    QList<MimeTypeInfo> types_;
};

TEST_F(MimePackageTest, PackageIconsAndDatabaseAreWritten) {
    ASSERT_TRUE(InstallMimePackage(u"test"_s, types_));

    const std::map<QString, QStringList> expected{
        {u"application/x-test-player"_s,
         {u"comment=Test Player"_s, u"glob=*.tqp"_s, u"icon=application-x-test-player"_s}},
        {u"application/x-test-round"_s,
         {u"comment=Test Round & Co"_s, u"glob=*.tqr"_s, u"icon=application-x-test-round"_s}},
    };
    EXPECT_EQ(PackageTypes(ReadAll(Package())), expected);
    // The bytes must match, so the icon is expected to be copied as is, not re-encoded.
    EXPECT_EQ(ReadAll(Icon(u"application-x-test-round"_s)), ReadAll(iconSource_));
    EXPECT_FALSE(QFileInfo::exists(Icon(u"application-x-test-player"_s)));
    if (HaveUpdateProgram()) {
        EXPECT_TRUE(QFileInfo::exists(Data(u"mime/application/x-test-round.xml"_s)));
        EXPECT_TRUE(QFileInfo::exists(Data(u"mime/mime.cache"_s)));
    }
}

TEST_F(MimePackageTest, SecondRunLeavesEveryFileUntouched) {
    ASSERT_TRUE(InstallMimePackage(u"test"_s, types_));
    // Backdating by a day makes any rewrite show up in the modification time, even within the same
    // second.
    const QDateTime old = QDateTime::currentDateTime().addDays(-1);
    const QStringList files{Package(), Icon(u"application-x-test-round"_s),
                            Data(u"mime/application/x-test-round.xml"_s)};
    std::map<QString, QByteArray> contents;
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            continue; // the database file when there is no update program
        contents[path] = file.readAll();
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }

    ASSERT_TRUE(InstallMimePackage(u"test"_s, types_));
    for (const auto& [path, content] : contents) {
        // Both time and content must stay the same, so the second install must not rewrite files
        // that are already correct.
        EXPECT_EQ(QFileInfo(path).lastModified(), old) << path.toStdString();
        EXPECT_EQ(ReadAll(path), content) << path.toStdString();
    }
}

TEST_F(MimePackageTest, ChangedOrDamagedFilesAreWrittenAgain) {
    ASSERT_TRUE(InstallMimePackage(u"test"_s, types_));
    const QByteArray package = ReadAll(Package());
    // Both files still exist but hold wrong content, so the installer must compare contents, not
    // just check that the files exist.
    test::writeFile(Package().toStdString(), "<mime-info/>");
    test::writeFile(Icon(u"application-x-test-round"_s).toStdString(), "not a picture");

    ASSERT_TRUE(InstallMimePackage(u"test"_s, types_));
    EXPECT_EQ(ReadAll(Package()), package);
    EXPECT_EQ(ReadAll(Icon(u"application-x-test-round"_s)), ReadAll(iconSource_));

    // An empty icon path adds a type without an icon, and the package must grow to include it.
    types_.append({u"application/x-test-map"_s, u"Test Map"_s, u"*.tqm"_s, QString()});
    ASSERT_TRUE(InstallMimePackage(u"test"_s, types_));
    EXPECT_EQ(PackageTypes(ReadAll(Package())).count(u"application/x-test-map"_s), 1u);
    if (HaveUpdateProgram()) {
        EXPECT_TRUE(QFileInfo::exists(Data(u"mime/application/x-test-map.xml"_s)));
    }
}

TEST_F(MimePackageTest, UnwritableDataDirectoryIsReported) {
    test::writeFile(dir_.path("blocker"), "a file where a folder should be");
    // A plain file stands where a folder is needed, so the data directory cannot be created;
    // TearDown still unsets the variable.
    setenv("XDG_DATA_HOME", dir_.path("blocker/data").c_str(), 1);
    EXPECT_FALSE(InstallMimePackage(u"test"_s, types_));
}

} // namespace
} // namespace brixo
