// Pictures of the object selection dialog in both views, on the demo game's definitions. They go
// to $SCREENSHOT_DIR when set (scripts/screenshots keeps docs/screenshots current that way),
// else into the test's own folder.
#include "ConfigStore.h"
#include "ObjectSelectionDialog.h"
#include "Q7Def.h"
#include "QtTestApplication.h"
#include "Skin.h"

#include <QDir>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// The demo game's buildings and vehicles.
constexpr uint32_t kBuildingsAndVehicles = 0x80 | 0x100;

TEST(ObjectSelectionScreenshotTest, BothViews) {
    Q7DefList definitions;
    ASSERT_GT(definitions.LoadFile(GAME_DIR "Objects.q7g", DefIcon | DefDescription, "DE"), 0);
    Skin skin;
    skin.LoadFonts(u"DejaVu Sans"_s, 9);
    skin.LoadArtwork();
    MemoryConfigStore config;
    const QString output = qEnvironmentVariable("SCREENSHOT_DIR");
    const QString folder = output.isEmpty() ? QDir::currentPath() + u"/shots/"_s : output + u'/';
    ASSERT_TRUE(QDir().mkpath(folder));

    ObjectSelectionDialog dialog(definitions, config, skin, nullptr);
    dialog.SetCategoryMask(kBuildingsAndVehicles);
    dialog.SetListName(u"Gebäude"_s);
    dialog.show();
    const auto save = [&](const char* name) {
        QApplication::processEvents();
        const QImage image = dialog.grab().toImage();
        ASSERT_FALSE(image.isNull()) << name;
        EXPECT_TRUE(image.save(folder + QString::fromLatin1(name) + u".png"_s)) << name;
    };
    save("object-selection-icons");
    QTest::mouseClick(dialog.findChild<QRadioButton*>(u"1333"_s), Qt::LeftButton);
    ASSERT_EQ(dialog.CurrentViewMode(), ObjectSelectionDialog::ViewMode::Details);
    save("object-selection-details");
}

} // namespace
} // namespace brixo
