// What the instrument says about itself reaches the log pane and zelpage's output escaped, so a
// device cannot clear or recolour the pilot's terminal, nor fill the log with one endless line.
#include "instrument_sim.h"
#include "link/upload_session.h"
#include "session_recorder.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

TEST(DeviceText, ControlCharactersAndLongTextFromTheInstrumentAreShownEscaped) {
    test::InstrumentSim sim({.version = "1.05\x1b[2J", .serialNumber = QByteArray(500, '7')});
    UploadSession session;
    test::SessionRecorder recorder(session);
    LinkSettings settings;
    settings.timings = {300, 10};
    settings.chosenPort = sim.DevicePath();
    session.SetSettings(settings);
    session.Upload({4, {}, QByteArray(4112, '\0')});
    const QString expected = "Serial number: " + QString(80, '7') + "… Version: 1.05\\x1b[2J";
    EXPECT_TRUE(recorder.log.join('\n').contains(expected))
        << recorder.log.join('\n').toStdString();
}

} // namespace
} // namespace zel
