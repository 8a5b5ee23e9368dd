// What the round options pages get from the application when they are made: the round being
// edited, the loaded object definitions and the ways to its working copy and the object choice.
// The round options view keeps the one copy; its pages hold it by reference, as the player
// pages hold theirs.
#pragma once

#include "PageServices.h"
#include "Q7Scenario.h"
#include "RandomSource.h"
#include "ValueTypes.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace brixo {

class Q7DefList;

// Runs the object selection dialog over `parent` for the definitions whose Category shares a bit
// with `categoryMask`, titled `title`: the chosen definitions (count 1 each) on OK, none on Cancel.
using ObjectChooser = std::function<std::optional<IdList>(uint32_t categoryMask,
                                                          const QString& title, QWidget* parent)>;

struct OptionServices : PageServices {
    // The record of the round being edited; the pages edit it in place.
    Q7Scenario& scenario;
    const Q7DefList& definitions;
    // The round's working copy "~EditRound.tmp": the landscape page adds and removes the static
    // map there, the files page lists and changes its entries.
    QString workingCopy;
    // The game folder, ending with '/': the material group "Material.q7g" lies there.
    QString gamePath;
    // How many players take part at this moment (the landscape preview's player count).
    std::function<int()> participantCount;
    ObjectChooser chooseObjects;
    // The spread of a field makes the landscape preview differ from one refresh to the next.
    RandomSource random;
};

} // namespace brixo
