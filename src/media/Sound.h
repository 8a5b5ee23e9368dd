// A short wave sound of the program's resources (":/sounds/<id>.wav"), played without waiting.
#pragma once

#include <QObject>
#include <QPointer>

class QSoundEffect;

namespace brixo {

class Sound : public QObject {
    Q_OBJECT

public:
    explicit Sound(int waveId, QObject* parent = nullptr);

    // The click of the skinned buttons (wave 157): one for the whole program, made on first use.
    static Sound& Click();

    // Whether the frontend's sounds play at all (the menu sample setting).
    static void SetSamplesOn(bool on);
    static bool SamplesOn();

    // Starts the sound and returns at once. True without sound while sounds are off; otherwise
    // true when the sound output took it, false (silently) when there is no sound output.
    bool Play();

signals:
    // Each Play while sounds are on: whether the sound output took the sound.
    void Played(bool sounding);

private:
    bool PrepareEffect();

    int waveId_;
    // Made on the first Play, so that a program with sounds off never opens the sound output.
    QPointer<QSoundEffect> effect_;
};

} // namespace brixo
