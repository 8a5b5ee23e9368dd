// The gamepads through SDL2's joystick API.
#include "GamepadInput.h"

#include <SDL.h>

namespace brixo {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER;

QString DeviceName(int index) {
    const char* name = SDL_IsGameController(index) ? SDL_GameControllerNameForIndex(index)
                                                   : SDL_JoystickNameForIndex(index);
    return name ? QString::fromUtf8(name) : QStringLiteral("#%1").arg(index + 1);
}

} // namespace

GamepadInput::GamepadInput() {
    // SDL would otherwise turn Ctrl+C and SIGTERM into its own quit events, which nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    ready_ = SDL_InitSubSystem(kSubsystems) == 0;
    if (!ready_) {
        error_ = QString::fromUtf8(SDL_GetError());
        return;
    }
    // The state is polled; events would only pile up in a queue that nobody empties.
    SDL_JoystickEventState(SDL_IGNORE);
    SDL_GameControllerEventState(SDL_IGNORE);
}

GamepadInput::~GamepadInput() {
    if (!ready_)
        return;
    if (first_)
        SDL_JoystickClose(first_);
    SDL_QuitSubSystem(kSubsystems);
}

void GamepadInput::Update() {
    // Detects pads that came or went and reads the buttons of the open ones.
    SDL_JoystickUpdate();
    if (first_ && !SDL_JoystickGetAttached(first_)) {
        SDL_JoystickClose(first_);
        first_ = nullptr;
    }
    if (!first_ && SDL_NumJoysticks() > 0)
        first_ = SDL_JoystickOpen(0);
}

QStringList GamepadInput::ConnectedNames() {
    QStringList names;
    if (!ready_)
        return names;
    Update();
    const int count = SDL_NumJoysticks();
    for (int index = 0; index < count; ++index)
        names.append(DeviceName(index));
    return names;
}

std::optional<int> GamepadInput::LowestPressedButton() {
    if (!ready_)
        return std::nullopt;
    Update();
    if (!first_)
        return std::nullopt;
    const int buttons = SDL_JoystickNumButtons(first_);
    for (int button = 0; button < buttons; ++button)
        if (SDL_JoystickGetButton(first_, button) == SDL_PRESSED)
            return button;
    return std::nullopt;
}

} // namespace brixo
