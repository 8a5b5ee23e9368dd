// The round options page "Wetter": the weather of the round (section Weather): temperature,
// seasons, rain, thunderstorms and wind, each a value bar under its illustration; wind from user
// mode 1 on.
#pragma once

#include "EnvironmentPage.h"

namespace brixo {

class WeatherPage : public EnvironmentPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 132;

    explicit WeatherPage(OptionServices& services, QWidget* parent = nullptr);
};

} // namespace brixo
