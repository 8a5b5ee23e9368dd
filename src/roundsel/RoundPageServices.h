// What the round selection page gets from the application when it is made.
#pragma once

#include "PageServices.h"

#include <QString>

namespace brixo {

class RoundCatalogue;

struct RoundPageServices : PageServices {
    RoundCatalogue& catalogue;
    QString userName; // a round made by the user may always have its options edited
};

} // namespace brixo
