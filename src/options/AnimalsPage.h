// The round options page "Tiere": the living things of the round: animals, and from user mode 1 on
// nests, vegetation and the objects in the earth, as id lists and the amounts as value bars.
#pragma once

#include "EnvironmentPage.h"

namespace brixo {

class AnimalsPage : public EnvironmentPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 128;

    explicit AnimalsPage(OptionServices& services, QWidget* parent = nullptr);
};

} // namespace brixo
