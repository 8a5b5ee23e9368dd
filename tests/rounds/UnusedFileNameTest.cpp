// The names proposed in save dialogs, on a real folder: the counter goes before the tail, a file
// or a folder takes a name, and names with characters beyond ASCII come back as they went in.
#include "UnusedFileName.h"

#include "QtTestSupport.h"
#include "TempDir.h"

#include <QDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

TEST(UnusedFileName, TakesTheFirstNameThatNothingUses) {
    const std::string longTitle(200, 'x');
    const struct {
        const char* what;
        std::vector<std::string> files, folders; // existing in the folder
        QString stem, tail, expected;
    } cases[] = {
        {"free name", {}, {}, u"Goldrausch"_s, u".q7s"_s, u"Goldrausch.q7s"_s},
        {"taken by a file",
         {"Goldrausch.q7s"},
         {},
         u"Goldrausch"_s,
         u".q7s"_s,
         u"Goldrausch 2.q7s"_s},
        {"taken by a folder",
         {},
         {"Goldrausch.q7s"},
         u"Goldrausch"_s,
         u".q7s"_s,
         u"Goldrausch 2.q7s"_s},
        {"counts past taken names",
         {"Goldrausch.q7s", "Goldrausch 2.q7s"},
         {"Goldrausch 3.q7s"},
         u"Goldrausch"_s,
         u".q7s"_s,
         u"Goldrausch 4.q7s"_s},
        {"counter inside the brackets",
         {"Melee (Aufnahme).q7s"},
         {},
         u"Melee (Aufnahme"_s,
         u").q7s"_s,
         u"Melee (Aufnahme 2).q7s"_s},
        {"other characters",
         {"Über den Fluß.q7s"},
         {},
         u"Über den Fluß"_s,
         u".q7s"_s,
         u"Über den Fluß 2.q7s"_s},
        {"long names are not cut",
         {longTitle + ".q7s"},
         {},
         Q(longTitle),
         u".q7s"_s,
         Q(longTitle) + u" 2.q7s"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir place;
        for (const std::string& file : c.files)
            writeFile(place.path(file), "da");
        for (const std::string& folder : c.folders)
            ASSERT_TRUE(QDir().mkpath(Q(place.path(folder))));
        EXPECT_EQ(UnusedFileName(Q(place.root()) + c.stem, c.tail), Q(place.root()) + c.expected);
    }
}

} // namespace
} // namespace brixo::test
