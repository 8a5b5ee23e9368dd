// The result of a finished round: the title and duration, and for up to four participants their
// portrait, ranks and scores, each with a button to their properties.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace brixo {

class PortraitView;
class PlayerRoster;
class Skin;

class EvaluationDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kSlots = 4;
    // Opens the properties of roster entry `index` with the given parent window.
    using PropertiesCommand = std::function<void(int index, QWidget* parent)>;

    // `slotIndices` are the roster indices of the players shown in slots 1 to 4 (-1: empty).
    EvaluationDialog(PlayerRoster& roster, const std::array<int, kSlots>& slotIndices,
                     const Skin& look, PropertiesCommand openProperties, QWidget* parent);

private:
    void FillSlot(int slot);

    PlayerRoster& roster_;
    std::array<int, kSlots> slotIndices_;
    PropertiesCommand openProperties_;
    std::array<QLabel*, kSlots> texts_{};
    std::array<PortraitView*, kSlots> portraits_{};
    std::array<QPushButton*, kSlots> buttons_{};
};

} // namespace brixo
