// The round options page "Tiere" ("Umwelt" in professional mode).
#include "AnimalsPage.h"

#include "Q7DefCore.h"

namespace brixo {
namespace {

// What each list offers in the object selection, and its title there.
constexpr ListSetup kAnimals{.categoryMask = category::kAnimals, .titleStringId = 57369};
constexpr ListSetup kNests{.categoryMask = category::kNests, .titleStringId = 57371};
constexpr ListSetup kVegetation{.categoryMask = category::kVegetation, .titleStringId = 57372};
constexpr ListSetup kInEarth{.categoryMask = category::kInEarth, .titleStringId = 57370};

// The order of this table is the layout order. With one column, each captioned control starts its
// own row. Only the animal list shows in every user mode; the other lists and both level bars are
// hidden below advanced mode. Every entry has its own caption.
const EnvironmentControl kControls[] = {
    {.controlId = 1059, .list = &Q7Scenario::Animal, .buttonsId = 1058, .listSetup = kAnimals},
    {.controlId = 1067,
     .list = &Q7Scenario::Nest,
     .buttonsId = 1066,
     .listSetup = kNests,
     .advanced = true},
    {.controlId = 1070,
     .list = &Q7Scenario::Vegetation,
     .buttonsId = 1069,
     .listSetup = kVegetation,
     .advanced = true},
    {.controlId = 1071, .value = &Q7Scenario::VegetationLevel, .advanced = true},
    {.controlId = 1062,
     .list = &Q7Scenario::InEarth,
     .buttonsId = 1061,
     .listSetup = kInEarth,
     .advanced = true},
    {.controlId = 1063, .value = &Q7Scenario::InEarthLevel, .advanced = true},
};

} // namespace

// One column, so the groups stack from top to bottom.
AnimalsPage::AnimalsPage(OptionServices& services, QWidget* parent)
    : EnvironmentPage(services, kDialogId, kControls, 1, parent) {}

} // namespace brixo
