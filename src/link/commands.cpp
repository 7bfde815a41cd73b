#include "link/commands.h"

#include "link/sentence.h"

namespace zel {

namespace {

constexpr int kChunkHexChars = 2 * ChunkBytes;
constexpr int kModelSkip = 8; // leading characters of field 1 before the model text
constexpr int kModelLength = 13;

QByteArray Request(const QByteArray& body) {
    return AddFrame(body) + "\r\n";
}

// Sends request one character per call, as the instrument expects; stopOnError ends at the
// first failing write and reports false.
bool SendByCharacter(SerialPort& port, const QByteArray& request, bool stopOnError) {
    for (const char c : request) {
        port.SendString(QByteArray(1, c));
        if (stopOnError && port.LastError() != 0)
            return false;
    }
    return true;
}

// Drain, receive, drain; the port error of the second drain wins over the receive's time-out, so
// silence shows as an empty reply. Returns the error number (cleared in the port) or 0.
int Exchange(SerialPort& port, QByteArray& reply, ReplyWait wait) {
    port.Drain();
    reply = port.RecvLine(wait.silenceMs, wait.limitMs);
    port.Drain();
    const int error = port.LastError();
    if (error != 0)
        port.SetLastError(0);
    return error;
}

// Half the number of hex characters, rounded to the nearest integer with ties to even.
int ByteCount(qsizetype hexChars) {
    const qsizetype half = hexChars / 2;
    const bool tie = hexChars % 2 != 0;
    return static_cast<int>(tie && half % 2 != 0 ? half + 1 : half);
}

} // namespace

bool DecodeIdentification(const QByteArray& reply, Identification& identification) {
    if (!ChecksumOk(reply))
        return false;
    const QList<QByteArray> fields = SplitFields(reply);
    // A short reply reads its missing fields as empty.
    const auto field = [&fields](int i) { return i < fields.size() ? fields[i] : QByteArray(); };
    if (field(1).isEmpty())
        return false;
    identification.model = field(1).mid(kModelSkip, kModelLength).leftJustified(kModelLength, ' ');
    identification.version = field(2);
    identification.serialNumber = field(3);
    identification.extra = field(4);
    return true;
}

std::optional<Identification> IdentifyInstrument(SerialPort& port, ReplyWait wait) {
    if (!port.IsOpen()) {
        port.Drain();
        return std::nullopt;
    }
    if (!SendByCharacter(port, Request("PBRVVID"), true))
        return std::nullopt;

    QByteArray reply;
    std::optional<Identification> identification;
    if (Exchange(port, reply, wait) == 0) {
        Identification decoded;
        if (DecodeIdentification(reply, decoded))
            identification = std::move(decoded);
    }
    port.Drain();
    return identification;
}

int WriteMemory(SerialPort& port, quint8 memoryType, quint8 page, qint32 address,
                QByteArray hexData, const std::atomic_bool& abortRequested, ReplyWait wait) {
    int result = NoValidReply;
    qint64 chunkAddress = address; // wide, so a start near the top cannot overflow
    for (int i = 0; !hexData.isEmpty(); ++i) {
        if (abortRequested.load())
            return ResultAborted;
        if (i > 0)
            chunkAddress += ChunkBytes;
        const int count = hexData.size() >= kChunkHexChars ? ChunkBytes : ByteCount(hexData.size());
        const QByteArray body = "PBRVWMM," + QByteArray::number(memoryType) + ',' +
                                QByteArray::number(page) + ',' + QByteArray::number(chunkAddress) +
                                ',' + QByteArray::number(count) + ',' +
                                hexData.left(kChunkHexChars);
        SendByCharacter(port, Request(body), false);

        QByteArray reply;
        const int error = Exchange(port, reply, wait);
        if ((error != 0 || !ChecksumOk(reply)) && abortRequested.load()) {
            result = ResultAborted; // the abort ended the wait for this reply
            break;
        }
        if (error != 0) {
            result = error;
            break;
        }
        if (!ChecksumOk(reply)) {
            result = NoValidReply;
            break;
        }
        result = ResultOk;
        hexData.remove(0, kChunkHexChars);
    }
    port.Drain();
    return result;
}

} // namespace zel
