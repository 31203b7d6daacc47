#include "app/server/PurchaseLog.h"

#include "app/config/Settings.h"
#include "app/net/Socket.h"
#include "app/save/Coding.h"
#include "engine/base/ByteIo.h"
#include "kit/thread/UThread.h"

namespace orb {
namespace {

constexpr std::chrono::seconds kTimeout{5};
constexpr std::size_t kPhoneWidth = 12;
constexpr std::size_t kGameKindWidth = 4;
constexpr std::size_t kBillCodeWidth = 12;

void writeField(ByteWriter& writer, std::string_view text, std::size_t width) {
    std::string field(text);
    field.resize(width);
    writer.append(asBytes(field));
}

void BillthreadFunc(const ServerAddress& server, ByteView message) {
    const std::vector<SocketAddress> addresses = resolve(server.host, server.port, AF_INET);
    if (addresses.empty()) return;
    if (const Socket socket = Socket::connect(addresses.front(), kTimeout)) socket.sendAll(message);
}

}  // namespace

bool BillLog_Connect(std::string_view phoneNo, std::string_view gameKind, std::string_view billCode, int money,
                     bool test) {
    ServerAddress server = settings().purchaseLogServer;
    if (!server.isSet()) return false;
    if (test) server.port = settings().purchaseLogTestPort;

    ByteWriter payload;
    writeField(payload, phoneNo, kPhoneWidth);
    writeField(payload, gameKind, kGameKindWidth);
    writeField(payload, billCode, kBillCodeWidth);
    payload.u32(money);

    ByteWriter message;
    message.append(asBytes("VT06"));
    message.u32(payload.size());
    message.append(scrambled(payload.take(), settings().purchaseLogMask));
    return UThread::StartThread([server, bytes = message.take()] { BillthreadFunc(server, bytes); });
}

}  // namespace orb
