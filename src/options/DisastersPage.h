// The round options page "Katastrophen": the disasters of the round: earthquakes, volcanoes and
// meteorites, each a value bar under its illustration, all shown in every user mode.
#pragma once

#include "EnvironmentPage.h"

namespace brixo {

class DisastersPage : public EnvironmentPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 127;

    explicit DisastersPage(OptionServices& services, QWidget* parent = nullptr);
};

} // namespace brixo
