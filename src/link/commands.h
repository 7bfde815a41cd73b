#pragma once

#include "link/serial_port.h"

#include <QByteArray>
#include <atomic>

namespace zel {

// Results of the instrument commands. Any other non-zero result is the port's own error number
// (see serial_port.h), passed through unchanged.
inline constexpr int ResultOk = 0;
// The port was not open, no complete or valid reply came, or there was nothing to send.
inline constexpr int NoValidReply = 10099;
// WriteMemory only: the user asked to stop before the next chunk.
inline constexpr int ResultAborted = -100;

inline constexpr int ReplyTimeout = 3000; // milliseconds of silence before a reply is given up
inline constexpr int ChunkBytes = 110;    // page bytes per memory-write sentence

// What a valid identification reply says about the instrument.
struct Identification {
    QByteArray model; // characters 9 to 21 of field 1, blank-filled to 13 characters
    QByteArray version;
    QByteArray serialNumber;
    QByteArray extra;
};

// Reads an identification reply line (without CR LF). False when the line fails the checksum
// test or its field 1 is empty; fields the reply lacks read as empty.
bool DecodeIdentification(const QByteArray& reply, Identification& identification);

// Identification request. Sends $PBRVVID*4D one character per send call and reads one reply.
// On entry model, version, serialNumber and extra are emptied; they are filled, and found set to
// true, only when the result is ResultOk. model holds characters 9 to 21 of the reply's field 1,
// padded with blanks to exactly 13 characters. A write error ends the command at once with that
// error number, left set in the port.
int IdentifyInstrument(SerialPort& port, QByteArray& model, QByteArray& version,
                       QByteArray& serialNumber, QByteArray& extra, bool& found,
                       int replyTimeoutMs = ReplyTimeout);

// Memory write: hexData (hex text, two digits per byte) goes out in sentences of at most
// ChunkBytes bytes to memory memoryType, page page, at address, address + 110, ...; each chunk is
// acknowledged by any reply that passes the checksum test before the next is sent. abortRequested
// is read before each chunk (ResultAborted). Empty hexData sends nothing and gives NoValidReply.
// Chunks already acknowledged stay in the instrument whatever the result.
int WriteMemory(SerialPort& port, quint8 memoryType, quint8 page, qint32 address,
                QByteArray hexData, const std::atomic_bool& abortRequested,
                int replyTimeoutMs = ReplyTimeout);

} // namespace zel
