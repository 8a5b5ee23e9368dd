// Placeholders of table texts filled in order, never from the arguments themselves.
#include "StringTable.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

TEST(FormatText, FillsPlaceholdersInOrder) {
    // These cases show that a "%s" inside an argument stays as is, a missing argument becomes
    // empty, "%%" gives one "%", "%d" takes a text argument like "%s", and an unknown "%x" or a
    // trailing "%" stays literal.
    const struct {
        QString format;
        QStringList args;
        QString expected;
    } cases[] = {
        {u"%s wird zum %s befördert."_s,
         {u"Anna"_s, u"Held"_s},
         u"Anna wird zum Held befördert."_s},
        {u"Level: %d%%"_s, {u"75"_s}, u"Level: 75%"_s},
        {u"%s"_s, {u"100% %s"_s}, u"100% %s"_s},
        {u"%s und %s"_s, {u"eins"_s}, u"eins und "_s},
        {u"Rest %x bleibt, Ende %"_s, {}, u"Rest %x bleibt, Ende %"_s},
        {u"Beförderung zum %s bei %d."_s,
         {u"Korporal"_s, u"5196"_s},
         u"Beförderung zum Korporal bei 5196."_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatText(c.format, c.args), c.expected) << c.format.toStdString();
}

} // namespace
} // namespace brixo
