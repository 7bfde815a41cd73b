/*
 * Turns requests, status reports and responses into length-prefixed byte messages and back. The
 * three message functions write their fields through Framed; on the other side NextFrame cuts one
 * whole message off the front of the collected bytes, and Parse decodes it for NextRequest or
 * NextReport. Writer and reader must agree on the order and width of the fields, since a message
 * carries no field names. The first bad message sets mBroken, after which no further message is
 * handed out.
 */
#include "update/fetch_messages.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

namespace zel {

namespace {

// Each message is its length (4 bytes, big-endian), then its fields in QDataStream's form.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;
// Far above any request or versions file: a longer message means the bytes are no messages.
constexpr quint32 kLongestMessage = 16 * 1024 * 1024;

enum class Kind : quint8 { Status = 1, Response = 2 };

template <typename Write> QByteArray Framed(Write write) {
    // Four bytes are held for the length, which does not count itself: a status of request 7 with
    // the value "12" has 4 + 1 + 4 + 8 = 17 bytes of fields, so the message is 21 bytes long.
    QByteArray message(4, '\0');
    {
        QDataStream stream(&message, QIODevice::WriteOnly | QIODevice::Append);
        stream.setVersion(kStreamVersion);
        write(stream);
    }
    qToBigEndian(quint32(message.size() - 4), message.data());
    return message;
}

// The message in `frame` as `read` takes it. A message that `read` cannot take whole, or that has
// bytes left over, breaks the stream.
template <typename Value, typename Read>
std::optional<Value> Parse(const std::optional<QByteArray>& frame, bool& broken, Read read) {
    // No frame is no error here: either more bytes are needed, or NextFrame has already set the
    // flag itself.
    if (!frame)
        return std::nullopt;
    QDataStream in(*frame);
    in.setVersion(kStreamVersion);
    Value value;
    read(in, value);
    if (in.status() != QDataStream::Ok || !in.atEnd()) {
        broken = true;
        return std::nullopt;
    }
    return value;
}

} // namespace

QByteArray RequestMessage(const FetchRequest& request) {
    return Framed([&](QDataStream& out) {
        out << request.number << quint8(request.method == HttpMethod::Head) << request.url;
    });
}

QByteArray StatusMessage(quint32 number, HttpStatusReason reason, const QString& value) {
    return Framed([&](QDataStream& out) {
        out << number << quint8(Kind::Status) << qint32(reason) << value;
    });
}

QByteArray ResponseMessage(quint32 number, const HttpResponse& response) {
    return Framed([&](QDataStream& out) {
        out << number << quint8(Kind::Response) << response.received << qint32(response.statusCode)
            << response.headerLines << response.body << response.complete << response.errorString
            << response.bodyTooLarge;
    });
}

std::optional<QByteArray> FetchMessages::NextFrame() {
    if (mBroken || mPending.size() < 4)
        return std::nullopt;
    const quint32 length = qFromBigEndian<quint32>(mPending.constData());
    // Checked before waiting for the rest, since a nonsense length would otherwise keep the reader
    // waiting for bytes that may never come.
    if (length > kLongestMessage) {
        mBroken = true;
        return std::nullopt;
    }
    // At least 4 bytes are pending here, so the subtraction cannot wrap. With length 17, 20
    // pending bytes are not enough and stay for a later call.
    if (quint32(mPending.size()) - 4 < length)
        return std::nullopt;
    QByteArray frame = mPending.mid(4, length);
    mPending.remove(0, 4 + length);
    return frame;
}

std::optional<FetchRequest> FetchMessages::NextRequest() {
    return Parse<FetchRequest>(NextFrame(), mBroken, [](QDataStream& in, FetchRequest& request) {
        quint8 head = 0;
        in >> request.number >> head >> request.url;
        request.method = head ? HttpMethod::Head : HttpMethod::Get;
    });
}

std::optional<FetchReport> FetchMessages::NextReport() {
    return Parse<FetchReport>(NextFrame(), mBroken, [](QDataStream& in, FetchReport& report) {
        quint8 kind = 0;
        in >> report.number >> kind;
        if (kind == quint8(Kind::Status)) {
            qint32 reason = 0;
            in >> reason >> report.value;
            report.reason = HttpStatusReason(reason);
        } else if (kind == quint8(Kind::Response)) {
            HttpResponse response;
            qint32 statusCode = 0;
            in >> response.received >> statusCode >> response.headerLines >> response.body >>
                response.complete >> response.errorString >> response.bodyTooLarge;
            response.statusCode = statusCode;
            // Having a value here is what tells a response from a status report.
            report.response = std::move(response);
        } else {
            // An unknown kind is marked as corrupt so that Parse breaks the stream.
            in.setStatus(QDataStream::ReadCorruptData);
        }
    });
}

} // namespace zel
