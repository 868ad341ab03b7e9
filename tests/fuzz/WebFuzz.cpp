#include "Require.h"
#include "server/web/WebService.h"
#include "services/wire/WebScramble.h"
#include "support/TemporaryFolder.h"

using namespace MKBasic::Common;

namespace {

/// Whatever can be read can be written, and then reads back as the same.
template <class... Records>
void ReadAs(const std::string& text) {
    const auto roundTrip = [&]<class T>(const std::optional<T>& record) {
        if (!record) return;
        const std::string written = JsonMessage::Serialize(*record);
        Require(JsonMessage::Serialize(JsonMessage::Deserialize<T>(written).value()) == written);
    };
    (roundTrip(JsonMessage::Deserialize<Records>(text)), ...);
}

Server::WebService& Service() {
    static const TemporaryFolder folder;
    static Server::WebService service(folder.Path());
    // So that the writes of user 1 from the device "aaa..." get through.
    static const bool isLoggedOn = (service.NoteLogon(1, std::string(31, 'a')), true);
    (void)isLoggedOn;
    return service;
}

/// The web side answers a request or refuses it, and nothing else.
void Serve(uint8_t kind, std::string body) {
    Server::WebService& service = Service();
    WebScramble::ThroughSendMap(body);
    try {
        if (kind == 0) return service.OnEvent(body);
        const uint32_t id = MessageIDAttribute{2, kind}.Number();
        Require(WebReply::FromBody(service.OnMessage(id, body, "127.0.0.1")).value().id == id);
    } catch (const Server::WebService::BadRequest&) {
    } catch (const Server::WebService::NotLoggedOn&) {
    } catch (const Server::WebService::TooOften&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(data, data + size);
    WebReply::FromBody(text);
    ReadAs<GameRankList, CountryBack, ChangeNameBack, ExchangeCodeGood, NowTime, Aannouncement,
           ResponseExchangeCodeSwitch, PXSDK::DataStruct, MKBasic::AD::ADCenterConfig>(text);
    if (const auto time = JsonMessage::Deserialize<NowTime>(text)) {
        if (const auto now = Engine::DateTime::TryParse(time->Now)) Server::WebService::LeagueTime(*now);
    }
    for (const uint8_t kind : {0, 5, 6, 7, 8, 14, 16}) Serve(kind, text);
    return 0;
}
