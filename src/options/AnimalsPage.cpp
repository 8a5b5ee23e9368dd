// The round options page "Tiere" ("Umwelt" in professional mode).
#include "AnimalsPage.h"

namespace brixo {
namespace {

// What each list offers in the object selection, and its title there.
constexpr ListSetup kAnimals{.categoryMask = 0x1000, .titleStringId = 57369};
constexpr ListSetup kNests{.categoryMask = 0x2000, .titleStringId = 57371};
constexpr ListSetup kVegetation{.categoryMask = 0x8000, .titleStringId = 57372};
constexpr ListSetup kInEarth{.categoryMask = 0x4000, .titleStringId = 57370};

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

AnimalsPage::AnimalsPage(const OptionServices& services, QWidget* parent)
    : EnvironmentPage(services, kDialogId, kControls, 1, parent) {}

} // namespace brixo
