/*
 * Converts between a scrambled body and its id and payload; `ToBody` writes what `FromBody` reads.
 */
#include "services/wire/JsonMessage.h"

#include "services/wire/WebScramble.h"

namespace MKBasic::Common {

std::optional<WebReply> WebReply::FromBody(std::string body) {
    if (body.size() < sizeof id) return std::nullopt;
    WebScramble::ThroughRecvMap(body);
    WebReply reply{.payload = body.substr(sizeof id)};
    // The bytes 26 4E 00 00 (hex) give 0x4E26 = 20006. The unsigned cast keeps bytes above 7F from
    // sign-extending into the higher ones.
    for (size_t place = 0; place < sizeof id; ++place)
        reply.id |= uint32_t{static_cast<uint8_t>(body[place])} << 8 * place;
    return reply;
}

std::string WebReply::ToBody() const {
    std::string body;
    for (size_t place = 0; place < sizeof id; ++place) body += static_cast<char>(id >> 8 * place);
    body += payload;
    WebScramble::ThroughSendMap(body);
    return body;
}

}  // namespace MKBasic::Common
