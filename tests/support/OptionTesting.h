// What the tests of the round options pages share: a round record with its working copy on disk,
// made-up object definitions of every category the pages list, a settings store in memory,
// scripted answers to the user's questions and to the object selection, and the services a page
// is made with.
#pragma once

#include "ConfigStore.h"
#include "DefFixtures.h"
#include "GroupBytes.h"
#include "GuiTesting.h"
#include "ObjectId.h"
#include "OptionServices.h"
#include "Q7Def.h"
#include "Q7Scenario.h"
#include "QtTestApplication.h"
#include "RandomSource.h"
#include "ScriptedUserQuestions.h"
#include "Skin.h"
#include "TempDir.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QImage>
#include <QList>
#include <QString>
#include <QTest>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brixo::test {

// The categories of the definitions that the pages offer.
inline constexpr int32_t kBuildingCategory = 0x80;
inline constexpr int32_t kVehicleCategory = 0x100;
inline constexpr int32_t kMaterialCategory = 0x200;
inline constexpr int32_t kKnowledgeCategory = 0x400;
inline constexpr int32_t kBuyableCategory = 0x800;
inline constexpr int32_t kAnimalCategory = 0x1000;
inline constexpr int32_t kNestCategory = 0x2000;
inline constexpr int32_t kInEarthCategory = 0x4000;
inline constexpr int32_t kVegetationCategory = 0x8000;

// The definitions of OptionWorld, in list order. The low five bits of a category order a list
// (higher first); MaxUserSelect bounds a count. "LORY" has no icon.
inline const DefSpec kOptionDefs[] = {
    {"HUT1", "H\xfctte", 30, kBuildingCategory | 2, "", true, 3},
    {"TOWR", "Turm", 80, kBuildingCategory | 5, "", true, 1},
    {"CATA", "Katapult", 50, kVehicleCategory, "", true, 2},
    {"LORY", "Lore", 15, kVehicleCategory | kBuyableCategory, "", false, 5},
    {"ROCK", "Fels", 2, kMaterialCategory | kBuyableCategory, "", true, 10},
    {"FLNT", "Flint", 5, kMaterialCategory | kBuyableCategory | 1, "", true, 10},
    {"PLAN", "Bauplan Turm", 0, kKnowledgeCategory, "", true, 1},
    {"WIPF", "Wipf", 20, kAnimalCategory, "", true, 10},
    {"FISH", "Fisch", 5, kAnimalCategory | 3, "", true, 4},
    {"SNAK", "Schlange", 8, kAnimalCategory, "", true, 1},
    {"BEEH", "Bienenstock", 0, kNestCategory, "", true, 3},
    {"GOLD", "Goldader", 0, kInEarthCategory, "", true, 1},
    {"GEMS", "Edelsteine", 0, kInEarthCategory | 1, "", true, 5},
    {"TREE", "Baum", 0, kVegetationCategory, "", true, 10},
    {"BUSH", "Busch", 0, kVegetationCategory | 2, "", true, 10},
};

// An id list from id texts and counts, in slot order.
inline IdList MakeIdList(std::initializer_list<std::pair<const char*, int32_t>> entries) {
    IdList list;
    int slot = 0;
    for (const auto& [id, count] : entries) {
        list.Ids[static_cast<size_t>(slot)] = IdFromText(id);
        list.Counts[static_cast<size_t>(slot)] = count;
        ++slot;
    }
    return list;
}

// The used slots of an id list as id text and count, in slot order.
using IdEntries = std::vector<std::pair<std::string, int32_t>>;
inline IdEntries EntriesOf(const IdList& list) {
    IdEntries entries;
    for (int slot = 0; slot < IdList::kSlots; ++slot) {
        if (list.IdAt(slot) != 0)
            entries.emplace_back(IdToText(list.IdAt(slot)), list.CountAt(slot));
    }
    return entries;
}

// The object selection as a test plays it: each request takes the next queued reply (none
// queued: the user cancelled) and is recorded with its category mask and title.
class ScriptedObjectChooser {
public:
    struct Request {
        uint32_t categoryMask;
        QString title;
    };

