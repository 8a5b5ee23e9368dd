// The gamepads through SDL2's joystick API: which pads are connected, and the buttons of the
// first one. Nothing here waits; callers poll from a timer.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct _SDL_Joystick;

namespace brixo {

class GamepadInput {
public:
    // Starts SDL's joystick and game controller subsystems (only those: no video, no audio, no
    // signal handlers of SDL's own). Several objects may live at once.
    GamepadInput();
    GamepadInput(const GamepadInput&) = delete;
    GamepadInput& operator=(const GamepadInput&) = delete;
    ~GamepadInput();

    // False when SDL could not start; Error() says why.
    bool Ready() const { return ready_; }
    const QString& Error() const { return error_; }

    // Takes note of pads plugged in or out since the last call and returns the names of those
    // connected now, the first pad first.
    QStringList ConnectedNames();
    // The lowest button held down on the first pad, counted from 0; none when no button is held
    // or no pad is connected.
    std::optional<int> LowestPressedButton();

private:
    void Update();

    bool ready_ = false;
    QString error_;
    _SDL_Joystick* first_ = nullptr;
};

} // namespace brixo
