// Registering the game's nine file types in a temporary user data directory: the package, the
// desktop's view of it, idempotence, and nothing written elsewhere.
#include "FileTypes.h"

#include "MimePackage.h"
#include "QtTestSupport.h"
#include "TempDir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

using test::Q;
using test::ReadAll;
using test::TempDir;

// Every file below `folder` with its bytes.
std::map<QString, QByteArray> Snapshot(const QString& folder) {
    // Keys are full paths, so comparing two snapshots reveals any file that was added, removed or
    // changed; QDir::Hidden makes files whose names begin with a dot count too.
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[path] = ReadAll(path);
    }
    return files;
}

// Sets an environment variable for the life of the object.
class EnvironmentVariable {
public:
    // The earlier value is saved before it is overwritten so the destructor can put it back; a
    // variable that was unset is saved as nullopt and is unset again, rather than left set to an
    // empty string.
    EnvironmentVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~EnvironmentVariable() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Members are initialised in declaration order. dir_ comes first. realPackage_ and
// realPackageExisted_ are then read from the real environment, before the EnvironmentVariable
// members point HOME and the XDG folders into dir_. Destruction runs in reverse, so the variables
// are restored before dir_ goes away.
class FileTypesTest : public ::testing::Test {
protected:
    QString Data() const { return Q(dir_.path("data")); }
    QString Package() const { return Data() + u"/mime/packages/brixo4.xml"_s; }

    TempDir dir_;
    // This is the user's real package path, taken before the redirection, so that a test can check
    // that registration neither creates nor removes it.
    const QString realPackage_ =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
        u"/mime/packages/brixo4.xml"_s;
    const bool realPackageExisted_ = QFileInfo::exists(realPackage_);
    EnvironmentVariable home_{"HOME", dir_.path("home")};
    EnvironmentVariable data_{"XDG_DATA_HOME", dir_.path("data")};
    EnvironmentVariable config_{"XDG_CONFIG_HOME", dir_.path("config")};
    EnvironmentVariable cache_{"XDG_CACHE_HOME", dir_.path("cache")};
};

// For each entry of kFileTypes, the test looks in the written package for the mime-type element,
// the comment holding the description and the glob on the extension.
TEST_F(FileTypesTest, PackageHoldsTheNineTypes) {
    ASSERT_TRUE(RegisterFileTypes());
    const QString package = QString::fromUtf8(ReadAll(Package()));
    for (const FileType& type : kFileTypes) {
        const QString name = MimeTypeName(type);
        const QString extension = QString::fromLatin1(type.extension);
        EXPECT_TRUE(package.contains(u"<mime-type type=\""_s + name + u"\">"_s)) << type.extension;
        EXPECT_TRUE(package.contains(u"<comment>"_s + QString::fromLatin1(type.description) +
                                     u"</comment>"_s))
            << type.extension;
        EXPECT_TRUE(package.contains(u"<glob pattern=\"*."_s + extension + u"\"/>"_s))
            << type.extension;
        // The icon is installed exactly when the program's resources have it.
        const QString icon =
            Data() + u"/icons/hicolor/48x48/mimetypes/"_s + MimeIconName(name) + u".png"_s;
        // Existence is compared both ways: a type whose icon resource is absent must leave no icon
        // file, and a type that has one must get it installed.
        EXPECT_EQ(QFileInfo::exists(icon), QFile::exists(IconResource(type))) << type.extension;
        if (QFile::exists(IconResource(type))) {
            // The installed icon must be a byte-for-byte copy of the resource.
            EXPECT_EQ(ReadAll(icon), ReadAll(IconResource(type))) << type.extension;
        }
    }
    // Counting the opening tags also catches extra or duplicated types that the per-type checks
    // above would not notice.
    EXPECT_EQ(package.count(u"<mime-type "_s), 9);
}

// The lookup goes through QMimeDatabase rather than the package text, so the types must be visible
// to the toolkit's own search of XDG_DATA_HOME. The upper-case name checks that an upper-case
// extension maps as well.
TEST_F(FileTypesTest, DesktopKnowsTheTypesByExtension) {
    ASSERT_TRUE(RegisterFileTypes());
    const QMimeDatabase database;
    const std::map<QString, QString> expected{
        {u"melee.q7s"_s, u"application/x-brixo4-scenario"_s},
        {u"ZAVIZE.Q7P"_s, u"application/x-brixo4-player"_s},
        {u"Objects.q7g"_s, u"application/x-brixo4-group"_s},
        {u"Brixo.q7x"_s, u"application/x-brixo4-executable"_s},
        {u"Wipf.q7d"_s, u"application/x-brixo4-definition"_s},
    };
    for (const auto& [file, type] : expected) {
        const QMimeType found = database.mimeTypeForFile(file, QMimeDatabase::MatchExtension);
        EXPECT_EQ(found.name(), type) << file.toStdString();
    }
    // The object type is looked up by name, and its comment must be the description from the
    // package.
    EXPECT_EQ(database.mimeTypeForName(u"application/x-brixo4-object"_s).comment(),
              u"Brixo 4 Object Info"_s);
}

// The second run must leave the same paths with the same bytes. Every file under the temporary
// root must lie below Data(), so the redirected home, config and cache folders stay empty, and the
// real package must neither appear nor vanish.
TEST_F(FileTypesTest, RunningTwiceGivesTheSameFilesAndNothingElsewhere) {
    ASSERT_TRUE(RegisterFileTypes());
    const std::map<QString, QByteArray> first = Snapshot(Q(dir_.root()));
    ASSERT_TRUE(RegisterFileTypes());
    EXPECT_EQ(Snapshot(Q(dir_.root())), first);

    for (const auto& [path, content] : first)
        EXPECT_TRUE(path.startsWith(Data() + u'/')) << path.toStdString();
    EXPECT_EQ(QFileInfo::exists(realPackage_), realPackageExisted_);
}

// A plain file named blocker makes blocker/data impossible to create as a folder, so the package
// cannot be written. RegisterFileTypes must still return true, and no package may appear under the
// fixture's own data folder.
TEST_F(FileTypesTest, FailureIsNotReportedToStartUp) {
    test::writeFile(dir_.path("blocker"), "a file where a folder should be");
    // This overrides data_ only for the test body; its destructor restores the fixture's value
    // before the fixture itself is torn down.
    EnvironmentVariable blocked("XDG_DATA_HOME", dir_.path("blocker/data"));
    EXPECT_TRUE(RegisterFileTypes());
    EXPECT_FALSE(QFileInfo::exists(Package()));
}

} // namespace
} // namespace brixo