    // The objects the next request returns as chosen; std::nullopt: the user cancels.
    void Queue(std::optional<IdList> reply) { replies_.push_back(std::move(reply)); }
    const QList<Request>& Requests() const { return requests_; }

    ObjectChooser Chooser() {
        return
            [this](uint32_t categoryMask, const QString& title, QWidget*) -> std::optional<IdList> {
                requests_.append({categoryMask, title});
                if (replies_.empty())
                    return std::nullopt;
                std::optional<IdList> reply = std::move(replies_.front());
                replies_.pop_front();
                return reply;
            };
    }

private:
    std::deque<std::optional<IdList>> replies_;
    QList<Request> requests_;
};

// A round being edited: its record (the defaults), the definitions of kOptionDefs, and its
// working copy "~EditRound.tmp" (a group with a small "Scenario.txt") in a temporary game folder.
class OptionWorld {
public:
    OptionWorld() {
        scenario.Default();
        // The list puts each added definition first.
        for (auto it = std::rbegin(kOptionDefs); it != std::rend(kOptionDefs); ++it)
            definitions.Add(MakeDef(*it));
        WriteWorkingCopy(GroupBytes{}.add("Scenario.txt", "[Head]\r\nTitle=Testrunde\r\n"));
    }

    // The game folder, ending with '/'.
    QString GamePath() const { return QString::fromStdString(dir.root()); }
    QString WorkingCopy() const { return QString::fromStdString(dir.path("~EditRound.tmp")); }
    void WriteWorkingCopy(const GroupBytes& group) const {
        writeGroupFile(dir.path("~EditRound.tmp"), group);
    }

    // What a page is made with, at the world's user mode; KeptServices keeps them as long as the
    // world, since a page holds the services it is made with by reference.
    OptionServices& KeptServices() { return keptServices.emplace_back(Services()); }
    OptionServices Services() {
        return {{config, questions, skin, userMode},
                scenario,
                definitions,
                WorkingCopy(),
                GamePath(),
                [this] { return participants; },
                chooser.Chooser(),
                SeededRandom(7)};
    }

    TempDir dir;
    MemoryConfigStore config;
    ScriptedUserQuestions questions;
    Skin skin;
    Q7Scenario scenario;
    Q7DefList definitions;
    ScriptedObjectChooser chooser;
    int userMode = 0;
    int participants = 2;
    std::deque<OptionServices> keptServices;
};

// A test of one round options page (made with the services of an OptionWorld): opens it at a user
// mode, finds its numbered controls and uses them as the user does.
template <typename Page> class OptionPageTest : public testing::Test, public OptionWorld {
protected:
    OptionPageTest() { skin.LoadArtwork(); }

    // A new page, shown and loaded from the round at user mode `mode`.
    Page& Open(int mode) {
        userMode = mode;
        page_ = std::make_unique<Page>(KeptServices());
        page_->resize(760, 520);
        page_->show();
        page_->Load(mode);
        QApplication::processEvents();
        return *page_;
    }
    template <typename Control = QWidget> Control* Find(int id) const {
        auto* control = page_->template findChild<Control*>(QString::number(id));
        EXPECT_NE(control, nullptr) << "no control " << id;
        return control;
    }
    // Clicks near the left end, where check boxes and radio buttons have their box and text.
    void Click(int id) const {
        auto* button = Find<QAbstractButton>(id);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // Replaces the text of number field `id` by `text` key by key and leaves the field.
    void TypeInto(int id, const QString& text) const {
        auto* field = Find<QAbstractSpinBox>(id);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
        field->clearFocus();
    }

    // Whether the page shows image `image` of the large image list where placeholder `id`
    // stands: the image has opaque pixels, and each of them has its colour on the page.
    bool ShowsPictureAt(int id, int image) const {
        const QImage shown = page_->grab().toImage();
        const QImage picture = skin.LargeImages().Pixmap(image).toImage();
        const QPoint place = Find(id)->pos();
        int opaque = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                if (qAlpha(pixel) != 255)
                    continue;
                ++opaque;
                if ((shown.pixel(place + QPoint(x, y)) & RGB_MASK) != (pixel & RGB_MASK))
                    return false;
            }
        }
        return opaque > 0;
    }

private:
    std::unique_ptr<Page> page_;
};

} // namespace brixo::test
