// Feeds arbitrary bytes to the reply side of the sentence protocol: the checksum test, the frame
// and field splitting, and the identification reply. The same bytes then arrive on a port as
// the instrument's answers to an identification and a three-chunk memory write, in pieces
// through the real port's reply line buffer, so the line limit and the transactions around the
// parser see them too. Beyond "no crash, no sanitizer report", it
// checks what must hold for every line: the fields join back into the body, an identification
// is only taken from a valid line with a 13-character model, and any body framed by AddFrame
// passes the checksum test and strips back to itself.

#include "link/commands.h"
#include "link/instrument_identity.h"
#include "link/reply_line.h"
#include "link/sentence.h"
#include "link/serial_port.h"

#include <QByteArray>
#include <QList>
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// A port whose received stream is the fuzz input; anything sent is accepted.
class InputPort : public zel::SerialPort {
public:
    explicit InputPort(QByteArray received) : mReceived(std::move(received)) {}

    void Open(const QString&) override {}
    bool IsOpen() const override { return true; }
    zel::OpenFailure LastOpenFailure() const override { return zel::OpenFailure::None; }
    void Close() override {}
    void Purge() override {}
    void Drain() override { mError = 0; }
    void SendString(const QByteArray& text) override {
        mError = 0;
        ReportWritten(text);
    }
    // The received stream goes through the line buffer of the real port, a piece at a time, as
    // reads from the device would bring it.
    QByteArray RecvLine(int, int) override {
        mError = 0;
        for (;;) {
            QByteArray line;
            switch (mLines.TakeLine(line)) {
            case zel::ReplyLineBuffer::Take::Line:
                Require(line.size() <= zel::kMaxReplyLine && !line.contains("\r\n"));
                return line;
            case zel::ReplyLineBuffer::Take::TooLong:
                mError = zel::kPortErrorLineTooLong;
                return {};
            case zel::ReplyLineBuffer::Take::Incomplete:
                break;
            }
            Require(mLines.Room() > 0);
            if (mReceived.isEmpty()) {
                mError = zel::kPortErrorTimeout;
                return {};
            }
            const qsizetype piece = std::min<qsizetype>(mLines.Room(), 1 + mReceived.size() % 97);
            mLines.Append(mReceived.constData(), piece);
            mReceived.remove(0, piece);
            Require(mLines.Size() <= zel::kMaxReplyLine + 2);
        }
    }
    int LastError() const override { return mError; }
    void SetLastError(int error) override { mError = error; }

private:
    QByteArray mReceived;
    zel::ReplyLineBuffer mLines;
    int mError = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray line(reinterpret_cast<const char*>(data), qsizetype(size));

    const bool valid = zel::ChecksumOk(line);
    const QByteArray body = zel::StripFrame(line);
    const QList<QByteArray> fields = zel::SplitFields(line);
    Require(!fields.isEmpty());
    Require(fields.join(',') == body);
    Require(zel::Checksum(body).size() == 2);

    zel::Identification identification;
    const bool identified = zel::DecodeIdentification(line, identification);
    Require(!identified || (valid && fields.size() > 1 && !fields[1].isEmpty()));
    if (identified) {
        Require(identification.model.size() == 13);
        zel::IsKnownModel(identification.model);
        zel::NewerFirmwareAvailable(identification.version, identification.extra);
    }

    const QByteArray framed = zel::AddFrame(line);
    Require(zel::ChecksumOk(framed));
    Require(zel::StripFrame(framed) == line);
    Require(zel::LastPos("*", framed) == framed.size() - 2);

    InputPort port(line);
    const std::optional<zel::Identification> found = zel::IdentifyInstrument(port, {0, 0});
    Require(!found || found->model.size() == 13);
    const std::atomic_bool notAborted{false};
    const int written =
        zel::WriteMemory(port, 1, 209, 0, QByteArray(2 * 110 * 2 + 84, 'F'), notAborted, {0, 0});
    Require(written == zel::ResultOk || written == zel::NoValidReply);
    return 0;
}
