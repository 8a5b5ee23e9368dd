// The round options page "Wetter".
#include "WeatherPage.h"

namespace brixo {
namespace {

constexpr QSize kWide{230, 70};
constexpr QSize kSquare{70, 70};
constexpr QSize kNarrow{150, 70};

// The start season and the speed of the year share one caption, so each bar carries a name of
// its own for assistive technology.
const EnvironmentControl kControls[] = {
    {.controlId = 1336,
     .value = &Q7Scenario::Climate,
     .pictureId = 1335,
     .bitmapId = 114,
     .pictureSize = kWide},
    {.controlId = 1345,
     .value = &Q7Scenario::StartSeason,
     .pictureId = 1344,
     .bitmapId = 119,
     .pictureSize = kWide,
     .nameKey = "E132.1"},
    {.controlId = 1351,
     .value = &Q7Scenario::YearSpeed,
     .pictureId = 1350,
     .bitmapId = 122,
     .pictureSize = kSquare,
     .sharesCaption = true,
     .nameKey = "E132.2"},
    {.controlId = 1342,
     .value = &Q7Scenario::Rain,
     .pictureId = 1341,
     .bitmapId = 118,
     .pictureSize = kNarrow},
    {.controlId = 1339,
     .value = &Q7Scenario::Lightning,
     .pictureId = 1338,
     .bitmapId = 115,
     .pictureSize = kNarrow},
    {.controlId = 1348,
     .value = &Q7Scenario::Wind,
     .pictureId = 1347,
     .bitmapId = 121,
     .pictureSize = kNarrow,
     .advanced = true},
};

} // namespace

WeatherPage::WeatherPage(OptionServices& services, QWidget* parent)
    : EnvironmentPage(services, kDialogId, kControls, 2, parent) {}

} // namespace brixo
