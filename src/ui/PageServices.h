// What every page and dialog of the frontend gets from the application when it is made (the
// pages never reach for the application object themselves). The window folders embed it in
// the services of their own.
#pragma once

#include <QString>
#include <functional>

namespace brixo {

class ConfigStore;
class Skin;
class UserQuestions;

struct PageServices {
    ConfigStore& config;
    UserQuestions& questions;
    const Skin& look;
    // The user mode when the page was made; ApplyUserMode brings a page up to date later.
    int userMode = 0;
    bool narrowColumns = false; // list columns fit their contents only, not their titles
    // The help pop-up text of control `id` (empty when the help file has none).
    std::function<QString(int id)> contextHelp{};
};

} // namespace brixo
