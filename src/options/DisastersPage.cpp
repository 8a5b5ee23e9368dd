// The round options page "Katastrophen".
#include "DisastersPage.h"

namespace brixo {
namespace {

// Every illustration shares this size, and each bar is fixed to its width.
constexpr QSize kPicture{150, 70};

const EnvironmentControl kControls[] = {
    {.controlId = 1053,
     .value = &Q7Scenario::Earthquake,
     .pictureId = 1052,
     .bitmapId = 117,
     .pictureSize = kPicture},
    {.controlId = 1056,
     .value = &Q7Scenario::Volcano,
     .pictureId = 1055,
     .bitmapId = 120,
     .pictureSize = kPicture},
    {.controlId = 1050,
     .value = &Q7Scenario::Meteorite,
     .pictureId = 1049,
     .bitmapId = 116,
     .pictureSize = kPicture},
};

} // namespace

// Three columns put the three groups side by side: groups 0, 1 and 2 fall in row 0, columns 0 to
// 2.
DisastersPage::DisastersPage(OptionServices& services, QWidget* parent)
    : EnvironmentPage(services, kDialogId, kControls, 3, parent) {}

} // namespace brixo
