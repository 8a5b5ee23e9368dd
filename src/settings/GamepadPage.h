// The page "Gamepad": the numbered gamepad buttons of the commands, with a test that finds the
// number of a pressed button.
#pragma once

#include "SheetServices.h"
#include "TabPage.h"

#include <QDeadlineTimer>
#include <QMap>
#include <QTimer>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace brixo {

class GamepadInput;

class GamepadPage : public TabPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 142;
    static constexpr int kDefaultTestTimeoutMs = 10000;

    GamepadPage(const SheetServices& services, QWidget* parent);
    ~GamepadPage() override;

    int DialogId() const override { return kDialogId; }
    std::optional<Refusal> Check() const override;
    void Store() override;

    // How long "Test" waits for a button.
    void SetTestTimeout(int milliseconds) { testTimeoutMs_ = milliseconds; }
    bool Waiting() const { return waitingFor_ != nullptr; }

protected:
    void Fill() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void StartTest();
    void StopTest(const QString& status);
    void Poll();
    void ShowConnectedPads();
    void UpdateTestButton();

    ConfigStore& config_;
    std::unique_ptr<GamepadInput> input_;
    // The fields of the stored commands by command number.
    QMap<int, QLineEdit*> fields_;
    // The stored field that had the focus last; none while a direction-pad field has it.
    QLineEdit* lastFocused_ = nullptr;
    QLineEdit* waitingFor_ = nullptr;
    QPushButton* test_;
    QLabel* pads_;
    QLabel* status_;
    QTimer poll_;
    QDeadlineTimer deadline_;
    int testTimeoutMs_ = kDefaultTestTimeoutMs;
};

} // namespace brixo
