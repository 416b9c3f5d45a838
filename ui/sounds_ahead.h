#pragma once

// The main window's work ahead of Generate, in the background on the
// program's one pool (through the window's JobRunner): the loudness of the
// data file's own sounds is measured as soon as the file is chosen, and each
// slot's sound that Generate would convert (a sound that needs converting, or
// one to be levelled like the others) is converted as soon as it is chosen
// and that loudness is known. A change of the data file, the device or a
// slot's sound stops the work that no longer applies and drops its result.
// Generate takes what was done on the very bytes it reads (PreparedSounds),
// and does the rest itself.

#include "audio.h"
#include "prepared_work.h"
#include "sound_block.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <stop_token>

namespace tollmere {

class JobRunner;

class SoundsAhead : public QObject {
    Q_OBJECT

public:
    explicit SoundsAhead(JobRunner &runner, QObject *parent = nullptr);
    // Drops what was done and stops what runs (the runner waits for it).
    ~SoundsAhead() override;

    // What Generate is given.
    std::shared_ptr<const PreparedSounds> prepared() const { return m_prepared; }

    // The data file whose own sounds set the level, on that device; an empty
    // path, or one that names no file: none, and nothing is converted.
    void setSource(const QString &path, DeviceType device);
    // The data file's bytes changed under its name: its level, and its own
    // sounds converted to a level, are measured and converted again.
    void sourceChanged();
    // What the slot's sound is converted from, when Generate would convert
    // it: the chosen file at path, or the device's own sound (to be
    // levelled); Nothing when it would not be converted.
    enum class From { Nothing, File, DeviceSound };
    void setSlot(int slot, From from, const QString &path = {});
    // Stops all the work and drops its results.
    void stop();

    // The level the data file's sounds set, once measured.
    std::optional<double> target() const { return m_target; }

signals:
    void targetMeasured(double lufs);
    // The slot's sound converted as Generate will put it in (or why it
    // cannot be: conversion.error).
    void slotConverted(int slot, const audio::Conversion &conversion);

private:
    struct SlotWork {
        From from = From::Nothing;
        QString path;
        std::optional<double> target; // the level it was begun on, once begun
        std::stop_source stop;
        std::vector<PreparedWork<audio::Conversion>::PiecePointer> pieces;
        quint64 number = 0; // the latest work begun for the slot
    };
    void startTarget();
    void stopTarget();
    void startSlot(size_t slot);
    void stopSlot(size_t slot);

    JobRunner &m_runner;
    std::shared_ptr<PreparedSounds> m_prepared;
    QString m_source;
    DeviceType m_device = DeviceType::Go;
    std::optional<double> m_target;
    PreparedWork<double>::PiecePointer m_targetPiece;
    std::stop_source m_targetStop;
    quint64 m_targetNumber = 0;
    std::array<SlotWork, SoundSlotCount> m_slots;
};

} // namespace tollmere
