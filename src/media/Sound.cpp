// A short wave sound of the program's resources over Qt Multimedia.
#include "Sound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

constexpr int kClickWave = 157;

bool samplesOn = true;

QtMessageHandler consoleHandler = nullptr;

// Qt Multimedia reports a missing sound server on the console when it looks for devices; a
// frontend without sound stays quiet by design.
void DropSoundServerWarnings(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
    if (type == QtWarningMsg && message.startsWith(u"PulseAudioService:"_s))
        return;
    if (consoleHandler)
        consoleHandler(type, context, message);
}

bool HasAudioOutput() {
    // The filter goes in front of the handler in place once, on the first look for a device.
    static const bool filtering = [] {
        consoleHandler = qInstallMessageHandler(DropSoundServerWarnings);
        return true;
    }();
    return filtering && !QMediaDevices::defaultAudioOutput().isNull();
}

} // namespace

Sound::Sound(int waveId, QObject* parent) : QObject(parent), waveId_(waveId) {}

Sound& Sound::Click() {
    // It belongs to the application object, so that it goes before Qt shuts down.
    static QPointer<Sound> click;
    if (!click)
        click = new Sound(kClickWave, QCoreApplication::instance());
    return *click;
}

void Sound::SetSamplesOn(bool on) {
    samplesOn = on;
}

bool Sound::SamplesOn() {
    return samplesOn;
}

bool Sound::Play() {
    if (!samplesOn)
        return true;
    const bool sounding = PrepareEffect();
    if (sounding)
        effect_->play();
    emit Played(sounding);
    return sounding;
}

bool Sound::PrepareEffect() {
    if (!HasAudioOutput())
        return false;
    if (!effect_) {
        effect_ = new QSoundEffect(this);
        effect_->setSource(QUrl(u"qrc:/sounds/%1.wav"_s.arg(waveId_)));
    }
    return effect_->status() != QSoundEffect::Error;
}

} // namespace brixo
