/*
 * Subscribes to an upload session's signals and keeps what they carried in plain fields for a test
 * to read after the run. Lists keep the values in order, while the single fields hold the latest
 * value, a count or a peak. The lambdas capture this, so the recorder must stay at its address and
 * be alive whenever the session emits.
 */
#pragma once

#include "link/upload_session.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zel::test {

// Everything an upload session told its window, for checking order and content.
struct SessionRecorder {
    // The connections name no receiver object, so each lambda runs directly in the emitting
    // thread, without a lock or an event loop.
    explicit SessionRecorder(UploadSession& session) {
        QObject::connect(&session, &UploadSession::LogAppended,
                         [this](const QString& line) { log.append(line); });
        QObject::connect(&session, &UploadSession::LogCleared, [this] {
            log.clear();
            ++clears;
        });
        QObject::connect(&session, &UploadSession::ProgressChanged, [this](int value) {
            progress = value;
            // Keeps the peak: 9313 followed by 0 still leaves 9313 here.
            maxProgress = std::max(maxProgress, value);
        });
        QObject::connect(&session, &UploadSession::ProgressTextChanged,
                         [this](const QString& text) { progressTexts.append(text); });
        QObject::connect(&session, &UploadSession::ConnectionActiveChanged,
                         [this](bool active) { activeChanges.append(active); });
        QObject::connect(&session, &UploadSession::AbortShown,
                         [this](bool shown) { abortShown = shown; });
        QObject::connect(&session, &UploadSession::FirmwareNoticeShown,
                         [this] { ++firmwareNotices; });
        QObject::connect(&session, &UploadSession::PortChosen,
                         [this](const QString& port) { savedPorts.append(port); });
        QObject::connect(&session, &UploadSession::PortListChanged,
                         [this](const QStringList& devices, const QString& chosen) {
                             listedDevices = devices;
                             markedPort = chosen;
                         });
    }

    QStringList log; // since the last clear
    // Shows that lines were dropped, which the log alone cannot tell.
    int clears = 0;
    int progress = 0;
    int maxProgress = 0;
    QStringList progressTexts;
    QList<bool> activeChanges;
    bool abortShown = false;
    int firmwareNotices = 0;
    QStringList savedPorts;
    QStringList listedDevices;
    QString markedPort;
};

} // namespace zel::test
