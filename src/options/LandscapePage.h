// The page "Landschaft": size and zoom of the round's map and the values its generator draws
// from, with a live preview; a professional user can replace the generated map by a static one.
// Every change goes into the round's record at once, so the page has nothing to store.
#pragma once

#include "OptionRows.h"
#include "OptionServices.h"
#include "StaticMap.h"
#include "TabPage.h"

#include <array>
#include <cstddef>
#include <memory>

class QCheckBox;
class QGroupBox;
class QImage;
class QLabel;
class QLayout;
class QPushButton;

namespace brixo {

class MapPreview;
class RadioChoice;

class LandscapePage : public TabPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 131;
    // The value bars and the on/off fields of the record, in their tables.
    static constexpr int kBarCount = 8;
    static constexpr int kBoxCount = 3;

    explicit LandscapePage(OptionServices& services, QWidget* parent = nullptr);
    ~LandscapePage() override;

    int DialogId() const override { return kDialogId; }
    void ApplyUserMode(int userMode) override;

    MapPreview* Preview() const { return preview_; }

signals:
    // The static map was added to the working copy or removed from it.
    void WorkingCopyChanged();

protected:
    void Fill() override;
    void showEvent(QShowEvent* event) override;

private:
    // The bars with the record's check boxes, and the preview with its options and the static
    // map's buttons.
    QLayout* MakeValueControls();
    QLayout* MakeMapControls();
    // Writes bar `bar` of the table into its field and redraws the preview; the other fields
    // keep their exact numbers.
    void ApplyBar(size_t bar);
    // Writes check box `box` of the table into its on/off field and redraws the preview.
    void ApplyCheckBox(size_t box);
    void EnterDynamicMode();
    // The round's static map as the working copy holds it: none, one to show, or a damaged one.
    void ShowRoundMap(const RoundMap& roundMap);
    // A null `map` (the round's static map did not load) keeps the generated map.
    void EnterStaticMode(const QImage& map);
    // The controls that shape a generated map, enabled in dynamic mode only; disabled, they say
    // why.
    void EnableGenerator(bool enabled);
    void EnablePlayerChoice();
    // The size of the map the preview shows, in words below it.
    void ShowMapSize();
    void ChoosePlayers(int players);
    void ChooseStaticMap();
    void RemoveStaticMap();
    // Says that the working copy could not be written (`error`), with message `messageKey`.
    void ReportUnwritableCopy(const char* messageKey, const QString& error);

    OptionServices& services_;
    // The rows of the bars and the check boxes, in the order of their tables.
    std::array<BarRow, kBarCount> bars_{};
    std::array<QCheckBox*, kBoxCount> boxes_{};
    // "Breite entsprechend Spielerzahl": the player choice counts only while it is on.
    QCheckBox* playerExtend_ = nullptr;
    QGroupBox* show_;
    QCheckBox* showFrame_;
    QCheckBox* showOres_;
    QGroupBox* players_;
    std::unique_ptr<RadioChoice> playerChoice_;
    QLabel* mapKind_;
    MapPreview* preview_;
    QLabel* mapSize_;
    QPushButton* newDraw_;
    QPushButton* loadMap_;
    QPushButton* deleteMap_;
};

} // namespace brixo
