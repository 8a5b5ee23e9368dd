// The family of the environment pages (weather, disasters, animals): each control edits one field
// of the round through a value bar or an id list, under a caption and often beside an
// illustration. A page is its table of controls; this class builds, fills, stores and shows them.
#pragma once

#include "Dib.h"
#include "OptionRows.h"
#include "OptionServices.h"
#include "TabPage.h"

#include <QSize>
#include <span>
#include <vector>

class QLabel;
class QWidget;

namespace brixo {

// One control of an environment page: a value bar over a ScenarioValue of the round, or an id
// list (with its button strip) over an IdList of the round.
struct EnvironmentControl {
    int controlId;
    ScenarioValue Q7Scenario::*value = nullptr; // a value bar
    IdList Q7Scenario::*list = nullptr;         // else an id list
    int buttonsId = 0;                          // the list's button strip
    ListSetup listSetup{};
    // The illustration: its placeholder's number, bitmap and size; none when pictureId is 0.
    int pictureId = 0;
    int bitmapId = 0;
    QSize pictureSize{};
    // Shown from user mode 1 on only.
    bool advanced = false;
    // A value bar placed beside the control before it, under that control's caption.
    bool sharesCaption = false;
    // The key of the name that assistive technology says, when the caption names more than this
    // control; none: the caption.
    const char* nameKey = nullptr;
};

class EnvironmentPage : public TabPage {
    Q_OBJECT

public:
    int DialogId() const override { return dialogId_; }
    // Writes every value bar into its field; the lists edit the round at once.
    void Store() override;
    // Hides the advanced controls below user mode 1 and gives every bar the mode.
    void ApplyUserMode(int userMode) override;

protected:
    // Builds the controls of `controls` in order, the captioned groups in a grid of `columns`.
    EnvironmentPage(OptionServices& services, int dialogId,
                    std::span<const EnvironmentControl> controls, int columns, QWidget* parent);

    // Fills the bars from their fields and attaches the lists to theirs, without the ids whose
    // definitions are not loaded.
    void Fill() override;
    // The background, then every shown illustration stretched into its placeholder.
    void paintEvent(QPaintEvent* event) override;

private:
    // What was made for one control.
    struct Built {
        const EnvironmentControl* control;
        QLabel* caption = nullptr; // none when it shares the caption of the one before
        ValueBar* bar = nullptr;
        ListRow listRow{};
        QWidget* picture = nullptr;
        Dib illustration;
        void SetVisible(bool visible) const;
    };

    // Makes the control, its illustration's placeholder and, when asked, its caption.
    void Build(Built& built, bool withCaption);

    const int dialogId_;
    OptionServices& services_;
    std::vector<Built> built_;
};

} // namespace brixo
