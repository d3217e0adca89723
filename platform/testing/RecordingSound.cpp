/*
 * Answers the sound interface from the platform clock alone: start() records a play and sets its
 * end and loss times, and the queries compare the current clock time with them.
 */
#include "platform/testing/RecordingSound.h"

#include "platform/Services.h"

namespace platform::doubles {

SoundResult RecordingSound::start(const QString& waveFile, const QByteArray& wave)
{
    // The start time is read before the checks, but the play is recorded only once both checks
    // pass.
    Play play{waveFile, wave, services().clock->monotonicMs()};
    WaveFormat format;
    if (noDevice)
        return {false, kNoDevice};
    if (!parseWave(play.bytes, format))
        return {false, QStringLiteral("Not a PCM WAVE file.")};
    plays.push_back(play);
    startMs_ = play.startMs;
    endMs_ = play.startMs + format.durationMs();
    // Only the play whose index equals lostInPlay gets a loss time: a 2000 ms file started at 5000
    // goes away at 6000.
    lostAtMs_ = static_cast<int>(plays.size()) - 1 == lostInPlay ? play.startMs + format.durationMs() / 2 : -1;
    hanging_ = neverEnds;
    if (onStart)
        onStart(plays.back());
    return {true, {}};
}

bool RecordingSound::lost() const
{
    return lostAtMs_ >= 0 && services().clock->monotonicMs() >= lostAtMs_;
}

bool RecordingSound::playing()
{
    if (lost())
        return false;
    return hanging_ || services().clock->monotonicMs() < endMs_ + lateEndMs;
}

qint64 RecordingSound::playedMs()
{
    // A device that hangs has stalled at the start; one that went away, where it was.
    if (hanging_)
        return 0;
    // After stop() sets endMs_ to 0, the difference goes negative and is clamped to 0.
    const qint64 until = lost() ? lostAtMs_ : endMs_;
    return qMax(qint64(0), qMin(services().clock->monotonicMs(), until) - startMs_);
}

QString RecordingSound::cutOff()
{
    return lost() ? kLost : QString();
}

} // namespace platform::doubles
