#pragma once

#include "link/serial_port.h"

#include <QByteArray>
#include <atomic>
#include <optional>

namespace zel {

// Results of the instrument commands. Any other non-zero result is the port's own error number
// (see serial_port.h), passed through unchanged.
inline constexpr int ResultOk = 0;
// The port was not open, no complete or valid reply came, or there was nothing to send.
inline constexpr int NoValidReply = 10099;
// WriteMemory only: the user asked to stop.
inline constexpr int ResultAborted = -100;

inline constexpr int ReplyTimeout = 3000; // milliseconds of silence before a reply is given up
// Milliseconds from a request to the end of its reply, however slowly characters trickle in.
inline constexpr int ReplyLimit = 10000;
inline constexpr int ChunkBytes = 110; // page bytes per memory-write sentence

// How long a command waits for each reply, in milliseconds.
struct ReplyWait {
    int silenceMs = ReplyTimeout;
    int limitMs = ReplyLimit;
};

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

// Identification request: sends $PBRVVID*4D one character per send call and reads one reply.
// The identification when a valid reply came; nothing when the port was not open, a write failed,
// the reply was missing, invalid or too long, or the port's stop request ended the wait.
std::optional<Identification> IdentifyInstrument(SerialPort& port, ReplyWait wait = {});

// Memory write: hexData (hex text, two digits per byte) goes out in sentences of at most
// ChunkBytes bytes to memory memoryType, page page, at address, address + 110, ...; each chunk is
// acknowledged by any reply that passes the checksum test before the next is sent. abortRequested
// is read before each chunk, and after a reply that did not come (the port's stop request ends
// that wait): both give ResultAborted. Empty hexData sends nothing and gives NoValidReply.
// Chunks already acknowledged stay in the instrument whatever the result.
int WriteMemory(SerialPort& port, quint8 memoryType, quint8 page, qint32 address,
                QByteArray hexData, const std::atomic_bool& abortRequested, ReplyWait wait = {});

} // namespace zel
